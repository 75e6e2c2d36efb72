#pragma once

// Which account numbers of an order are wrong, said in words: for the question before an order or a
// card is stored with a wrong account, and for the mark of such orders in the transfer list. An empty
// account is not called wrong here (nothing was typed); the export refuses it on its own.

#include <string>
#include <string_view>
#include <vector>

namespace zlx {

// Returns what is wrong with a typed account as the end of a sentence about it ("ma błędne cyfry
// kontrolne", "ma 25 cyfr zamiast 26", …), or "" when it is empty or right.
std::string zarzut_rachunku(std::string_view konto);

// Returns the question asked before storing accounts of which some are wrong, one sentence per wrong
// account: "Numer rachunku 95 1140 … ma błędne cyfry kontrolne. Zapisać mimo to?"; "" when none is
// wrong.
std::string pytanie_o_rachunki(const std::vector<std::string>& konta);

// Returns whether the payer's account of an order is an account at all: a cash payment ("Wpłata",
// p_w 1) has none, and the tax blank holds the amount in words in its place.
bool rachunek_wystawiajacego_sprawdzany(bool wplata);

// Returns the wrong accounts of a stored order, one line each ("Rachunek odbiorcy … ma błędne cyfry
// kontrolne"); "" when its accounts are right.
std::string bledne_rachunki_przelewu(std::string_view dost_konto, std::string_view my_konto, bool wplata);

}  // namespace zlx
