#pragma once

// The Ministry of Finance's daily flat file of the white list: a 7z archive holding YYYYMMDD.json, or
// that JSON alone. The JSON holds "naglowek" ("dataGenerowaniaDanych" YYYYMMDD, "liczbaTransformacji"),
// "skrotyPodatnikowCzynnych" and "skrotyPodatnikowZwolnionych" (digests, 128 hex digits) and "maski"
// (26 characters: digits, 'X', 'Y'). The file is read as a stream: a day's JSON runs to gigabytes.

#include <stdexcept>
#include <string>

#include "bialalista/wykaz.h"

namespace zlx {

// A file that cannot be read as a flat file; the text says why, in Polish.
struct BladWykazu : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the file (either form, told by its content) into a list with sorted digest prefixes. Throws
// BladWykazu when it cannot be opened or is not a complete, well-formed flat file.
Wykaz czytaj_plik_plaski(const std::string& sciezka);

}  // namespace zlx
