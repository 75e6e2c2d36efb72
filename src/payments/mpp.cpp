#include "payments/mpp.h"

#include <algorithm>

#include "core/text.h"
#include "payments/identyfikatory.h"
#include "payments/ksef.h"
#include "payments/tytul_podatkowy.h"

namespace zlx {

namespace {

// A text that starts as a KSeF number does ("NIP-RRRRMMDD-") is meant as one and must pass its check.
bool wyglada_na_ksef(const std::string& t) {
    return t.size() >= 20 && same_cyfry(std::string_view(t).substr(0, 10)) && t[10] == '-' &&
           same_cyfry(std::string_view(t).substr(11, 8)) && t[19] == '-';
}

}  // namespace

std::vector<std::string> tagi_mpp(const DaneMpp& d, char przecinek) {
    return {"/VAT/" + d.vat.to_text(przecinek), "/IDC/" + normalizuj_numer(d.nip).substr(0, 14),
            "/INV/" + utf8_left(trim(d.faktura), kDlugoscFakturyMpp),
            "/TXT/" + utf8_left(trim(d.tekst), kDlugoscTekstuMpp)};
}

std::string tytul_mpp(const DaneMpp& d, char przecinek) {
    // A tag too long for a sub-line gives its value a sub-line of its own, so a KSeF number or a free
    // text stays whole.
    std::vector<std::string> kawalki;
    std::string razem;
    for (const std::string& tag : tagi_mpp(d, przecinek)) {
        razem += tag;
        if (utf8_length(tag) <= 35) {
            kawalki.push_back(tag);
        } else {
            kawalki.push_back(tag.substr(0, 5));
            kawalki.push_back(tag.substr(5));
        }
    }
    const std::string tytul = podlinie(kawalki, 35, kawalki.size());
    // Where whole pieces need more than 4 sub-lines the text runs on through them: banks join the
    // sub-lines again, and it is all there.
    if (std::count(tytul.begin(), tytul.end(), '|') < 4) return tytul;
    return podlinie({razem});
}

std::string blad_mpp(const DaneMpp& d, Currency kwota, std::string_view waluta) {
    const std::string w = upper_pl(trim(waluta));
    if (!w.empty() && w != "PLN")
        return "Podzielona płatność (MPP) jest możliwa tylko w złotych (PLN), a przelew jest w walucie " + w +
               ".";
    if (d.vat <= Currency()) return "Kwota VAT podzielonej płatności musi być większa od zera.";
    if (d.vat > kwota)
        return "Kwota VAT (" + d.vat.to_text() + ") nie może być większa od kwoty przelewu (" +
               kwota.to_text() + ").";
    if (trim(d.nip).empty()) return "Podaj NIP dostawcy dla podzielonej płatności (MPP).";
    if (const Sprawdzenie nip = sprawdz_nip(d.nip); !nip.poprawny)
        return "NIP dostawcy " + trim(d.nip) + " jest błędny: " + nip.opis + ".";
    const std::string faktura = trim(d.faktura);
    if (faktura.empty())
        return "Podaj numer faktury (albo okres MM/RRRR kilku faktur) dla podzielonej płatności (MPP).";
    if (utf8_length(faktura) > kDlugoscFakturyMpp)
        return "Numer faktury może mieć najwyżej 35 znaków, a ma " + std::to_string(utf8_length(faktura)) +
               ".";
    if (wyglada_na_ksef(faktura))
        if (const Sprawdzenie ksef = sprawdz_ksef(faktura); !ksef.poprawny)
            return "Numer KSeF faktury " + faktura + " jest błędny: " + ksef.opis + ".";
    return {};
}

}  // namespace zlx
