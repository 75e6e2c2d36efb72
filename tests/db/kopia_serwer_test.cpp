// Copies between the file and the server, the import of an Access file into the server and the
// archive of a server database, against the test server.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "core/child_process.h"
#include "core/settings.h"
#include "core/text.h"
#include "db/archive.h"
#include "db/keys.h"
#include "db/kopia_bazy.h"
#include "db/schema.h"
#include "tests/db/db_fixture.h"
#include "tests/db/kopia_fixture.h"
#include "tests/support/cli_run.h"
#include "tests/support/fixtures.h"
#include "tests/support/pg_server.h"

namespace zlx::test {
namespace {

// Runs the program built as ZLX_CLI in the given folder with these arguments, and returns its exit
// status and its captured output.
CliRun cli(const TempFolder& folder, std::initializer_list<std::string> args) {
    return run_cli(ZLX_CLI, folder, args);
}

// Sets an environment variable for its lifetime.
class Env {
  public:
    // Stores whether the variable was set and its old value, so the destructor can put it back or
    // unset it.
    Env(const char* name, const std::string& value) : name_(name) {
        const char* old = getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~Env() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }
    // Copying is deleted, so only one object restores a given variable.
    Env(const Env&) = delete;
    Env& operator=(const Env&) = delete;

  private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

TEST(KopiaSerwer, FromTheFileToTheServerAndBackEverythingArrivesExactly) {
    ZrodloKopii zrodlo;
    ServerDatabase serwer;
    // The ini file in the folder names the source, which lets copy run with --to alone.
    write_text(zrodlo.file("ust_przelew.ini"), "[program]\nsciezka_bazy=" + zrodlo.baza + "\n");
    CliRun na_serwer = cli(zrodlo, {"copy", "--to", serwer.uri()});
    ASSERT_EQ(na_serwer.status, 0) << na_serwer.err;
    // The output lists each table with its row count, separated by a tab.
    EXPECT_NE(na_serwer.out.find("kartoteka\t1203\n"), std::string::npos) << na_serwer.out;
    EXPECT_NE(na_serwer.out.find("Skopiowano do: " + serwer.uri()), std::string::npos) << na_serwer.out;
    const ZawartoscBazy oryginal = zrodlo.zawartosc(zrodlo.baza);
    expect_same_content(oryginal, zrodlo.zawartosc(serwer.uri()));

    // A file name with a blank in it, on the way back from the server.
    const std::string z_powrotem = zrodlo.file("z serwera.sqlite");
    CliRun do_pliku = cli(zrodlo, {"copy", "--from", serwer.uri(), "--to", z_powrotem});
    ASSERT_EQ(do_pliku.status, 0) << do_pliku.err;
    expect_same_content(oryginal, zrodlo.zawartosc(z_powrotem));

    // The counters on the server go on where the file's stopped.
    TGlAdoCn_mod cn(zrodlo.msgs, serwer.uri());
    TGlAdoDs_mod ds(cn, zrodlo.msgs);
    // 1208 is the counter wypelnij_baze stored (1203 + 5), now drawn on the server it was copied
    // to.
    EXPECT_EQ(nowy_klucz(ds, "kartoteka"), 1208);
    EXPECT_TRUE(zrodlo.msgs.errors.empty());
}

TEST(KopiaSerwer, AServerDatabaseWithOrdersIsReplacedOnlyWhenAskedAndAFailureLeavesItAsItWas) {
    ZrodloKopii zrodlo;
    ServerDatabase serwer;
    {
        TGlAdoCn_mod cn(zrodlo.msgs, serwer.uri());
        utworz_baze(cn);
        // One order makes the server database a target that already holds orders.
        cn.execute(" INSERT INTO kartoteka(nr_id,dost_nazwa,kwota_money) VALUES ( 1,'stare','5,00')");
    }
    const ZawartoscBazy przed = zrodlo.zawartosc(serwer.uri());
    // The address as a user may give it, with the password (the test server asks for none).
    const std::string z_haslem =
        "postgresql://zlx:tajne-haslo@/" + serwer.name() + "?host=" + std::string(getenv("ZLX_TEST_PG"));

    CliRun bez_zgody = cli(zrodlo, {"copy", "--from", zrodlo.baza, "--to", z_haslem});
    // Without --replace the program exits with 1, names the option in its message, and must not
    // repeat the address's password.
    EXPECT_EQ(bez_zgody.status, 1);
    EXPECT_NE(bez_zgody.err.find("zawiera już zlecenia"), std::string::npos) << bez_zgody.err;
    EXPECT_NE(bez_zgody.err.find("--replace"), std::string::npos) << bez_zgody.err;
    EXPECT_EQ(bez_zgody.err.find("tajne-haslo"), std::string::npos) << bez_zgody.err;
    expect_same_content(przed, zrodlo.zawartosc(serwer.uri()));

    // A date another tool left spoiled in the last table ends the copy after the rest was written.
    {
        TGlAdoCn_mod cn(zrodlo.msgs, zrodlo.baza);
        cn.execute_native("INSERT INTO \"Order Details\" (OrderID, Shipped) VALUES (9, 'wczoraj')");
    }
    // The replace flag is set here, so only the spoiled date stops the copy; the server must still
    // hold its single old order afterwards.
    EXPECT_THROW(kopiuj_baze(zrodlo.baza, serwer.uri(), zrodlo.msgs, true), BladKopii);
    expect_same_content(przed, zrodlo.zawartosc(serwer.uri()));
    {
        TGlAdoCn_mod cn(zrodlo.msgs, zrodlo.baza);
        // Removing the spoiled row lets the replacing copy below succeed.
        cn.execute_native("DELETE FROM \"Order Details\" WHERE OrderID = 9");
    }

    CliRun zastap = cli(zrodlo, {"copy", "--from", zrodlo.baza, "--to", z_haslem, "--replace"});
    EXPECT_EQ(zastap.status, 0) << zastap.err;
    // The address it reports keeps the user name but drops the password.
    EXPECT_NE(zastap.out.find("Skopiowano do: postgresql://zlx@/"), std::string::npos) << zastap.out;
    EXPECT_EQ(zastap.out.find("tajne"), std::string::npos) << zastap.out;
    expect_same_content(zrodlo.zawartosc(zrodlo.baza), zrodlo.zawartosc(serwer.uri()));
}

// Only a database of the older version brought to the current version goes to the server; what the
// sample files bring stops before, and the server and the temporary folder stay empty.
TEST(KopiaSerwer, ImportMdbToTheServerCopiesNothingThatIsNoCurrentDatabase) {
    TempFolder folder;
    ServerDatabase serwer;
    // TMPDIR points into the test folder, so any temporary file of the import would appear there
    // for the check below.
    Env tmpdir("TMPDIR", folder.path());
    struct Case {
        std::string source;
        const char* reason;
    } cases[] = {
        {mdb_fixture("DateTestDatabase.mdb"), "nie zawiera bazy danych programu Zlecenix 2008"},
        {older_version_mdb(folder.path()), "zatrzymała się na wersji 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        CliRun r = cli(folder, {"import-mdb", c.source, "--to", serwer.uri()});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Na serwer nie skopiowano niczego"), std::string::npos) << r.err;
        RecordingMessages msgs;
        TGlAdoCn_mod cn(msgs, serwer.uri());
        // After each refused import, the server database must have no tables at all.
        EXPECT_TRUE(cn.table_names().empty());
        for (const auto& f : std::filesystem::directory_iterator(folder.path()))
            EXPECT_EQ(f.path().string().find("zlecenix-import"), std::string::npos) << f.path();
    }
}

// Returns the content of the archive's only entry and sets name to its name. An archive that won't
// open, or that holds more or fewer than one entry, gives an empty string and leaves name
// untouched.
std::string entry_of_zip(const std::string& zip_path, std::string& name) {
    int code = 0;
    zip_t* z = zip_open(zip_path.c_str(), ZIP_RDONLY, &code);
    if (!z || zip_get_num_entries(z, 0) != 1) {
        if (z) zip_discard(z);
        return {};
    }
    name = zip_get_name(z, 0, 0);
    zip_stat_t st;
    zip_stat_index(z, 0, 0, &st);
    // The buffer is sized from the entry's stat, so one read fills it.
    std::string data(static_cast<std::size_t>(st.size), '\0');
    zip_file_t* f = zip_fopen_index(z, 0, 0);
    zip_fread(f, data.data(), st.size);
    zip_fclose(f);
    zip_discard(z);
    return data;
}

TEST(ArchiwumSerwera, TheZipHoldsADumpThatRestoresTheDatabase) {
    ZrodloKopii zrodlo;
    ServerDatabase serwer;
    // The source is copied to the server first; the ini then names the server by an address with a
    // password, as a user might write it.
    kopiuj_baze(zrodlo.baza, serwer.uri(), zrodlo.msgs);
    // With a password in the address, as a user may give it (the test server asks for none).
    write_text(zrodlo.file("ust_przelew.ini"), "[program]\nsciezka_bazy=postgresql://zlx:tajne@/" +
                                                   serwer.name() +
                                                   "?host=" + std::string(getenv("ZLX_TEST_PG")) + "\n");
    std::filesystem::create_directory(zrodlo.file("archiwa"));
    CliRun r = cli(zrodlo, {"archive", "--to", zrodlo.file("archiwa")});
    ASSERT_EQ(r.status, 0) << r.err;
    // The program prints the path of the zip it wrote, and trim removes the line end.
    const std::string zip_path = trim(r.out);
    std::string entry;
    const std::string dump = entry_of_zip(zip_path, entry);
    // The single entry is named after the server database with .dump added.
    EXPECT_EQ(entry, serwer.name() + ".dump");
    // The archive folder holds the archive alone (and the lock of its writers).
    for (const auto& f : std::filesystem::directory_iterator(zrodlo.file("archiwa")))
        EXPECT_TRUE(f.path() == zip_path || f.path().filename() == ".zlecenix-archiwum.lock") << f.path();

    // Restored as the README tells, it is the same database.
    write_text(zrodlo.file("baza.dump"), dump);
    ServerDatabase odtworzona;
    // The dump is restored into a second, fresh database, and both are then read and compared in
    // full.
    const os::ProgramResult restore = os::run_program(
        {"pg_restore", "--no-owner", "--dbname=" + odtworzona.uri(), zrodlo.file("baza.dump")});
    ASSERT_EQ(restore.status, 0) << restore.err;
    expect_same_content(zrodlo.zawartosc(serwer.uri()), zrodlo.zawartosc(odtworzona.uri()));
}

TEST(ArchiwumSerwera, NoArchiveWithoutAGoodDump) {
    TempFolder folder;
    ServerDatabase pusta;  // no tables of the program
    TempFolder bez_programow;
    // PATH is read once, so the cases that need pg_dump get it back. bez_programow is an empty
    // folder, used as PATH to hide pg_dump.
    const std::string stara_path = getenv("PATH") ? getenv("PATH") : "";
    struct Case {
        const char* name;
        std::string address;
        std::string path;
        const char* message;
    } cases[] = {
        {"no such database", ServerDatabase::uri_of("nie_ma_takiej"), stara_path, "pg_dump nie zapisał bazy"},
        {"a database without the program's tables", pusta.uri(), stara_path,
         "Zrzut bazy nie zawiera danych tabeli"},
        {"pg_dump not installed", pusta.uri(), bez_programow.path(), "Nie znaleziono programu pg_dump"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Env lives inside try, so PATH is restored during unwinding, before the handler runs
            // and before the next case starts.
            Env path("PATH", c.path);
            archiwizuj_baze(c.address, folder.path(), TDateTime::from_ymd(2026, 12, 13));
            ADD_FAILURE() << "archived";
        } catch (const ArchiveError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // After every failure, only the lock file may stay in the folder: no zip and no partial
        // dump.
        for (const auto& f : std::filesystem::directory_iterator(folder.path()))
            EXPECT_EQ(f.path().filename(), ".zlecenix-archiwum.lock");
    }
}

}  // namespace
}  // namespace zlx::test
