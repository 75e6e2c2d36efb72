/*
 * Builds the row lists and header texts for the collective order and the transfer statement from a
 * set of transfer rows. wybierz_wiersze comes first: it picks the rows for a scope and copies them
 * into a new set. The builders then walk that set in order, number the rows from 1, add up the
 * amounts, and write the count and total into the shared TParZbiorowka. pole_zestawienia is how
 * the printout pulls each named field of a statement row as text.
 */
#include "printing/wiersze_raportow.h"

#include "core/text.h"
#include "db/result_set.h"
#include "transfers/format_kwoty.h"

namespace zlx {

namespace {

// The statement's text fields hold up to 255 characters.
constexpr std::size_t kDlugoscPola = 255;

}  // namespace

WybraneWiersze wybierz_wiersze(const ResultSet& lista, const Zaznaczenie& zaznaczone, ZakresWierszy zakres) {
    WybraneWiersze w;
    // With no rows, both the null set and the false flag come back, so an empty list is never
    // reported as "nothing ticked".
    if (lista.record_count() == 0) return w;
    std::vector<std::size_t> wiersze;
    if (zakres == ZakresWierszy::zaznaczone) {
        wiersze = zaznaczone.wiersze(lista);
    } else {
        for (std::size_t i = 0; i < lista.record_count(); ++i) {
            const std::size_t id = lista.row_id_at(i);
            // Only the "approved" scope filters: a row with any nonzero `bufor` is left out, and
            // the "all" scope keeps every row.
            if (zakres == ZakresWierszy::zatwierdzone && lista.row(id).int_value("bufor") != 0) continue;
            wiersze.push_back(id);
        }
    }
    // Only the ticked scope treats an empty pick as an error. For the other two scopes, a pick
    // with no rows still goes to copy_rows.
    if (zakres == ZakresWierszy::zaznaczone && wiersze.empty()) {
        w.brak_zaznaczenia = true;
        return w;
    }
    w.zbior = lista.copy_rows(wiersze);
    return w;
}

std::vector<WierszZbiorowki> przygotuj_zbiorowke(const ResultSet& przelewy, TDateTime data,
                                                 const std::string& rachunek, TParZbiorowka& par) {
    std::vector<WierszZbiorowki> wiersze;
    Currency suma;
    for (std::size_t i = 0; i < przelewy.record_count(); ++i) {
        const Row r = przelewy.row(przelewy.row_id_at(i));
        const Currency kwota = r.currency("kwota_money");
        // The list position becomes `lp`, so the third transfer read is numbered 3.
        wiersze.push_back({static_cast<int>(i + 1), kwota});
        suma += kwota;
    }
    par.data = data.to_text();
    par.ilosc = std::to_string(wiersze.size());
    par.suma = suma.to_text();
    par.rachunek = rachunek;
    return wiersze;
}

std::vector<WierszZestawienia> generuj_rs_zestaw_przel(const ResultSet& przelewy, TParZbiorowka& par) {
    std::vector<WierszZestawienia> wiersze;
    Currency suma;
    // Checked once for the whole set, so a set without both columns never gets the prefix and
    // never reads them.
    const bool z_mpp = przelewy.has_field("mpp") && przelewy.has_field("mpp_vat");
    for (std::size_t i = 0; i < przelewy.record_count(); ++i) {
        const Row r = przelewy.row(przelewy.row_id_at(i));
        WierszZestawienia w;
        w.lp = static_cast<int>(i + 1);
        w.dost_nazwa = utf8_left(r.text("dost_nazwa"), kDlugoscPola);
        w.my_nazwa = utf8_left(r.text("my_nazwa"), kDlugoscPola);
        // A split payment says so ahead of its free text, with the VAT part.
        const std::string mpp =
            z_mpp && r.int64_value("mpp") == 1 ? "[MPP VAT " + r.currency("mpp_vat").to_text() + "] " : "";
        // The prefix counts toward the 255-character limit. For example, with mpp 1 and a VAT part
        // of 23,00, the title starts "[MPP VAT 23,00] ", and a long free text is cut at its end
        // instead.
        w.tytulem = utf8_left(mpp + r.text("tytulem"), kDlugoscPola);
        // A null date gives an empty text, not a default date.
        w.data = r.is_null("data") ? "" : r.date("data").to_text();
        w.kwota = r.currency("kwota_money");
        suma += w.kwota;
        wiersze.push_back(std::move(w));
    }
    par.ilosc = std::to_string(wiersze.size());
    par.suma = suma.to_text();
    return wiersze;
}

std::string pole_zestawienia(const WierszZestawienia& w, const std::string& pole) {
    if (pole == "lp") return std::to_string(w.lp);
    if (pole == "data") return w.data;
    if (pole == "dost_nazwa") return w.dost_nazwa;
    if (pole == "my_nazwa") return w.my_nazwa;
    if (pole == "tytulem") return w.tytulem;
    // The amount is the only field formatted here; the others were already finished as text when
    // the row was built.
    if (pole == "kwota") return kwota_w_grupach(w.kwota);
    // An unknown name prints as blank rather than failing.
    return {};
}

}  // namespace zlx
