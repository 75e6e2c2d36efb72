#pragma once

// Builds a small white list in memory for the tests of its users: the chosen payees on the active and
// the exempt list of one day, hashed with few rounds so the checks stay quick.

#include <string>
#include <vector>

#include "bialalista/wykaz.h"

namespace zlx::test {

struct Podatnik {
    std::string nip;  // 10 digits
    std::string nrb;  // 26 digits
};

Wykaz wykaz_testowy(TDateTime dzien, const std::vector<Podatnik>& czynni,
                    const std::vector<Podatnik>& zwolnieni = {}, unsigned transformacje = 2);

}  // namespace zlx::test
