/*
 * Opens the file with libarchive, taking either a 7z archive or plain data, and moves to the first
 * regular entry whose name ends in ".json", or to the single raw entry. It streams that entry
 * through StrumienArchiwum into RapidJSON's event reader, so the JSON is never held whole in
 * memory. Zbieracz follows the nesting depth and the current top-level field, keeps the header
 * values as text and turns each digest into its 64-bit prefix as it arrives. czytaj_json then
 * checks the date, the round count and that every list is present, and fills the caller's Wykaz
 * with sorted prefixes. Errors come back as text, and czytaj_plik_plaski wraps them in BladWykazu
 * together with the path.
 */
#include "bialalista/plik_plaski.h"

#include <archive.h>
#include <archive_entry.h>
#include <rapidjson/error/error.h>
#include <rapidjson/reader.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "bialalista/skrot.h"
#include "core/text.h"

namespace zlx {

namespace {

// Deleter for unique_ptr, so the reader is freed on every throw in czytaj_plik_plaski.
struct ArchiveFree {
    void operator()(archive* a) const { archive_read_free(a); }
};

// libarchive may have no message set, so a fallback text keeps the string from being built from a
// null pointer.
std::string blad_archiwum(archive* a) {
    const char* opis = archive_error_string(a);
    return opis ? opis : "nieznany błąd";
}

// RapidJSON's input stream over the data of the archive's current entry, read in blocks.
class StrumienArchiwum {
  public:
    using Ch = char;

    // The first block is read at construction, so Peek has data before the first Take.
    explicit StrumienArchiwum(archive* a) : archiwum_(a) { doczytaj(); }

    // Gives '\0' once the data ends or a read fails, which RapidJSON takes as the end of input. A
    // read error therefore looks like a cut-off document, and czytaj_json reports blad() ahead of
    // the parse result.
    Ch Peek() const { return poz_ < dlugosc_ ? bufor_[poz_] : '\0'; }
    Ch Take() {
        if (poz_ >= dlugosc_) return '\0';
        const Ch c = bufor_[poz_++];
        ++wczytano_;
        // Refills the moment a block is used up, so Peek never sees an exhausted buffer while the
        // entry still has data. For example, the 65536th Take of a block triggers the next read.
        if (poz_ == dlugosc_) doczytaj();
        return c;
    }
    // Counts bytes across all blocks; RapidJSON uses it for the offset given in "niepoprawny JSON"
    // errors.
    std::size_t Tell() const { return wczytano_; }
    // Not written to; RapidJSON's stream concept asks for these.
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    void Flush() {}
    std::size_t PutEnd(Ch*) { return 0; }

    const std::string& blad() const { return blad_; }

  private:
    // After an error no further reads are made and the stream stays empty. A return of 0 from
    // archive_read_data means the entry's data has ended.
    void doczytaj() {
        poz_ = 0;
        dlugosc_ = 0;
        if (!blad_.empty()) return;
        const la_ssize_t n = archive_read_data(archiwum_, bufor_.data(), bufor_.size());
        if (n < 0)
            blad_ = "błąd odczytu archiwum (" + blad_archiwum(archiwum_) + ")";
        else
            dlugosc_ = static_cast<std::size_t>(n);
    }

    archive* archiwum_;
    // A 64 KiB block held inside the object, so it lives on czytaj_json's stack.
    std::array<char, 1 << 16> bufor_{};
    std::size_t poz_ = 0, dlugosc_ = 0, wczytano_ = 0;
    std::string blad_;
};

// Collects the flat file's fields as the reader meets them; other fields are passed over.
class Zbieracz : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Zbieracz> {
  public:
    // inne stands for every top-level key not named below and for the state outside any known
    // field.
    enum class Pole { inne, naglowek, czynni, zwolnieni, maski };

    // RapidJSON routes null, booleans, doubles and the integer forms not overridden here to
    // Default. It passes no text, so a header field gets "?" and a list rejects the value.
    bool Default() { return wartosc_prosta(std::nullopt); }
    bool String(const char* s, rapidjson::SizeType n, bool) { return wartosc_prosta(std::string_view(s, n)); }
    // Only a value directly under naglowek is turned into text; a number too large for unsigned
    // goes to Default and becomes "?".
    bool Uint(unsigned u) {
        // The number of rounds may come as a number as well as a text.
        if (glebokosc_ == 2 && pole_ == Pole::naglowek && klucz_ == "liczbaTransformacji")
            return wartosc_prosta(std::to_string(u));
        return Default();
    }
    bool StartObject() { return poczatek(true); }
    bool StartArray() { return poczatek(false); }
    bool EndObject(rapidjson::SizeType) { return koniec(); }
    bool EndArray(rapidjson::SizeType) { return koniec(); }
    // At depth 1 the key chooses the field. A repeated list key appends to the same list again,
    // and a repeated header key overwrites the earlier value.
    bool Key(const char* s, rapidjson::SizeType n, bool) {
        const std::string_view k(s, n);
        if (glebokosc_ == 1) {
            pole_ = k == "naglowek"                      ? Pole::naglowek
                    : k == "skrotyPodatnikowCzynnych"    ? Pole::czynni
                    : k == "skrotyPodatnikowZwolnionych" ? Pole::zwolnieni
                    : k == "maski"                       ? Pole::maski
                                                         : Pole::inne;
        } else if (glebokosc_ == 2 && pole_ == Pole::naglowek) {
            // Remembers the header key so that the next scalar at depth 2 knows where it belongs.
            klucz_ = k;
        }
        return true;
    }

    // Holds the first error only; zly never overwrites it.
    std::string blad;
    // Raw text, checked only in czytaj_json, so a missing key leaves the text empty and the check
    // fails there.
    std::string data, transformacje;
    // Set when the field opens with the right container type, even if that container is empty.
    bool jest_naglowek = false, sa_czynni = false, sa_zwolnieni = false, sa_maski = false;
    Wykaz wykaz;

  private:
    // The root must be an object. A known field must be an object for naglowek and a list
    // otherwise. Inside a list, nested containers are rejected, while containers nested inside the
    // header are allowed and passed over.
    bool poczatek(bool obiekt) {
        if (glebokosc_ == 0 && !obiekt) return zly("plik nie jest obiektem JSON wykazu");
        if (glebokosc_ == 1 && pole_ != Pole::inne) {
            // Example: a header given as a list has pole_ == naglowek (true) but obiekt false, so
            // the message says it is not an object.
            if ((pole_ == Pole::naglowek) != obiekt)
                return zly("pole „" + nazwa(pole_) + "” nie jest " + (obiekt ? "listą" : "obiektem"));
            (pole_ == Pole::naglowek    ? jest_naglowek
             : pole_ == Pole::czynni    ? sa_czynni
             : pole_ == Pole::zwolnieni ? sa_zwolnieni
                                        : sa_maski) = true;
        }
        if (glebokosc_ == 2 && pole_ != Pole::inne && pole_ != Pole::naglowek)
            return zly("lista „" + nazwa(pole_) + "” zawiera coś innego niż teksty");
        // Depth rises only after every check passes, because a false return stops the parse
        // anyway.
        ++glebokosc_;
        return true;
    }

    bool koniec() {
        --glebokosc_;
        // Coming back to depth 1 means the field's container has closed, so its state does not
        // carry past its closing bracket.
        if (glebokosc_ == 1) pole_ = Pole::inne;
        return true;
    }

    bool wartosc_prosta(std::optional<std::string_view> tekst) {
        // A scalar at depth 0 means the document is a bare value, not an object.
        if (glebokosc_ == 0) return zly("plik nie jest obiektem JSON wykazu");
        if (glebokosc_ != 2 || pole_ == Pole::inne) return true;
        if (pole_ == Pole::naglowek) {
            // A non-text header value is stored as "?", so the later date or number check fails
            // and shows it.
            if (klucz_ == "dataGenerowaniaDanych") data = tekst.value_or("?");
            if (klucz_ == "liczbaTransformacji") transformacje = tekst.value_or("?");
            return true;
        }
        if (!tekst) return zly("lista „" + nazwa(pole_) + "” zawiera coś innego niż teksty");
        if (pole_ == Pole::maski) {
            // Masks are checked here: exactly 26 characters, each a digit, 'X' or 'Y'.
            const bool dobra = tekst->size() == 26 && std::all_of(tekst->begin(), tekst->end(), [](char c) {
                                   return (c >= '0' && c <= '9') || c == 'X' || c == 'Y';
                               });
            if (!dobra)
                return zly("maska nr " + std::to_string(wykaz.maski.size() + 1) + " („" +
                           std::string(tekst->substr(0, 40)) + "”) nie jest 26 znakami z cyfr, X i Y");
            wykaz.maski.emplace_back(*tekst);
            return true;
        }
        std::vector<std::uint64_t>& lista = pole_ == Pole::czynni ? wykaz.czynni : wykaz.zwolnieni;
        // Only the leading 16 hex digits are kept, but prefiks_skrotu still requires all 128
        // digits to be valid hex.
        const std::optional<std::uint64_t> prefiks = prefiks_skrotu(*tekst);
        if (!prefiks)
            return zly("skrót nr " + std::to_string(lista.size() + 1) + " listy „" + nazwa(pole_) +
                       "” nie jest 128 cyframi szesnastkowymi");
        lista.push_back(*prefiks);
        return true;
    }

    // Returning false makes RapidJSON stop with a termination error, which czytaj_json replaces
    // with this text.
    bool zly(std::string opis) {
        if (blad.empty()) blad = std::move(opis);
        return false;
    }

    static std::string nazwa(Pole p) {
        return p == Pole::naglowek    ? "naglowek"
               : p == Pole::czynni    ? "skrotyPodatnikowCzynnych"
               : p == Pole::zwolnieni ? "skrotyPodatnikowZwolnionych"
                                      : "maski";
    }

    // 0 outside the root, 1 inside the root object, 2 inside a top-level field's container, and
    // higher for nesting below that.
    int glebokosc_ = 0;
    Pole pole_ = Pole::inne;
    std::string klucz_;
};

// Reads the JSON of the archive's current entry; returns "" or why it is not a flat file.
std::string czytaj_json(archive* a, Wykaz& wykaz) {
    StrumienArchiwum strumien(a);
    Zbieracz zbieracz;
    rapidjson::Reader reader;
    // Iterative: a file nested a million deep must not run the call stack out.
    const rapidjson::ParseResult wynik = reader.Parse<rapidjson::kParseIterativeFlag>(strumien, zbieracz);
    // The stream's error comes first, because a failed read only shows to RapidJSON as an early
    // end of input.
    if (!strumien.blad().empty()) return strumien.blad();
    // The handler's text comes before the parse result, since its false return is what made the
    // parse fail.
    if (!zbieracz.blad.empty()) return zbieracz.blad;
    if (wynik.IsError())
        return wynik.Code() == rapidjson::kParseErrorDocumentEmpty
                   ? "plik jest pusty"
                   : "niepoprawny JSON (znak " + std::to_string(wynik.Offset() + 1) + ")";
    if (!zbieracz.jest_naglowek) return "brak nagłówka wykazu („naglowek”)";
    const std::optional<TDateTime> dzien = czytaj_dzien_rrrrmmdd(zbieracz.data);
    if (!dzien) return "data generowania danych „" + zbieracz.data + "” nie jest datą RRRRMMDD";
    // Texts longer than 6 characters are rejected without conversion; the most that can be
    // allowed, 100000, has six digits.
    const int rundy = zbieracz.transformacje.size() <= 6 ? to_int(zbieracz.transformacje, 0) : 0;
    // The to_string round trip accepts only the plain decimal form. For example "5000" passes
    // while "05000" or "+5000" fail, whatever to_int makes of them.
    if (rundy < 1 || static_cast<unsigned>(rundy) > kNajwiecejTransformacji ||
        std::to_string(rundy) != zbieracz.transformacje)
        return "liczba transformacji „" + zbieracz.transformacje + "” nie jest liczbą od 1 do " +
               std::to_string(kNajwiecejTransformacji);
    if (!zbieracz.sa_czynni) return "brak listy „skrotyPodatnikowCzynnych”";
    if (!zbieracz.sa_zwolnieni) return "brak listy „skrotyPodatnikowZwolnionych”";
    if (!zbieracz.sa_maski) return "brak listy „maski”";
    // The caller's wykaz is assigned only after every check passes, so on error it is left as it
    // was.
    wykaz = std::move(zbieracz.wykaz);
    wykaz.dzien = *dzien;
    wykaz.transformacje = static_cast<unsigned>(rundy);
    // Sorted because the lookups in sprawdz.cpp use binary_search on these lists.
    std::sort(wykaz.czynni.begin(), wykaz.czynni.end());
    std::sort(wykaz.zwolnieni.begin(), wykaz.zwolnieni.end());
    return {};
}

bool konczy_sie_na_json(std::string_view nazwa) {
    // Requires at least one character before the five-character ".json" suffix, so a name that is
    // only ".json" does not match.
    return nazwa.size() > 5 && equals_ci(nazwa.substr(nazwa.size() - 5), ".json");
}

}  // namespace

Wykaz czytaj_plik_plaski(const std::string& sciezka) {
    const auto blad = [&](const std::string& opis) {
        return BladWykazu("Nie można wczytać wykazu z pliku " + sciezka + ": " + opis);
    };
    const std::unique_ptr<archive, ArchiveFree> a(archive_read_new());
    if (!a) throw blad("brak pamięci");
    // The 7z archive is told by its signature; anything else is read as the JSON itself.
    archive_read_support_format_7zip(a.get());
    // Raw format is registered after 7zip. Input that is not recognised as 7z is read as one entry
    // holding the whole file.
    archive_read_support_format_raw(a.get());
    std::error_code ec;
    // With the error_code overload, a failed status check also reads as "not a regular file"
    // rather than throwing.
    if (!std::filesystem::is_regular_file(sciezka, ec)) throw blad("nie ma takiego pliku");
    // An empty file is rejected before opening, with its own message.
    if (std::filesystem::file_size(sciezka, ec) == 0) throw blad("plik jest pusty");
    if (archive_read_open_filename(a.get(), sciezka.c_str(), 1 << 16) != ARCHIVE_OK)
        throw blad("nie można otworzyć pliku (" + blad_archiwum(a.get()) + ")");
    archive_entry* pozycja = nullptr;
    for (;;) {
        const int r = archive_read_next_header(a.get(), &pozycja);
        if (r == ARCHIVE_EOF) throw blad("archiwum nie zawiera pliku .json");
        // Values below ARCHIVE_WARN are ARCHIVE_FAILED and ARCHIVE_FATAL; warnings are tolerated
        // and the walk goes on.
        if (r < ARCHIVE_WARN) throw blad("uszkodzone archiwum (" + blad_archiwum(a.get()) + ")");
        // A raw read has a single entry with no real name, so it is taken as it is.
        if (archive_format(a.get()) == ARCHIVE_FORMAT_RAW) break;
        const char* nazwa = archive_entry_pathname(pozycja);
        // Directories and non-JSON entries are skipped; the first matching entry wins.
        if (archive_entry_filetype(pozycja) == AE_IFREG && nazwa && konczy_sie_na_json(nazwa)) break;
    }
    Wykaz wykaz;
    const std::string opis = czytaj_json(a.get(), wykaz);
    if (!opis.empty()) throw blad(opis);
    return wykaz;
}

}  // namespace zlx
