#pragma once

// The export's question about the VAT white list: before a file is written, the orders over 15 000 zł
// that are not split payments and whose payee the list does not vouch for on the order's day are named
// in one question. A stored result of the list on the order's own day is trusted; otherwise the order is
// checked against the held list (read only when some order needs it). An order whose payee has no NIP
// or whose account is not whole cannot be checked and is not named.

#include <functional>
#include <string>
#include <vector>

#include "bialalista/wykaz.h"
#include "transfers/przelew.h"

namespace zlx {

class TGlAdoDs_mod;

// Gives the held list, nullptr when there is none; called at most once.
using DostawcaWykazu = std::function<const Wykaz*()>;

// Returns the question, "" when every order may go.
std::string pytanie_bialej_listy_eksportu(TGlAdoDs_mod& ds, const std::vector<TPrzelew>& przelewy,
                                          const DostawcaWykazu& wykaz);

}  // namespace zlx
