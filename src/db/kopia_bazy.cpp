/*
 * Copies every table of one database, a file or a server, into another. It first checks that both
 * are at the current version, then prepares the target and, inside transactions held on both
 * connections, handles each source table in turn. For each table it creates the table on the
 * target if missing, using Jet type words, deletes the target's rows and sends the source rows as
 * multi-row INSERTs. Each value is converted for the target column's kind, and the row count is
 * checked afterwards. Only the target's transaction is committed. A target file that did not exist
 * is built under a temporary name, renamed when the copy is whole, and removed on any failure.
 */
#include "db/kopia_bazy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/os.h"
#include "core/powod_bledu.h"
#include "core/text.h"
#include "db/adres_serwera.h"
#include "db/gl_ado_ds.h"
#include "db/jet_sql.h"
#include "db/schema.h"
#include "db/sql_format.h"
#include "db/upgrade.h"

namespace zlx {

namespace {

// Rows per INSERT, and the statement length at which a batch is sent earlier (long texts).
constexpr std::size_t kWierszyWPaczce = 500;
// 1 << 19 is 524288 characters. The size is checked only after a whole row is appended, so one
// batch can run past it by that row.
constexpr std::size_t kZnakowWPaczce = std::size_t{1} << 19;

// Statements here are written in the Jet dialect, so names go in brackets rather than SQLite's
// double quotes.
std::string nazwa(const std::string& n) {
    return "[" + n + "]";
}

bool binarna(const ColumnSchema& c) {
    // Upper-cased so the match ignores case; for example "bytea" or "LongBinary" both count as
    // binary.
    const std::string t = upper_pl(c.declared_type);
    for (const char* w : {"BLOB", "BINARY", "BYTEA", "OLE", "IMAGE"})
        if (t.find(w) != std::string::npos) return true;
    return false;
}

// The Jet type that makes a column like the source's on the target's engine.
std::string typ_jet(const ColumnSchema& c, bool serwer) {
    const std::string t = upper_pl(c.declared_type);
    auto ma = [&](const char* w) { return t.find(w) != std::string::npos; };
    switch (c.kind) {
        case ColumnKind::text: {
            // A width is kept only when the text between the first '(' and the first ')' is all
            // digits: "TEXT(155) COLLATE NOCASE" gives text(155), while a bare "TEXT" gives memo.
            const std::size_t open = t.find('('), close = t.find(')');
            if (open != std::string::npos && close > open + 1) {
                const std::string width = t.substr(open + 1, close - open - 1);
                if (width.find_first_not_of("0123456789") == std::string::npos) return "text(" + width + ")";
            }
            return "memo";
        }
        case ColumnKind::money:
            return "money";
        case ColumnKind::date:
            return "date";
        case ColumnKind::integer:
            // Checked in this order, so a type naming both SMALLINT and BIT becomes short; BIGINT
            // and any other integer type become integer.
            if (ma("SMALLINT") || ma("INT2")) return "short";
            if (ma("TINYINT")) return "byte";
            if (ma("BIT") || ma("BOOL")) return "bit";
            return "integer";
        case ColumnKind::floating:
            return ma("REAL") || ma("SINGLE") || ma("FLOAT4") ? "single" : "double";
        case ColumnKind::other:
            break;
    }
    // Jet's binary words mean nothing to either engine: each gets its own.
    if (binarna(c) || t.empty()) return serwer ? "bytea" : "blob";
    // Any other declared type is passed on unchanged for the target engine to take or refuse.
    return c.declared_type;
}

std::string create_table(const TableSchema& s, bool serwer) {
    std::string sql = "CREATE TABLE " + nazwa(s.name) + " (";
    std::vector<std::pair<int, std::string>> klucz;
    for (std::size_t i = 0; i < s.columns.size(); ++i) {
        const ColumnSchema& c = s.columns[i];
        sql += (i ? ", " : "") + nazwa(c.name) + " " + typ_jet(c, serwer);
        // Columns with primary_key above zero are key columns; the number is their place in the
        // key.
        if (c.primary_key > 0) klucz.emplace_back(c.primary_key, c.name);
    }
    if (!klucz.empty()) {
        // Sorting by place keeps a composite key in the source's order: a (place 2) and b (place
        // 1) give PRIMARY KEY ([b], [a]).
        std::sort(klucz.begin(), klucz.end());
        sql += ", PRIMARY KEY (";
        for (std::size_t i = 0; i < klucz.size(); ++i)
            sql += (i ? ", " : "") + nazwa(klucz[i].second);
        sql += ")";
    }
    return sql + ")";
}

std::string liczba(double v) {
    char buf[40];
    // Seventeen significant digits let the text read back as the same double; 0.1 is written as
    // 0.10000000000000001.
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

std::string szesnastkowo(std::string_view bytes) {
    // Each byte becomes two upper-case hex digits, high half first: 0xAB gives "AB".
    static const char kCyfry[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out += kCyfry[b >> 4];
        out += kCyfry[b & 15];
    }
    return out;
}

// One table's rows turned into literals for the target's columns.
class Wiersze {
  public:
    Wiersze(const ResultSet& rs, const TableSchema& zrodlo, const TableSchema& cel, bool z_serwera,
            bool na_serwer)
        : rs_(rs), tabela_(cel.name), z_serwera_(z_serwera), na_serwer_(na_serwer) {
        // The INSERT's column list follows the result set's field order, so values and names line
        // up. A field the target lacks stops the copy before any row is written.
        for (std::size_t i = 0; i < rs.field_count(); ++i) {
            const std::string& n = rs.field(i).name;
            const ColumnSchema* c = cel.find(n);
            if (!c)
                throw BladKopii("Tabela " + cel.name + " bazy docelowej nie ma kolumny " + n +
                                " - dane tej kolumny nie miałyby gdzie trafić");
            const ColumnSchema* z = zrodlo.find(n);
            // Binary handling is decided by the source column's type, so raw bytes are copied as
            // bytes whatever the target declares. A field missing from the source schema counts as
            // not binary.
            kolumny_.push_back({c, z && binarna(*z)});
        }
    }

    // "INSERT INTO [t] ([a],[b]) VALUES "
    std::string poczatek() const {
        std::string sql = "INSERT INTO " + nazwa(tabela_) + " (";
        for (std::size_t i = 0; i < kolumny_.size(); ++i)
            sql += (i ? "," : "") + nazwa(kolumny_[i].cel->name);
        return sql + ") VALUES ";
    }

    // "(v1,v2,...)" of row r.
    void dopisz(std::string& sql, std::size_t r) const {
        sql += '(';
        for (std::size_t i = 0; i < kolumny_.size(); ++i) {
            if (i) sql += ',';
            sql += wartosc(r, i);
        }
        sql += ')';
    }

  private:
    struct Kolumna {
        const ColumnSchema* cel;
        bool binarna;
    };

    [[noreturn]] void zla(std::size_t r, std::size_t i, std::string_view v) const {
        // The row number is shown counted from 1.
        throw BladKopii("Tabela " + tabela_ + ", wiersz " + std::to_string(r + 1) + ", kolumna " +
                        rs_.field(i).name + ": wartość '" + std::string(v) +
                        "' nie pasuje do typu kolumny bazy docelowej");
    }

    std::string wartosc(std::size_t r, std::size_t i) const {
        using Cell = ResultSet::CellType;
        const Cell typ = rs_.cell_type(r, i);
        // NULL is passed on for every kind, binary columns included.
        if (typ == Cell::null) return "NULL";
        const Row row = rs_.row(r);
        const Kolumna& k = kolumny_[i];
        // Binary is checked before the target kind, so a binary source column is never converted
        // as text or number.
        if (k.binarna) return binarna_wartosc(rs_.cell_text(r, i));
        const std::string_view tekst = typ == Cell::text ? rs_.cell_text(r, i) : std::string_view();
        switch (k.cel->kind) {
            case ColumnKind::money:
                // Text is checked with Currency::parse first, so text that is no amount is refused
                // by name instead of being read as some other amount.
                if (typ == Cell::text && !Currency::parse(tekst)) zla(r, i, tekst);
                return sql_money(row.currency(i));
            case ColumnKind::date: {
                // A non-text date is formatted with its time and then normalized to the stored
                // 'yyyy-mm-dd[ hh:mm:ss]' form.
                if (typ != Cell::text) return sql_str(jet_date_literal(row.date(i).to_text_with_time()));
                // The stored text as it is, so no second is lost in a conversion.
                std::string d = jet_date_literal(tekst);
                if (d.empty()) zla(r, i, tekst);
                return sql_str(d);
            }
            case ColumnKind::integer:
            case ColumnKind::floating:
                if (typ == Cell::integer) return std::to_string(rs_.cell_integer(r, i));
                if (typ == Cell::floating) {
                    const double v = rs_.cell_double(r, i);
                    // NaN and infinities have no SQL literal and are refused.
                    if (!std::isfinite(v)) zla(r, i, row.text(i));
                    return liczba(v);
                }
                return sql_str(tekst);  // the target's engine converts it or refuses it
            case ColumnKind::text:
            case ColumnKind::other:
                break;
        }
        // A number going into a text column is written as the row's quoted text; into a column of
        // kind other it stays a bare number.
        if (typ == Cell::integer)
            return k.cel->kind == ColumnKind::text ? sql_str(row.text(i))
                                                   : std::to_string(rs_.cell_integer(r, i));
        if (typ == Cell::floating)
            return k.cel->kind == ColumnKind::text ? sql_str(row.text(i)) : liczba(rs_.cell_double(r, i));
        // Text holding a NUL byte is refused, shown as \0 in the message.
        if (tekst.find('\0') != std::string_view::npos) zla(r, i, "\\0");
        return sql_str(tekst);
    }

    // The server hands binary data out, and takes it in, as "\\x" and hex digits; the file keeps the
    // bytes and takes X'hex'.
    std::string binarna_wartosc(std::string_view v) const {
        // Server output already is "\x" plus hex, so only the prefix is dropped; file bytes are
        // hex-encoded here. For bytes 01 FF the result is '\x01FF' for a server target and X'01FF'
        // for a file target.
        const std::string hex =
            z_serwera_ ? std::string(v.substr(v.starts_with("\\x") ? 2 : 0)) : szesnastkowo(v);
        return na_serwer_ ? "'\\x" + hex + "'" : "X'" + hex + "'";
    }

    const ResultSet& rs_;
    std::string tabela_;
    bool z_serwera_, na_serwer_;
    std::vector<Kolumna> kolumny_;
};

std::size_t liczba_wierszy(TGlAdoCn_mod& cn, const std::string& tabela) {
    // The count is read through the alias n.
    auto rs = cn.query("SELECT count(*) AS n FROM " + nazwa(tabela));
    return static_cast<std::size_t>(rs->current().int64_value("n"));
}

std::size_t kopiuj_tabele(TGlAdoCn_mod& zrodlo, TGlAdoCn_mod& cel, const std::string& tabela) {
    const TableSchema* z = zrodlo.table_schema(tabela);
    if (!z) throw BladKopii("Brak tabeli " + tabela + " w bazie źródłowej");
    const TableSchema zs = *z;  // the cache of the source is refreshed by its next statement
    // A missing table is created from the source schema. The target's schema is then read back, so
    // values are converted to the types the target engine actually declared.
    if (!cel.table_schema(tabela)) cel.execute(create_table(zs, cel.is_server()));
    const TableSchema cs = *cel.table_schema(tabela);

    // The result set is opened before Wiersze, which keeps a reference to it and must not outlive
    // it.
    std::unique_ptr<ResultSet> rs = zrodlo.query("SELECT * FROM " + nazwa(tabela));
    const Wiersze wiersze(*rs, zs, cs, zrodlo.is_server(), cel.is_server());
    // Existing target rows are cleared so the copy replaces them; the caller's transaction undoes
    // this if anything later fails.
    cel.execute("DELETE * FROM " + nazwa(cs.name));
    const std::string poczatek = wiersze.poczatek();
    const std::size_t n = rs->total_count();
    std::string sql;
    // A batch is sent at 500 rows, at the size limit or at the last row: 1200 rows go out as three
    // statements (500, 500, 200). With zero rows no INSERT is sent.
    for (std::size_t r = 0, w_paczce = 0; r < n; ++r) {
        if (w_paczce == 0) {
            sql = poczatek;
        } else {
            sql += ',';
        }
        wiersze.dopisz(sql, r);
        if (++w_paczce == kWierszyWPaczce || sql.size() >= kZnakowWPaczce || r + 1 == n) {
            cel.execute(sql);
            w_paczce = 0;
        }
    }
    // A statement the engine took in part would show here rather than as a short table later.
    if (liczba_wierszy(cel, cs.name) != n)
        throw BladKopii("Tabela " + tabela + ": w bazie docelowej jest inna liczba wierszy niż w źródłowej");
    return n;
}

bool ta_sama_baza(const std::string& a, const std::string& b) {
    if (a == b) return true;
    std::error_code ec;
    // Catches the same file reached by two different paths. With the error_code overload, a path
    // that does not exist or is a server address yields false instead of throwing.
    return std::filesystem::equivalent(a, b, ec);
}

// Throws unless the database is at the current version; ktora is "źródłowa" or "docelowa".
void sprawdz_wersje(TGlAdoCn_mod& cn, DbMessages& messages, const char* ktora, const std::string& adres) {
    TGlAdoDs_mod ds(cn, messages);
    if (const int wersja = wersja_bazy(ds); wersja != kWersjaBazy)
        throw BladKopii(std::string("Baza ") + ktora + " " + adres_do_pokazania(adres) + " ma wersję " +
                        std::to_string(wersja) + ", a kopia wymaga bieżącej wersji " +
                        std::to_string(kWersjaBazy) + " - otwórz ją najpierw programem, by ją zaktualizować");
}

// Prepares the target: the current schema in an empty database; a database of this program at the
// current version as it is, unless it holds orders that may not be replaced.
void przygotuj_cel(TGlAdoCn_mod& cel, const std::string& adres, bool zastap, DbMessages& messages) {
    // An empty database gets the full current schema and skips the checks below.
    if (cel.table_names().empty()) {
        utworz_baze(cel);
        return;
    }
    // kartoteka and tb_verdb are taken as the marks of this program's database.
    if (!cel.table_schema("kartoteka") || !cel.table_schema("tb_verdb"))
        throw BladKopii("Baza docelowa " + adres_do_pokazania(adres) +
                        " zawiera tabele, ale nie jest bazą danych programu Zlecenix");
    sprawdz_wersje(cel, messages, "docelowa", adres);
    // With zastap set, a target already holding orders is overwritten.
    if (!zastap && liczba_wierszy(cel, "kartoteka") > 0)
        throw CelZawieraZlecenia("Baza docelowa " + adres_do_pokazania(adres) +
                                 " zawiera już zlecenia - kopia nie zastąpi ich bez wyraźnego polecenia");
}

std::vector<std::pair<std::string, std::size_t>> kopiuj(TGlAdoCn_mod& zrodlo, TGlAdoCn_mod& cel,
                                                        const std::string& adres_celu, bool zastap,
                                                        DbMessages& messages, const PostepKopii& postep) {
    // The source version is checked before any transaction is opened.
    sprawdz_wersje(zrodlo, messages, "źródłowa", zrodlo.sciezka());
    // Held on the source too, so no other workstation changes it halfway through the copy; nothing is
    // written there, so it is rolled back.
    WriteTransaction odczyt(zrodlo);
    WriteTransaction zapis(cel);
    // Done inside the target's transaction, so a schema created here is also undone if the copy
    // fails.
    przygotuj_cel(cel, adres_celu, zastap, messages);
    std::vector<std::pair<std::string, std::size_t>> wynik;
    // Tables are copied in the source's order; tables only the target has are left untouched.
    for (const std::string& tabela : zrodlo.table_names()) {
        wynik.emplace_back(tabela, kopiuj_tabele(zrodlo, cel, tabela));
        // Progress is reported after each table, with its row count.
        if (postep) postep(tabela, wynik.back().second);
    }
    // Only the target is committed; the source transaction ends without a commit.
    zapis.commit();
    return wynik;
}

}  // namespace

std::vector<std::pair<std::string, std::size_t>> kopiuj_baze(const std::string& zrodlo,
                                                             const std::string& cel, DbMessages& messages,
                                                             bool zastap, const PostepKopii& postep) {
    if (ta_sama_baza(zrodlo, cel))
        throw BladKopii("Baza źródłowa i docelowa to ta sama baza: " + adres_do_pokazania(cel));
    TGlAdoCn_mod z(messages, zrodlo);
    if (!z.is_connected()) throw BladKopii("Nie można otworzyć bazy źródłowej " + adres_do_pokazania(zrodlo));

    // A new file is written under a temporary name and takes its own only when the copy is whole.
    std::error_code ec;
    // Only a path that is neither a server address nor an existing file counts as a new file.
    const bool nowy_plik = !is_server_address(cel) && !std::filesystem::exists(cel, ec);
    const std::string plik = nowy_plik ? os::temporary_name_for(cel) : cel;
    // An empty file is created first so the connection has a file to open.
    if (nowy_plik && !std::ofstream(plik, std::ios::binary))
        throw BladKopii("Nie można utworzyć pliku bazy " + cel + ": " + powod_bledu(errno));
    try {
        TGlAdoCn_mod c(messages, plik);
        if (!c.is_connected())
            throw BladKopii("Nie można otworzyć bazy docelowej " + adres_do_pokazania(cel));
        auto wynik = kopiuj(z, c, cel, zastap, messages, postep);
        // Disconnected before the rename so the file is closed when it takes its final name.
        c.disconnect_db();
        if (nowy_plik) std::filesystem::rename(plik, cel);
        return wynik;
    } catch (const std::filesystem::filesystem_error& e) {
        // Each failure path removes the temporary file, ignoring errors, before reporting.
        if (nowy_plik) std::filesystem::remove(plik, ec);
        throw BladKopii("Nie można zapisać pliku bazy " + cel + ": " + powod_bledu(e.code()));
    } catch (const SqlError& e) {
        if (nowy_plik) std::filesystem::remove(plik, ec);
        // An SQL failure is reported with up to 200 characters of the statement that caused it.
        throw BladKopii(e.what() + (e.statement().empty() ? "" : " (" + e.statement().substr(0, 200) + ")"));
    } catch (...) {
        if (nowy_plik) std::filesystem::remove(plik, ec);
        throw;
    }
}

}  // namespace zlx
