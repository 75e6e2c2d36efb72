/*
 * Reads and writes the own-company table `my` through one column table that binds each
 * `m`-prefixed column to a TPrzKth field. Every reader builds the same select list and goes
 * through czytaj, which returns a cleared record when nothing is found or the query throws. Saving
 * chooses between an update and an insert based on `ID1`. The default company is switched by
 * clearing the flag on all rows before setting it on one.
 */
#include "registers/firma_my_store.h"

#include <array>
#include <exception>
#include <memory>
#include <string_view>

#include "core/text.h"
#include "db/gl_ado_ds.h"
#include "db/result_set.h"
#include "db/sql_format.h"
#include "registers/kolumny.h"
#include "registers/wstaw.h"

namespace zlx {

namespace {

using K = Kolumna<TPrzKth>;

// The order of this table is the order of the select, insert and update lists. The update loop
// assumes `ID1` and `id` are the first two entries.
constexpr std::array<K, 47> kKolumny{{
    {"ID1", &TPrzKth::ID1},
    {"id", &TPrzKth::id},
    {"mskrot", &TPrzKth::skrot},
    {"mnazwa", &TPrzKth::nazwa},
    {"mKraj", &TPrzKth::Kraj},
    {"mMiejscowosc", &TPrzKth::Miejscowosc},
    {"mgmina", &TPrzKth::gmina},
    {"mulica", &TPrzKth::ulica},
    {"mnumerDomu", &TPrzKth::numerDomu},
    {"mnumerMieszk", &TPrzKth::numerMieszk},
    {"mkod", &TPrzKth::kod},
    {"mpoczta", &TPrzKth::poczta},
    {"mTelefon1", &TPrzKth::Telefon1},
    {"mTelefon2", &TPrzKth::Telefon2},
    {"mTelefax", &TPrzKth::Telefax},
    {"mTelex", &TPrzKth::Telex},
    {"memail", &TPrzKth::email},
    {"mW_banku1", &TPrzKth::W_banku1},
    {"mnr_banku", &TPrzKth::nr_banku},
    {"mlk", &TPrzKth::lk},
    {"mRachunek1", &TPrzKth::Rachunek1},
    {"mrezerwa2", &TPrzKth::rezerwa2},
    {"mW_banku2", &TPrzKth::W_banku2},
    {"mRachunek2", &TPrzKth::Rachunek2},
    {"mPlatnikVAT", &TPrzKth::PlatnikVAT},
    {"mnaglowek", &TPrzKth::naglowek},
    {"mnazwisko", &TPrzKth::nazwisko},
    {"mimie", &TPrzKth::imie},
    {"mpracownik", &TPrzKth::pracownik},
    {"mtyp", &TPrzKth::typ},
    {"mnip", &TPrzKth::nip},
    {"mpesel", &TPrzKth::pesel},
    {"mRegon", &TPrzKth::Regon},
    {"mzaufanie", &TPrzKth::zaufanie},
    {"mnotatki", &TPrzKth::notatki},
    {"mwww", &TPrzKth::www},
    {"mimienazwiskoosoba1", &TPrzKth::imienazwiskoosoba1},
    {"mimienazwiskoosoba2", &TPrzKth::imienazwiskoosoba2},
    {"mtelefonosoba1", &TPrzKth::telefonosoba1},
    {"mtelefonosoba2", &TPrzKth::telefonosoba2},
    {"memailosoba1", &TPrzKth::emailosoba1},
    {"memailosoba2", &TPrzKth::emailosoba2},
    {"mlk2", &TPrzKth::lk2},
    {"mnr_banku2", &TPrzKth::nr_banku2},
    {"mdomyslnekonto", &TPrzKth::domyslnekonto},
    {"mdomyslnafirma", &TPrzKth::domyslnafirma},
    {"mnrs", &TPrzKth::nrs},
}};

// The select list as the readers write it: a blank before the last column and two before FROM.
std::string poczatek_select() {
    std::string cols;
    for (std::size_t i = 0; i + 1 < kKolumny.size(); ++i)
        cols += std::string(kKolumny[i].nazwa) + ",";
    // For columns a, b, c this gives "SELECT a,b, c  FROM my ", which is ready for a caller's
    // WHERE clause.
    return "SELECT " + cols + " " + kKolumny.back().nazwa + "  FROM my ";
}

TPrzKth czytaj(TGlAdoDs_mod& ds, const std::string& sql) {
    TPrzKth rec;
    try {
        std::unique_ptr<ResultSet> rs = ds.open_sql(sql);
        if (!rs) return rec;
        // Each row overwrites the same record, so when several rows match, the last one read wins.
        // With no rows, the record stays cleared.
        for (; !rs->eof(); rs->next()) {
            for (const K& k : kKolumny)
                if (std::string_view(k.nazwa) != "mPlatnikVAT") czytaj_kolumne(*rs, rec, k);
            // The VAT flag is read as text, as older files may keep it so.
            rec.PlatnikVAT = to_int(rs->text("mPlatnikVAT"), 0);
        }
    } catch (const std::exception&) {
        // A failing query gives a cleared record rather than a half-filled one, so `ID1` 0 still
        // means not found.
        return TPrzKth{};
    }
    return rec;
}

std::string sql_update(const TPrzKth& rec) {
    std::string sql = " UPDATE my set  id=" + sql_int(rec.id);
    // The loop starts at index 2 because `id` is already written and `ID1` is only used in the
    // WHERE clause.
    for (std::size_t i = 2; i < kKolumny.size(); ++i)
        sql += std::string(", ") + kKolumny[i].nazwa + "=" + wartosc_sql(rec, kKolumny[i]);
    return sql + " " + " WHERE ID1 = " + sql_int(rec.ID1);
}

}  // namespace

std::span<const Kolumna<TPrzKth>> kolumny_my() {
    return kKolumny;
}

TPrzKth get_firma_my(TGlAdoDs_mod& ds, std::int32_t key, int mode) {
    // In default mode the key is ignored and the row flagged as default is read.
    const std::string where =
        mode == kFirmaDomyslna ? " WHERE mdomyslnafirma=" + sql_int(1) : " WHERE ID1=" + sql_int(key);
    return czytaj(ds, poczatek_select() + where);
}

TPrzKth get_firma_my_where(TGlAdoDs_mod& ds, const std::string& clause) {
    // The clause is appended as is after "FROM my ", so it must begin with its own WHERE or ORDER.
    return czytaj(ds, poczatek_select() + clause);
}

bool save_firma_my(TGlAdoDs_mod& ds, TPrzKth& rec) {
    // A stored record (nonzero `ID1`) is updated in place; a record with `ID1` 0 is inserted
    // through wstaw_z_kluczem.
    if (rec.ID1 != 0) return ds.exec_sql(sql_update(rec));
    return wstaw_z_kluczem(ds, "my", rec.ID1, [&] {
        return " INSERT INTO my(" + lista_kolumn<TPrzKth>(kKolumny) + " ) VALUES ( " +
               lista_wartosci<TPrzKth>(rec, kKolumny) + ")";
    });
}

bool del_firma_my(TGlAdoDs_mod& ds, std::int32_t key) {
    // Deletes by `ID1` and returns whether the statement ran.
    return ds.exec_sql("DELETE  FROM [my] where [my].[ID1]=" + sql_int(key));
}

bool set_domyslna_firma(TGlAdoDs_mod& ds, std::int32_t key) {
    // Stop when the old default could not be cleared: two defaults would be worse than the old one.
    if (!ds.exec_sql(" UPDATE my set  mdomyslnafirma=" + sql_int(0))) return false;
    return ds.exec_sql(" UPDATE my set  mdomyslnafirma=" + sql_int(1) + " WHERE ID1 = " + sql_int(key));
}

}  // namespace zlx
