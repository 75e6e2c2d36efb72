#pragma once

// One day's white list as the checks need it: the day, the number of hashing rounds, the sorted first
// 8 bytes of every digest of the active and the exempt list, and the masks of virtual accounts.
// Eight bytes keep a list of millions in tens of megabytes; a random digest matches one of 15 million
// prefixes with a probability below 1e-12.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/datetime.h"

namespace zlx {

struct Wykaz {
    TDateTime dzien;
    unsigned transformacje = 0;
    std::vector<std::uint64_t> czynni;     // sorted
    std::vector<std::uint64_t> zwolnieni;  // sorted
    std::vector<std::string> maski;        // 26 characters each: digits, 'X', 'Y'
};

// The most rounds a file may ask for; the Ministry's files ask for 5000.
inline constexpr unsigned kNajwiecejTransformacji = 100000;

// The day as the list writes it, "YYYYMMDD", and back (nothing when the text is not such a date).
std::string dzien_rrrrmmdd(TDateTime dzien);
std::optional<TDateTime> czytaj_dzien_rrrrmmdd(std::string_view tekst);

}  // namespace zlx
