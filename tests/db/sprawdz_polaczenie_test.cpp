/*
 * Checks sprawdz_polaczenie on file paths, and on server addresses that are answered without a
 * running server. Each file case gets a fresh TempProgramFolder, builds what is checked, and then
 * confirms the check neither created nor altered the path. Where the verdict is pusta_baza,
 * connecting afterwards must bring the file to kWersjaBazy; where it is pusty_plik, connecting
 * must leave it without tb_verdb. Server addresses are also passed to utworz_baze_serwera, which
 * must refuse with the check's own message.
 */
#include "db/sprawdz_polaczenie.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "core/settings.h"
#include "db/schema.h"
#include "db/sql_format.h"
#include "db/upgrade.h"
#include "tests/db/db_fixture.h"
#include "tests/support/fixtures.h"

namespace zlx::test {
namespace {

// Makes an SQLite file at path and runs the statements in it, as another program would.
std::string sqlite_file(const std::string& path, std::initializer_list<const char*> statements) {
    // A zero-length file is a valid empty SQLite database; writing it first makes the path exist
    // before it is opened.
    write_text(path, "");
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Runs with no result callback; a failing statement is reported with its text, and the rest
    // still run.
    for (const char* s : statements)
        EXPECT_EQ(sqlite3_exec(db, s, nullptr, nullptr, nullptr), SQLITE_OK) << s;
    sqlite3_close(db);
    return path;
}

// A database of this program at the default path, its version set to n.
std::string database_at_version(int n) {
    RecordingMessages msgs;
    // Connecting without a path prepares the program's database at the current version; its
    // version row is then set to n and the connection's own path returned.
    TGlAdoCn_mod cn(msgs);
    TGlAdoDs_mod ds(cn, msgs);
    EXPECT_TRUE(ds.exec_sql("UPDATE  tb_verdb set  ver_nbint=" + sql_int(n) + " where ver_id=1"));
    return cn.sciezka();
}

TEST(SprawdzPolaczenie, TellsWhatAFilePathHolds) {
    struct Case {
        const char* name;
        std::function<std::string(TempProgramFolder&)> make;  // returns the path to check
        StanBazy stan;
        int wersja;
        std::string fragment;  // the message contains it ("@" stands for the path)
    };
    // Each case's make builds the situation and returns the path; "missing default file" relies on
    // the fresh folder having none yet.
    const Case cases[] = {
        {"no path", [](TempProgramFolder&) { return std::string(); }, StanBazy::brak_pliku, 0,
         "Nie podano ścieżki"},
        {"missing file", [](TempProgramFolder& f) { return f.file("literówka/przDB.sqlite"); },
         StanBazy::brak_pliku, 0, "Nie ma pliku „@”"},
        {"missing default file, made at the next start",
         [](TempProgramFolder&) { return domyslna_sciezka_bazy(); }, StanBazy::pusta_baza, 0,
         "założy w tym miejscu nową bazę"},
        {"folder", [](TempProgramFolder& f) { return f.path(); }, StanBazy::nie_baza, 0, "folderem"},
        {"Access file", [](TempProgramFolder&) { return mdb_fixture("nwind.mdb"); }, StanBazy::baza_access, 0,
         kBazaAccess},
        {"text file",
         [](TempProgramFolder& f) {
             write_text(f.file("notatki.sqlite"),
                        "to nie jest baza danych, tylko zwykły tekst, dość długi.\n");
             return f.file("notatki.sqlite");
         },
         StanBazy::nie_baza, 0, "„@” nie jest bazą danych"},
        {"empty file elsewhere, not prepared there",
         [](TempProgramFolder& f) { return sqlite_file(f.file("pusta.sqlite"), {}); }, StanBazy::pusty_plik,
         0, "zakłada bazę sam tylko w domyślnym miejscu"},
        {"empty file at the default path",
         [](TempProgramFolder&) {
             std::filesystem::create_directories(
                 std::filesystem::path(domyslna_sciezka_bazy()).parent_path());
             write_text(domyslna_sciezka_bazy(), "");
             return domyslna_sciezka_bazy();
         },
         StanBazy::pusta_baza, 0, "przygotuje ją"},
        {"only a view at the default path, prepared there",
         [](TempProgramFolder&) {
             std::filesystem::create_directories(
                 std::filesystem::path(domyslna_sciezka_bazy()).parent_path());
             return sqlite_file(domyslna_sciezka_bazy(), {"CREATE VIEW jeden AS SELECT 1 AS n"});
         },
         StanBazy::pusta_baza, 0, "przygotuje ją"},
        {"another program's database",
         [](TempProgramFolder& f) {
             return sqlite_file(f.file("obca.sqlite"), {"CREATE TABLE klienci (id integer, nazwa text)"});
         },
         StanBazy::obca_baza, 0, "innego programu"},
        {"current version", [](TempProgramFolder&) { return database_at_version(kWersjaBazy); },
         StanBazy::baza_programu, kWersjaBazy, "w bieżącej wersji (17)"},
        {"older version", [](TempProgramFolder&) { return database_at_version(12); }, StanBazy::baza_programu,
         12, "w wersji 12. Program uaktualni ją do wersji 17"},
        {"newer version", [](TempProgramFolder&) { return database_at_version(18); }, StanBazy::baza_programu,
         18, "w wersji 18, nowszej"},
        {"oldest version, no tb_verdb",
         [](TempProgramFolder& f) {
             return sqlite_file(f.file("stara.sqlite"), {"CREATE TABLE kartoteka (nr_id integer)"});
         },
         StanBazy::baza_programu, 0, "bez zapisanej wersji"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder folder;
        const std::string path = c.make(folder);
        // Records the state before the check: whether the path exists and, for a regular file, its
        // bytes, with "" for anything else.
        const bool existed = std::filesystem::exists(path);
        const std::string before = std::filesystem::is_regular_file(path) ? read_text(path) : "";

        WynikSprawdzenia w = sprawdz_polaczenie(path);

        EXPECT_EQ(w.stan, c.stan) << w.komunikat;
        EXPECT_EQ(w.wersja, c.wersja);
        std::string fragment = c.fragment;
        // The first "@" is replaced by the path, so "Nie ma pliku „@”" names the missing file
        // exactly.
        if (auto at = fragment.find('@'); at != std::string::npos) fragment.replace(at, 1, path);
        EXPECT_NE(w.komunikat.find(fragment), std::string::npos) << w.komunikat;
        // The check changes nothing, and makes nothing.
        EXPECT_EQ(std::filesystem::exists(path), existed);
        if (std::filesystem::is_regular_file(path)) {
            EXPECT_EQ(read_text(path), before);
        }
        // The pusta_baza verdict promises preparation on connect: saving the path and connecting
        // must yield kWersjaBazy.
        if (w.stan == StanBazy::pusta_baza) {
            // As promised: the program prepares it when it connects.
            zapisz_sciezka_bazy(path);
            RecordingMessages msgs;
            TGlAdoCn_mod cn(msgs);
            TGlAdoDs_mod ds(cn, msgs);
            EXPECT_EQ(wersja_bazy(ds), kWersjaBazy);
        }
        // The pusty_plik verdict promises the opposite: a connection to that path leaves no
        // tb_verdb.
        if (w.stan == StanBazy::pusty_plik) {
            // As told: the program does not prepare it.
            RecordingMessages msgs;
            TGlAdoCn_mod cn(msgs, path);
            EXPECT_EQ(cn.table_schema("tb_verdb"), nullptr);
        }
    }
}

// Server addresses whose answer needs no server.
TEST(SprawdzPolaczenie, TellsAServerAddressThatCannotBeUsed) {
    // An empty folder named as the socket host, so the connection fails at once without any
    // server.
    TempFolder no_server;  // a socket folder where nothing listens
    struct Case {
        std::string address;
        StanBazy stan;
        std::string fragment;
    };
    // Two unreachable hosts (a socket folder with no socket, and port 1 on loopback) and two
    // malformed addresses (an unclosed bracket and an unknown option).
    const Case cases[] = {
        {"postgresql:///zlecenia?host=" + no_server.path() + "&user=biuro", StanBazy::serwer_nieosiagalny,
         "„" + no_server.path() + "” nie odpowiada"},
        {"postgresql://127.0.0.1:1/zlecenia", StanBazy::serwer_nieosiagalny, "„127.0.0.1” nie odpowiada"},
        {"postgresql://[::1/zlecenia", StanBazy::zly_adres, "Wzór: postgresql://użytkownik@serwer:port/baza"},
        {"postgres:///zlecenia?nieznana_opcja=1", StanBazy::zly_adres, "jest nieprawidłowy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        WynikSprawdzenia w = sprawdz_polaczenie(c.address);
        EXPECT_EQ(w.stan, c.stan) << w.komunikat;
        EXPECT_NE(w.komunikat.find(c.fragment), std::string::npos) << w.komunikat;
        // For an address that cannot be used, creating a database gives the check's message word
        // for word and creates nothing.
        ZalozenieBazy z = utworz_baze_serwera(c.address);
        EXPECT_FALSE(z.zalozona);
        EXPECT_EQ(z.komunikat, w.komunikat);
    }
}

}  // namespace
}  // namespace zlx::test
