/*
 * Converts a day to and from the eight-digit YYYYMMDD text of the list.
 */
#include "bialalista/wykaz.h"

#include "core/text.h"

namespace zlx {

std::string dzien_rrrrmmdd(TDateTime dzien) {
    const CivilDate c = dzien.civil();
    // One number holds all the digits; a year below 1000 gives fewer than 8 digits, which are
    // padded with leading zeros.
    std::string t = std::to_string(c.year * 10000 + c.month * 100 + c.day);
    return std::string(t.size() < 8 ? 8 - t.size() : 0, '0') + t;
}

std::optional<TDateTime> czytaj_dzien_rrrrmmdd(std::string_view tekst) {
    if (tekst.size() != 8 || tekst.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Only the length and the digits are checked here; impossible dates are left to try_from_ymd.
    return TDateTime::try_from_ymd(to_int(tekst.substr(0, 4), 0), to_int(tekst.substr(4, 2), 0),
                                   to_int(tekst.substr(6, 2), 0));
}

}  // namespace zlx
