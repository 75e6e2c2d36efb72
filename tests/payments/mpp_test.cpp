/*
 * Checks the split-payment (MPP) helpers. tytul_mpp builds a /VAT/…/IDC/…/INV/…/TXT/… transfer
 * title in which '|' ends each sub-line of at most 35 characters. blad_mpp returns the Polish
 * reason an order cannot be sent as a split payment, or an empty string when it can.
 * podlinie_tytulu splits a title back into sub-lines so every expected title can also be measured,
 * and dane builds a DaneMpp from a VAT text read by Currency::parse.
 */
#include "payments/mpp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text.h"

namespace zlx {
namespace {

// Starts with one empty sub-line, so a title without '|' gives one element and a trailing '|'
// gives an empty last one. Splitting byte by byte is enough because '|' never occurs inside a
// UTF-8 multibyte sequence.
std::vector<std::string> podlinie_tytulu(const std::string& t) {
    std::vector<std::string> out(1);
    for (char c : t)
        if (c == '|')
            out.emplace_back();
        else
            out.back() += c;
    return out;
}

// A 35-character KSeF number accepted by blad_mpp; the refusal test shows that changing its last
// two characters to AE fails the checksum.
constexpr const char* kKsef = "5265877635-20250826-0100001AF629-AF";

// The parse result is dereferenced without a check, so every VAT text passed in must be one
// Currency::parse accepts.
DaneMpp dane(const char* vat, const char* nip, const char* faktura, const char* tekst = "zaplata") {
    return {*Currency::parse(vat), nip, faktura, tekst};
}

// The last case shows the fallback: with a 35-character KSeF number and a long text, whole pieces
// would need five sub-lines, so the title is cut every 35 characters regardless of tags.
// "/VAT/99999999,99/IDC/1234563218/INV" is exactly 35 characters.
TEST(Mpp, TitleSplitsAtTagBoundaries) {
    struct Case {
        DaneMpp d;
        const char* tytul;
    };
    const Case cases[] = {
        {dane("23", "1234563218", "FV/1/01/2026"), "/VAT/23,00/IDC/1234563218|/INV/FV/1/01/2026/TXT/zaplata"},
        // The NIP loses "PL", blanks and dashes; the texts lose blanks around them.
        {dane("1234,5", "PL 123-456-32-18", "  01/2026 ", " okres styczeń "),
         "/VAT/1234,50/IDC/1234563218|/INV/01/2026/TXT/okres styczeń"},
        // A KSeF number takes a sub-line of its own with its tag.
        {dane("0,01", "1234563218", kKsef, ""),
         "/VAT/0,01/IDC/1234563218/INV/|5265877635-20250826-0100001AF629-AF|/TXT/"},
        // The free text is cut to 33 characters and takes a sub-line of its own.
        {dane("10", "1234563218", "F1", "Zapłata za materiały budowlane wg zamówienia 7"),
         "/VAT/10,00/IDC/1234563218/INV/F1|/TXT/|Zapłata za materiały budowlane wg"},
        {dane("10", "1234563218", kKsef, "Zapłata za materiały budowlane wg zamówienia 7"),
         "/VAT/10,00/IDC/1234563218/INV/|5265877635-20250826-0100001AF629-AF|/TXT/|"
         "Zapłata za materiały budowlane wg"},
        // Whole pieces would need 5 sub-lines: the text runs on, nothing is lost.
        {dane("99999999,99", "1234563218", kKsef, "Zapłata za materiały budowlane wg zamówienia 7"),
         "/VAT/99999999,99/IDC/1234563218/INV|/5265877635-20250826-0100001AF629-A|F/TXT/Zapłata za "
         "materiały budowlan|e wg"},
    };
    for (const Case& c : cases) {
        const std::string t = tytul_mpp(c.d);
        EXPECT_EQ(t, c.tytul);
        // utf8_length counts characters, so a letter such as 'ś' counts once though it takes two
        // bytes.
        for (const std::string& linia : podlinie_tytulu(t))
            EXPECT_LE(utf8_length(linia), 35u) << t;
    }
    // The optional second argument sets the decimal separator of the VAT amount; without it a
    // comma is used.
    EXPECT_EQ(tytul_mpp(dane("23", "1234563218", "F1", "x"), '.'), "/VAT/23.00/IDC/1234563218/INV/F1|/TXT/x");
}

// Boundaries sit side by side: VAT equal to the amount passes while 123,01 against 123 fails, and
// a 35-character plain invoice number passes while 36 fails. The messages echo the amounts with
// two decimals and the NIP or KSeF number as entered.
TEST(Mpp, EveryRefusalSaysWhy) {
    struct Case {
        DaneMpp d;
        const char* kwota;
        const char* waluta;
        const char* blad;  // "" = accepted
    };
    const Case cases[] = {
        {dane("23", "1234563218", "FV/1"), "123", "PLN", ""},
        {dane("123", "1234563218", "FV/1"), "123", "", ""},  // VAT equal to the amount; no currency = PLN
        {dane("23", "1234563218", kKsef), "123", "pln", ""},
        {dane("23", "1234563218", "01/2026"), "123", "PLN", ""},
        {dane("23", "1234563218", std::string(35, 'F').c_str()), "123", "PLN", ""},
        {dane("23", "1234563218", "FV/1"), "123", "EUR",
         "Podzielona płatność (MPP) jest możliwa tylko w złotych (PLN), a przelew jest w walucie EUR."},
        {dane("0", "1234563218", "FV/1"), "123", "PLN",
         "Kwota VAT podzielonej płatności musi być większa od zera."},
        {dane("-1", "1234563218", "FV/1"), "123", "PLN",
         "Kwota VAT podzielonej płatności musi być większa od zera."},
        {dane("123,01", "1234563218", "FV/1"), "123", "PLN",
         "Kwota VAT (123,01) nie może być większa od kwoty przelewu (123,00)."},
        {dane("23", "  ", "FV/1"), "123", "PLN", "Podaj NIP dostawcy dla podzielonej płatności (MPP)."},
        {dane("23", "1234563219", "FV/1"), "123", "PLN",
         "NIP dostawcy 1234563219 jest błędny: błędna cyfra kontrolna."},
        {dane("23", "123456321", "FV/1"), "123", "PLN",
         "NIP dostawcy 123456321 jest błędny: ma 9 cyfr zamiast 10."},
        {dane("23", "1234563218", " "), "123", "PLN",
         "Podaj numer faktury (albo okres MM/RRRR kilku faktur) dla podzielonej płatności (MPP)."},
        {dane("23", "1234563218", std::string(36, 'F').c_str()), "123", "PLN",
         "Numer faktury może mieć najwyżej 35 znaków, a ma 36."},
        {dane("23", "1234563218", "5265877635-20250826-0100001AF629-AE"), "123", "PLN",
         "Numer KSeF faktury 5265877635-20250826-0100001AF629-AE jest błędny: błędna suma kontrolna AE."},
        {dane("23", "1234563218", "5265877635-20250826-01"), "123", "PLN",
         "Numer KSeF faktury 5265877635-20250826-01 jest błędny: nie ma budowy NIP-RRRRMMDD-XXXXXXXXXXXX-KK "
         "(35 znaków)."},
    };
    // The invoice text is streamed to name the failing row; every kwota must parse, because the
    // optional is dereferenced unchecked.
    for (const Case& c : cases)
        EXPECT_EQ(blad_mpp(c.d, *Currency::parse(c.kwota), c.waluta), c.blad) << c.d.faktura;
}

}  // namespace
}  // namespace zlx
