#pragma once

// The check of a payee against the white list of a day: s = date (YYYYMMDD) + NIP (10 digits) + account
// (26 digits), hashed as the list says, is looked up in the active list, then the exempt list. When the
// account itself is not there, each mask of a virtual account that fits it is tried: a mask fits when
// every digit in it equals the account's digit at that place; the candidate keeps the account's digit
// where the mask has 'Y' (or a digit) and the letter 'X' where it has 'X'.

#include <string>
#include <string_view>
#include <vector>

#include "bialalista/wykaz.h"

namespace zlx {

enum class StatusBialejListy { czynny, zwolniony, brak_na_liscie, brak_wykazu };

struct WynikBialejListy {
    StatusBialejListy status = StatusBialejListy::brak_wykazu;
    std::string maska;  // the mask through which a virtual account was found, "" otherwise
};

// "na liście czynnych", "na liście zwolnionych", "brak na liście", "brak wykazu na ten dzień".
const char* opis_statusu(StatusBialejListy status);

struct ZapytanieBialejListy {
    TDateTime dzien;
    std::string nip;  // 10 digits
    std::string nrb;  // 26 digits
};

// Returns whether the mask fits the account (26 digits).
bool maska_pasuje(std::string_view maska, std::string_view nrb);

// Checks one payee; brak_wykazu when the list is of another day. Throws std::invalid_argument when the
// NIP or the account is not all digits of its length.
WynikBialejListy sprawdz_na_bialej_liscie(const Wykaz& wykaz, const ZapytanieBialejListy& zapytanie);

// Checks many payees, spread over the processor's cores (each check is thousands of SHA-512 rounds);
// the results come in the order of the questions.
std::vector<WynikBialejListy> sprawdz_na_bialej_liscie(const Wykaz& wykaz,
                                                       const std::vector<ZapytanieBialejListy>& zapytania);

}  // namespace zlx
