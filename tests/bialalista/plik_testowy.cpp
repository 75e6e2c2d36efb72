/*
 * Writes white-list test files from a PlikTestowy. zapisz_json writes the header, then the active
 * and exempt digest lists through zapisz_liste, then the masks. zapisz_liste mixes the chosen
 * digests among random ones drawn from one generator seeded with ziarno. Both lists draw from that
 * generator in turn, so one seed and one set of counts give the same bytes on every run. spakuj_7z
 * then packs any such file, alone, into a 7z archive.
 */
#include "tests/bialalista/plik_testowy.h"

#include <archive.h>
#include <archive_entry.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace zlx::test {

namespace {

// Writes one list, led by a comma because the header is always written before it. Each random
// digest is 128 hex digits built from eight 64-bit draws, four bits a digit, lowest bits first.
void zapisz_liste(std::ofstream& out, const char* nazwa, const std::vector<std::string>& wybrane,
                  std::size_t losowe, std::mt19937_64& los) {
    static constexpr char kHex[] = "0123456789abcdef";
    out << ",\n\"" << nazwa << "\": [";
    std::string skrot(128, '0');
    const std::size_t razem = wybrane.size() + losowe;
    for (std::size_t i = 0, w = 0; i < razem; ++i) {
        // The chosen ones go in the middle, so a reader that stops early misses them.
        if (w < wybrane.size() && i >= losowe / 2) {
            skrot = wybrane[w++];
        } else {
            // A chosen digest may have another length, so the buffer is brought back to 128 digits
            // before it is refilled.
            skrot.resize(128);
            for (std::size_t j = 0; j < 128; j += 16) {
                std::uint64_t v = los();
                for (std::size_t k = 0; k < 16; ++k, v >>= 4)
                    skrot[j + k] = kHex[v & 15];
            }
        }
        out << (i ? ",\n\"" : "\n\"") << skrot << '"';
    }
    out << "]";
}

}  // namespace

void zapisz_json(const PlikTestowy& plik, const std::string& sciezka) {
    std::ofstream out(sciezka, std::ios::binary);
    std::mt19937_64 los(plik.ziarno);
    out << "{\"naglowek\": {\"dataGenerowaniaDanych\": \"" << plik.dzien << "\", \"liczbaTransformacji\": \""
        << plik.transformacje << "\", \"schemat\": \"RRRRMMDDNNNNNNNNNNBBBBBBBBBBBBBBBBBBBBBBBBBB\"}";
    zapisz_liste(out, "skrotyPodatnikowCzynnych", plik.czynni, plik.losowi_czynni, los);
    zapisz_liste(out, "skrotyPodatnikowZwolnionych", plik.zwolnieni, plik.losowi_zwolnieni, los);
    out << ",\n\"maski\": [";
    for (std::size_t i = 0; i < plik.maski.size(); ++i)
        out << (i ? ", \"" : "\"") << plik.maski[i] << '"';
    out << "]}\n";
    if (!out.flush()) throw std::runtime_error("cannot write " + sciezka);
}

void spakuj_7z(const std::string& plik, const std::string& archiwum) {
    archive* a = archive_write_new();
    archive_write_set_format_7zip(a);
    // The lowest level: the benchmark packs hundreds of megabytes; unpacking speed hardly depends on it.
    if (archive_write_set_options(a, "7zip:compression=lzma2,7zip:compression-level=1") != ARCHIVE_OK ||
        archive_write_open_filename(a, archiwum.c_str()) != ARCHIVE_OK)
        throw std::runtime_error(archive_error_string(a));
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, std::filesystem::path(plik).filename().string().c_str());
    archive_entry_set_size(e, static_cast<la_int64_t>(std::filesystem::file_size(plik)));
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_perm(e, 0644);
    archive_write_header(a, e);
    std::ifstream in(plik, std::ios::binary);
    std::vector<char> bufor(1 << 20);
    // Reads in pieces of 1 MiB. The gcount test also writes the last short piece, for which read
    // has already failed.
    while (in.read(bufor.data(), static_cast<std::streamsize>(bufor.size())) || in.gcount() > 0)
        archive_write_data(a, bufor.data(), static_cast<std::size_t>(in.gcount()));
    archive_entry_free(e);
    const bool dobrze = archive_write_close(a) == ARCHIVE_OK;
    archive_write_free(a);
    if (!dobrze) throw std::runtime_error("cannot write " + archiwum);
}

}  // namespace zlx::test
