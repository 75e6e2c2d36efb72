/*
 * Checks where printed blanks place a payment QR code. pola_kodow finds each code by its white,
 * penless square of side kBokPolaKoduQr. The first test requires each square to lie inside a
 * blank's outline, to hold more than 50 black module rectangles and to be crossed by no other
 * drawing or estimated text box. The second lists orders and layouts that must get no code, and
 * the third draws a code alone with rysuj_kod_qr and checks that its modules span exactly its
 * side.
 */
#include "printing/kod_qr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/ini.h"
#include "core/settings.h"
#include "core/text.h"
#include "printing/recording_canvas.h"
#include "printing/sterowanie.h"
#include "tests/printing/demo.h"
#include "tests/support/temp_folder.h"

namespace zlx {
namespace {

using Rodzaj = ZapisRysunku::Rodzaj;

// Strict comparisons, so areas that only touch along an edge do not cross.
bool przecina(const Obszar& a, const Obszar& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}
// Edges may coincide, so an area contains itself.
bool zawiera(const Obszar& a, const Obszar& b) {
    return a.x1 <= b.x1 && a.y1 <= b.y1 && a.x2 >= b.x2 && a.y2 >= b.y2;
}
// Orders the corners so that x1 ≤ x2 and y1 ≤ y2 whatever order the record holds them in.
Obszar obszar(const ZapisRysunku& z) {
    return {std::min(z.x1, z.x2), std::min(z.y1, z.y2), std::max(z.x1, z.x2), std::max(z.y1, z.y2), false};
}

// The white squares that carry a QR code: side kBokPolaKoduQr, white, without a pen.
std::vector<Obszar> pola_kodow(const RecordingCanvas& c) {
    std::vector<Obszar> out;
    // Both sides must equal kBokPolaKoduQr within 1e-9 mm, so only squares of that exact size
    // count.
    for (const ZapisRysunku& z : c.rodzaju(Rodzaj::prostokat))
        if (z.pedzel.kolor == kBialy && z.pioro.styl == StylPiora::brak &&
            std::abs(z.x2 - z.x1 - kBokPolaKoduQr) < 1e-9 && std::abs(z.y2 - z.y1 - kBokPolaKoduQr) < 1e-9)
            out.push_back(obszar(z));
    return out;
}

// wylicz_pola_druku is run after the account is replaced, so fields computed from the order match
// the new account.
TPrzelew z_poprawnym_rachunkiem() {
    TPrzelew t = test::demo_bankowy();
    t.dost_konto = "95 1140 2004 0000 0000 0000 0123";
    wylicz_pola_druku(t);
    return t;
}

class KodQrBlankietu : public ::testing::Test {
  protected:
    test::TempProgramFolder folder;
};

// The number of code squares must equal the number of blanks on the page, so each blank carries
// exactly one code.
TEST_F(KodQrBlankietu, EveryFullBankBlankCarriesItOffEveryFieldAndCaption) {
    SterowanieWydrukiem s;
    s.set_przelew(z_poprawnym_rachunkiem());
    // Layout, blanks on its page.
    for (const auto& [pozycja, blankietow] : {std::pair{0, 2}, {2, 2}, {3, 1}, {4, 4}, {6, 2}}) {
        SCOPED_TRACE(pozycja);
        RecordingCanvas c;
        s.steruj_drukowanie(c, pozycja);
        const std::vector<Obszar> pola = pola_kodow(c);
        ASSERT_EQ(pola.size(), static_cast<std::size_t>(blankietow));
        for (const Obszar& pole : pola) {
            // Inside the outline of a blank (148.2 × 105.5 mm, black pen).
            EXPECT_TRUE(std::any_of(c.zapisy().begin(), c.zapisy().end(),
                                    [&](const ZapisRysunku& z) {
                                        // A blank's outline is recognised by its black pen and its
                                        // 148.2 mm width.
                                        return z.rodzaj == Rodzaj::prostokat && z.pioro.kolor == kCzarny &&
                                               std::abs(z.x2 - z.x1 - 148.2) < 1e-9 &&
                                               zawiera(obszar(z), pole);
                                    }))
                << "the code at " << pole.x1 << ", " << pole.y1 << " is outside every blank";
            int modulow = 0;
            for (const ZapisRysunku& z : c.zapisy()) {
                const Obszar o = obszar(z);
                // Black-filled rectangles wholly inside the square are modules; they are counted
                // and not checked further.
                if (z.rodzaj == Rodzaj::prostokat && z.pedzel.kolor == kCzarny && zawiera(pole, o)) {
                    ++modulow;
                    continue;
                }
                // Rectangles that enclose the square, such as a blank's outline, or that miss it
                // entirely are allowed.
                if (z.rodzaj == Rodzaj::prostokat && (zawiera(o, pole) || !przecina(o, pole))) continue;
                if (z.rodzaj == Rodzaj::tekst) {
                    // A text covers its advance from the baseline up by its size.
                    const double wys = z.czcionka.rozmiar * 25.4 / 72.0;
                    const double szer = static_cast<double>(utf8_length(z.tekst)) * 0.6 * wys;
                    // A text turned by 90 degrees runs upward from its anchor, so its box extends
                    // left by the height and up by the width.
                    const Obszar t = z.czcionka.obrot == 90
                                         ? Obszar{z.x1 - wys, z.y1 - szer, z.x1, z.y1, false}
                                         : Obszar{z.x1, z.y1 - wys, z.x1 + szer, z.y1, false};
                    EXPECT_FALSE(przecina(t, pole)) << "text „" << z.tekst << "” at " << z.x1 << ", " << z.y1;
                    continue;
                }
                // Page and orientation records have no area, and a rectangle anchored at the
                // square's own top-left corner is passed over.
                if (z.rodzaj == Rodzaj::nowa_strona || z.rodzaj == Rodzaj::orientacja ||
                    (z.rodzaj == Rodzaj::prostokat && o.x1 == pole.x1 && o.y1 == pole.y1))
                    continue;
                EXPECT_FALSE(przecina(o, pole))
                    << "a drawing at " << o.x1 << ", " << o.y1 << " – " << o.x2 << ", " << o.y2;
            }
            // More than 50 modules shows that a code was drawn inside the square, not just the
            // empty square.
            EXPECT_GT(modulow, 50);
        }
    }
}

// Layouts 1 and 5 print onto pre-printed forms and get no code. Tax and ZUS blanks get none, and
// neither does an account with a wrong check digit, which tresc_kodu_qr also refuses. A
// split-payment order gets no code in any full-blank layout, and drukuj_kod_qr = 0 switches the
// code off.
TEST_F(KodQrBlankietu, NotOnOverprintsTaxOrZusBlanksWhenSwitchedOffOrWithoutAValidAccount) {
    const auto kodow = [](const SterowanieWydrukiem& s, int pozycja) {
        RecordingCanvas c;
        s.steruj_drukowanie(c, pozycja);
        return pola_kodow(c).size();
    };
    SterowanieWydrukiem bankowy;
    bankowy.set_przelew(z_poprawnym_rachunkiem());
    EXPECT_EQ(kodow(bankowy, 1), 0u);  // overprint
    EXPECT_EQ(kodow(bankowy, 5), 0u);  // overprint with the stub
    SterowanieWydrukiem podatkowy;
    podatkowy.set_przelew_us(test::demo_us());
    EXPECT_EQ(kodow(podatkowy, 0), 0u);
    SterowanieWydrukiem zus;
    zus.set_przelew_zus(test::demo_zus());
    EXPECT_EQ(kodow(zus, 0), 0u);
    TPrzelew zle = test::demo_bankowy();
    zle.dost_konto = "95 1140 2004 0000 0000 0000 0124";
    SterowanieWydrukiem zly_rachunek;
    zly_rachunek.set_przelew(zle);
    EXPECT_EQ(kodow(zly_rachunek, 0), 0u);
    // The code cannot ask for a split payment: an MPP order must not offer a plain transfer.
    TPrzelew mpp = z_poprawnym_rachunkiem();
    mpp.mpp = 1;
    mpp.mpp_vat = Currency::from_grosze(100);
    SterowanieWydrukiem podzielona;
    podzielona.set_przelew(mpp);
    for (int pozycja : {0, 2, 3, 4, 6})
        EXPECT_EQ(kodow(podzielona, pozycja), 0u) << pozycja;

    // The setting is written to the fixture's folder before the next SterowanieWydrukiem is made
    // and given its order.
    zapisz_ini(kUstPrzelewIni, "opcje_wydrukow", "drukuj_kod_qr", "0");
    SterowanieWydrukiem wylaczony;
    wylaczony.set_przelew(z_poprawnym_rachunkiem());
    EXPECT_EQ(kodow(wylaczony, 0), 0u);
}

// Every module is a black fill without a pen. The bounding box of all modules must equal the
// square at (10, 20) with side kBokKoduQr, so no margin is left inside that side.
TEST_F(KodQrBlankietu, ModulesFillTheCodesSide) {
    RecordingCanvas c;
    // rysuj_kod_qr reports success; the text has the nine-field shape that tresc_kodu_qr produces.
    ASSERT_TRUE(rysuj_kod_qr(c, "1234563218|PL|95114020040000000000000123|001200|Odbiorca 1|FV 1|||", 10, 20,
                             kBokKoduQr));
    double x1 = 1e9, y1 = 1e9, x2 = 0, y2 = 0;
    for (const ZapisRysunku& z : c.rodzaju(Rodzaj::prostokat)) {
        EXPECT_EQ(z.pedzel.kolor, kCzarny);
        EXPECT_EQ(z.pioro.styl, StylPiora::brak);
        x1 = std::min(x1, z.x1), y1 = std::min(y1, z.y1), x2 = std::max(x2, z.x2), y2 = std::max(y2, z.y2);
    }
    // The three finder patterns reach three corners of the code.
    EXPECT_NEAR(x1, 10, 1e-9);
    EXPECT_NEAR(y1, 20, 1e-9);
    EXPECT_NEAR(x2, 10 + kBokKoduQr, 1e-9);
    EXPECT_NEAR(y2, 20 + kBokKoduQr, 1e-9);
}

}  // namespace
}  // namespace zlx
