#include "transfers/format_kwoty.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace zlx {
namespace {

TEST(FormatKwoty, GridAndEditTexts) {
    struct Case {
        std::int64_t raw;
        const char* siatka;
        const char* edycja;
    };
    const Case cases[] = {
        {0, "0,00", "0,00"},
        {12345000, "1 234,50", "1 234,50"},
        {12345025, "1 234,50", "1 234,5025"},
        {12345050, "1 234,51", "1 234,505"},
        {1234567890000, "123 456 789,00", "123 456 789,00"},
        {9990000, "999,00", "999,00"},
        {-12345000, "-1 234,50", "-1 234,50"},
        {-50, "-0,01", "-0,005"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kwota_w_grupach(Currency::from_raw(c.raw)), c.siatka) << c.raw;
        EXPECT_EQ(kwota_do_edycji(Currency::from_raw(c.raw)), c.edycja) << c.raw;
        // The edit text reads back to the same amount.
        EXPECT_EQ(Currency::parse(kwota_do_edycji(Currency::from_raw(c.raw))), Currency::from_raw(c.raw))
            << c.raw;
    }
}

TEST(FormatKwoty, AmountEditTakesAtMostTwoDecimalsUnlessGivenMore) {
    struct Case {
        const char* tekst;
        const char* poprzedni;
        bool przyjety;
    };
    const Case cases[] = {
        // What typing passes through on the way to an amount.
        {"", "", true},
        {"-", "", true},
        {",", "", true},
        {"12,", "12", true},
        {"12.", "12", true},
        {"-,5", "-,", true},
        // Two decimals, comma or dot, blanks of the digit groups anywhere.
        {"12,34", "12,3", true},
        {"12.34", "12.3", true},
        {"-1 234,5", "-1 234,", true},
        {"1 234 567,89", "1 234 567,8", true},
        {"12 ,5", "12 ,", true},
        // A third decimal, another character, a second separator or sign.
        {"12,345", "12,34", false},
        {"12.345", "12.34", false},
        {",123", ",12", false},
        {"12,3a", "12,3", false},
        {"12a", "12", false},
        {"1,2,", "1,2", false},
        {"1,2.", "1,2", false},
        {"+12", "+1", false},
        {"--1", "-1", false},
        {"1-", "1", false},
        {"12\t", "12", false},
        // Fifteen whole digits, not sixteen (more than an amount holds).
        {"100 000 000 000 000", "10 000 000 000 000", true},
        {"1 000 000 000 000 000", "100 000 000 000 000", false},
        // An amount the edit was given with four decimals keeps or loses them, never gains one.
        {"1 234,5678", "1 234,5678", true},
        {"1 234,567", "1 234,5678", true},
        {"1 244,5678", "1 24,5678", true},
        {"1 234,56789", "1 234,5678", false},
        {"1 234,5679", "1 234,567", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kwota_do_przyjecia(c.tekst, c.poprzedni), c.przyjety) << c.tekst << " over " << c.poprzedni;
}

TEST(FormatKwoty, AmountEditTextReadsWithItsBlanksIgnored) {
    struct Case {
        const char* tekst;
        std::int64_t raw;
    };
    const Case cases[] = {
        {"", 0},
        {"-", 0},
        {",", 0},
        {"12,", 120000},
        {"12 ,5", 125000},
        {"1 2 3", 1230000},
        {"-1 234.5", -12345000},
        {"1 234,5678", 12345678},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kwota_z_edycji(c.tekst), Currency::from_raw(c.raw)) << c.tekst;
}

}  // namespace
}  // namespace zlx
