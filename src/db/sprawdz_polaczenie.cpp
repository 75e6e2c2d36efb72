/*
 * Checks a database address without changing anything and reports a StanBazy with a Polish message
 * for the user. sprawdz_polaczenie sends server addresses to sprawdz_serwer and everything else to
 * sprawdz_plik. A file is checked on disk, then opened read-only and its tables counted. A server
 * address is parsed into an Adres, pinged, connected to and its tables counted; a failed
 * connection is retried on the maintenance database to tell a refused login from a missing or
 * forbidden database. Both paths share rozpoznaj to sort a database into program, foreign or
 * empty, and utworz_baze_serwera reuses the server check before creating anything.
 */
#include "db/sprawdz_polaczenie.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "db/adres_serwera.h"
#include "db/gl_ado_cn.h"
#include "db/schema.h"
#include "db/sqlite_engine.h"

namespace zlx {

namespace {

// Every server has it; the same login reaches it when the named database is missing.
constexpr const char* kBazaSerwisowa = "postgres";
// Seconds to wait for a server that does not answer, unless the address sets its own.
constexpr const char* kCzasLaczenia = "10";
// Example address shown to the user when the address cannot be parsed.
constexpr const char* kWzorAdresu = "postgresql://użytkownik@serwer:port/baza";

// Wraps a name in Polish typographic quotes for messages.
std::string q(const std::string& s) {
    return "„" + s + "”";
}

// Results other than a program database carry version 0.
WynikSprawdzenia wynik(StanBazy stan, std::string komunikat) {
    return {stan, std::move(komunikat), 0};
}

// Builds the message for a program database in three cases: current, newer than this program knows
// (the user needs a newer program), or older or unversioned (it will be upgraded). A version of 0
// or less is reported as 0.
WynikSprawdzenia baza_programu(int wersja) {
    const std::string biezaca = std::to_string(kWersjaBazy);
    std::string text = "Połączenie działa: to baza danych programu Zlecenix";
    if (wersja == kWersjaBazy)
        text += " w bieżącej wersji (" + biezaca + ").";
    else if (wersja > kWersjaBazy)
        text += " w wersji " + std::to_string(wersja) + ", nowszej niż ta, którą zna ten program (" +
                biezaca + "). Użyj nowszej wersji programu.";
    else
        text += (wersja > 0 ? " w wersji " + std::to_string(wersja) : std::string(" bez zapisanej wersji")) +
                ". Program uaktualni ją do wersji " + biezaca + " przy najbliższym uruchomieniu.";
    return {StanBazy::baza_programu, text, wersja > 0 ? wersja : 0};
}

// What the tables of a database tell; the version is read only for a database of this program.
struct Tabele {
    long long ile = 0;
    bool tb_verdb = false;
    bool kartoteka = false;
};

// A tb_verdb table means the version is read through czytaj_wersje, which runs only in that case.
// kartoteka alone means a program database without a version. Any other table makes the database
// foreign, and no tables gives pusta_baza with the caller's message.
template <class CzytajWersje>
WynikSprawdzenia rozpoznaj(const Tabele& t, CzytajWersje&& czytaj_wersje, const std::string& nazwa,
                           std::string pusta) {
    if (t.tb_verdb || t.kartoteka) return t.tb_verdb ? czytaj_wersje() : baza_programu(0);
    if (t.ile > 0)
        return wynik(StanBazy::obca_baza, "Baza danych " + q(nazwa) +
                                              " zawiera tabele innego programu - to nie jest baza danych "
                                              "programu Zlecenix.");
    return wynik(StanBazy::pusta_baza, std::move(pusta));
}

// ---- a database file

using Sqlite = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// Reads the first row of a query of whole numbers (NULL reads as 0); false on an error.
bool first_row(sqlite3* db, const char* sql, std::vector<long long>& row) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> guard(st, &sqlite3_finalize);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return false;
    // On SQLITE_DONE the row is still sized to the column count and left as zeros, so a missing
    // row reads like a row of zeros.
    row.assign(static_cast<std::size_t>(sqlite3_column_count(st)), 0);
    if (rc == SQLITE_ROW)
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = sqlite3_column_int64(st, static_cast<int>(i));
    return true;
}

WynikSprawdzenia blad_pliku(sqlite3* db, const std::string& path) {
    // Masking with 0xff takes the primary result code out of an extended one, so the extended
    // variants of busy or not-a-database match too.
    switch (sqlite3_errcode(db) & 0xff) {
        case SQLITE_NOTADB:
            return wynik(StanBazy::nie_baza, "Plik " + q(path) + " nie jest bazą danych programu Zlecenix.");
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return wynik(StanBazy::blad, kBazaZajeta);
        default:
            return wynik(StanBazy::blad,
                         "Nie można odczytać pliku " + q(path) + " (" + sqlite3_errmsg(db) + ").");
    }
}

WynikSprawdzenia sprawdz_plik(const std::string& path) {
    if (path.empty()) return wynik(StanBazy::brak_pliku, "Nie podano ścieżki do bazy danych.");
    // status with an error_code does not throw, and a failed lookup counts as not existing.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        // The connection makes the database at the default path, and only there.
        if (path == domyslna_sciezka_bazy())
            return wynik(StanBazy::pusta_baza,
                         "Pliku bazy danych jeszcze nie ma. Program założy w tym miejscu nową bazę przy "
                         "najbliższym uruchomieniu.");
        return wynik(StanBazy::brak_pliku, "Nie ma pliku " + q(path) + ". Sprawdź ścieżkę do bazy.");
    }
    if (std::filesystem::is_directory(status))
        return wynik(StanBazy::nie_baza, "Wskazana ścieżka jest folderem. Wskaż plik bazy danych.");
    if (is_access_file(path)) return wynik(StanBazy::baza_access, kBazaAccess);

    sqlite3* raw = nullptr;
    // Opened read-only so the check never makes or changes a file. The guard closes the handle
    // even when opening failed, since SQLite may hand one back then.
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Sqlite db(raw, &sqlite3_close);
    if (rc != SQLITE_OK) return blad_pliku(db.get(), path);
    // Waits up to 2000 ms for a lock held by another connection before giving up with a busy
    // error.
    sqlite3_busy_timeout(db.get(), 2000);
    std::vector<long long> row;
    if (!first_row(db.get(),
                   // Counted as the connection counts them to decide whether to prepare the database.
                   "SELECT count(*), coalesce(sum(lower(name)='tb_verdb'),0), "
                   "coalesce(sum(lower(name)='kartoteka'),0) FROM sqlite_master WHERE type='table'",
                   row))
        return blad_pliku(db.get(), path);
    // The sums count each table name ignoring case, and coalesce keeps them at 0 when the file has
    // no tables.
    const Tabele t{row[0], row[1] > 0, row[2] > 0};
    // Reads version row 1. With no such row, first_row leaves a zero, which baza_programu reports
    // as unversioned.
    auto wersja = [&] {
        std::vector<long long> v;
        if (!first_row(db.get(), "SELECT ver_nbint FROM tb_verdb WHERE ver_id=1", v))
            return blad_pliku(db.get(), path);
        return baza_programu(static_cast<int>(v[0]));
    };
    // An empty file anywhere but the default path is not taken as a new database, because only the
    // default path gets one made.
    if (t.ile == 0 && path != domyslna_sciezka_bazy())
        return wynik(StanBazy::pusty_plik,
                     "Plik " + q(path) +
                         " jest pustą bazą danych (bez tabel). Program zakłada bazę sam tylko "
                         "w domyślnym miejscu (" +
                         domyslna_sciezka_bazy() + "); wskaż bazę danych programu.");
    return rozpoznaj(
        t, wersja, path,
        "Baza danych jest pusta. Program przygotuje ją (założy tabele) przy najbliższym uruchomieniu.");
}

// ---- a database on a server

using Conn = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// The connection options an address gives, kept to connect with them to another database.
class Adres {
  public:
    // PQconninfoParse takes both URI and keyword=value forms, and an address it rejects leaves
    // valid_ false. Only options with a value are kept, and connect_timeout is set to
    // kCzasLaczenia when the address gives none.
    explicit Adres(const std::string& address) {
        char* err = nullptr;
        PQconninfoOption* options = PQconninfoParse(address.c_str(), &err);
        if (err) PQfreemem(err);
        if (!options) return;
        for (const PQconninfoOption* o = options; o->keyword; ++o)
            if (o->val) set(o->keyword, o->val);
        PQconninfoFree(options);
        if (value("connect_timeout").empty()) set("connect_timeout", kCzasLaczenia);
        valid_ = true;
    }

    bool valid() const { return valid_; }

    // Returns the first value stored under the key, or empty text when there is none.
    std::string value(const std::string& key) const {
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (keys_[i] == key) return values_[i];
        return {};
    }

    PGPing ping() const {
        auto p = params(nullptr);
        // With expand_dbname 0, libpq uses the kept options as they are and does not read dbname
        // as another connection string.
        return PQpingParams(p.first.data(), p.second.data(), 0);
    }

    // Connects to the address's own database, or to the one named.
    Conn connect(const char* dbname) const {
        auto p = params(dbname);
        return Conn(PQconnectdbParams(p.first.data(), p.second.data(), 0), &PQfinish);
    }

  private:
    void set(const std::string& key, const std::string& val) {
        keys_.push_back(key);
        values_.push_back(val);
    }

    // Builds the parallel, null-terminated keyword and value arrays that libpq expects. The
    // pointers point into keys_ and values_, so they are only good while this Adres lives
    // unchanged. A given dbname replaces the address's own.
    std::pair<std::vector<const char*>, std::vector<const char*>> params(const char* dbname) const {
        std::vector<const char*> k, v;
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            if (dbname && keys_[i] == "dbname") continue;
            k.push_back(keys_[i].c_str());
            v.push_back(values_[i].c_str());
        }
        if (dbname) {
            k.push_back("dbname");
            v.push_back(dbname);
        }
        k.push_back(nullptr);
        v.push_back(nullptr);
        return {std::move(k), std::move(v)};
    }

    bool valid_ = false;
    std::vector<std::string> keys_, values_;
};

std::string text_of(const char* s) {
    return s ? s : "";
}

// The server's own message, for the cases the program cannot name itself.
WynikSprawdzenia blad_serwera(const std::string& co, const char* message) {
    std::string m = text_of(message);
    // libpq messages end with a newline; trailing newlines and spaces are trimmed so the text
    // reads cleanly after the colon.
    while (!m.empty() && (m.back() == '\n' || m.back() == ' '))
        m.pop_back();
    return wynik(StanBazy::blad, co + ": " + m);
}

WynikSprawdzenia zly_adres() {
    return wynik(StanBazy::zly_adres,
                 std::string("Adres serwera bazy danych jest nieprawidłowy. Wzór: ") + kWzorAdresu);
}

// Result of a server check, plus the database and login the connection used, which
// utworz_baze_serwera needs.
struct Serwer {
    WynikSprawdzenia wynik;
    std::string baza;        // the database the address names (libpq's default when it names none)
    std::string uzytkownik;  // the login
};

WynikSprawdzenia zawartosc_serwera(PGconn* cn, const std::string& baza) {
    Result r(PQexec(cn,
                    // Counted as the connection counts them to decide whether to prepare the database.
                    "SELECT count(*), coalesce(sum((tablename = 'tb_verdb')::int), 0) > 0, "
                    "coalesce(sum((tablename = 'kartoteka')::int), 0) > 0 "
                    "FROM pg_catalog.pg_tables WHERE schemaname = current_schema()"),
             &PQclear);
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        return blad_serwera("Nie udało się odczytać bazy danych " + q(baza), PQerrorMessage(cn));
    // count(*) comes back as decimal text and the two flags as PostgreSQL booleans, with 't' for
    // true. Only tables of the current schema are counted.
    const Tabele t{std::stoll(PQgetvalue(r.get(), 0, 0)), *PQgetvalue(r.get(), 0, 1) == 't',
                   *PQgetvalue(r.get(), 0, 2) == 't'};
    auto wersja = [&] {
        // Both coalesce and the row-count check turn a missing version into 0.
        Result v(PQexec(cn, "SELECT coalesce(ver_nbint, 0) FROM tb_verdb WHERE ver_id = 1"), &PQclear);
        if (PQresultStatus(v.get()) != PGRES_TUPLES_OK)
            return blad_serwera("Nie udało się odczytać wersji bazy danych " + q(baza), PQerrorMessage(cn));
        return baza_programu(PQntuples(v.get()) > 0 ? std::stoi(PQgetvalue(v.get(), 0, 0)) : 0);
    };
    return rozpoznaj(t, wersja, baza,
                     "Baza danych " + q(baza) +
                         " jest pusta. Program przygotuje ją (założy tabele) przy pierwszym połączeniu.");
}

// A result that comes before the database and the login are known.
Serwer tylko(WynikSprawdzenia w) {
    Serwer s;
    s.wynik = std::move(w);
    return s;
}

Serwer sprawdz_serwer(const Adres& adres) {
    if (!adres.valid()) return tylko(zly_adres());
    // Used only in messages, where an address without a host is shown as localhost.
    const std::string host = adres.value("host").empty() ? "localhost" : adres.value("host");
    // PQPING_NO_ATTEMPT means libpq never tried to connect, which is read here as a bad address.
    switch (adres.ping()) {
        case PQPING_NO_ATTEMPT:
            return tylko(zly_adres());
        case PQPING_NO_RESPONSE:
            return tylko(
                wynik(StanBazy::serwer_nieosiagalny,
                      "Serwer bazy danych " + q(host) +
                          " nie odpowiada. Sprawdź nazwę serwera i port oraz czy serwer działa i przyjmuje "
                          "połączenia z tego komputera."));
        case PQPING_REJECT:
            return tylko(
                wynik(StanBazy::serwer_odrzuca,
                      "Serwer bazy danych " + q(host) +
                          " nie przyjmuje teraz połączeń (uruchamia się albo zatrzymuje). Spróbuj ponownie "
                          "za chwilę."));
        case PQPING_OK:
            break;
    }
    Conn cn = adres.connect(nullptr);
    // The database and login are read from the connection object whether or not it connected, so
    // the messages below can name them.
    Serwer s{{}, text_of(PQdb(cn.get())), text_of(PQuser(cn.get()))};
    if (PQstatus(cn.get()) == CONNECTION_OK) {
        s.wynik = zawartosc_serwera(cn.get(), s.baza);
        return s;
    }
    // The same login on the maintenance database tells a missing database from a refused login.
    Conn serwis = adres.connect(kBazaSerwisowa);
    if (PQstatus(serwis.get()) != CONNECTION_OK) {
        s.wynik = wynik(StanBazy::logowanie_odrzucone,
                        "Serwer bazy danych odrzucił logowanie użytkownika " + q(s.uzytkownik) +
                            ": nieznany użytkownik, błędne lub brakujące hasło albo brak zezwolenia dla tego "
                            "komputera. Hasło podaje się w adresie albo w pliku ~/.pgpass.");
        return s;
    }
    // The name is sent as a query parameter, not spliced into the query text.
    const char* name[] = {s.baza.c_str()};
    Result r(PQexecParams(serwis.get(), "SELECT 1 FROM pg_catalog.pg_database WHERE datname = $1", 1, nullptr,
                          name, nullptr, nullptr, 0),
             &PQclear);
    // The same login reached the maintenance database but not the named one. If the named database
    // exists, the login lacks access to it; otherwise it is missing.
    if (PQresultStatus(r.get()) != PGRES_TUPLES_OK)
        s.wynik =
            blad_serwera("Nie udało się odczytać listy baz danych serwera", PQerrorMessage(serwis.get()));
    else if (PQntuples(r.get()) > 0)
        s.wynik = wynik(StanBazy::brak_dostepu,
                        "Użytkownik " + q(s.uzytkownik) + " nie może łączyć się z bazą danych " + q(s.baza) +
                            " (brak uprawnienia albo zezwolenia w konfiguracji serwera).");
    else
        s.wynik =
            wynik(StanBazy::brak_bazy, "Na serwerze nie ma bazy danych " + q(s.baza) + ". Można ją założyć.");
    return s;
}

}  // namespace

// Server addresses are recognised by is_server_address; any other text is taken as a file path.
WynikSprawdzenia sprawdz_polaczenie(const std::string& address) {
    if (is_server_address(address)) return sprawdz_serwer(Adres(address)).wynik;
    return sprawdz_plik(address);
}

// Runs the full server check first and goes on only when it reports brak_bazy; in every other case
// it returns the check's message with false.
ZalozenieBazy utworz_baze_serwera(const std::string& address) {
    const Adres adres(address);
    Serwer s = sprawdz_serwer(adres);
    if (s.wynik.stan != StanBazy::brak_bazy) return {false, s.wynik.komunikat};
    Conn serwis = adres.connect(kBazaSerwisowa);
    if (PQstatus(serwis.get()) != CONNECTION_OK)
        return {false,
                blad_serwera("Nie udało się połączyć z serwerem", PQerrorMessage(serwis.get())).komunikat};
    // The name is the user's text: quoted by libpq, never pasted in.
    std::unique_ptr<char, decltype(&PQfreemem)> nazwa(
        PQescapeIdentifier(serwis.get(), s.baza.c_str(), s.baza.size()), &PQfreemem);
    if (!nazwa)
        return {false,
                blad_serwera("Nieprawidłowa nazwa bazy danych", PQerrorMessage(serwis.get())).komunikat};
    const std::string sql =
        std::string("CREATE DATABASE ") + nazwa.get() + " TEMPLATE template0 ENCODING 'UTF8'";
    Result r(PQexec(serwis.get(), sql.c_str()), &PQclear);
    if (PQresultStatus(r.get()) == PGRES_COMMAND_OK)
        return {true, "Założono bazę danych " + q(s.baza) +
                          ". Program przygotuje ją (założy tabele) przy pierwszym połączeniu."};
    // SQLSTATE picks out the two failures that get a message of their own; any other failure
    // passes on the server's text.
    const std::string sqlstate = text_of(PQresultErrorField(r.get(), PG_DIAG_SQLSTATE));
    if (sqlstate == "42501")  // insufficient_privilege
        return {false,
                "Użytkownik " + q(s.uzytkownik) +
                    " nie ma prawa zakładać baz danych. Poproś administratora serwera o założenie bazy " +
                    q(s.baza) + " albo o nadanie uprawnienia CREATEDB."};
    if (sqlstate == "42P04")  // duplicate_database: made meanwhile by someone else
        return {false, "Baza danych " + q(s.baza) + " już istnieje."};
    return {false,
            blad_serwera("Nie udało się założyć bazy danych " + q(s.baza), PQerrorMessage(serwis.get()))
                .komunikat};
}

}  // namespace zlx
