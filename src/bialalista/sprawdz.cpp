#include "bialalista/sprawdz.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <thread>

#include "bialalista/skrot.h"
#include "payments/sprawdzenie.h"

namespace zlx {

namespace {

// Looks one candidate account up in both lists.
std::optional<StatusBialejListy> szukaj(const Wykaz& wykaz, const std::string& poczatek,
                                        std::string_view konto) {
    const std::uint64_t p =
        prefiks_skrotu(skrot_wykazu(poczatek + std::string(konto), wykaz.transformacje)).value();
    if (std::binary_search(wykaz.czynni.begin(), wykaz.czynni.end(), p)) return StatusBialejListy::czynny;
    if (std::binary_search(wykaz.zwolnieni.begin(), wykaz.zwolnieni.end(), p))
        return StatusBialejListy::zwolniony;
    return std::nullopt;
}

}  // namespace

const char* opis_statusu(StatusBialejListy status) {
    switch (status) {
        case StatusBialejListy::czynny:
            return "na liście czynnych";
        case StatusBialejListy::zwolniony:
            return "na liście zwolnionych";
        case StatusBialejListy::brak_na_liscie:
            return "brak na liście";
        case StatusBialejListy::brak_wykazu:
            break;
    }
    return "brak wykazu na ten dzień";
}

bool maska_pasuje(std::string_view maska, std::string_view nrb) {
    if (maska.size() != nrb.size()) return false;
    for (std::size_t i = 0; i < maska.size(); ++i)
        if (maska[i] >= '0' && maska[i] <= '9' && maska[i] != nrb[i]) return false;
    return true;
}

WynikBialejListy sprawdz_na_bialej_liscie(const Wykaz& wykaz, const ZapytanieBialejListy& z) {
    if (z.nip.size() != 10 || !same_cyfry(z.nip) || z.nrb.size() != 26 || !same_cyfry(z.nrb))
        throw std::invalid_argument("NIP musi mieć 10 cyfr, a rachunek 26");
    if (wykaz.transformacje == 0 || z.dzien.day_number() != wykaz.dzien.day_number()) return {};
    const std::string poczatek = dzien_rrrrmmdd(z.dzien) + z.nip;
    if (const auto s = szukaj(wykaz, poczatek, z.nrb)) return {*s, ""};
    for (const std::string& maska : wykaz.maski) {
        if (!maska_pasuje(maska, z.nrb)) continue;
        std::string kandydat = z.nrb;
        for (std::size_t i = 0; i < maska.size(); ++i)
            if (maska[i] == 'X') kandydat[i] = 'X';
        if (const auto s = szukaj(wykaz, poczatek, kandydat)) return {*s, maska};
    }
    return {StatusBialejListy::brak_na_liscie, ""};
}

std::vector<WynikBialejListy> sprawdz_na_bialej_liscie(const Wykaz& wykaz,
                                                       const std::vector<ZapytanieBialejListy>& zapytania) {
    std::vector<WynikBialejListy> wyniki(zapytania.size());
    const std::size_t watki = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                      std::max<std::size_t>(zapytania.size(), 1));
    std::vector<std::exception_ptr> bledy(watki);
    {
        std::vector<std::jthread> robotnicy;
        for (std::size_t w = 0; w < watki; ++w)
            robotnicy.emplace_back([&, w] {
                try {
                    for (std::size_t i = w; i < zapytania.size(); i += watki)
                        wyniki[i] = sprawdz_na_bialej_liscie(wykaz, zapytania[i]);
                } catch (...) {
                    bledy[w] = std::current_exception();
                }
            });
    }
    for (const std::exception_ptr& e : bledy)
        if (e) std::rethrow_exception(e);
    return wyniki;
}

}  // namespace zlx
