/*
 * Builds the Elixir-0 line of one transfer. generuj_linie first blanks forbidden characters in the
 * transfer copy, then wypelnij_rekord fills rekord_ from the field methods. For ZUS and tax
 * transfers position 17 is then replaced by the coded title. Chosen positions are joined with the
 * separator, texts wrapped in the delimiter. A bad account adds a message through dodaj_blad, but
 * the line is still written, with the field empty.
 */
#include "export/class_elixirmulticash.h"

#include <fmt/format.h>

#include "core/fitting.h"
#include "core/text.h"
#include "payments/rachunek.h"
#include "payments/tytul_podatkowy.h"
#include "registers/przkth.h"

namespace zlx {

namespace {

constexpr int kKawalek = 35;  // piece length of names, addresses and titles

// Splits the name and the address each into two 35-character lines and joins the four trimmed
// pieces with bars, so the field always has four pieces, empty ones included.
std::string nazwa_adres(const std::string& nazwa, const std::string& adres) {
    const TDzielTekst n = dziel_tekst(kKawalek, nazwa);
    const TDzielTekst a = dziel_tekst(kKawalek, adres);
    return trim(n.linia1) + "|" + trim(n.linia2) + "|" + trim(a.linia1) + "|" + trim(a.linia2);
}

// Characters are replaced, not removed, so lengths and positions within a text stay. The unsigned
// cast keeps bytes from 0x80 up, so multi-byte UTF-8 letters survive.
void oczysc(std::string& text, const std::string& zakazane) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || zakazane.find(c) != std::string::npos)
            c = ' ';
}

}  // namespace

std::string TElixirClass::typ_komunikatu() const {
    // "120" for ZUS, "110" for every other kind, an unknown one included.
    return rodzaj_wykonania(przelew_) == kPrzelewZus ? "120" : "110";
}

TDateTime TElixirClass::data_przelewu() const {
    // Date kind 1 takes the transfer's own date; any other value takes the profile's one date for
    // the whole load.
    return profil_.prof_rodzaj_daty == 1 ? przelew_.data : profil_.prof_data_do_wczytania;
}

std::string TElixirClass::data_platnosci() const {
    const CivilDate d = data_przelewu().civil();
    return fmt::format("{:04}{:02}{:02}", d.year, d.month, d.day);
}

std::string TElixirClass::kwota_grosze() const {
    // Whole grosze with no separator: 12,34 zł gives "1234".
    return std::to_string(przelew_.kwota_money.grosze());
}

// Virtual and given the transfer, so a subclass can supply a different payer account; with a bad
// my_konto, bank_nadawcy adds a second message with its own wording.
std::string TElixirClass::konto_nadawcy(const TPrzelew& p) {
    std::string d = cyfry_poprawnego_rachunku(p.my_konto);
    if (d.empty()) dodaj_blad(" BŁĘDNE KONTO WYSTAWIAJĄCEGO");
    return d;
}

std::string TElixirClass::konto_odbiorcy() {
    std::string d = cyfry_poprawnego_rachunku(przelew_.dost_konto);
    if (d.empty()) dodaj_blad(" BŁĘDNE KONTO ODBIORCY");
    return d;
}

std::string TElixirClass::bank_nadawcy() {
    std::string d = cyfry_poprawnego_rachunku(przelew_.my_konto);
    if (d.empty()) {
        dodaj_blad(" BŁĘDNE KONTO NADAWCY");
        return {};
    }
    // The sort code is digits 3 to 10, after the two check digits: for "12" + "34567890" + sixteen
    // more digits it gives "34567890".
    return d.substr(2, 8);
}

std::string TElixirClass::bank_odbiorcy() {
    // The payee account is checked again here, so a bad one yields this message twice, once from
    // konto_odbiorcy and once from here.
    std::string d = cyfry_poprawnego_rachunku(przelew_.dost_konto);
    if (d.empty()) {
        dodaj_blad(" BŁĘDNE KONTO ODBIORCY");
        return {};
    }
    return d.substr(2, 8);
}

std::string TElixirClass::nadawca_nazwa_adres() const {
    return nazwa_adres(przelew_.my_nazwa, sklej_adres(przelew_.my_adres_ulica, przelew_.my_adres_kodp,
                                                      przelew_.my_adres_miejscowosc));
}

std::string TElixirClass::odbiorca_nazwa_adres() const {
    return nazwa_adres(przelew_.dost_nazwa, sklej_adres(przelew_.dost_adres_ulica, przelew_.dost_adres_kodp,
                                                        przelew_.dost_adres_miejscowosc));
}

std::string TElixirClass::tytul() const {
    // The title and its continuation joined by a space, in four 35-character pieces; unlike names,
    // the pieces are not trimmed.
    const TDzielTekst t = dziel_tekst(kKawalek, przelew_.tytulem + " " + przelew_.tytulemcd);
    return t.linia1 + "|" + t.linia2 + "|" + t.linia3 + "|" + t.linia4;
}

std::string TElixirClass::klasyfikacja() const {
    return rodzaj_wykonania(przelew_) == kPrzelewPodatkowy ? "71" : "51";
}

void TElixirClass::oczysc_teksty(const std::string& zakazane) {
    // Cleans the class's own copy, so every field built afterwards reads cleaned text and the
    // caller's transfer is untouched.
    TPrzelew& p = przelew_;
    for (std::string* t : {&p.my_nazwa,
                           &p.my_adres_ulica,
                           &p.my_adres_kodp,
                           &p.my_adres_miejscowosc,
                           &p.dost_nazwa,
                           &p.dost_adres_ulica,
                           &p.dost_adres_kodp,
                           &p.dost_adres_miejscowosc,
                           &p.tytulem,
                           &p.tytulemcd,
                           &p.zus_nipplatnik,
                           &p.zus_iduzup,
                           &p.zus_numeriduzup,
                           &p.zus_typwplaty,
                           &p.zus_deklaracja1,
                           &p.zus_deklaracja2,
                           &p.zus_nrdeklaracji,
                           &p.zus_nrdecyzji,
                           &p.us_typiduzup,
                           &p.us_iduzup,
                           &p.us_rokokresu,
                           &p.us_typokresu,
                           &p.us_nrokresu,
                           &p.us_symbolformularza,
                           &p.us_identyfikacjazobowiazania})
        oczysc(*t, zakazane);
}

void TElixirClass::wypelnij_rekord() {
    const TPrzelew& p = przelew_;
    TExpElixir0& r = rekord_;
    // The reset keeps values of the previous transfer out of positions 9 to 13, 16 and 18, which
    // this method does not set.
    r = TExpElixir0{};
    r[1] = typ_komunikatu();
    r[2] = data_platnosci();
    r[3] = kwota_grosze();
    r[4] = bank_nadawcy();
    r[5] = konto_nadawcy(p);
    r[6] = konto_odbiorcy();
    r[7] = nadawca_nazwa_adres();
    r[8] = odbiorca_nazwa_adres();
    r[14] = bank_odbiorcy();
    r[15] = klasyfikacja();
    r[17] = tytul();
    r[19] = tylko_cyfry(p.zus_nipplatnik);
    r[20] = trim(p.my_nazwa);
    r[21] = p.zus_iduzup;
    r[22] = trim(p.zus_numeriduzup);
    r[23] = trim(p.zus_typwplaty);
    r[24] = trim(p.zus_deklaracja1 + p.zus_deklaracja2);
    r[25] = trim(p.zus_nrdeklaracji);
    // Position 26 repeats the declaration number of position 25.
    r[26] = r[25];
    r[27] = trim(p.zus_nrdecyzji);
    r[28] = trim(p.my_nazwa);
    r[29] = trim(p.us_typiduzup);
    // With identifier type "N", in either case, only the digits of the identifier are kept; any
    // other type keeps it trimmed.
    r[30] = upper_pl(r[29]) == "N" ? tylko_cyfry(p.us_iduzup) : trim(p.us_iduzup);
    r[31] = trim(p.us_rokokresu);
    r[32] = trim(p.us_typokresu);
    r[33] = trim(p.us_nrokresu);
    r[34] = trim(p.us_symbolformularza);
    r[35] = trim(p.us_identyfikacjazobowiazania);
}

std::string TElixirClass::generuj_linie() {
    // The bar, the double quote and the delimiter are always blanked; the separator only when the
    // delimiter is empty, since quoted fields may contain it.
    std::string zakazane = "|\"" + ogranicznik_;
    if (ogranicznik_.empty()) zakazane += separator_;
    oczysc_teksty(zakazane);
    wypelnij_rekord();
    TExpElixir0& r = rekord_;

    // A ZUS order to the payer's NRS is an ordinary bank line; the ZUS title is for the older way.
    switch (rodzaj_wykonania(przelew_)) {
        case kPrzelewBankowy:
            break;  // the bank title is in place
        case kPrzelewZus:
            // Seven bar-separated ZUS fields, each cut to its width; payment type "D" or "E" puts
            // six zeros where the declaration goes.
            r[17] = przytnij(r[19], 10) + "|" + przytnij(r[21], 1) + "|" + przytnij(r[22], 14) + "|" +
                    przytnij(r[23], 1) + "|" +
                    (r[23] == "D" || r[23] == "E" ? std::string("000000") : przytnij(r[24], 6)) + "|" +
                    przytnij(r[25], 2) + "|" + przytnij(r[27], 15);
            break;
        case kPrzelewPodatkowy:
            r[17] = tytul_podatkowy({r[29], r[30], r[31], r[32], r[33], r[34], r[35]});
            break;
        default:
            return {};
    }

    const std::string s(1, separator_);
    const std::string& q = ogranicznik_;
    auto quoted = [&](const std::string& v) { return q + v + q; };
    // Sixteen fields: positions 1 to 4, "0", both accounts, both name-and-address texts, "0", the
    // payee sort code, title, two empty texts, classification, an empty text. Names, title and
    // sort code are not cut again here.
    return przytnij(r[1], 3) + s + przytnij(r[2], 8) + s + przytnij(r[3], 15) + s + przytnij(r[4], 8) + s +
           "0" + s + quoted(przytnij(r[5], 26)) + s + quoted(przytnij(r[6], 26)) + s + quoted(r[7]) + s +
           quoted(r[8]) + s + "0" + s + r[14] + s + quoted(r[17]) + s + quoted("") + s + quoted("") + s +
           quoted(r[15]) + s + quoted("");
}

}  // namespace zlx
