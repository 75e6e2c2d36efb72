#pragma once

// The logic of the tax transfer entry screen apart from its widgets: the period defaults counted from
// a given day, box "09" filled from the payer by the identifier type, and the record's tax fields to
// and from the controls. The lists and codes themselves come from kody.h.

#include <cstdint>
#include <string>
#include <vector>

#include "core/datetime.h"
#include "payments/sprawdzenie.h"
#include "registers/przkth.h"
#include "transfers/formularz.h"
#include "transfers/kody.h"
#include "transfers/przelew.h"

namespace zlx {

// Returns the two-digit period years: "05".."23" as kody.h lists them, extended so that they reach at
// least two years past the day's year (never beyond "99").
std::vector<std::string> lata_okresu_us(TDateTime dzis);
// Returns the position of the two-digit year of the month before the day (the default period's
// year); 0 when the list lacks it.
int pozycja_roku_us(const std::vector<std::string>& lata, TDateTime dzis);
// Returns the previous month as two digits ("12" in January): the default period number.
std::string nr_okresu_domyslny_us(TDateTime dzis);

// Returns box "09" for the identifier type (a position of kUsTypIdUzup): the payer's NIP, REGON or
// PESEL; empty for any other type.
std::string id_dodatkowy_us(const TPrzKth& wystawiajacy, int typ_iduzup);

// Checks box "09" by the identifier type (a position of kUsTypIdUzup): NIP, REGON or PESEL; the
// documents of the other types have no check and always pass.
Sprawdzenie sprawdz_identyfikator_us(int typ_iduzup, std::string_view identyfikator);
// Checks a period number against the period type (a position of kUsTypOkresu): none for a year,
// 01–02 half-years, 01–04 quarters, 01–12 months, "DDMM" decade 01–03 and month, "DDMM" a day that
// exists (29 February included).
Sprawdzenie sprawdz_nr_okresu_us(int typ_okresu, std::string_view numer);

// Returns the payee account a new tax order shows after its symbol or identifier changed: the payer's
// micro-account (grouped for reading) when the symbol's tax is paid there and the identifier (NIP with
// type N, PESEL with type P) is valid, else the tax office's account. An account the user typed
// himself (neither the one the screen put in last, `wstawione`, nor the office's) is kept.
std::string rachunek_odbiorcy_us(const std::string& symbol, int typ_iduzup, const std::string& identyfikator,
                                 const std::string& konto_urzedu, const std::string& wpisane,
                                 const std::string& wstawione);

// Returns the micro-account of an own company (grouped): from its NIP, or from the PESEL of a person
// without a valid NIP; "" when neither is valid.
std::string mikrorachunek_firmy(const std::string& nip, const std::string& pesel);

// What the tax controls hold. Types are positions of their kody.h tables.
struct PolaUs {
    int typ_iduzup = 0;
    std::string iduzup;
    std::string symbol;
    std::string identyfikacja;
    int typ_okresu = kOkresMiesiac;
    std::string nr_okresu;
    std::string rok_okresu;

    bool operator==(const PolaUs&) const = default;
};

// Shows the record's tax fields. The period is shown only for a stored order (`nr_id` not 0); a new
// one keeps the period defaults already in `us`.
void pokaz_przelew_us(const TPrzelew& p, PolaUs& us);

// Copies the controls into the record as the tax screen's save does. Title, title continuation and
// both short names are carried unchanged; the texts are taken as typed; `rodzaj_przelewu` becomes 2.
void zbierz_przelew_us(const PolaFormularza& pola, const PolaUs& us, std::int32_t klucz_odbiorcy,
                       std::int32_t klucz_wystawiajacego, TPrzelew& p);

}  // namespace zlx
