#pragma once

// Downloading a day's flat file of the white list from the Ministry of Finance's server over HTTPS.
// The file is written beside its final name and renamed only when whole, so a failed or cancelled
// download never leaves a part of a file under that name.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/datetime.h"

namespace zlx {

// A download that failed; the text says why, in Polish.
struct BladPobierania : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Returns the address of the day's archive on the Ministry's server.
std::string adres_wykazu(TDateTime dzien);

// Is told the bytes received and the whole size (0 while unknown); returns false to cancel.
using PostepPobierania = std::function<bool(std::uint64_t pobrane, std::uint64_t wszystkie)>;

// Downloads the address (HTTPS, or HTTP for a local server) into the file. Returns false when the
// progress callback cancelled it. Throws BladPobierania on any other failure.
bool pobierz_plik(const std::string& adres, const std::string& plik, const PostepPobierania& postep);

}  // namespace zlx
