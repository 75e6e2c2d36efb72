/*
 * Builds the databases the database tests run against, and helpers that change them. Each fixture
 * chooses a server database or a SQLite file by testing_server_engine() and records that choice as
 * the program's database with zapisz_sciezka_bazy. OldDatabase then fills the empty one with the
 * oldest shape through its own connection. refuse_row_changes and allow_row_changes add and drop
 * an aborting trigger in each engine's syntax. HeldWriteLock keeps a second connection's write
 * lock until release or destruction.
 */
#include "tests/db/db_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/settings.h"
#include "db/pg_engine.h"
#include "db/upgrade.h"

namespace zlx::test {

ServerChoice::ServerChoice() {
    if (!testing_server_engine()) return;
    server = std::make_unique<ServerDatabase>();
    // NewDatabase declares engine before cn, so this path is recorded before its connection is
    // constructed, and that connection opens the new server database.
    zapisz_sciezka_bazy(server->uri());
}

EmptyDatabase::EmptyDatabase() {
    if (testing_server_engine()) {
        server = std::make_unique<ServerDatabase>();
        path = server->uri();
    } else {
        // A zero-byte file is an empty SQLite database, so a test starts with no tables and builds
        // its own older shape.
        path = file("baza uzytkownika.sqlite");
        write_text(path, "");
    }
    zapisz_sciezka_bazy(path);
}

OldDatabase::OldDatabase() {
    const char* statements[] = {
        "CREATE TABLE kartoteka (nr_id integer, id_kontrah integer, id_my integer, my_nazwa text(50), "
        "my_adres text(50), my_konto text(50), dost_nazwa text(50), dost_adres text(50), dost_konto "
        "text(50), "
        "data date, tytulem text(255), tytulemcd text(255), kwota text(255), kwota_money money, "
        "uwagi text(255), p_w integer, data1 date, bufor integer, rodzaj_przelewu integer, waluta text(10), "
        "cykliczne integer, znacznik integer)",
        "CREATE TABLE kontrach (ID1 integer, skrot text(50), nazwa text(100), grupa integer, "
        "znacznik integer, rabat money)",
        "CREATE TABLE my (ID1 integer, mskrot text(20), mnazwa text(50))",
        "CREATE TABLE tb_key (tb_nazwa text(255), tb_nr integer)",
        "CREATE TABLE konta_zus (nr_id integer not null primary key, konto_zus text(50), opis_konta "
        "text(255))",
        "INSERT INTO konta_zus(nr_id,konto_zus,opis_konta) VALUES (0,'83101010230000261395100000','83-FUS')",
        "INSERT INTO konta_zus(nr_id,konto_zus,opis_konta) VALUES (1,'78101010230000261395200000','78-FUZ')",
        "INSERT INTO konta_zus(nr_id,konto_zus,opis_konta) VALUES (2,'73101010230000261395300000','73-FP')",
        " INSERT INTO kartoteka(nr_id,my_nazwa,dost_nazwa,data,kwota_money,rodzaj_przelewu) VALUES ( "
        "1,'Firma','Urząd Skarbowy Łódź','2009-12-31','1234,56',2)",
        " INSERT INTO kontrach(ID1,skrot,nazwa,rabat) VALUES ( 1,'US','Urząd Skarbowy Łódź','0,00')",
        " INSERT INTO kontrach(ID1,skrot,nazwa,rabat) VALUES ( 2,'ZUS','Zakład','0,00')",
        " INSERT INTO my(ID1,mskrot,mnazwa) VALUES ( 1,'FIRMA','Firma')",
    };
    // cn was initialised from path after EmptyDatabase's constructor set it, so it is connected to
    // that empty file or server database before this body runs.
    EXPECT_TRUE(cn.is_connected());
    for (const char* s : statements)
        EXPECT_TRUE(ds.exec_sql(s)) << s;
    EXPECT_TRUE(msgs.errors.empty());
}

void OldDatabase::at_version(int n) {
    // Runs upgrade steps 1 to n once each, in order, so n of 0 runs none; the errors the steps
    // record are then dropped so a test checks only its own.
    for (int k = 1; k <= n; ++k)
        krok_aktualizacji(ds, k);
    msgs.errors.clear();
}

void refuse_row_changes(TGlAdoCn_mod& cn, const std::string& table, const std::string& kind,
                        const std::string& message) {
    // The message is placed inside single quotes as given, so it must hold no apostrophe; on the
    // server a function per table raises it, while on the file a trigger named per table aborts
    // the statement.
    if (cn.is_server()) {
        cn.execute_native("CREATE FUNCTION odmowa_" + table +
                          "() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN " + "RAISE EXCEPTION '" + message +
                          "'; END$$");
        cn.execute_native("CREATE TRIGGER odmowa BEFORE " + kind + " ON " + table +
                          " FOR EACH ROW EXECUTE FUNCTION odmowa_" + table + "()");
        return;
    }
    cn.execute_native("CREATE TRIGGER odmowa_" + table + " BEFORE " + kind + " ON " + table +
                      " BEGIN SELECT RAISE(ABORT, '" + message + "'); END");
}

void allow_row_changes(TGlAdoCn_mod& cn, const std::string& table) {
    if (cn.is_server()) {
        if (cn.table_schema(table)) cn.execute_native("DROP TRIGGER IF EXISTS odmowa ON " + table);
        return;
    }
    cn.execute_native("DROP TRIGGER IF EXISTS odmowa_" + table);
}

std::string text_type(int width) {
    // For example, width 50 gives TEXT(50) on the file and TEXT on the server.
    return testing_server_engine() ? "TEXT" : "TEXT(" + std::to_string(width) + ")";
}

HeldWriteLock::HeldWriteLock(const std::string& path) {
    if (is_server_address(path)) {
        server_ = std::make_unique<ServerWriteLock>(path, kBlokadaZapisu);
        return;
    }
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK) << path;
    // BEGIN IMMEDIATE takes the file's write lock at once, so writes through other connections
    // wait or report busy until release; the file must already exist, since it is opened without
    // the create flag.
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
}

HeldWriteLock::~HeldWriteLock() {
    release();
}

void HeldWriteLock::release() {
    server_.reset();
    if (db_) sqlite3_close_v2(db_);  // an open transaction rolls back on close
    // Nulling the handle makes a second release, such as the destructor's after an explicit one,
    // do nothing.
    db_ = nullptr;
}

}  // namespace zlx::test
