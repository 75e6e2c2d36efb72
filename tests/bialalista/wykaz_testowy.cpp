#include "tests/bialalista/wykaz_testowy.h"

#include <algorithm>

#include "bialalista/skrot.h"

namespace zlx::test {

namespace {

std::vector<std::uint64_t> prefiksy(TDateTime dzien, const std::vector<Podatnik>& kto,
                                    unsigned transformacje) {
    std::vector<std::uint64_t> out;
    for (const Podatnik& p : kto)
        out.push_back(*prefiks_skrotu(skrot_wykazu(dzien_rrrrmmdd(dzien) + p.nip + p.nrb, transformacje)));
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

Wykaz wykaz_testowy(TDateTime dzien, const std::vector<Podatnik>& czynni,
                    const std::vector<Podatnik>& zwolnieni, unsigned transformacje) {
    Wykaz w;
    w.dzien = dzien.date_only();
    w.transformacje = transformacje;
    w.czynni = prefiksy(w.dzien, czynni, transformacje);
    w.zwolnieni = prefiksy(w.dzien, zwolnieni, transformacje);
    return w;
}

}  // namespace zlx::test
