/*
 * Checks payees against a Wykaz. Every question is validated first, then the indexes are dealt
 * round-robin to threads. In each thread, sprawdz_razem hashes its candidates in two batches
 * through skroty_wykazu: first the plain accounts, then, for those not found, every fitting masked
 * variant. A lookup compares 64-bit prefixes by binary search, the active list before the exempt
 * list. Each thread writes only its own elements of the shared result vector, and exceptions are
 * captured per thread and rethrown after every thread has joined.
 */
#include "bialalista/sprawdz.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <thread>

#include "bialalista/skrot.h"
#include "payments/sprawdzenie.h"

namespace zlx {

namespace {

// Looks the digest of one candidate up in both lists.
std::optional<StatusBialejListy> szukaj(const Wykaz& wykaz, const std::string& skrot) {
    // Digests here come from skroty_wykazu as 128 hex digits, so the prefix is always present.
    const std::uint64_t p = prefiks_skrotu(skrot).value();
    if (std::binary_search(wykaz.czynni.begin(), wykaz.czynni.end(), p)) return StatusBialejListy::czynny;
    if (std::binary_search(wykaz.zwolnieni.begin(), wykaz.zwolnieni.end(), p))
        return StatusBialejListy::zwolniony;
    return std::nullopt;
}

void sprawdz_zapytanie(const ZapytanieBialejListy& z) {
    // Fixes the lengths at 10 and 26, which the mask code relies on when it indexes the account by
    // the mask's 26 positions.
    if (z.nip.size() != 10 || !same_cyfry(z.nip) || z.nrb.size() != 26 || !same_cyfry(z.nrb))
        throw std::invalid_argument("NIP musi mieć 10 cyfr, a rachunek 26");
}

// Checks the questions of the given indexes, their chains hashed together: first every account itself,
// then, for those not found, every mask that fits (the first mask in the list's order that hits wins).
void sprawdz_razem(const Wykaz& wykaz, const std::vector<ZapytanieBialejListy>& zapytania,
                   const std::vector<std::size_t>& ktore, std::vector<WynikBialejListy>& wyniki) {
    // Pairs a question's index with the mask its text was built from ("" for the plain account).
    struct Kandydat {
        std::size_t zapytanie;
        std::string maska;
    };
    std::vector<Kandydat> kandydaci;
    std::vector<std::string> teksty;
    const auto poczatek = [&](std::size_t i) {
        // Date and NIP give 8 + 10 = 18 characters; the account or masked account adds 26, making
        // 44.
        return dzien_rrrrmmdd(zapytania[i].dzien) + zapytania[i].nip;
    };
    for (std::size_t i : ktore) {
        // Zero rounds marks a Wykaz that was never loaded. The days are compared by day_number,
        // and a mismatch leaves the default brak_wykazu.
        if (wykaz.transformacje == 0 || zapytania[i].dzien.day_number() != wykaz.dzien.day_number()) {
            wyniki[i] = {};
            continue;
        }
        wyniki[i] = {StatusBialejListy::brak_na_liscie, ""};
        kandydaci.push_back({i, ""});
        // kandydaci[k] and teksty[k] are pushed together, so skroty[k] below belongs to
        // kandydaci[k].
        teksty.push_back(poczatek(i) + zapytania[i].nrb);
    }
    std::vector<std::string> skroty = skroty_wykazu(teksty, wykaz.transformacje);
    std::vector<Kandydat> maski;
    teksty.clear();
    for (std::size_t k = 0; k < kandydaci.size(); ++k) {
        const std::size_t i = kandydaci[k].zapytanie;
        if (const auto s = szukaj(wykaz, skroty[k])) {
            wyniki[i] = {*s, ""};
            continue;
        }
        // Every fitting mask is hashed, in list order, even when an earlier one will hit, so the
        // whole second batch can be hashed at once.
        for (const std::string& maska : wykaz.maski) {
            if (!maska_pasuje(maska, zapytania[i].nrb)) continue;
            std::string kandydat = zapytania[i].nrb;
            for (std::size_t j = 0; j < maska.size(); ++j)
                if (maska[j] == 'X') kandydat[j] = 'X';
            maski.push_back({i, maska});
            teksty.push_back(poczatek(i) + kandydat);
        }
    }
    skroty = skroty_wykazu(teksty, wykaz.transformacje);
    for (std::size_t k = 0; k < maski.size(); ++k) {
        WynikBialejListy& w = wyniki[maski[k].zapytanie];
        // A question's mask candidates appear in list order, so the first hit's non-empty mask
        // blocks any later one.
        if (!w.maska.empty()) continue;  // an earlier mask hit
        if (const auto s = szukaj(wykaz, skroty[k])) w = {*s, maski[k].maska};
    }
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
            // brak_wykazu, and any value outside the enum, fall through to the last return.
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
    // One question takes the batch path with a single thread, since the clamp's upper bound is 1.
    return sprawdz_na_bialej_liscie(wykaz, std::vector<ZapytanieBialejListy>{z}).front();
}

std::vector<WynikBialejListy> sprawdz_na_bialej_liscie(const Wykaz& wykaz,
                                                       const std::vector<ZapytanieBialejListy>& zapytania) {
    for (const ZapytanieBialejListy& z : zapytania)
        sprawdz_zapytanie(z);
    std::vector<WynikBialejListy> wyniki(zapytania.size());
    // hardware_concurrency may return 0, which the clamp raises to 1; the thread count also never
    // exceeds the number of questions. For example, 8 cores and 3 questions give 3 threads.
    const std::size_t watki = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                      std::max<std::size_t>(zapytania.size(), 1));
    std::vector<std::exception_ptr> bledy(watki);
    {
        // The jthreads join when this block ends, before the errors are read and the results
        // returned.
        std::vector<std::jthread> robotnicy;
        for (std::size_t w = 0; w < watki; ++w)
            robotnicy.emplace_back([&, w] {
                try {
                    std::vector<std::size_t> ktore;
                    // Round-robin: with 3 threads and 7 questions, thread 0 takes 0, 3 and 6.
                    for (std::size_t i = w; i < zapytania.size(); i += watki)
                        ktore.push_back(i);
                    // Each element of wyniki is written by exactly one thread.
                    sprawdz_razem(wykaz, zapytania, ktore, wyniki);
                } catch (...) {
                    bledy[w] = std::current_exception();
                }
            });
    }
    // Only the first captured exception, in thread order, is rethrown; the others are dropped.
    for (const std::exception_ptr& e : bledy)
        if (e) std::rethrow_exception(e);
    return wyniki;
}

}  // namespace zlx
