/*
 * Builds the export's white-list question from the orders. An order is skipped when ponad_progiem
 * rejects it or it is a split payment. It is also skipped when its stored result is a listed
 * status recorded on the order's own day. Every other order is checked against the held list, and
 * each one whose payee is still not listed adds one line to the question.
 */
#include "export/biala_lista_eksportu.h"

#include <optional>

#include "transfers/biala_lista_przelewu.h"
#include "transfers/format_kwoty.h"

namespace zlx {

namespace {

// Both czynny and zwolniony count as on the list; any other result code does not.
bool na_liscie(std::int32_t wynik) {
    return wynik == kod_wyniku(StatusBialejListy::czynny) ||
           wynik == kod_wyniku(StatusBialejListy::zwolniony);
}

}  // namespace

std::string pytanie_bialej_listy_eksportu(TGlAdoDs_mod& ds, const std::vector<TPrzelew>& przelewy,
                                          const DostawcaWykazu& wykaz) {
    std::optional<const Wykaz*> held;  // read on first need
    std::string lista;
    for (const TPrzelew& p : przelewy) {
        if (!ponad_progiem(p) || jest_mpp(p)) continue;
        if (na_liscie(p.bl_wynik) && p.bl_data == p.data.date_only()) continue;
        // held stays unset until here, so the provider runs at most once, and not at all when
        // stored results settle every order; a nullptr answer is held too and not asked for again.
        if (!held) held = wykaz();
        const KontrolaBialejListy k = kontrola_bialej_listy(ds, p, *held);
        if (!k.potrzebna || na_liscie(k.bl_wynik)) continue;
        lista += "\n" + p.dost_nazwa + ", " + kwota_w_grupach(p.kwota_money) + " zł, " + p.data.to_text() +
                 ": " + k.opis;
    }
    // No named order leaves the list empty, and the caller gets "" as the sign that export may go
    // on.
    if (lista.empty()) return {};
    return "Przelewy ponad 15 000 zł do odbiorców spoza białej listy podatników VAT (nie w MPP):" + lista +
           "\n\nZapłata na rachunek spoza wykazu nie jest kosztem podatkowym i czyni płatnika "
           "współodpowiedzialnym za VAT dostawcy, chyba że zgłosi ją na ZAW-NR w ciągu 7 dni.\nEksportować "
           "mimo to?";
}

}  // namespace zlx
