/*
 * Saves and loads the last white list as a flat little-endian binary file: a 40-byte header, then
 * the masks and two sorted prefix lists. Reading checks the header and the counts against the file
 * size before allocating, and throws BladWykazu on any mismatch. A missing file means no list.
 */
#include "bialalista/magazyn.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "bialalista/plik_plaski.h"
#include "core/folder.h"
#include "core/os.h"

namespace zlx {

namespace {

constexpr std::string_view kZnak = "ZLXBL001";
// Mark 8 + day 8 + rounds 4 + mask count 4 + active count 8 + exempt count 8 = 40 bytes. The
// fields start at offsets 0, 8, 16, 20, 24 and 32.
constexpr std::size_t kNaglowek = 8 + 8 + 4 + 4 + 8 + 8;

void dopisz(std::string& out, std::uint64_t v, int bajty) {
    // Lowest byte first. Example: 0x0102 in 4 bytes becomes 02 01 00 00.
    for (int i = 0; i < bajty; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint64_t odczytaj(std::string_view in, std::size_t poz, int bajty) {
    std::uint64_t v = 0;
    // Starts from the last byte so the first byte ends up lowest. There is no bounds check;
    // callers check the size first.
    for (int i = bajty - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(in[poz + static_cast<std::size_t>(i)]);
    return v;
}

std::vector<std::uint64_t> prefiksy(std::string_view in, std::size_t poz, std::uint64_t ile) {
    std::vector<std::uint64_t> v(ile);
    for (std::size_t i = 0; i < ile; ++i)
        v[i] = odczytaj(in, poz + 8 * i, 8);
    return v;
}

}  // namespace

std::string sciezka_magazynu() {
    return program_file("data/biala_lista.bin");
}

void zapisz_magazyn(const Wykaz& wykaz, const std::string& sciezka) {
    std::string out;
    // The reserve assumes 26 bytes per mask; the reader rejects a store whose masks do not fill
    // exactly that.
    out.reserve(kNaglowek + 26 * wykaz.maski.size() + 8 * (wykaz.czynni.size() + wykaz.zwolnieni.size()));
    out.append(kZnak).append(dzien_rrrrmmdd(wykaz.dzien));
    dopisz(out, wykaz.transformacje, 4);
    dopisz(out, wykaz.maski.size(), 4);
    dopisz(out, wykaz.czynni.size(), 8);
    dopisz(out, wykaz.zwolnieni.size(), 8);
    for (const std::string& m : wykaz.maski)
        out.append(m);
    for (std::uint64_t p : wykaz.czynni)
        dopisz(out, p, 8);
    for (std::uint64_t p : wykaz.zwolnieni)
        dopisz(out, p, 8);
    // Creates the data folder when it does not exist yet.
    std::filesystem::create_directories(std::filesystem::path(sciezka).parent_path());
    os::write_file_atomically(sciezka, out);
}

std::optional<Wykaz> czytaj_magazyn(const std::string& sciezka) {
    std::error_code ec;
    // An error while checking existence also counts as no store.
    if (!std::filesystem::exists(sciezka, ec)) return std::nullopt;
    std::string in;
    const BladWykazu uszkodzony("Magazyn białej listy " + sciezka +
                                " jest uszkodzony; wczytaj wykaz ponownie");
    if (!os::read_file(sciezka, in)) throw BladWykazu("Nie można odczytać magazynu białej listy " + sciezka);
    if (in.size() < kNaglowek || std::string_view(in).substr(0, 8) != kZnak) throw uszkodzony;
    Wykaz w;
    const std::string dzien = in.substr(8, 8);
    const std::optional<TDateTime> data = czytaj_dzien_rrrrmmdd(dzien);
    w.transformacje = static_cast<unsigned>(odczytaj(in, 16, 4));
    const std::uint64_t maski = odczytaj(in, 20, 4), czynni = odczytaj(in, 24, 8),
                        zwolnieni = odczytaj(in, 32, 8);
    // Counts are checked against the size before anything is allocated for them.
    const std::uint64_t reszta = in.size() - kNaglowek;
    // Bounding each count by the rest of the file first keeps the sum below from overflowing. The
    // sum must then match exactly. Example: 2 masks, 3 active and 1 exempt need 52 + 32 = 84 bytes
    // after the header, a 124-byte file.
    if (!data || w.transformacje == 0 || w.transformacje > kNajwiecejTransformacji || maski > reszta / 26 ||
        czynni > reszta / 8 || zwolnieni > reszta / 8 || 26 * maski + 8 * (czynni + zwolnieni) != reszta)
        throw uszkodzony;
    w.dzien = *data;
    std::size_t poz = kNaglowek;
    for (std::uint64_t i = 0; i < maski; ++i, poz += 26) {
        w.maski.push_back(in.substr(poz, 26));
        // Masks may hold only digits and the letters X and Y.
        if (w.maski.back().find_first_not_of("0123456789XY") != std::string::npos) throw uszkodzony;
    }
    w.czynni = prefiksy(in, poz, czynni);
    w.zwolnieni = prefiksy(in, poz + 8 * czynni, zwolnieni);
    // Each prefix list must be in non-decreasing order; a store out of order is treated as
    // damaged.
    if (!std::is_sorted(w.czynni.begin(), w.czynni.end()) ||
        !std::is_sorted(w.zwolnieni.begin(), w.zwolnieni.end()))
        throw uszkodzony;
    return w;
}

}  // namespace zlx
