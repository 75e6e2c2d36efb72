#pragma once

// Amounts as the transfer screens show them and take them: digit groups of three separated by a
// blank and the decimal comma. Print texts use Currency::to_text instead (no groups).

#include <string>
#include <string_view>

#include "core/currency.h"

namespace zlx {

// Returns the amount with two decimals in groups: "1 234 567,50" (the grid's "###,###,###0.00").
std::string kwota_w_grupach(Currency kwota);
// Returns the amount for the amount edit: groups, two decimals, and up to four where the amount has
// them ("1 234,5025"), as ",0.00##" shows it.
std::string kwota_do_edycji(Currency kwota);

// Returns whether the amount edit takes `tekst`, typed over `poprzedni`: an optional minus, digits,
// a decimal comma or dot and at most two decimals, or the beginning of such a text ("", "-", "12,").
// Blanks may stand anywhere, as the edit shows digit groups. An amount the edit was given with more
// decimals (stored so by another writer) may keep them or lose them, never gain one. A whole part too
// large for an amount is refused.
bool kwota_do_przyjecia(std::string_view tekst, std::string_view poprzedni);
// Returns the amount the edit's text holds, blanks ignored; a text without digits is zero.
Currency kwota_z_edycji(std::string_view tekst);

}  // namespace zlx
