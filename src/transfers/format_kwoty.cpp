/*
 * Converts amounts between Currency and the texts of the transfer screens. Printing adds a blank
 * before each group of three whole digits, and reading drops all blanks before Currency::parse.
 * kwota_do_przyjecia checks each keystroke's text by hand before parsing it, so that partial texts
 * are accepted too.
 */
#include "transfers/format_kwoty.h"

#include <algorithm>

namespace zlx {

namespace {

// Puts a blank between the groups of three digits before the decimal comma of an amount text.
std::string w_grupy(const std::string& tekst) {
    const std::size_t przecinek = tekst.find(',');
    // A leading minus is kept in front of the groups: "-1234567,50" gives "-1 234 567,50".
    const std::size_t poczatek = tekst.starts_with('-') ? 1 : 0;
    std::string wynik = tekst.substr(0, poczatek);
    for (std::size_t i = poczatek; i < przecinek; ++i) {
        // A blank goes before each digit whose distance to the comma is a multiple of three,
        // except the first digit.
        if (i > poczatek && (przecinek - i) % 3 == 0) wynik += ' ';
        wynik += tekst[i];
    }
    return wynik + tekst.substr(przecinek);
}

std::string bez_odstepow(std::string_view tekst) {
    std::string wynik;
    for (char c : tekst)
        if (c != ' ') wynik += c;
    return wynik;
}

bool cyfra(char c) {
    return c >= '0' && c <= '9';
}

// Returns the number of digits after the decimal separator.
std::size_t miejsca(std::string_view tekst) {
    // Counts every character after the first comma or dot: "12,345" gives 3 and "12" gives 0.
    const std::size_t separator = tekst.find_first_of(",.");
    return separator == std::string_view::npos ? 0 : tekst.size() - separator - 1;
}

}  // namespace

std::string kwota_w_grupach(Currency kwota) {
    return w_grupy(kwota.to_text());
}

std::string kwota_do_edycji(Currency kwota) {
    return w_grupy(kwota.to_exact_text());
}

bool kwota_do_przyjecia(std::string_view tekst, std::string_view poprzedni) {
    const std::string t = bez_odstepow(tekst);
    std::size_t i = t.starts_with('-') ? 1 : 0;
    while (i < t.size() && cyfra(t[i]))
        ++i;
    // After an optional minus, digits and one separator, everything left must be digits, so
    // "1,2,3" and "12a" are refused.
    if (i < t.size() && (t[i] == ',' || t[i] == '.')) ++i;
    if (!std::all_of(t.begin() + static_cast<std::ptrdiff_t>(i), t.end(), cyfra)) return false;
    // Two decimals are allowed, or as many as the previous text had: over "1 234,5025" four stay
    // allowed, while "12,345" over "12,34" is refused.
    if (miejsca(t) > std::max<std::size_t>(2, miejsca(bez_odstepow(poprzedni)))) return false;
    // A text without digits ("", "-", ",") is taken as a beginning; anything else must parse,
    // which refuses a whole part too large.
    return std::none_of(t.begin(), t.end(), cyfra) || Currency::parse(t).has_value();
}

Currency kwota_z_edycji(std::string_view tekst) {
    // A text that fails to parse becomes the default Currency.
    return Currency::parse(bez_odstepow(tekst)).value_or(Currency());
}

}  // namespace zlx
