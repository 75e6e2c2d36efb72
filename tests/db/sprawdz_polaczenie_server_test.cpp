/*
 * Runs sprawdz_polaczenie and utworz_baze_serwera against the PostgreSQL test server. One test
 * walks a single database through a sequence of states, each set up on top of the last, and checks
 * the state, version and message reported. Other tests cover a login the server rejects, a missing
 * database and a role without connect rights. Further tests cover creating a database whose name
 * holds quotes, a semicolon and Polish letters, and a role that may not create databases. Helpers
 * connect through libpq directly, swap the login in an address and make names unique per process.
 */
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "core/settings.h"
#include "db/schema.h"
#include "db/sprawdz_polaczenie.h"
#include "tests/db/db_fixture.h"
#include "tests/support/pg_server.h"

namespace zlx::test {
namespace {

// Runs SQL in the database at uri as the test server's superuser; returns the first value ("" for none).
std::string run_in(const std::string& uri, const std::string& sql) {
    // Opens a fresh connection per call; the status is read before PQclear and the error text
    // before PQfinish, since both free what they point to.
    PGconn* c = PQconnectdb(uri.c_str());
    PGresult* r = PQexec(c, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    // The first cell is copied into a std::string while the result is still alive.
    std::string value = PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
    std::string why = PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
    if (!ok) throw std::runtime_error(sql + ": " + why);
    return value;
}

// The same database reached with another login.
std::string as_user(std::string uri, const std::string& role) {
    // The address must contain "&user=zlx"; its last occurrence is swapped, so "...&user=zlx"
    // becomes "...&user=nikt_taki".
    const std::string zlx = "&user=zlx";
    return uri.replace(uri.rfind(zlx), zlx.size(), "&user=" + role);
}

// Appends the process id, e.g. "zlx_gosc_" with pid 4321 gives "zlx_gosc_4321", so concurrent runs
// on one server pick different names.
std::string unique(const std::string& stem) {
    return stem + std::to_string(getpid());
}

// A login role that may neither create databases nor connect where PUBLIC may not; dropped at the end.
struct Role {
    std::string name = unique("zlx_gosc_");
    // With NOCREATEDB and no grants, the role can log in but cannot create databases or enter one
    // closed to PUBLIC.
    Role() { ServerDatabase::admin("CREATE ROLE " + name + " LOGIN NOCREATEDB"); }
    ~Role() {
        // The drop's exception is swallowed so the destructor does not throw.
        try {
            ServerDatabase::admin("DROP ROLE IF EXISTS " + name);
        } catch (const std::exception&) {
        }
    }
};

TEST(SprawdzPolaczenieSerwer, TellsWhatTheServerHolds) {
    TempProgramFolder folder;
    ServerDatabase db;
    zapisz_sciezka_bazy(db.uri());
    // Builds a setup step that runs text on the test database when called; text is captured by
    // value, db by reference.
    auto sql = [&db](std::string text) { return [&db, text] { run_in(db.uri(), text); }; };
    struct Case {
        const char* name;
        std::function<void()> setup;
        StanBazy stan;
        int wersja;
        std::string fragment;
    };
    // The cases share one database and run in order, each setup building on the state the previous
    // one left. The foreign table klienci is dropped again before the program prepares the
    // database, and the version cases then edit or remove tb_verdb.
    const Case cases[] = {
        {"empty", [] {}, StanBazy::pusta_baza, 0, "jest pusta. Program przygotuje ją"},
        // The program makes its tables in the current schema and looks for them only there.
        {"a table in another schema only", sql("CREATE SCHEMA inny; CREATE TABLE inny.klienci (id integer)"),
         StanBazy::pusta_baza, 0, "jest pusta"},
        {"another program's", sql("CREATE TABLE klienci (id integer)"), StanBazy::obca_baza, 0,
         "innego programu"},
        {"prepared by the program at its first connection",
         [&] {
             run_in(db.uri(), "DROP TABLE klienci");
             RecordingMessages msgs;
             // With no address given, the connection goes to the one saved by zapisz_sciezka_bazy
             // above; preparing it records the current version.
             TGlAdoCn_mod cn(msgs);
             EXPECT_TRUE(cn.is_connected());
         },
         StanBazy::baza_programu, kWersjaBazy, "w bieżącej wersji (17)"},
        {"older version", sql("UPDATE tb_verdb SET ver_nbint = 9"), StanBazy::baza_programu, 9,
         "w wersji 9. Program uaktualni"},
        {"newer version", sql("UPDATE tb_verdb SET ver_nbint = 18"), StanBazy::baza_programu, 18,
         "nowszej niż"},
        {"no version row", sql("DELETE FROM tb_verdb"), StanBazy::baza_programu, 0, "bez zapisanej wersji"},
        {"oldest, without tb_verdb", sql("DROP TABLE tb_verdb"), StanBazy::baza_programu, 0,
         "bez zapisanej wersji"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        WynikSprawdzenia w = sprawdz_polaczenie(db.uri());
        EXPECT_EQ(w.stan, c.stan) << w.komunikat;
        EXPECT_EQ(w.wersja, c.wersja);
        EXPECT_NE(w.komunikat.find(c.fragment), std::string::npos) << w.komunikat;
    }
}

TEST(SprawdzPolaczenieSerwer, TellsALoginOrDatabaseThatDoesNotWork) {
    ServerDatabase db;
    Role role;
    // With PUBLIC's CONNECT revoked, the fresh role has no right to this database, which gives
    // brak_dostepu.
    ServerDatabase::admin("REVOKE CONNECT ON DATABASE " + db.name() + " FROM PUBLIC");
    const std::string missing = unique("zlx_brak_");
    struct Case {
        std::string address;
        StanBazy stan;
        std::string fragment;
    };
    const Case cases[] = {
        // A trust server takes any password, but no login of a role it does not know.
        {as_user(db.uri(), "nikt_taki"), StanBazy::logowanie_odrzucone,
         "odrzucił logowanie użytkownika „nikt_taki”"},
        {ServerDatabase::uri_of(missing), StanBazy::brak_bazy,
         "nie ma bazy danych „" + missing + "”. Można ją założyć"},
        {as_user(db.uri(), role.name), StanBazy::brak_dostepu,
         "„" + role.name + "” nie może łączyć się z bazą danych „" + db.name() + "”"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        WynikSprawdzenia w = sprawdz_polaczenie(c.address);
        EXPECT_EQ(w.stan, c.stan) << w.komunikat;
        EXPECT_NE(w.komunikat.find(c.fragment), std::string::npos) << w.komunikat;
    }
}

TEST(SprawdzPolaczenieSerwer, CreatesTheNamedDatabaseWhateverItsName) {
    // Quotes, a semicolon, blanks, capitals and Polish letters stay part of the name.
    const std::string name = unique("Biuro \"Łódź\"; DROP DATABASE postgres; ");
    // The same name percent-encoded for the address path; unique appends the same pid to both, so
    // the decoded address names exactly name.
    const std::string encoded =
        unique("Biuro%20%22%C5%81%C3%B3d%C5%BA%22%3B%20DROP%20DATABASE%20postgres%3B%20");
    const std::string uri = ServerDatabase::uri_of(encoded);
    // The database must not exist yet, so that the creation below is what gets tested.
    ASSERT_EQ(sprawdz_polaczenie(uri).stan, StanBazy::brak_bazy);

    ZalozenieBazy z = utworz_baze_serwera(uri);

    EXPECT_TRUE(z.zalozona) << z.komunikat;
    EXPECT_NE(z.komunikat.find("Założono bazę danych „" + name + "”"), std::string::npos) << z.komunikat;
    EXPECT_EQ(sprawdz_polaczenie(uri).stan, StanBazy::pusta_baza);
    // current_database() shows the server got the whole decoded name, not a part cut off at the
    // semicolon.
    EXPECT_EQ(run_in(uri, "SELECT current_database()"), name);
    EXPECT_EQ(
        run_in(uri,
               "SELECT pg_encoding_to_char(encoding) FROM pg_database WHERE datname = current_database()"),
        "UTF8");

    // A second call creates nothing and reports the now empty database.
    ZalozenieBazy again = utworz_baze_serwera(uri);
    EXPECT_FALSE(again.zalozona);
    EXPECT_NE(again.komunikat.find("jest pusta"), std::string::npos) << again.komunikat;

    // Builds a quoted identifier by doubling each embedded quote, e.g. Biuro "Łódź" becomes "Biuro
    // ""Łódź""; the closing quote is added in the DROP. WITH (FORCE) ends any sessions still on
    // the database.
    std::string quoted = "\"";
    for (char ch : name)
        quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    ServerDatabase::admin("DROP DATABASE " + quoted + "\" WITH (FORCE)");
}

TEST(SprawdzPolaczenieSerwer, ARoleThatMayNotCreateDatabasesIsTold) {
    Role role;
    const std::string missing = unique("zlx_nowa_");
    // Logs in as the role against a missing database name; the creation is refused, and the check
    // afterwards shows nothing was made.
    ZalozenieBazy z = utworz_baze_serwera(as_user(ServerDatabase::uri_of(missing), role.name));
    EXPECT_FALSE(z.zalozona);
    EXPECT_NE(z.komunikat.find("„" + role.name + "” nie ma prawa zakładać baz danych"), std::string::npos)
        << z.komunikat;
    EXPECT_EQ(sprawdz_polaczenie(ServerDatabase::uri_of(missing)).stan, StanBazy::brak_bazy);
}

}  // namespace
}  // namespace zlx::test
