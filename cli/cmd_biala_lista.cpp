/*
 * Handles the two biala-lista subcommands. "wczytaj" reads the Ministry's flat file and replaces
 * the stored list. "sprawdz" validates a NIP and account, then checks them against the stored list
 * for a day. Exit statuses are 2 for wrong usage or malformed input and 1 for a failed load or a
 * pair not on the list.
 */
#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "bialalista/magazyn.h"
#include "bialalista/plik_plaski.h"
#include "bialalista/sprawdz.h"
#include "cli/commands.h"
#include "payments/sprawdzenie.h"

namespace zlx::cli {

namespace {

constexpr const char* kUsage =
    "użycie: zlecenix-cli biala-lista wczytaj PLIK.7z|PLIK.json\n"
    "        zlecenix-cli biala-lista sprawdz --nip NIP --rachunek RACHUNEK [--data RRRR-MM-DD]";

int zle_uzycie() {
    std::cerr << kUsage << "\n";
    return 2;
}

int wczytaj(const Args& args) {
    if (args.size() != 1) return zle_uzycie();
    try {
        // Any failure, in reading or in writing the store, lands in the catch below. The store is
        // written with an atomic rename, so the previous list survives.
        const Wykaz w = czytaj_plik_plaski(args[0]);
        zapisz_magazyn(w, sciezka_magazynu());
        std::cout << "Wczytano wykaz z dnia " << w.dzien.to_text() << ": podatnicy czynni " << w.czynni.size()
                  << ", zwolnieni " << w.zwolnieni.size() << ", maski rachunków wirtualnych "
                  << w.maski.size() << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\nPoprzedni wykaz pozostaje bez zmian.\n";
        return 1;
    }
}

// Reads "--name value" pairs of the given names; nothing when another argument stands there.
std::optional<std::map<std::string, std::string>> opcje(const Args& args,
                                                        std::initializer_list<std::string> nazwy) {
    std::map<std::string, std::string> wynik;
    // Walks the arguments two at a time. An odd count or any name outside nazwy gives nothing, and
    // a repeated name keeps its last value. Example: {"--nip","1","--data"} stops at i = 2 because
    // there is no value after "--data".
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 == args.size() || std::find(nazwy.begin(), nazwy.end(), args[i]) == nazwy.end())
            return std::nullopt;
        wynik[args[i]] = args[i + 1];
    }
    return wynik;
}

int sprawdz(const Args& args) {
    const auto o = opcje(args, {"--nip", "--rachunek", "--data"});
    if (!o || !o->contains("--nip") || !o->contains("--rachunek")) return zle_uzycie();
    const std::string nip = normalizuj_numer(o->at("--nip")), nrb = normalizuj_numer(o->at("--rachunek"));
    // Both numbers are checked for their build and length (10 digits for the NIP, 26 for the
    // account) before any date or store is read. The first bad one ends the command with status 2.
    for (const auto& [nazwa, numer, dlugosc] :
         {std::tuple{"NIP", nip, std::size_t{10}}, {"Rachunek", nrb, 26}}) {
        const std::string blad = blad_budowy(numer, {dlugosc});
        if (blad.empty()) continue;
        std::cerr << nazwa << " „" << numer << "” jest błędny: " << blad << "\n";
        return 2;
    }
    const std::optional<TDateTime> dzien =
        o->contains("--data") ? TDateTime::parse(o->at("--data")) : std::optional(TDateTime::today());
    if (!dzien) {
        std::cerr << "Data „" << o->at("--data") << "” nie jest datą RRRR-MM-DD\n";
        return 2;
    }
    const std::optional<Wykaz> w = czytaj_magazyn(sciezka_magazynu());
    // When no store exists the check still runs, against an empty list, and the status then says
    // so.
    const Wykaz zaden;
    const WynikBialejListy r = sprawdz_na_bialej_liscie(w ? *w : zaden, {dzien->date_only(), nip, nrb});
    std::cout << "NIP " << nip << ", rachunek " << nrb << ", dzień " << dzien->to_text() << ": "
              << opis_statusu(r.status);
    if (!r.maska.empty()) std::cout << " (rachunek wirtualny, maska " << r.maska << ")";
    // For a missing list, the loaded list's day is added when there is one, so the user can see
    // why the day found nothing.
    if (r.status == StatusBialejListy::brak_wykazu)
        std::cout << (w ? " (wczytany wykaz jest z dnia " + w->dzien.to_text() + ")"
                        : " (nie wczytano wykazu)");
    std::cout << "\n";
    // Only the active and exempt statuses count as success. Every other status, a missing list
    // included, gives 1.
    return r.status == StatusBialejListy::czynny || r.status == StatusBialejListy::zwolniony ? 0 : 1;
}

}  // namespace

int run_biala_lista(const Args& args) {
    if (args.empty()) return zle_uzycie();
    // The subcommand word is dropped, and only its own arguments reach wczytaj or sprawdz.
    const Args reszta(args.begin() + 1, args.end());
    if (args[0] == "wczytaj") return wczytaj(reszta);
    if (args[0] == "sprawdz") return sprawdz(reszta);
    return zle_uzycie();
}

}  // namespace zlx::cli
