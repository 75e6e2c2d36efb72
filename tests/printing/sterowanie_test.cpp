/*
 * Tests SterowanieWydrukiem and the batch-split helpers. The set_przelew* calls pick a mode and
 * its list of print items. steruj_drukowanie then draws the chosen item onto a RecordingCanvas,
 * whose records the tests inspect. Settings come from ini files written into the fixture's
 * temporary program folder before the object reads them, and remembered items and printers go to
 * kStanFormatekIni. SetUp gives the eight US and ZUS margin keys the value 0, while the bank
 * margin keys stay as the folder provides them, so BadSettingStopsTheRunBeforeAnythingIsDrawn can
 * spoil one of them at a time.
 */
#include "printing/sterowanie.h"

#include <gtest/gtest.h>

#include "core/ini.h"
#include "core/settings.h"
#include "printing/recording_canvas.h"
#include "tests/printing/demo.h"
#include "tests/printing/rysunek_test_support.h"
#include "tests/support/temp_folder.h"

namespace zlx {
namespace {

class Sterowanie : public ::testing::Test {
  protected:
    void SetUp() override {
        // Only the US and ZUS margins for both full print and overprint are written; each key is
        // set in the "marginesy" section.
        for (const char* k : {"us_wydruk_top", "us_wydruk_left", "zus_wydruk_top", "zus_wydruk_left",
                              "us_nadruk_top", "us_nadruk_left", "zus_nadruk_top", "zus_nadruk_left"})
            zapisz_ini(kUstPrzelewIni, "marginesy", k, "0");
    }
    // As a member it is constructed with the fixture, before SetUp runs, and is destroyed after
    // each test.
    test::TempProgramFolder folder;
};

// Each setter replaces the mode and its item list on the same object: one bank transfer gives 7
// items, a bank list 4, one ZUS transfer 2, and a US list has its overprint item at index 1.
TEST_F(Sterowanie, ItemsPerMode) {
    SterowanieWydrukiem s;
    s.set_przelew(test::demo_bankowy());
    EXPECT_EQ(s.pozycje().size(), 7u);
    EXPECT_EQ(s.pozycje()[0], "Przelew wydruk 2 kopie - na czystej kartce ");
    EXPECT_EQ(s.podpis(), "Przelew");
    std::vector<TPrzelew> lista = {test::demo_bankowy()};
    // Switching mode on an existing object rebuilds the item list, so the 7 items shrink to 4.
    s.set_przelew_lista(lista);
    EXPECT_EQ(s.pozycje().size(), 4u);
    EXPECT_EQ(s.pozycje()[3], "Przelew wydruk 1 kopia z potwierdzeniem - na czystej kartce");
    s.set_przelew_zus(test::demo_zus());
    EXPECT_EQ(s.pozycje(), (std::vector<std::string>{"Przelew ZUS - wydruk 2 kopie",
                                                     "Przelew ZUS nadruk 2 kopie - na formularzu"}));
    s.set_przelew_us_lista(lista);
    EXPECT_EQ(s.tryb(), TrybWydruku::lista_us);
    EXPECT_EQ(s.pozycje()[1], "Przelew US nadruk 2 kopie - na formularzu");
}

// The orientation follows the item index of each call rather than staying from the previous call:
// item 4 prints landscape and item 0 portrait on one object.
TEST_F(Sterowanie, FourCopiesPrintLandscapeAndTwoCopiesPortraitInTheSameDialog) {
    SterowanieWydrukiem s;
    s.set_przelew(test::demo_bankowy());
    RecordingCanvas cztery, dwie;
    s.steruj_drukowanie(cztery, 4);
    s.steruj_drukowanie(dwie, 0);
    EXPECT_EQ(cztery.zapisy().front().orientacja, Orientacja::pozioma);
    EXPECT_EQ(dwie.zapisy().front().orientacja, Orientacja::pionowa);
}

TEST_F(Sterowanie, ListGivesOnePagePerTransferWithoutATrailingPage) {
    // Page breaks fall only between transfers: 3 transfers give 2 new-page records, 1 gives none,
    // and 0 gives none because of the ternary below, which keeps ile - 1 from wrapping around.
    for (std::size_t ile : {0u, 1u, 3u}) {
        std::vector<TPrzelew> lista(ile, test::demo_bankowy());
        SterowanieWydrukiem s;
        s.set_przelew_lista(lista);
        RecordingCanvas c;
        s.steruj_drukowanie(c, 0);
        EXPECT_EQ(c.rodzaju(ZapisRysunku::Rodzaj::nowa_strona).size(), ile > 0 ? ile - 1 : 0);
        // Every page holds two blanks.
        for (std::size_t strona = 0; strona < ile; ++strona) {
            // The text "06" is counted on each page, and there must be exactly two per page.
            int kody = 0;
            for (const ZapisRysunku& z : c.teksty())
                if (z.tekst == "06" && z.strona == static_cast<int>(strona)) ++kody;
            EXPECT_EQ(kody, 2);
        }
    }
}

// Item 0 of the US list is a full print that draws the blank's rectangles, and item 1 is an
// overprint that draws none but still makes one page per transfer, so 2 transfers give 2 pages.
TEST_F(Sterowanie, TaxAndZusItemsChooseFullPrintOrOverprint) {
    std::vector<TPrzelew> lista = {test::demo_us(), test::demo_us()};
    SterowanieWydrukiem s;
    s.set_przelew_us_lista(lista);
    RecordingCanvas pelny, nadruk;
    s.steruj_drukowanie(pelny, 0);
    s.steruj_drukowanie(nadruk, 1);
    EXPECT_FALSE(pelny.rodzaju(ZapisRysunku::Rodzaj::prostokat).empty());
    EXPECT_TRUE(nadruk.rodzaju(ZapisRysunku::Rodzaj::prostokat).empty());
    EXPECT_EQ(nadruk.liczba_stron(), 2);
    // Item 1 of the ZUS mode is also an overprint: it draws no rectangles and no "00" text.
    s.set_przelew_zus(test::demo_zus());
    RecordingCanvas zus;
    s.steruj_drukowanie(zus, 1);
    EXPECT_TRUE(zus.rodzaju(ZapisRysunku::Rodzaj::prostokat).empty());
    EXPECT_FALSE(test::znajdz_tekst(zus, "00"));
}

TEST_F(Sterowanie, KratkiComesFromTheSettingsRecordOfTheDialog) {
    // The option is written before the object is built and before it prints, and the run reads it
    // from the same settings file as the dialog.
    zapisz_ini(kUstPrzelewIni, "opcje_wydrukow", "kratki", "1");
    SterowanieWydrukiem s;
    s.set_przelew(test::demo_bankowy());
    RecordingCanvas c;
    s.steruj_drukowanie(c, 0);
    EXPECT_NE(test::znajdz_tekst(c, "Ż"), nullptr);  // the payee name in cells
}

// The first object stores its items and is destroyed at the end of the block, so the second object
// can only read them back from kStanFormatekIni.
TEST_F(Sterowanie, RemembersTheItemPerModeAndThePrinter) {
    {
        SterowanieWydrukiem s;
        s.set_przelew(test::demo_bankowy());
        EXPECT_EQ(s.zapamietana_pozycja(), 0);
        // Item 4 is stored for the single bank mode and item 1 for the single US mode; ZUS is
        // never stored, so it reads back as 0.
        s.zapamietaj_pozycje(4);
        s.set_przelew_us(test::demo_us());
        s.zapamietaj_pozycje(1);
        SterowanieWydrukiem::zapamietaj_drukarke("Biuro_HP");
    }
    SterowanieWydrukiem s;
    s.set_przelew(test::demo_bankowy());
    EXPECT_EQ(s.zapamietana_pozycja(), 4);
    s.set_przelew_us(test::demo_us());
    EXPECT_EQ(s.zapamietana_pozycja(), 1);
    s.set_przelew_zus(test::demo_zus());
    EXPECT_EQ(s.zapamietana_pozycja(), 0);
    // The single bank mode keeps its item under key "1" of the drukuj_frm section.
    EXPECT_EQ(czytaj_ini(kStanFormatekIni, "drukuj_frm", "1", ""), "4");
    EXPECT_EQ(SterowanieWydrukiem::zapamietana_drukarka(), "Biuro_HP");
    // A remembered item past the list of a mode falls back to the first item.
    zapisz_ini(kStanFormatekIni, "drukuj_frm", "6", "6");
    std::vector<TPrzelew> lista;
    s.set_przelew_lista(lista);
    EXPECT_EQ(s.zapamietana_pozycja(), 0);
}

// Each case writes one bad value in its own inner TempProgramFolder, so a bad key cannot reach the
// next case. The item index picks a drawing that reads that key, for example item 1, the
// overprint, for the bank overprint top margin.
TEST_F(Sterowanie, BadSettingStopsTheRunBeforeAnythingIsDrawn) {
    struct Przypadek {
        const char* sekcja;
        const char* klucz;
        const char* wartosc;
        int pozycja;
    };
    const Przypadek przypadki[] = {
        {"marginesy", "bankowy_nadruk_top", "", 1},  // no default at all
        {"marginesy", "bankowy_wydruk_left", "abc", 0},
        {"font", "font_size", "12,5", 0},
        {"opcje_wydrukow", "pionowe_napisy", "tak", 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.klucz);
        test::TempProgramFolder inny;
        zapisz_ini(kUstPrzelewIni, p.sekcja, p.klucz, p.wartosc);
        std::vector<TPrzelew> lista(3, test::demo_bankowy());
        SterowanieWydrukiem s;
        s.set_przelew_lista(lista);
        RecordingCanvas c;
        try {
            // The list holds 3 transfers, yet the canvas must stay empty, so the settings are
            // checked before the first page is drawn.
            s.steruj_drukowanie(c, p.pozycja);
            ADD_FAILURE() << "no error";
        } catch (const BladUstawienia& e) {
            // The exception names the failing key, and its message points to the "Ustawienia
            // Przelewy" settings.
            EXPECT_EQ(e.klucz(), p.klucz);
            EXPECT_NE(std::string(e.what()).find("Ustawienia Przelewy"), std::string::npos);
        }
        EXPECT_TRUE(c.zapisy().empty());
    }
}

// opis_przelewow lists only the kinds that are not empty, in the order bank, ZUS, US.
TEST(DrukujZbiorczo, SplitsByKindAndDescribesNonEmptyKinds) {
    std::vector<TPrzelew> wszystkie = {test::demo_zus(), test::demo_zus()};
    auto z = rozdziel_przelewy(wszystkie);
    EXPECT_EQ(opis_przelewow(z), std::vector<std::string>{"Przelewów ZUS: 2"});
    EXPECT_TRUE(z.bankowe.empty());
    TPrzelew inny = test::demo_bankowy();
    // A transfer kind of 7 is counted in none of the groups.
    inny.rodzaj_przelewu = 7;
    // A ZUS order to the payer's NRS prints on the bank blank.
    TPrzelew nrs = test::demo_zus();
    nrs.zus_nrs = 1;
    // The five transfers give four counted ones: two bank, one ZUS and one US, and the NRS order
    // is the second bank entry.
    wszystkie = {test::demo_us(), test::demo_bankowy(), inny, test::demo_zus(), nrs};
    z = rozdziel_przelewy(wszystkie);
    EXPECT_EQ(opis_przelewow(z),
              (std::vector<std::string>{"Przelewów Bankowych: 2", "Przelewów ZUS: 1", "Przelewów US: 1"}));
    EXPECT_EQ(z.bankowe[1].zus_nrs, 1);
    // As called here, the second argument clears drukuj_kwote and the third sets drukuj_date on
    // every bank transfer.
    ustaw_flagi_druku(z.bankowe, false, true);
    EXPECT_EQ(z.bankowe[0].drukuj_kwote, 0);
    EXPECT_EQ(z.bankowe[0].drukuj_date, 1);
}

}  // namespace
}  // namespace zlx
