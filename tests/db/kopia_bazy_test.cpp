/*
 * Tests kopiuj_baze between database files. A full copy into a new file is compared cell by cell
 * with its source through the kopia_fixture readers. A target that holds orders is overwritten
 * only when the fourth argument is true. Every refused case must leave the target and its folder
 * as they were. Each test builds its own ZrodloKopii, so each case starts from a fresh source of
 * 1203 orders with the tb_key counters that wypelnij_baze stores.
 */
#include "db/kopia_bazy.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "db/keys.h"
#include "db/schema.h"
#include "tests/db/db_fixture.h"
#include "tests/db/kopia_fixture.h"

namespace zlx {
namespace {

TEST(KopiaBazy, EveryTableAndRowArrivesExactlyInANewFile) {
    test::ZrodloKopii zrodlo;
    const std::string cel = zrodlo.file("kopia.sqlite");
    std::vector<std::string> postep;
    // The callback records each table name it is told about, and the test expects exactly one call
    // per table in the returned list.
    auto tabele = kopiuj_baze(zrodlo.baza, cel, zrodlo.msgs, false,
                              [&](const std::string& t, std::size_t) { postep.push_back(t); });

    TGlAdoCn_mod kopia(zrodlo.msgs, cel);
    ASSERT_TRUE(kopia.is_connected());
    test::expect_same_content(zrodlo.zawartosc(zrodlo.baza), test::zawartosc_bazy(kopia));
    EXPECT_EQ(postep.size(), tabele.size());
    // The returned list pairs each table with its row count; kartoteka comes first with the 1203
    // orders ZrodloKopii filled.
    EXPECT_EQ(tabele.front(), (std::pair<std::string, std::size_t>("kartoteka", 1203)));
    // The table of another program keeps its key and its column kinds.
    const TableSchema* obca = kopia.table_schema("Order Details");
    ASSERT_TRUE(obca);
    EXPECT_EQ(obca->find("OrderID")->primary_key, 1);
    EXPECT_EQ(obca->find("Paid")->kind, ColumnKind::money);
    EXPECT_EQ(obca->find("Shipped")->kind, ColumnKind::date);
    // The counters go on where the source's stopped.
    TGlAdoDs_mod ds(kopia, zrodlo.msgs);
    // The source's counter for kartoteka is 1203 + 5 = 1208, and the first key drawn from the copy
    // equals it. So the counter was carried over, not rebuilt from the highest nr_id, which is
    // 1203.
    EXPECT_EQ(nowy_klucz(ds, "kartoteka"), 1208);
    EXPECT_TRUE(zrodlo.msgs.errors.empty());
    // After a successful copy, no file named after the target with .tmp and this process id may be
    // left behind.
    EXPECT_FALSE(std::filesystem::exists(cel + ".tmp" + std::to_string(getpid())));
}

// A database of the program (as a workstation's first start makes it) takes the copy; once it holds
// orders, only a copy that may replace them.
TEST(KopiaBazy, ATargetWithOrdersIsReplacedOnlyWhenAskedTo) {
    test::ZrodloKopii zrodlo;
    const std::string cel = zrodlo.file("cel.sqlite");
    // The target starts as an empty file, which the block below turns into a program database
    // without orders.
    test::write_text(cel, "");
    auto zawartosc_celu = [&] {
        TGlAdoCn_mod c(zrodlo.msgs, cel);
        return test::zawartosc_bazy(c);
    };
    // A table the source does not have stays as it was.
    auto expect_source_and_inna = [&](const test::ZawartoscBazy& inna) {
        test::ZawartoscBazy po = zawartosc_celu();
        // The extra table inna is checked on its own and then erased, because expect_same_content
        // also fails on any table the source lacks.
        EXPECT_EQ(po["inna"], inna.at("inna"));
        po.erase("inna");
        test::expect_same_content(zrodlo.zawartosc(zrodlo.baza), po);
    };
    {
        TGlAdoCn_mod c(zrodlo.msgs, cel);
        utworz_baze(c);
        c.execute("CREATE TABLE inna (x integer)");
        c.execute("INSERT INTO inna (x) VALUES (5)");
    }
    // The target has the schema but no orders yet, so this copy goes through without the replace
    // flag.
    kopiuj_baze(zrodlo.baza, cel, zrodlo.msgs);
    expect_source_and_inna(zawartosc_celu());

    {
        TGlAdoCn_mod c(zrodlo.msgs, cel);
        // The target now holds the copied orders, and this change makes them differ from the
        // source, so any overwrite would show.
        c.execute("UPDATE kartoteka SET dost_nazwa='zmienione'");
    }
    const test::ZawartoscBazy przed = zawartosc_celu();
    // A target with orders and no replace flag must throw CelZawieraZlecenia and keep the changed
    // rows exactly.
    EXPECT_THROW(kopiuj_baze(zrodlo.baza, cel, zrodlo.msgs), CelZawieraZlecenia);
    test::expect_same_content(przed, zawartosc_celu());

    // With the flag set to true, the orders become the source's again, while inna keeps the row it
    // had in przed.
    kopiuj_baze(zrodlo.baza, cel, zrodlo.msgs, true);
    expect_source_and_inna(przed);
}

TEST(KopiaBazy, RefusesAndLeavesTheTargetAsItWas) {
    enum class Cel { nowy, programu, obcy, zrodlo };
    struct Case {
        const char* name;
        const char* on_source;  // SQLite's own text run on the source first, "" for none
        Cel cel;
        const char* message;
    } cases[] = {
        {"an older source", "UPDATE tb_verdb SET ver_nbint=16", Cel::nowy, "ma wersję 16, a kopia wymaga"},
        {"a column the target lacks", "ALTER TABLE kontrach ADD COLUMN stara_kolumna TEXT", Cel::programu,
         "Tabela kontrach bazy docelowej nie ma kolumny stara_kolumna"},
        {"a date another tool spoiled, in the last table",
         "INSERT INTO \"Order Details\" (OrderID, Shipped) VALUES (9, 'wczoraj')", Cel::programu,
         "Tabela Order Details, wiersz 4, kolumna Shipped: wartość 'wczoraj' nie pasuje"},
        {"the same spoiled date into a new file",
         "INSERT INTO \"Order Details\" (OrderID, Shipped) VALUES (9, 'wczoraj')", Cel::nowy, "'wczoraj'"},
        {"a database of another program", "", Cel::obcy, "nie jest bazą danych programu Zlecenix"},
        {"the source itself", "", Cel::zrodlo, "to ta sama baza"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ZrodloKopii zrodlo;
        // An empty on_source means nothing runs first; execute_native takes the text as SQLite's
        // own SQL, which the double-quoted name with a blank needs.
        if (*c.on_source) {
            TGlAdoCn_mod cn(zrodlo.msgs, zrodlo.baza);
            cn.execute_native(c.on_source);
        }
        // Cel::zrodlo aims the copy at the source file itself; every other case uses cel.sqlite,
        // which exists beforehand only for programu and obcy.
        const std::string cel = c.cel == Cel::zrodlo ? zrodlo.baza : zrodlo.file("cel.sqlite");
        if (c.cel == Cel::programu || c.cel == Cel::obcy) {
            test::write_text(cel, "");
            TGlAdoCn_mod cn(zrodlo.msgs, cel);
            if (c.cel == Cel::programu) {
                // Gives the target the program's schema plus one kontrach row, so it is a real
                // program database.
                utworz_baze(cn);
                cn.execute(" INSERT INTO kontrach(ID1,skrot) VALUES ( 4,'mój')");
            } else {
                // A single unrelated table makes a database that belongs to no program.
                cn.execute("CREATE TABLE klienci (id integer)");
            }
        }
        auto zawartosc_celu = [&] {
            TGlAdoCn_mod cn(zrodlo.msgs, cel);
            return test::zawartosc_bazy(cn);
        };
        // Whether the target existed decides the check after the refusal: a new file must not
        // appear, and an existing one must hold what it held.
        const bool byl = std::filesystem::exists(cel);
        const test::ZawartoscBazy przed = byl ? zawartosc_celu() : test::ZawartoscBazy{};
        try {
            kopiuj_baze(zrodlo.baza, cel, zrodlo.msgs);
            ADD_FAILURE() << "copied";
        } catch (const BladKopii& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(std::filesystem::exists(cel), byl);
        if (byl) test::expect_same_content(przed, zawartosc_celu());
        // Only the source and the target may remain in the folder, so a refusal leaves no
        // temporary file behind.
        for (const auto& f : std::filesystem::directory_iterator(zrodlo.path()))
            EXPECT_TRUE(f.path().filename() == "zrodlo.sqlite" || f.path().filename() == "cel.sqlite")
                << f.path();
    }
}

}  // namespace
}  // namespace zlx
