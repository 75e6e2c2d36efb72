/*
 * Tests wypelnij_demo on a new database for each test and reads back what it stored through raw
 * SQL counts and the register helpers. The checks cover how many rows of each kind it makes and
 * over which dates, and that a second run adds the same amounts again without a second default
 * company or new channel tree nodes. They also pass every stored identifier and account through
 * its validator and check how ZUS and tax orders pick their receiving accounts by age.
 */
#include "transfers/demo.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "payments/identyfikatory.h"
#include "payments/mikrorachunek.h"
#include "payments/nrs.h"
#include "payments/rachunek.h"
#include "registers/firma_my_store.h"
#include "registers/kanal_tree.h"
#include "tests/db/db_fixture.h"

namespace zlx::test {
namespace {

// Runs a query whose single value is named n and returns it as an int.
int liczba(TGlAdoDs_mod& ds, const std::string& sql) {
    return ds.open_sql(sql)->int_value("n");
}

TEST(Demo, FillsEveryKindOverTheLastTwoMonthsAndAddsAgainOnASecondRun) {
    NewDatabase db;
    const TDateTime dzis = TDateTime::from_ymd(2026, 3, 10);
    const DemoWynik w = wypelnij_demo(db.ds, dzis);
    EXPECT_EQ(w.firmy, 2);
    EXPECT_EQ(w.kontrahenci, 12);
    EXPECT_GE(w.tytuly, 3);
    EXPECT_GE(w.przelewy, 25);
    EXPECT_TRUE(db.msgs.errors.empty());

    // Each order is one kartoteka row, so the row count equals the reported number of orders.
    EXPECT_EQ(liczba(db.ds, "SELECT count(*) AS n FROM kartoteka"), w.przelewy);
    // All six pairs of order kind 0 to 2 and p_w 0 or 1 must occur at least once.
    for (int rodzaj : {0, 1, 2})
        for (int p_w : {0, 1})
            EXPECT_GT(liczba(db.ds, "SELECT count(*) AS n FROM kartoteka WHERE rodzaj_przelewu=" +
                                        std::to_string(rodzaj) + " AND p_w=" + std::to_string(p_w)),
                      0)
                << "kind " << rodzaj << " p_w " << p_w;
    EXPECT_GT(liczba(db.ds, "SELECT count(*) AS n FROM kartoteka WHERE cykliczne=1"), 0);
    // Dates are compared with ISO text literals: nothing may fall after dzis or before 9 January,
    // roughly two months back.
    EXPECT_EQ(
        liczba(db.ds, "SELECT count(*) AS n FROM kartoteka WHERE data > '2026-03-10' OR data < '2026-01-09'"),
        0);
    EXPECT_GT(liczba(db.ds, "SELECT count(*) AS n FROM kartoteka WHERE data < '2026-02-01'"), 0);
    EXPECT_GT(liczba(db.ds, "SELECT count(*) AS n FROM kontrach WHERE klienturzad=1"), 0);
    EXPECT_GT(liczba(db.ds, "SELECT count(*) AS n FROM kontrach WHERE znacznik>0"), 0);
    // Counterparties fall into exactly two groups.
    EXPECT_EQ(liczba(db.ds, "SELECT count(DISTINCT grupa) AS n FROM kontrach"), 2);

    const TPrzKth domyslna = get_firma_my(db.ds, 0, kFirmaDomyslna);
    EXPECT_NE(domyslna.ID1, 0);
    // Exactly one company row has the default-account flag set together with a second account.
    EXPECT_EQ(liczba(db.ds, "SELECT count(*) AS n FROM my WHERE mdomyslnekonto=1 AND mRachunek2<>''"), 1);

    std::vector<TKanalTree> drzewo;
    const int wezly = get_kanal_tree_list(db.ds, drzewo, "tb_kanaltree");
    wypelnij_demo(db.ds, dzis);
    // A second run doubles the orders and counterparties, so it adds data rather than replacing
    // it.
    EXPECT_EQ(liczba(db.ds, "SELECT count(*) AS n FROM kartoteka"), 2 * w.przelewy);
    EXPECT_EQ(liczba(db.ds, "SELECT count(*) AS n FROM kontrach"), 2 * w.kontrahenci);
    EXPECT_EQ(liczba(db.ds, "SELECT count(*) AS n FROM my WHERE mdomyslnafirma=1"), 1);
    // The channel tree has as many nodes as after the first run.
    EXPECT_EQ(get_kanal_tree_list(db.ds, drzewo, "tb_kanaltree"), wezly);
    EXPECT_TRUE(db.msgs.errors.empty());
}

TEST(Demo, EveryNumberPassesItsCheck) {
    NewDatabase db;
    wypelnij_demo(db.ds, TDateTime::from_ymd(2026, 3, 10));
    struct Kolumny {
        const char* sql;
        std::vector<std::pair<const char*, Sprawdzenie (*)(std::string_view)>> kolumny;
    };
    // Each query is paired with the columns to validate and the check for each; the ZUS and tax
    // rows are narrowed by kind, and the office identifier is checked only where zus_nrs is 0.
    const Kolumny tabele[] = {
        {"SELECT * FROM my",
         {{"mnip", sprawdz_nip},
          {"mRegon", sprawdz_regon},
          {"mpesel", sprawdz_pesel},
          {"mRachunek1", sprawdz_rachunek},
          {"mRachunek2", sprawdz_rachunek}}},
        {"SELECT * FROM kontrach",
         {{"nip", sprawdz_nip},
          {"Regon", sprawdz_regon},
          {"pesel", sprawdz_pesel},
          {"Rachunek1", sprawdz_rachunek},
          {"Rachunek2", sprawdz_rachunek}}},
        {"SELECT * FROM kartoteka", {{"my_konto", sprawdz_rachunek}, {"dost_konto", sprawdz_rachunek}}},
        {"SELECT * FROM kartoteka WHERE rodzaj_przelewu=1", {{"zus_nipplatnik", sprawdz_nip}}},
        {"SELECT * FROM kartoteka WHERE rodzaj_przelewu=1 AND zus_nrs=0",
         {{"zus_numeriduzup", sprawdz_regon}}},
        {"SELECT * FROM kartoteka WHERE rodzaj_przelewu=2", {{"us_iduzup", sprawdz_nip}}},
    };
    int sprawdzone = 0;
    for (const Kolumny& t : tabele) {
        for (auto rs = db.ds.open_sql(t.sql); !rs->eof(); rs->next()) {
            for (const auto& [kolumna, sprawdz] : t.kolumny) {
                const std::string numer = rs->text(kolumna);
                // Orders carry every number; a card may leave one out (a tax office has no NIP here).
                if (numer.empty() && std::string_view(t.sql).find("kartoteka") == std::string_view::npos)
                    continue;
                const Sprawdzenie s = sprawdz(numer);
                EXPECT_TRUE(s.poprawny) << t.sql << " " << kolumna << " " << numer << ": " << s.opis;
                ++sprawdzone;
            }
        }
    }
    // More than 100 numbers must actually pass through a check, so the skips cannot hide an empty
    // result.
    EXPECT_GT(sprawdzone, 100);
    // Exactly three PESEL numbers are stored across companies and counterparties together.
    EXPECT_EQ(liczba(db.ds, "SELECT count(*) AS n FROM kontrach WHERE pesel<>''") +
                  liczba(db.ds, "SELECT count(*) AS n FROM my WHERE mpesel<>''"),
              3);
}

TEST(Demo, NewerZusOrdersPayTheCompanysNrsAndTheOldestTheFundAccounts) {
    NewDatabase db;
    wypelnij_demo(db.ds, TDateTime::from_ymd(2026, 3, 10));
    for (auto rs = db.ds.open_sql("SELECT * FROM my"); !rs->eof(); rs->next()) {
        const Sprawdzenie s = sprawdz_nrs(rs->text("mnrs"), rs->text("mnip"));
        EXPECT_TRUE(s.poprawny) << rs->text("mnrs") << ": " << s.opis;
    }
    // Orders every second day back from 10 March: the title names the month before the order's.
    std::vector<std::string> tytuly;
    std::vector<int> nrs;
    // Newest first, so the expected lists below run from 10 March backwards.
    for (auto rs = db.ds.open_sql("SELECT * FROM kartoteka WHERE rodzaj_przelewu=1 ORDER BY data DESC");
         !rs->eof(); rs->next()) {
        tytuly.push_back(rs->text("tytulem"));
        nrs.push_back(rs->int_value("zus_nrs"));
        // An order with zus_nrs 1 must pay to the NRS stored for its company; every other ZUS
        // order must have payment type S.
        if (rs->int_value("zus_nrs") == 1)
            EXPECT_EQ(rs->text("dost_konto"),
                      get_firma_my(db.ds, rs->int_value("id_my"), kFirmaWgKlucza).nrs);
        else
            EXPECT_EQ(rs->text("zus_typwplaty"), "S");
    }
    EXPECT_EQ(tytuly,
              (std::vector<std::string>{"Składki ZUS 02/2026", "Składki ZUS 01/2026", "Składki ZUS 01/2026",
                                        "Składki ZUS 12/2025", "78-FUZ", "73-FPiFGŚP"}));
    // The four newest orders use the NRS; the two oldest go to the fund accounts named in their
    // titles.
    EXPECT_EQ(nrs, (std::vector<int>{1, 1, 1, 1, 0, 0}));
}

TEST(Demo, IncomeTaxAndVatGoToTheMicroAccountOthersAndOlderOrdersToTheOffice) {
    NewDatabase db;
    wypelnij_demo(db.ds, TDateTime::from_ymd(2026, 3, 10));
    int na_mikrorachunek = 0, do_urzedu = 0;
    for (auto rs = db.ds.open_sql("SELECT * FROM kartoteka WHERE rodzaj_przelewu=2 ORDER BY data DESC");
         !rs->eof(); rs->next()) {
        // The micro-account is derived from the order's identifier with the type letter N; an
        // order paying to it must carry a form symbol that belongs there.
        const std::string mikro = mikrorachunek('N', rs->text("us_iduzup"));
        ASSERT_FALSE(mikro.empty());
        if (rs->text("dost_konto") == mikro) {
            EXPECT_TRUE(symbol_na_mikrorachunek(rs->text("us_symbolformularza")))
                << rs->text("us_symbolformularza");
            ++na_mikrorachunek;
        } else {
            EXPECT_NE(rs->text("dost_konto").substr(2, 8), "10100071") << "the account of a tax office";
            ++do_urzedu;
        }
    }
    // At least two orders of each sort keep both branches tested.
    EXPECT_GE(na_mikrorachunek, 2);
    EXPECT_GE(do_urzedu, 2);
}

}  // namespace
}  // namespace zlx::test
