/*
 * Sums the list's amounts and builds the summary label and the delete question from those sums. It
 * also runs batch actions on a list of keys: cloning orders, setting a marker and deleting. Each
 * batch action runs the keys in order and stops at the first failed statement; the rows handled
 * before the failure keep their changes.
 */
#include "transfers/lista_przelewow.h"

#include "db/result_set.h"
#include "transfers/przelew_store.h"

namespace zlx {

namespace {

std::int32_t klucz(const ResultSet& rows, std::size_t row_id, std::size_t kolumna) {
    // The stored key is read as a 64-bit value and narrowed to the record's 32-bit key.
    return static_cast<std::int32_t>(rows.row(row_id).int64_value(kolumna));
}

}  // namespace

Podsumowanie podsumuj(const ResultSet& rows, const Zaznaczenie& zaznaczone) {
    Podsumowanie s;
    const std::size_t kwota = rows.field_index("kwota_money");
    const std::size_t nr_id = rows.field_index("nr_id");
    for (std::size_t r = 0; r < rows.total_count(); ++r) {
        const Currency k = rows.row(r).currency(kwota);
        s.wszystkie += k;
        // With an empty selection the per-row lookup is skipped. Every row is added to wszystkie,
        // but only selected rows add to zaznaczone.
        if (!zaznaczone.pusty() && zaznaczone.zaznaczony(klucz(rows, r, nr_id))) {
            s.zaznaczone += k;
            ++s.ile_zaznaczonych;
        }
    }
    s.ukrytych_zaznaczonych = zaznaczone.ukryte(rows);
    return s;
}

std::string etykieta_podsumowania(const Podsumowanie& s) {
    // Example: 3 selected, 1 of them hidden by the filter, gives "Podsumowania zaznaczono: 3
    // (ukryte przez filtr: 1)".
    if (s.ile_zaznaczonych == 0) return "Podsumowania";
    std::string tekst = "Podsumowania zaznaczono: " + std::to_string(s.ile_zaznaczonych);
    if (s.ukrytych_zaznaczonych > 0)
        tekst += " (ukryte przez filtr: " + std::to_string(s.ukrytych_zaznaczonych) + ")";
    return tekst;
}

std::string pytanie_usuniecia(const Podsumowanie& s) {
    std::string tekst = "Czy na pewno chcesz usunąć kartoteki ?";
    if (s.ukrytych_zaznaczonych > 0)
        tekst += "\n\nZaznaczone: " + std::to_string(s.ile_zaznaczonych) +
                 ", w tym ukryte przez filtr: " + std::to_string(s.ukrytych_zaznaczonych);
    return tekst;
}

std::int32_t klonuj_przelewy(TGlAdoDs_mod& ds, const std::vector<std::int32_t>& ids, bool nowa_data,
                             TDateTime data) {
    // Stays 0 when no copy was stored.
    std::int32_t ostatni = 0;
    for (const std::int32_t id : ids) {
        TPrzelew p = load_przelew(ds, id);
        // The defaults come back for a row another workstation deleted; storing them would add an
        // empty order.
        if (p.nr_id != id) continue;
        // The white list's result holds for its day only: a copy for another day is unchecked again.
        if (nowa_data && p.data.date_only() != data.date_only()) {
            p.bl_wynik = 0;
            p.bl_data = TDateTime();
        }
        if (nowa_data) p.data = data;
        p.nr_id = 0;
        // A failed insert stops the run; the copies stored before it remain, and ostatni keeps the
        // key of the last one.
        if (!save_przelew(ds, p)) break;
        ostatni = p.nr_id;
    }
    return ostatni;
}

bool zmien_znacznik_dla_zaznaczonych(TGlAdoDs_mod& ds, const std::vector<std::int32_t>& ids, int znacznik) {
    for (const std::int32_t id : ids) {
        if (!set_znacznik(ds, id, znacznik)) return false;
    }
    return true;
}

bool usun_przelewy(TGlAdoDs_mod& ds, const std::vector<std::int32_t>& ids) {
    for (const std::int32_t id : ids) {
        if (!delete_przelew(ds, id)) return false;
    }
    return true;
}

}  // namespace zlx
