#include "payments/kod_qr.h"

#include "core/text.h"
#include "payments/identyfikatory.h"
#include "payments/rachunek.h"

namespace zlx {

namespace {

// Cuts a name or title to its field and keeps the field separator and line breaks out of it.
std::string pole_tekstowe(const std::string& tekst, std::size_t dlugosc) {
    std::string czysty;
    for (char ch : tekst)
        czysty += (ch == '|' || ch == '\r' || ch == '\n' || ch == '\t') ? ' ' : ch;
    return trim(utf8_left(trim(utf8_sanitize(czysty)), dlugosc));
}

}  // namespace

std::string tresc_kodu_qr(const DaneKoduQr& dane) {
    const Sprawdzenie rachunek = sprawdz_rachunek(dane.rachunek);
    if (!rachunek.poprawny || dane.kwota.grosze() <= 0) return {};
    const Sprawdzenie nip = sprawdz_nip(dane.nip);
    std::string kwota = std::to_string(dane.kwota.grosze());
    if (kwota.size() < 6) kwota.insert(0, 6 - kwota.size(), '0');
    return (nip.poprawny ? nip.numer : std::string()) + "|PL|" + rachunek.numer + "|" + kwota + "|" +
           pole_tekstowe(dane.nazwa, 20) + "|" + pole_tekstowe(dane.tytul, 32) + "|||";
}

}  // namespace zlx
