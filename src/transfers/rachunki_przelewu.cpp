/*
 * Checks typed account numbers and puts what is wrong with them into Polish words. zarzut_rachunku
 * is the one check, and the question before storing and the line list for a stored order are both
 * built by calling it on each account.
 */
#include "transfers/rachunki_przelewu.h"

#include "core/text.h"
#include "payments/rachunek.h"

namespace zlx {

// The checks run in order (normalize, empty, structure for 26 digits, control digits, then the
// bank sort code) and the first failure is the one reported.
std::string zarzut_rachunku(std::string_view konto) {
    const std::string numer = normalizuj_numer(konto);
    if (numer.empty()) return {};
    if (std::string blad = blad_budowy(numer, {26}); !blad.empty()) return blad;
    if (!cyfry_kontrolne_poprawne(numer)) return "ma błędne cyfry kontrolne";
    // These are the 8 characters after the 2 control digits; for "61109010140000071219812874" that
    // is "10901014".
    const std::string rozliczeniowy = numer.substr(2, 8);
    if (!numer_rozliczeniowy_poprawny(rozliczeniowy))
        return "ma błędną cyfrę kontrolną numeru rozliczeniowego banku " + rozliczeniowy;
    return {};
}

std::string pytanie_o_rachunki(const std::vector<std::string>& konta) {
    std::string zdania;
    for (const std::string& konto : konta) {
        const std::string zarzut = zarzut_rachunku(konto);
        if (!zarzut.empty()) zdania += "Numer rachunku " + trim(konto) + " " + zarzut + ". ";
    }
    // The closing question is added only when at least one account produced a sentence.
    return zdania.empty() ? std::string() : zdania + "Zapisać mimo to?";
}

bool rachunek_wystawiajacego_sprawdzany(bool wplata) {
    return !wplata;
}

// The recipient's account is always checked; the payer's only when
// rachunek_wystawiajacego_sprawdzany allows it. Wrong accounts are joined by newlines with no
// trailing one.
std::string bledne_rachunki_przelewu(std::string_view dost_konto, std::string_view my_konto, bool wplata) {
    std::string opis;
    const auto dodaj = [&opis](const char* ktory, std::string_view konto) {
        const std::string zarzut = zarzut_rachunku(konto);
        if (zarzut.empty()) return;
        if (!opis.empty()) opis += "\n";
        opis += std::string(ktory) + " " + trim(konto) + " " + zarzut;
    };
    dodaj("Rachunek odbiorcy", dost_konto);
    if (rachunek_wystawiajacego_sprawdzany(wplata)) dodaj("Rachunek wystawiającego", my_konto);
    return opis;
}

}  // namespace zlx
