/*
 * Checks rysuj_przelew_bankowy and drukuj_dane_potwierdzenia by drawing the demo bank order on a
 * RecordingCanvas and comparing the recorded shapes and texts with millimetre positions, pens and
 * fonts. Each test takes its geometry from ustaw_geometrie_bankowa with the blank's corner at (10,
 * 10), so the expected positions are offsets from 10 or from TParPrzel fields such as wiersz(n),
 * pole_lewo and pokwit_gora. Settings go to the fixture's temporary program folder and show up in
 * geometry computed afterwards, so a test that changes an option calls geometria again.
 */
#include "printing/blankiet_bankowy.h"

#include <gtest/gtest.h>

#include "core/ini.h"
#include "core/settings.h"
#include "printing/uklady_bankowe.h"
#include "tests/printing/demo.h"
#include "tests/printing/rysunek_test_support.h"
#include "tests/support/temp_folder.h"

namespace zlx {
namespace {

using test::kratki_wiersza;
using test::sklej;
using test::teksty_na;

class BlankietBankowy : public ::testing::Test {
  protected:
    // kratki picks the cell mode; the tests show 0 as plain text, 1 putting names and accounts one
    // character per cell, and 2 putting only the accounts in cells.
    TParPrzel geometria(int kratki = 0) {
        TParPrzel p;
        p.kratki = kratki;
        ustaw_geometrie_bankowa(kZestaw1, p, 10, 10);
        return p;
    }
    RecordingCanvas rysuj(const TPrzelew& t, const TParPrzel& p) {
        RecordingCanvas c;
        rysuj_przelew_bankowy(c, t, p);
        return c;
    }
    // Writes into the opcje_wydrukow section of kUstPrzelewIni inside the fixture's temporary
    // folder, so the change lasts only for the current test.
    void opcja(const char* klucz, const char* wartosc) {
        zapisz_ini(kUstPrzelewIni, "opcje_wydrukow", klucz, wartosc);
    }
    test::TempProgramFolder folder;
};

// Rows 3 and 5 have bars 1 to 25, row 4 only from bar 12 on with none at 15, and the other rows 1
// to 26. With bars 5 mm apart, bar 26 sits 130 mm right of wiersz_lewo. The row's right edge is
// 141.9 mm right of the corner; row 1 starts 3.3 mm down and row 9 starts 70.9 mm down.
TEST_F(BlankietBankowy, CellBarsOfEveryRowSitOnTheFiveMillimetreGrid) {
    const TParPrzel p = geometria();
    const RecordingCanvas c = rysuj(test::demo_bankowy(), p);
    struct Wiersz {
        int nr;
        std::vector<int> kratki;  // bar k at wiersz_lewo + 5k
    };
    std::vector<int> pelny, konto;
    for (int k = 1; k <= 26; ++k)
        pelny.push_back(k);
    for (int k = 1; k <= 25; ++k)
        konto.push_back(k);
    const Wiersz wiersze[] = {
        {1, pelny}, {2, pelny}, {3, konto}, {4, {12, 13, 14, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
        {5, konto}, {6, pelny}, {7, pelny}, {8, pelny},
        {9, pelny}};
    for (const Wiersz& w : wiersze) {
        SCOPED_TRACE("row " + std::to_string(w.nr));
        const auto bars = kratki_wiersza(c, p.wiersz(w.nr));
        // ASSERT rather than EXPECT stops the row before w.kratki is indexed past its end.
        ASSERT_EQ(bars.size(), w.kratki.size());
        for (std::size_t i = 0; i < bars.size(); ++i) {
            // Bar k begins at wiersz_lewo + 5k; for example, bar 12 of row 4 is at wiersz_lewo +
            // 60. Each bar is 0.1 mm wide and 5.1 mm tall.
            EXPECT_NEAR(bars[i].x1, p.wiersz_lewo + 5 * w.kratki[i], 1e-9);
            EXPECT_NEAR(bars[i].x2 - bars[i].x1, 0.1, 1e-9);
            EXPECT_NEAR(bars[i].y2 - bars[i].y1, 5.1, 1e-9);
            EXPECT_EQ(bars[i].pedzel.kolor, p.kolor_linii);
        }
    }
    EXPECT_NEAR(p.wiersz_prawo, 10 + 141.9, 1e-9);
    EXPECT_NEAR(p.wiersz(1), 10 + 3.3, 1e-9);
    EXPECT_NEAR(p.wiersz(9), 10 + 70.9, 1e-9);
}

// Each expected shape is searched for among all recorded shapes of its kind, matching all four
// corners within 1e-9 mm and the pen's style, width and colour, so drawing order does not matter.
// Only the 148.2 × 105.5 mm outline and the corner marks use black; the other shapes use the line
// colour.
TEST_F(BlankietBankowy, BoxesFramesAndCornerMarksStandAtTheirMillimetres) {
    const TParPrzel p = geometria();
    const RecordingCanvas c = rysuj(test::demo_bankowy(), p);
    struct Ksztalt {
        const char* co;
        ZapisRysunku::Rodzaj rodzaj;
        double x1, y1, x2, y2;  // relative to (lewo, gora) = (10, 10)
        StylPiora styl;
        int szerokosc;
        Kolor kolor_piora;
    };
    const Kolor linie = kolor_rgb(236, 149, 147);
    using R = ZapisRysunku::Rodzaj;
    const Ksztalt ksztalty[] = {
        {"outline", R::prostokat, 0, 0, 148.2, 105.5, StylPiora::ciagly, 1, kCzarny},
        {"panel", R::prostokat, 7, 1.5, 142, 85.5, StylPiora::ciagly, 1, linie},
        {"signature box", R::prostokat, 7, 78.5, 75.2, 102.1, StylPiora::ciagly, 1, linie},
        {"stamp box", R::prostokat, 98, 78.5, 121.6, 102.1, StylPiora::ciagly, 1, linie},
        {"fee box", R::prostokat, 77, 92.5, 97, 97.5, StylPiora::ciagly, 1, linie},
        {"form-code box", R::prostokat, 132, 77.5, 142, 84.5, StylPiora::ciagly, 1, linie},
        {"stamp circle", R::elipsa, 103, 83.5, 117, 97.5, StylPiora::kreskowany, 1, linie},
        {"account frame", R::prostokat, 7, 18.1, 137.5, 25.6, StylPiora::ciagly, 8, linie},
        {"amount frame", R::prostokat, 82, 25.5, 142, 34, StylPiora::ciagly, 8, linie},
        {"corner top left", R::linia, 6, 1.5, 13, 1.5, StylPiora::ciagly, 8, kCzarny},
        {"corner top right", R::linia, 143.5, 1.5, 143.5, 8.5, StylPiora::ciagly, 8, kCzarny},
        {"corner bottom left", R::linia, 6, 76.1, 6, 69.1, StylPiora::ciagly, 8, kCzarny},
    };
    for (const Ksztalt& k : ksztalty) {
        SCOPED_TRACE(k.co);
        bool jest = false;
        for (const ZapisRysunku& z : c.rodzaju(k.rodzaj)) {
            const auto blisko = [](double a, double b) { return a > b - 1e-9 && a < b + 1e-9; };
            if (blisko(z.x1, 10 + k.x1) && blisko(z.y1, 10 + k.y1) && blisko(z.x2, 10 + k.x2) &&
                blisko(z.y2, 10 + k.y2) && z.pioro.styl == k.styl && z.pioro.szerokosc == k.szerokosc &&
                z.pioro.kolor == k.kolor_piora)
                jest = true;
        }
        EXPECT_TRUE(jest);
    }
    // The blank ends with the text upright again.
    EXPECT_EQ(c.zapisy().back().czcionka.obrot, 0);
}

// Group marks are 1.0 × 1.5 mm filled rectangles in the line colour, resting at the bottom of the
// account row. Their centres at 10, 30, …, 110 mm from wiersz_lewo are bars 2, 6, 10, 14, 18 and
// 22 (5 × 2 = 10, 5 × 22 = 110).
TEST_F(BlankietBankowy, GroupMarksOfTheAccountRowsFollowCells2To22) {
    const TParPrzel p = geometria();
    const RecordingCanvas c = rysuj(test::demo_bankowy(), p);
    for (int w : {3, 5}) {
        std::vector<double> srodki;
        for (const ZapisRysunku& z : c.rodzaju(ZapisRysunku::Rodzaj::prostokat))
            if (z.pioro.styl == StylPiora::ciagly && z.pedzel.kolor == p.kolor_linii && z.y2 - z.y1 > 1.49 &&
                z.y2 - z.y1 < 1.51 && z.y1 > p.wiersz(w) && z.y1 < p.wiersz(w) + p.wiersz_wys) {
                EXPECT_NEAR(z.x2 - z.x1, 1.0, 1e-9);
                EXPECT_NEAR(z.y1, p.wiersz(w) + 3.6, 1e-9);
                EXPECT_NEAR(z.y2, p.wiersz(w) + 5.1, 1e-9);
                srodki.push_back((z.x1 + z.x2) / 2 - p.wiersz_lewo);
            }
        ASSERT_EQ(srodki.size(), 6u) << "row " << w;
        const double oczekiwane[] = {10, 30, 50, 70, 90, 110};
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(srodki[static_cast<std::size_t>(i)], oczekiwane[i], 1e-9);
    }
}

// p_w 0 marks the transfer square W and p_w 1 marks the deposit square P. The bold size-13 'X' is
// placed 1.4 mm past pole_lewo + 40 or + 45, and it must fall 0.5 to 4 mm into the square whose
// letter stands 1 mm inside it.
TEST_F(BlankietBankowy, TransferMarkCrossesWAndDepositMarkCrossesP) {
    const TParPrzel p = geometria();
    for (int pw : {0, 1}) {
        TPrzelew t = test::demo_bankowy();
        t.p_w = pw;
        const RecordingCanvas c = rysuj(t, p);
        const auto* w = test::znajdz_tekst(c, "W");
        const auto* pl = test::znajdz_tekst(c, "P");
        ASSERT_TRUE(w && pl);
        EXPECT_NEAR(w->x1, 10 + 47.2 + 1, 1e-9);
        EXPECT_NEAR(pl->x1, 10 + 52.2 + 1, 1e-9);
        EXPECT_NEAR(w->y1, p.wiersz4 + 4, 1e-9);
        const auto* x = test::znajdz_tekst(c, "X");
        ASSERT_TRUE(x);
        EXPECT_NEAR(x->x1, p.pole_lewo + (pw == 0 ? 40 : 45) + 1.4, 1e-9);
        EXPECT_NEAR(x->y1, p.wiersz4 + 4.4, 1e-9);
        EXPECT_TRUE(x->czcionka.pogrubiona);
        EXPECT_EQ(x->czcionka.rozmiar, 13);
        // The mark lies inside its lettered square.
        const double kwadrat = pw == 0 ? 10 + 47.2 : 10 + 52.2;
        EXPECT_GT(x->x1, kwadrat + 0.5);
        EXPECT_LT(x->x1, kwadrat + 4);
    }
}

// Mode 1 draws the name one character per text, 27 texts for 27 cells, starting 1.4 mm in and
// stepping 5 mm, so the 27th is at 1.4 + 26 × 5 = 131.4 mm. Plain mode draws one text 1.0 mm in
// and cuts it at 100 characters, as the 120-character name shows. Mode 2 treats the name as plain
// text.
TEST_F(BlankietBankowy, CellModeCutsAtTheCellsPlainModeAtItsLimit) {
    const std::string nazwa30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234";
    const std::string nazwa120(120, 'Q');
    struct Przypadek {
        int kratki;
        std::string nazwa;
        std::size_t tekstow;
        std::string wydruk;
    };
    const Przypadek przypadki[] = {
        {1, nazwa30, 27, nazwa30.substr(0, 27)},
        {0, nazwa30, 1, nazwa30},
        {0, nazwa120, 1, nazwa120.substr(0, 100)},
        {2, nazwa30, 1, nazwa30},  // only the accounts go into cells
    };
    for (const Przypadek& pr : przypadki) {
        SCOPED_TRACE("kratki " + std::to_string(pr.kratki));
        const TParPrzel p = geometria(pr.kratki);
        TPrzelew t = test::demo_bankowy();
        t.dost_nazwa = pr.nazwa;
        const RecordingCanvas c = rysuj(t, p);
        // Row texts are looked up 4.4 mm below the row's top, where every test here finds them.
        const auto wiersz1 = teksty_na(c, p.wiersz1 + 4.4);
        ASSERT_EQ(wiersz1.size(), pr.tekstow);
        EXPECT_EQ(sklej(wiersz1), pr.wydruk);
        EXPECT_NEAR(wiersz1[0].x1, p.pole_lewo + (pr.tekstow > 1 ? 1.4 : 1.0), 1e-9);
        if (pr.tekstow > 1) {
            EXPECT_NEAR(wiersz1[26].x1, p.pole_lewo + 1.4 + 26 * 5, 1e-9);
        }
    }
}

// With mpp set, rows 8 and 9 carry the split-payment tags instead of tytulem and tytulemcd: VAT
// and NIP on row 8, invoice and free text on row 9. The NIP loses "PL" and its dashes, and the
// text is upper-cased.
TEST_F(BlankietBankowy, SplitPaymentTitleRowsCarryItsTagsInEveryMode) {
    TPrzelew t = test::demo_bankowy();
    t.mpp = 1;
    t.mpp_vat = Currency::from_grosze(2300);
    t.mpp_nip = "PL 123-456-32-18";
    t.mpp_faktura = "5265877635-20250826-0100001AF629-AF";
    t.tytulem = "zapłata";
    t.tytulemcd = "nie na blankiecie";
    for (int kratki : {0, 1}) {
        SCOPED_TRACE(kratki);
        const TParPrzel p = geometria(kratki);
        const RecordingCanvas c = rysuj(t, p);
        const auto w8 = teksty_na(c, p.wiersz8 + 4.4);
        const auto w9 = teksty_na(c, p.wiersz9 + 4.4);
        // Longer than the cells of a row: one fitted text each, never cut.
        ASSERT_EQ(w8.size(), 1u);
        ASSERT_EQ(w9.size(), 1u);
        EXPECT_EQ(w8[0].tekst, "/VAT/23,00/IDC/1234563218");
        EXPECT_EQ(w9[0].tekst, "/INV/5265877635-20250826-0100001AF629-AF/TXT/ZAPŁATA");
    }
    // The stub carries the same text.
    RecordingCanvas c;
    // The stub is drawn separately, and its joined texts put the two tag rows one after the other
    // with a blank between them.
    drukuj_dane_potwierdzenia(c, geometria(), t);
    std::string stub;
    for (const ZapisRysunku& z : c.teksty())
        stub += z.tekst;
    EXPECT_NE(stub.find("/VAT/23,00/IDC/1234563218 /INV/5265877635"), std::string::npos) << stub;

    // An ordinary order keeps its two title texts.
    t.mpp = 0;
    // Without mpp, rows 8 and 9 hold tytulem and tytulemcd, upper-cased.
    const TParPrzel p = geometria();
    const RecordingCanvas zwykly = rysuj(t, p);
    EXPECT_EQ(sklej(teksty_na(zwykly, p.wiersz8 + 4.4)), "ZAPŁATA");
    EXPECT_EQ(sklej(teksty_na(zwykly, p.wiersz9 + 4.4)), "NIE NA BLANKIECIE");
}

// In both cell modes the 26 digits go one per cell. For the mark on bar j (at wiersz_lewo + 5j),
// digit j (index j − 1) must start left of it and digit j + 1 right of it. Plain mode prints the
// account grouped as 2 digits and then six groups of 4.
TEST_F(BlankietBankowy, AccountInCellsPutsOneDigitPerCellAroundTheGroupMarks) {
    for (int kratki : {1, 2}) {
        const TParPrzel p = geometria(kratki);
        const RecordingCanvas c = rysuj(test::demo_bankowy(), p);
        const auto konto = teksty_na(c, p.wiersz3 + 4.4);
        ASSERT_EQ(konto.size(), 26u);
        EXPECT_EQ(sklej(konto), "61109010140000071219812874");
        // The mark after the 2nd cell lies between the 2nd and the 3rd digit, and so on.
        for (int j : {2, 6, 10, 14, 18, 22}) {
            const double znacznik = p.wiersz_lewo + 5 * j;
            EXPECT_LT(konto[static_cast<std::size_t>(j - 1)].x1, znacznik);
            EXPECT_GT(konto[static_cast<std::size_t>(j)].x1, znacznik);
        }
    }
    const TParPrzel p = geometria(0);
    const RecordingCanvas c = rysuj(test::demo_bankowy(), p);
    EXPECT_EQ(sklej(teksty_na(c, p.wiersz3 + 4.4)), "61 1090 1014 0000 0712 1981 2874");
}

// With the option on, the name comes out trimmed and upper-cased, Polish letters included; with
// "0" it comes out unchanged, blanks and all. Each option change is followed by a fresh geometria
// so the setting is read.
TEST_F(BlankietBankowy, UpperCasesPolishLettersUnlessSwitchedOff) {
    TPrzelew t = test::demo_bankowy();
    t.dost_nazwa = "  zażółć gęślą jaźń ";
    const TParPrzel p = geometria();
    EXPECT_EQ(sklej(teksty_na(rysuj(t, p), p.wiersz1 + 4.4)), "ZAŻÓŁĆ GĘŚLĄ JAŹŃ");
    opcja("zamieniajwielkie", "0");
    const TParPrzel p0 = geometria();
    EXPECT_EQ(sklej(teksty_na(rysuj(t, p0), p0.wiersz1 + 4.4)), "  zażółć gęślą jaźń ");
    opcja("zamieniajwielkie", "tak");  // not a number: stays on
    const TParPrzel p1 = geometria();
    EXPECT_EQ(p1.zamieniajwielkie, 1);
}

// The amount is taken from the texts more than 75 mm right of pole_lewo on row 4 and is padded
// with two asterisks. Row 5 shows an account number for a transfer. For a deposit it shows the
// amount in words: each digit as a three-letter word followed by '*', with ZŁ and GR only for PLN.
// drukuj_kwote = 0 removes the amount and the words.
TEST_F(BlankietBankowy, AmountAndRowFiveByKindOfPayment) {
    struct Przypadek {
        int p_w;
        int drukuj_kwote;
        std::string waluta;
        std::string kwota;    // row 4
        std::string wiersz5;  // row 5
    };
    const Przypadek przypadki[] = {
        {0, 1, "PLN", "**1234,50", "12 1020 2892 0000 5502 0123 4567"},
        {1, 1, "PLN", "**1234,50", "JED*DWA*TRZ*CZT*ZŁ PIE*ZER*GR"},
        {1, 1, "EUR", "**1234,50", "JED*DWA*TRZ*CZT* PIE*ZER*"},
        {0, 0, "PLN", "", "12 1020 2892 0000 5502 0123 4567"},
        {1, 0, "PLN", "", ""},
    };
    const TParPrzel p = geometria();
    for (const Przypadek& pr : przypadki) {
        SCOPED_TRACE(std::to_string(pr.p_w) + "/" + std::to_string(pr.drukuj_kwote) + " " + pr.waluta);
        TPrzelew t = test::demo_bankowy();
        t.p_w = pr.p_w;
        t.drukuj_kwote = pr.drukuj_kwote;
        t.waluta = pr.waluta;
        const RecordingCanvas c = rysuj(t, p);
        std::string kwota;
        for (const ZapisRysunku& z : teksty_na(c, p.wiersz4 + 4.4))
            if (z.x1 > p.pole_lewo + 75) kwota += z.tekst;
        EXPECT_EQ(kwota, pr.kwota);
        EXPECT_EQ(sklej(teksty_na(c, p.wiersz5 + 4.4)), pr.wiersz5);
        EXPECT_TRUE(test::znajdz_tekst(c, "X"));  // a bank blank always has its W/P mark
    }
}

// The form code "06" sits at pole_lewo + 128, pole_gora + 81.4. The currency is the row-4 text
// 55–70 mm right of pole_lewo. The date starts 1 mm right of data_lewo and disappears with
// drukuj_date = 0.
TEST_F(BlankietBankowy, FullPrintHasFormCodeCurrencyAndDate) {
    const TParPrzel p = geometria();
    TPrzelew t = test::demo_bankowy();
    const RecordingCanvas c = rysuj(t, p);
    const auto* kod = test::znajdz_tekst(c, "06");
    ASSERT_TRUE(kod);
    EXPECT_NEAR(kod->x1, p.pole_lewo + 128, 1e-9);
    EXPECT_NEAR(kod->y1, p.pole_gora + 81.4, 1e-9);
    std::string waluta;
    for (const ZapisRysunku& z : teksty_na(c, p.wiersz4 + 4.4))
        if (z.x1 > p.pole_lewo + 55 && z.x1 < p.pole_lewo + 70) waluta += z.tekst;
    EXPECT_EQ(waluta, "PLN");
    const auto* data = test::znajdz_tekst(c, "2026-03-14");
    ASSERT_TRUE(data);
    EXPECT_NEAR(data->x1, p.data_lewo + 1, 1e-9);
    t.drukuj_date = 0;
    EXPECT_FALSE(test::znajdz_tekst(rysuj(t, p), "2026-03-14"));
}

// The stub joins name and address with one blank, cuts the result into 27-character lines and
// keeps three. With 60 characters the third line holds 6; with 90, the 9 characters past 81 are
// dropped. substr(41) skips character 40, which is expected back as the joining blank.
TEST_F(BlankietBankowy, StubCutsLinesByFixedLengthAndDropsTheRest) {
    const std::string tekst60 = std::string(27, 'a') + std::string(27, 'b') + "cccccc";
    const std::string tekst90 =
        std::string(27, 'a') + std::string(27, 'b') + std::string(27, 'c') + "ddddddddd";
    for (const std::string& nazwa : {tekst60, tekst90}) {
        TParPrzel p = geometria();
        TPrzelew t = test::demo_bankowy();
        t.dost_nazwa = nazwa.substr(0, 40);
        t.dost_adres = nazwa.substr(41);  // the blank between them is the 41st character
        RecordingCanvas c;
        drukuj_dane_potwierdzenia(c, p, t);
        // Stub lines start 22 mm below pokwit_gora, less 0.2, and are 4 mm apart; a fourth line is
        // searched for so that its absence is checked.
        const double y = p.pokwit_gora + 22 - 0.2;
        std::vector<std::string> linie;
        for (int k = 0; k < 4; ++k)
            for (const ZapisRysunku& z : teksty_na(c, y + 4 * k))
                linie.push_back(z.tekst);
        std::string oczekiwany = nazwa;
        oczekiwany[40] = ' ';
        ASSERT_EQ(linie.size(), 3u);
        EXPECT_EQ(linie[0], oczekiwany.substr(0, 27));
        EXPECT_EQ(linie[1], oczekiwany.substr(27, 27));
        EXPECT_EQ(linie[2], oczekiwany.substr(54, 27));
        EXPECT_EQ(c.teksty()[0].czcionka.nazwa, "Times New Roman CE");
    }
}

// pocztiloscznakow is written before geometria; with 10, the amount line reads exactly ten
// characters, "**1234,50 ". With drukuj_kwote = 0 that line holds no text.
TEST_F(BlankietBankowy, StubLineLengthComesFromTheSettingAndAmountOnlyWhenPrinted) {
    opcja("pocztiloscznakow", "10");
    TParPrzel p = geometria();
    TPrzelew t = test::demo_bankowy();
    RecordingCanvas c;
    drukuj_dane_potwierdzenia(c, p, t);
    EXPECT_EQ(sklej(teksty_na(c, p.pokwit_gora + 39 - 0.2)), "**1234,50 ");
    t.drukuj_kwote = 0;
    RecordingCanvas bez;
    drukuj_dane_potwierdzenia(bez, p, t);
    EXPECT_TRUE(teksty_na(bez, p.pokwit_gora + 39 - 0.2).empty());
}

}  // namespace
}  // namespace zlx
