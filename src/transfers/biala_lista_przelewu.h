#pragma once

// The VAT white list applied to transfer orders. A business payment over 15 000 zł to an account that
// is not on the list of the order's day costs the payer the tax deduction and makes it liable for the
// supplier's VAT, unless paid as a split payment. A bank order is checked when its payee's NIP is known
// (the split payment's supplier NIP, else the NIP of the counterparty the payee was taken from) and its
// account is whole; the result and the day of the list used are stored with the order.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bialalista/sprawdz.h"
#include "core/currency.h"
#include "transfers/przelew.h"

namespace zlx {

class TGlAdoDs_mod;

// Values of TPrzelew::bl_wynik: 0 not checked, else the status's code (kod_wyniku).
inline constexpr std::int32_t kBlNiesprawdzony = 0;

// Payments above this amount need the payee on the list.
inline constexpr Currency kProgBialejListy = Currency::from_zloty(15000);

// Returns the stored code of a status (1 czynny, 2 zwolniony, 3 brak na liście, 4 brak wykazu) and back
// (nothing for 0 or an unknown code).
std::int32_t kod_wyniku(StatusBialejListy status);
std::optional<StatusBialejListy> status_z_kodu(std::int32_t kod);
// Returns the list column's short text of a stored code: "czynny", "zwolniony", "brak na liście",
// "brak wykazu", "" when not checked.
std::string krotki_opis_wyniku(std::int32_t kod);

// Returns the payee's NIP to check: the split payment's supplier NIP, else the counterparty's.
std::string nip_odbiorcy(const TPrzelew& p, std::string_view nip_kontrahenta);

// Returns the question for the list of a bank order with a whole account and a NIP of 10 digits (any
// amount); nothing for a ZUS or tax order or when the NIP or the account is missing or malformed.
std::optional<ZapytanieBialejListy> zapytanie_przelewu(const TPrzelew& p, std::string_view nip_kontrahenta);

// Returns whether the law asks for the check: a bank order over 15 000 zł.
bool ponad_progiem(const TPrzelew& p);

struct KontrolaBialejListy {
    bool potrzebna = false;                    // over the limit with a NIP and an account to check
    std::int32_t bl_wynik = kBlNiesprawdzony;  // to store in the order
    TDateTime bl_data;                         // to store in the order: the day of the list used
    std::string opis;                          // the result as shown to the user; "" when not needed
    std::string pytanie;                       // a Yes/No question before saving; "" when none is needed
};

// Checks an order on saving. Not needed: nothing checked, the result reset (an order lowered under the
// limit loses its old result). Needed: the result against the list (nullptr: no list held); the question
// comes when the payee is not on the list or the day has no list, except for a split payment, which the
// sanctions do not touch.
KontrolaBialejListy kontrola_bialej_listy(const TPrzelew& p, std::string_view nip_kontrahenta,
                                          const Wykaz* wykaz);
// The same, with the counterparty's NIP read from the register by `id_kontrah`.
KontrolaBialejListy kontrola_bialej_listy(TGlAdoDs_mod& ds, const TPrzelew& p, const Wykaz* wykaz);

// How many of the orders "Sprawdź białą listę" checked came out of each status, and how many could
// not be checked (ZUS or tax orders, no NIP or account).
struct PodsumowanieBialejListy {
    std::size_t czynni = 0, zwolnieni = 0, brak_na_liscie = 0, brak_wykazu = 0, pominiete = 0;
    bool przerwano = false;  // the user cancelled; the orders checked so far keep their results
    bool blad_zapisu = false;
};

// Returns the message after the check of many orders.
std::string opis_podsumowania(const PodsumowanieBialejListy& s);

// Is told how many orders of all are done; returns false to stop.
using PostepBialejListy = std::function<bool(std::size_t zrobione, std::size_t wszystkie)>;

// Checks each order (any amount) against the list and stores the result and the day of the list in
// its row; orders that cannot be checked keep what they hold. Stops at the first failed statement.
PodsumowanieBialejListy sprawdz_przelewy(TGlAdoDs_mod& ds, const std::vector<std::int32_t>& ids,
                                         const Wykaz* wykaz, const PostepBialejListy& postep);

}  // namespace zlx
