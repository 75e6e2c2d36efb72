/*
 * Fills and checks the controls of the tax transfer screen. It extends the period years and counts
 * the default period from a given day, fills and checks box "09" by the identifier type, checks
 * the period number against its type, and picks the payee account between the payer's
 * micro-account and the office's. pokaz_przelew_us and zbierz_przelew_us copy the tax fields
 * between the record and PolaUs, turning stored codes into list positions and back with the kody.h
 * tables. zbierz_przelew_us runs the bank screen's zbierz_przelew first and then writes the tax
 * fields, so those fields and the kind of the order are set last.
 */
#include "transfers/formularz_us.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/text.h"
#include "payments/identyfikatory.h"
#include "payments/mikrorachunek.h"
#include "transfers/derivations.h"
#include "transfers/kody.h"

namespace zlx {

std::vector<std::string> lata_okresu_us(TDateTime dzis) {
    std::vector<std::string> lata = lata_okresu_us();
    // The stored list ends long ago; a user must be able to pick this year and the next ones.
    const int ostatni = std::min(99, dzis.year() % 100 + 2);
    for (int rok = std::stoi(lata.back()) + 1; rok <= ostatni; ++rok)
        lata.push_back(fmt::format("{:02}", rok));
    return lata;
}

int pozycja_roku_us(const std::vector<std::string>& lata, TDateTime dzis) {
    // The default period is the previous month, so in January the year is the previous one.
    const int rok = dzis.add_months(-1).year();
    const auto it = std::find(lata.begin(), lata.end(), fmt::format("{:02}", rok % 100));
    return it == lata.end() ? 0 : static_cast<int>(it - lata.begin());
}

std::string nr_okresu_domyslny_us(TDateTime dzis) {
    const int m = dzis.month();
    // Matches the year chosen by pozycja_roku_us: January gives "12" of the previous year, March
    // gives "02".
    return fmt::format("{:02}", m == 1 ? 12 : m - 1);
}

std::string id_dodatkowy_us(const TPrzKth& wystawiajacy, int typ_iduzup) {
    switch (typ_iduzup) {
        case 0:
            return wystawiajacy.nip;
        case 1:
            return wystawiajacy.Regon;
        case 2:
            return wystawiajacy.pesel;
        default:
            return {};
    }
}

Sprawdzenie sprawdz_identyfikator_us(int typ_iduzup, std::string_view identyfikator) {
    switch (typ_iduzup) {
        case 0:
            return sprawdz_nip(identyfikator);
        case 1:
            return sprawdz_regon(identyfikator);
        case 2:
            return sprawdz_pesel(identyfikator);
        default:
            return {true, std::string(identyfikator), {}};
    }
}

namespace {

// Returns the number "01".."99" of two digits, or 0 when the text is not two digits.
int dwie_cyfry(std::string_view t) {
    // The length and digit checks come first, so the arithmetic only ever sees two digits. "07"
    // gives 7, while "7" or "1a" give 0, which every range check in blad_nr_okresu rejects because
    // each starts at 1.
    return t.size() == 2 && same_cyfry(t) ? (t[0] - '0') * 10 + (t[1] - '0') : 0;
}

int dni_miesiaca(int miesiac) {
    // Any year: a payment for 29 February must stay possible.
    static constexpr int kDni[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12; the only caller checks it before calling.
    return kDni[miesiac - 1];
}

std::string blad_nr_okresu(int typ_okresu, const std::string& n) {
    const auto w_zakresie = [&n](int do_) { return dwie_cyfry(n) >= 1 && dwie_cyfry(n) <= do_; };
    switch (typ_okresu) {
        case kOkresRok:
            return "okres roczny nie ma numeru";
        case kOkresPolrocze:
            return w_zakresie(2) ? "" : "numer półrocza to 01 lub 02";
        case kOkresKwartal:
            return w_zakresie(4) ? "" : "numer kwartału to 01–04";
        case kOkresMiesiac:
            return w_zakresie(12) ? "" : "numer miesiąca to 01–12";
        case kOkresDekada:
        case kOkresDzien: {
            // "DDMM": the first two characters are the day or decade, the last two the month.
            // Example: "2902" gives d 29 and m 2, which passes as a day because February has 29
            // here; "3002" fails, and "0312" passes as decade 3 of December.
            const int m = n.size() == 4 ? dwie_cyfry(std::string_view(n).substr(2)) : 0;
            const int d = n.size() == 4 ? dwie_cyfry(std::string_view(n).substr(0, 2)) : 0;
            const bool dekada = typ_okresu == kOkresDekada;
            // The month range is tested first, so short-circuiting keeps dni_miesiaca away from an
            // out-of-range index.
            if (m >= 1 && m <= 12 && d >= 1 && d <= (dekada ? 3 : dni_miesiaca(m))) return {};
            return dekada ? "dekada to DDMM: dekada 01–03 i miesiąc 01–12"
                          : "dzień to DDMM: dzień i miesiąc, który istnieje";
        }
        default:
            return {};
    }
}

std::string pogrupowany(const std::string& konto) {
    // An empty account stays empty; any other one is grouped with mode 0, the same mode as the
    // print texts, and trimmed.
    return konto.empty() ? konto : trim(formatuj_konto(konto, 0));
}

}  // namespace

Sprawdzenie sprawdz_nr_okresu_us(int typ_okresu, std::string_view numer) {
    Sprawdzenie s;
    // The number is trimmed before the check and returned trimmed, so the caller can show exactly
    // the text that was checked.
    s.numer = trim(numer);
    s.opis = blad_nr_okresu(typ_okresu, s.numer);
    s.poprawny = s.opis.empty();
    return s;
}

std::string rachunek_odbiorcy_us(const std::string& symbol, int typ_iduzup, const std::string& identyfikator,
                                 const std::string& konto_urzedu, const std::string& wpisane,
                                 const std::string& wstawione) {
    // The accounts are compared in their formatuj_konto(…, 1) form. A non-blank typed account that
    // matches neither the last inserted one nor the office's counts as the user's own and is
    // returned exactly as typed.
    const std::string cyfry = formatuj_konto(wpisane, 1);
    if (!trim(wpisane).empty() && cyfry != formatuj_konto(wstawione, 1) &&
        cyfry != formatuj_konto(konto_urzedu, 1))
        return wpisane;
    const std::string typ = kod_pozycji(kUsTypIdUzup, typ_iduzup);
    if (!symbol_na_mikrorachunek(symbol) || typ.size() != 1) return konto_urzedu;
    const std::string mikro = mikrorachunek(typ[0], identyfikator);
    return mikro.empty() ? konto_urzedu : pogrupowany(mikro);
}

std::string mikrorachunek_firmy(const std::string& nip, const std::string& pesel) {
    // The NIP is tried first; the PESEL is used only when the NIP yields nothing. When neither
    // does, pogrupowany receives "" and returns "".
    std::string mikro = mikrorachunek('N', nip);
    if (mikro.empty()) mikro = mikrorachunek('P', pesel);
    return pogrupowany(mikro);
}

void pokaz_przelew_us(const TPrzelew& p, PolaUs& us) {
    us.typ_iduzup = pozycja_kodu(kUsTypIdUzup, p.us_typiduzup);
    us.iduzup = p.us_iduzup;
    us.symbol = p.us_symbolformularza;
    us.identyfikacja = p.us_identyfikacjazobowiazania;
    // A new order (nr_id 0) stops here, so the period controls keep the defaults already counted
    // from the day.
    if (p.nr_id == 0) return;
    us.typ_okresu = pozycja_kodu(kUsTypOkresu, p.us_typokresu);
    us.nr_okresu = p.us_nrokresu;
    us.rok_okresu = p.us_rokokresu;
}

void zbierz_przelew_us(const PolaFormularza& pola, const PolaUs& us, std::int32_t klucz_odbiorcy,
                       std::int32_t klucz_wystawiajacego, TPrzelew& p) {
    // The screen has no title or short-name controls: the bank save runs with the stored ones.
    PolaFormularza f = pola;
    f.tytulem = p.tytulem;
    f.tytulemcd = p.tytulemcd;
    f.odbiorca.skrot = p.dost_skrot;
    f.wystawiajacy.skrot = p.my_skrot;
    zbierz_przelew(f, klucz_odbiorcy, klucz_wystawiajacego, p);
    // Written after zbierz_przelew, so these tax fields and the tax kind override anything it set.
    p.us_typiduzup = kod_pozycji(kUsTypIdUzup, us.typ_iduzup);
    p.us_typokresu = kod_pozycji(kUsTypOkresu, us.typ_okresu);
    p.us_iduzup = us.iduzup;
    p.us_identyfikacjazobowiazania = us.identyfikacja;
    p.us_nrokresu = us.nr_okresu;
    p.us_rokokresu = us.rok_okresu;
    p.us_symbolformularza = us.symbol;
    p.rodzaj_przelewu = kPrzelewPodatkowy;
}

}  // namespace zlx
