/*
 * Reads, writes, marks and deletes transfer orders in the kartoteka table. The single column table
 * kKolumny drives the SELECT list, both INSERT lists and the UPDATE assignments, so an entry added
 * or moved there changes every statement. load_przelew runs its own query by key, while
 * load_przelew_from_rows picks the order out of rows that are already open. save_przelew updates
 * when nr_id is non-zero and otherwise inserts through wstaw_z_kluczem, handing it p.nr_id.
 * set_znacznik and delete_przelew touch a single row by key without loading it.
 */
#include "transfers/przelew_store.h"

#include <array>
#include <exception>
#include <memory>
#include <string_view>

#include "db/gl_ado_ds.h"
#include "db/result_set.h"
#include "db/sql_format.h"
#include "registers/kolumny.h"
#include "registers/wstaw.h"

namespace zlx {

namespace {

using K = Kolumna<TPrzelew>;

// The stored columns in the order of the INSERT.
constexpr std::array<K, 62> kKolumny{{
    {"nr_id", &TPrzelew::nr_id},
    {"id_kontrah", &TPrzelew::id_kontrah},
    {"id_my", &TPrzelew::id_my},
    {"my_nazwa", &TPrzelew::my_nazwa},
    {"my_skrot", &TPrzelew::my_skrot},
    {"my_adres", &TPrzelew::my_adres},
    {"my_konto", &TPrzelew::my_konto},
    {"dost_nazwa", &TPrzelew::dost_nazwa},
    {"dost_skrot", &TPrzelew::dost_skrot},
    {"dost_adres", &TPrzelew::dost_adres},
    {"dost_konto", &TPrzelew::dost_konto},
    {"data", &TPrzelew::data},
    {"tytulem", &TPrzelew::tytulem},
    {"kwota", &TPrzelew::kwota},
    {"kwota_money", &TPrzelew::kwota_money},
    {"uwagi", &TPrzelew::uwagi},
    {"uwagi_tekst", &TPrzelew::uwagi_tekst},
    {"p_w", &TPrzelew::p_w},
    {"data1", &TPrzelew::data1},
    {"bufor", &TPrzelew::bufor},
    {"tytulemcd", &TPrzelew::tytulemcd},
    {"dost_lk", &TPrzelew::dost_lk},
    {"dost_bank", &TPrzelew::dost_bank},
    {"my_lk", &TPrzelew::my_lk},
    {"my_bank", &TPrzelew::my_bank},
    {"czypracownik", &TPrzelew::czypracownik},
    {"nr_id_staryprzelew", &TPrzelew::nr_id_staryprzelew},
    {"us_iduzup", &TPrzelew::us_iduzup},
    {"us_typiduzup", &TPrzelew::us_typiduzup},
    {"us_rokokresu", &TPrzelew::us_rokokresu},
    {"us_typokresu", &TPrzelew::us_typokresu},
    {"us_nrokresu", &TPrzelew::us_nrokresu},
    {"us_identyfikacjazobowiazania", &TPrzelew::us_identyfikacjazobowiazania},
    {"us_symbolformularza", &TPrzelew::us_symbolformularza},
    {"rodzaj_przelewu", &TPrzelew::rodzaj_przelewu},
    {"zus_numeriduzup", &TPrzelew::zus_numeriduzup},
    {"waluta", &TPrzelew::waluta},
    {"zus_nipplatnik", &TPrzelew::zus_nipplatnik},
    {"zus_iduzup", &TPrzelew::zus_iduzup},
    {"zus_deklaracja1", &TPrzelew::zus_deklaracja1},
    {"zus_deklaracja2", &TPrzelew::zus_deklaracja2},
    {"zus_nrdeklaracji", &TPrzelew::zus_nrdeklaracji},
    {"zus_typwplaty", &TPrzelew::zus_typwplaty},
    {"zus_cel", &TPrzelew::zus_cel},
    {"cykliczne", &TPrzelew::cykliczne},
    {"dost_adres_ulica", &TPrzelew::dost_adres_ulica},
    {"dost_adres_kodp", &TPrzelew::dost_adres_kodp},
    {"dost_adres_miejscowosc", &TPrzelew::dost_adres_miejscowosc},
    {"my_adres_ulica", &TPrzelew::my_adres_ulica},
    {"my_adres_kodp", &TPrzelew::my_adres_kodp},
    {"my_adres_miejscowosc", &TPrzelew::my_adres_miejscowosc},
    {"rozliczony", &TPrzelew::rozliczony},
    {"kwota_rozliczenia", &TPrzelew::kwota_rozliczenia},
    {"znacznik", &TPrzelew::znacznik},
    {"zus_nrdecyzji", &TPrzelew::zus_nrdecyzji},
    {"zus_nrs", &TPrzelew::zus_nrs},
    {"mpp", &TPrzelew::mpp},
    {"mpp_vat", &TPrzelew::mpp_vat},
    {"mpp_nip", &TPrzelew::mpp_nip},
    {"mpp_faktura", &TPrzelew::mpp_faktura},
    {"bl_wynik", &TPrzelew::bl_wynik},
    {"bl_data", &TPrzelew::bl_data},
}};

// The address columns take their UPDATE name text without the leading blank the others have.
bool bez_spacji_w_update(std::string_view nazwa) {
    // Only sql_update uses this, to decide whether a blank follows the comma. It is a linear match
    // against eight fixed names, so ",dost_adres_ulica=…" is written with no blank and ", id_my=…"
    // with one.
    for (std::string_view n :
         {"dost_adres_ulica", "dost_adres_kodp", "dost_adres_miejscowosc", "my_adres_ulica", "my_adres_kodp",
          "my_adres_miejscowosc", "rozliczony", "kwota_rozliczenia"})
        if (n == nazwa) return true;
    return false;
}

// These three columns are left out only by load_przelew_from_rows, so they keep the values
// nowy_przelew gave them; load_przelew does read them.
bool pomijany_przy_odczycie_z_wierszy(std::string_view nazwa) {
    return nazwa == "my_skrot" || nazwa == "dost_skrot" || nazwa == "uwagi_tekst";
}

// The names and the values both come from kKolumny in the same order, so the n-th value always
// lands in the n-th column, nr_id included.
std::string sql_insert(const TPrzelew& p) {
    return " INSERT INTO kartoteka(" + lista_kolumn<TPrzelew>(kKolumny) + ") VALUES ( " +
           lista_wartosci<TPrzelew>(p, kKolumny) + ")";
}

std::string sql_update(const TPrzelew& p) {
    // id_kontrah is written first by hand and the loop then starts at index 2. That skips nr_id
    // (index 0), which goes into the WHERE, and id_kontrah (index 1), so it is not set twice. This
    // depends on the first two entries of kKolumny staying where they are.
    std::string sql = " UPDATE kartoteka set  id_kontrah=" + sql_int(p.id_kontrah);
    for (std::size_t i = 2; i < kKolumny.size(); ++i) {
        const K& k = kKolumny[i];
        sql += ',';
        // For example, index 2 adds ", id_my=<value>" and index 45 adds
        // ",dost_adres_ulica=<value>".
        if (!bez_spacji_w_update(k.nazwa)) sql += ' ';
        sql += k.nazwa;
        sql += '=';
        sql += wartosc_sql(p, k);
    }
    return sql + " WHERE nr_id = " + sql_int(p.nr_id);
}

}  // namespace

// Starts from nowy_przelew, so a missing key or a null result set returns the defaults. Every
// returned row is read into the same p, so if several rows matched, the last one wins. Any
// std::exception thrown by the query or by reading returns a fresh nowy_przelew, dropping whatever
// was already read.
TPrzelew load_przelew(TGlAdoDs_mod& ds, std::int32_t id) {
    TPrzelew p = nowy_przelew();
    try {
        std::unique_ptr<ResultSet> rs = ds.open_sql("SELECT " + lista_kolumn<TPrzelew>(kKolumny) +
                                                    " FROM kartoteka WHERE nr_id=" + sql_int(id));
        if (!rs) return p;
        for (; !rs->eof(); rs->next())
            czytaj_wiersz<TPrzelew>(*rs, p, kKolumny);
    } catch (const std::exception&) {
        return nowy_przelew();
    }
    return p;
}

// Scans forward from the current position of rows, skipping rows with another nr_id, reads the
// first match and stops there, leaving the cursor on that row. With no match it returns the
// defaults and leaves rows at eof.
TPrzelew load_przelew_from_rows(std::int32_t id, ResultSet& rows) {
    TPrzelew p = nowy_przelew();
    for (; !rows.eof(); rows.next()) {
        if (rows.int_value("nr_id") != id) continue;
        for (const K& k : kKolumny)
            if (!pomijany_przy_odczycie_z_wierszy(k.nazwa)) czytaj_kolumne(rows, p, k);
        break;
    }
    return p;
}

bool save_przelew(TGlAdoDs_mod& ds, TPrzelew& p) {
    // A zero nr_id marks an order that was never stored and needs an INSERT; any other value is
    // taken as an existing key.
    if (p.nr_id != 0) return ds.exec_sql(sql_update(p));
    return wstaw_z_kluczem(ds, "kartoteka", p.nr_id, [&] { return sql_insert(p); });
}

// Changes only the znacznik column of the row with nr_id id, leaving the rest of the order as
// stored.
bool set_znacznik(TGlAdoDs_mod& ds, std::int32_t id, std::int32_t znacznik) {
    return ds.exec_sql(" UPDATE kartoteka set  znacznik=" + sql_int(znacznik) + " " +
                       " WHERE nr_id = " + sql_int(id));
}

// Removes the row keyed by id; the result is whatever exec_sql reports.
bool delete_przelew(TGlAdoDs_mod& ds, std::int32_t id) {
    return ds.exec_sql("DELETE  FROM [kartoteka] where [kartoteka].[nr_id]=" + sql_int(id));
}

}  // namespace zlx
