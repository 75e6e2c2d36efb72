/*
 * Checks tresc_kodu_qr, which turns a DaneKoduQr order into the pipe-separated text of a payment
 * QR code, or into an empty string when the order cannot be carried. The text has nine fields: the
 * NIP, "PL", the account's 26 digits without blanks, the amount in grosze padded to six digits,
 * the name and the title, then three empty fields. One test compares whole texts, one case per
 * shaping rule, and the other lists refused orders.
 */
#include <gtest/gtest.h>

#include "payments/kod_qr.h"

namespace zlx {
namespace {

// Worked cases: raw 125055 read at four decimals is 12,5055, which rounds to 1251 grosze and
// prints as 001251. 1234567 grosze already has seven digits, so padding to six leaves it whole.
// "Hurtownia Spożywcza " is exactly 20 characters, so the cut ends on a blank, which is then
// dropped. In "x\r\ny|z", CR and LF each become one blank.
TEST(KodQr, NineFieldsOfTheOrder) {
    const std::string konto = "95 1140 2004 0000 0000 0000 0123";
    struct Case {
        const char* name;
        DaneKoduQr dane;
        const char* tresc;
    } cases[] = {
        {"as the recommendation's example",
         {"PL 123-456-32-18", konto, Currency::from_grosze(1200), "Odbiorca 1", "FV 1234/34/2012"},
         "1234563218|PL|95114020040000000000000123|001200|Odbiorca 1|FV 1234/34/2012|||"},
        {"without a NIP",
         {"", konto, Currency::from_grosze(1), "Jan", "Czynsz"},
         "|PL|95114020040000000000000123|000001|Jan|Czynsz|||"},
        {"a NIP that is not valid is left out",
         {"1234563219", konto, Currency::from_grosze(1), "Jan", "Czynsz"},
         "|PL|95114020040000000000000123|000001|Jan|Czynsz|||"},
        {"above 9 999,99 the amount keeps all its digits",
         {"", konto, Currency::from_grosze(1234567), "Jan", "Czynsz"},
         "|PL|95114020040000000000000123|1234567|Jan|Czynsz|||"},
        {"grosze are rounded from four decimals",
         {"", konto, Currency::from_raw(125055), "Jan", "Czynsz"},
         "|PL|95114020040000000000000123|001251|Jan|Czynsz|||"},
        {"name cut to 20 and title to 32 characters, Polish letters counted as one",
         {"", konto, Currency::from_grosze(100), "Przedsiębiorstwo Usług Żeglugowych",
          "Zapłata za fakturę ŁÓDŹ/2026/12/000123 i następne"},
         "|PL|95114020040000000000000123|000100|Przedsiębiorstwo Usł|Zapłata za fakturę ŁÓDŹ/2026/12/|||"},
        {"a cut leaves no blank at the end",
         {"", konto, Currency::from_grosze(100), "Hurtownia Spożywcza Ziarenko", "x"},
         "|PL|95114020040000000000000123|000100|Hurtownia Spożywcza|x|||"},
        {"separators and line breaks inside texts become blanks",
         {"", konto, Currency::from_grosze(100), "A|B", "x\r\ny|z"},
         "|PL|95114020040000000000000123|000100|A B|x  y z|||"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tresc_kodu_qr(c.dane), c.tresc) << c.name;
}

// Each order breaks one rule while the rest hold: a changed last account digit, a 24-digit
// account, an empty account, the default Currency{} and a negative amount.
TEST(KodQr, NoCodeForAnOrderItCannotCarry) {
    const DaneKoduQr cases[] = {
        {"", "95 1140 2004 0000 0000 0000 0124", Currency::from_grosze(100), "Jan", "x"},  // check digits
        {"", "1140 2004 0000 0000 0000 0123", Currency::from_grosze(100), "Jan", "x"},     // 24 digits
        {"", "", Currency::from_grosze(100), "Jan", "x"},
        {"", "95 1140 2004 0000 0000 0000 0123", Currency{}, "Jan", "x"},
        {"", "95 1140 2004 0000 0000 0000 0123", Currency::from_grosze(-100), "Jan", "x"},
    };
    // Account and grosze go into the message so a failing row can be told apart.
    for (const DaneKoduQr& d : cases)
        EXPECT_EQ(tresc_kodu_qr(d), "") << d.rachunek << " " << d.kwota.grosze();
}

}  // namespace
}  // namespace zlx
