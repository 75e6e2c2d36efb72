#pragma once

// Writes white-list flat files for the tests and the benchmark: chosen digests and masks among as many
// random digests as asked for, as the JSON the Ministry publishes and packed as its 7z archive.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zlx::test {

struct PlikTestowy {
    std::string dzien = "20261211";
    std::string transformacje = "3";  // a text, as the Ministry writes it
    std::vector<std::string> czynni, zwolnieni, maski;
    std::size_t losowi_czynni = 0, losowi_zwolnieni = 0;
    std::uint64_t ziarno = 1;
};

// Writes the JSON, one digest a line; the chosen digests stand among the random ones.
void zapisz_json(const PlikTestowy& plik, const std::string& sciezka);

// Packs the file into a 7z archive (LZMA2) under its own file name.
void spakuj_7z(const std::string& plik, const std::string& archiwum);

}  // namespace zlx::test
