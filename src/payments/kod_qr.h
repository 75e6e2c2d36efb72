#pragma once

// The payment QR code of the banks' "Standard 2D" recommendation, as printed on a transfer blank so that a
// banking app can read the order: nine fields joined by "|", always all nine: the recipient's NIP (10
// digits or empty), the country "PL", the account (26 digits), the amount in grosze padded with zeros to 6
// digits, the recipient's name (at most 20 characters), the title (at most 32) and three empty reserves.
// An amount above 9 999,99 zł has more than 6 digits and is written as it is (implementations differ;
// none pads further). The code cannot ask for a split payment.

#include <string>

#include "core/currency.h"

namespace zlx {

struct DaneKoduQr {
    std::string nip;       // the recipient's NIP as stored: blanks, dashes, "PL" are dropped
    std::string rachunek;  // the recipient's account as stored
    Currency kwota;
    std::string nazwa;
    std::string tytul;
};

// Returns the text of the code, or "" when the order cannot be put in one: no valid 26-digit account,
// an amount of zero or below. A NIP that is not valid is left out (the field stays empty), the name and the
// title are cut to their lengths, and "|" and line breaks inside them become blanks.
std::string tresc_kodu_qr(const DaneKoduQr& dane);

}  // namespace zlx
