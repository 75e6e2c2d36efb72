#pragma once

// The title of a split payment (MPP) as the banks take it:
//   /VAT/<VAT amount, decimal comma>/IDC/<supplier's NIP>/INV/<invoice>/TXT/<free text>
// A split payment is paid in PLN only; the VAT amount is positive and not above the amount paid. The
// invoice is any text of at most 35 characters: an invoice number, the invoice's KSeF number (checked
// when the text has its shape) or, for several invoices of one supplier within a month, the period
// written MM/RRRR. The free text is cut to 33 characters.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/currency.h"

namespace zlx {

inline constexpr std::size_t kDlugoscFakturyMpp = 35;
inline constexpr std::size_t kDlugoscTekstuMpp = 33;

struct DaneMpp {
    Currency vat;
    std::string nip;      // as typed ("PL", blanks and dashes allowed)
    std::string faktura;  // as typed
    std::string tekst;    // as typed
};

// Returns the four tags, each whole, in order. `przecinek` is the decimal separator of the VAT amount.
std::vector<std::string> tagi_mpp(const DaneMpp& d, char przecinek = ',');

// Returns the tags packed into at most 4 sub-lines of 35 characters joined by "|", broken between tags
// (and after the tag of a value too long to share a sub-line with it); when that needs more than 4
// sub-lines, the text runs on through 4 full ones.
std::string tytul_mpp(const DaneMpp& d, char przecinek = ',');

// Returns why the order cannot be paid as a split payment (Polish, for the user), or "" when it can.
std::string blad_mpp(const DaneMpp& d, Currency kwota, std::string_view waluta);

}  // namespace zlx
