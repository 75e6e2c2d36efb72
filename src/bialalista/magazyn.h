#pragma once

// The store of the last loaded white list, a binary file in the program folder, so a check needs no
// re-reading of the day's flat file. Layout (integers little-endian):
//   "ZLXBL001", day "YYYYMMDD", rounds (u32), masks (u32), active (u64), exempt (u64),
//   the masks (26 bytes each), the sorted active prefixes (u64 each), the sorted exempt prefixes.
// It is read whole into memory: a few bytes per digest, and no memory-mapping call to carry per system.

#include <optional>
#include <string>

#include "bialalista/wykaz.h"

namespace zlx {

// Returns the store's path: data/biala_lista.bin in the program folder.
std::string sciezka_magazynu();

// Writes the list to the store in one step (a temporary file renamed over the old one), so a failure
// leaves the old store as it was. Throws std::runtime_error with the reason.
void zapisz_magazyn(const Wykaz& wykaz, const std::string& sciezka);

// Reads the store; nothing when there is no store. Throws BladWykazu when the file is not a whole store.
std::optional<Wykaz> czytaj_magazyn(const std::string& sciezka);

}  // namespace zlx
