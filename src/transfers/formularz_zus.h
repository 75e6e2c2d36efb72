#pragma once

// The logic of the ZUS transfer entry screen apart from its widgets: the declaration defaults counted
// from a given day, box "08" filled from the payer by the identifier type, and the record's ZUS fields
// to and from the controls. The lists and codes themselves come from kody.h.
//
// Two ways of paying ZUS: a new order pays the payer's contribution account (NRS) in one transfer with a
// free title, as ZUS takes contributions since 2018 (`zus_nrs` 1); an order stored the older way keeps
// its fund account and ZUS boxes (`zus_nrs` 0) and is shown, saved, printed and exported as before.

#include <string>
#include <vector>

#include "core/datetime.h"
#include "registers/przkth.h"
#include "transfers/formularz.h"
#include "transfers/przelew.h"

namespace zlx {

inline constexpr std::string_view kOdbiorcaZus = "Zakład Ubezpieczeń Społecznych";

// Returns the declaration years: "2010".."2021" as kody.h lists them, extended so that they reach at
// least two years past the day's year.
std::vector<std::string> lata_deklaracji_zus(TDateTime dzis);

struct DeklaracjaZus {
    std::string rok;      // four digits
    std::string miesiac;  // two digits

    bool operator==(const DeklaracjaZus&) const = default;
};
// Returns the default declaration period: the calendar month before the day's.
DeklaracjaZus deklaracja_domyslna_zus(TDateTime dzis);

// Returns box "08" for the identifier type (a position of kZusIdUzup): the payer's NIP (standing in for
// the NUSP), REGON or PESEL; empty for any other type.
std::string id_uzup_zus(const TPrzKth& wystawiajacy, int typ_iduzup);

// Returns the default title of contributions paid to the NRS: "Składki ZUS MM/RRRR" for the calendar
// month before the order's date.
std::string tytul_skladek_zus(TDateTime data);

// The payee account a new NRS order takes from the payer (an own company): its stored NRS, blanks
// around it dropped, and what the screen tells the user when the company has none ("" when it has one).
struct NrsPlatnika {
    std::string konto;
    std::string uwaga;

    bool operator==(const NrsPlatnika&) const = default;
};
NrsPlatnika nrs_platnika(const TPrzKth& firma);

// What the ZUS controls hold besides those of PolaFormularza. Types are positions of their kody.h
// tables; `konto` is the position in the ZUS account list, which is the account's `nr_id`.
struct PolaZus {
    int konto = 0;
    std::string my_lk;
    std::string my_bank;
    std::string nip;
    int typ_iduzup = 0;
    std::string numer_iduzup;
    int typ_wplaty = 0;
    std::string nr_deklaracji;
    std::string miesiac;
    std::string rok;
    std::string nr_decyzji;
    bool na_nrs = false;  // the order pays the NRS; the fund account and the boxes 07 to 12 are unused
    std::string nrs;      // payee account of an NRS order
    std::string tytulem;  // title of an NRS order

    bool operator==(const PolaZus&) const = default;
};

// Shows the record's ZUS fields; an empty declaration year or month shows the default of the day. An
// NRS order shows its payee account and title.
void pokaz_przelew_zus(const TPrzelew& p, TDateTime dzis, PolaZus& zus);

// Copies the controls into the record as the ZUS screen's save does. The payer's second line is stored
// as typed in `my_adres`; the payee is always ZUS; the keys of the parties are left as they are; the ZUS
// texts are trimmed; `rodzaj_przelewu` becomes 1. An order the older way pays the account `konto_zus`
// with the chosen account's description `opis_konta` as the title. An NRS order pays `zus.nrs` with the
// typed title, keeps the payer's NIP and stores no fund account, identifier, payment type or
// declaration.
void zbierz_przelew_zus(const PolaFormularza& pola, const PolaZus& zus, const std::string& konto_zus,
                        const std::string& opis_konta, TPrzelew& p);

}  // namespace zlx
