// zlecenix-cli print: stored orders of one kind into a PDF file, with one item of that kind's list of
// layouts, as the print dialog would print them. Qt draws offscreen; no window opens.

#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/printing/wydruk_qt.h"
#include "cli/commands.h"
#include "cli/offscreen_gui.h"
#include "cli/stderr_messages.h"
#include "core/text.h"
#include "db/gl_ado_cn.h"
#include "db/gl_ado_ds.h"
#include "printing/sterowanie.h"
#include "registers/kontrah_store.h"
#include "transfers/przelew_store.h"

namespace zlx::cli {

namespace {

// The label used in the mixed-kind error message. A ZUS order whose execution kind is bank gets
// its own label, because it is grouped with bank orders.
const char* nazwa_rodzaju(const TPrzelew& t) {
    if (t.rodzaj_przelewu == kPrzelewZus && rodzaj_wykonania(t) == kPrzelewBankowy)
        return "ZUS na NRS (blankiet bankowy)";
    switch (t.rodzaj_przelewu) {
        case kPrzelewBankowy:
            return "bankowy";
        case kPrzelewZus:
            return "ZUS";
        case kPrzelewPodatkowy:
            return "podatkowy";
        default:
            return "nieznany";
    }
}

// Picks the single or list setter by the number of orders, and the ZUS, tax or bank variant by the
// first order's execution kind. run_print has already made the kinds uniform. lista must not be
// empty.
void przekaz(SterowanieWydrukiem& s, const std::vector<TPrzelew>& lista) {
    const std::int32_t rodzaj = rodzaj_wykonania(lista.front());
    if (lista.size() == 1) {
        if (rodzaj == kPrzelewZus)
            s.set_przelew_zus(lista.front());
        else if (rodzaj == kPrzelewPodatkowy)
            s.set_przelew_us(lista.front());
        else
            s.set_przelew(lista.front());
    } else {
        if (rodzaj == kPrzelewZus)
            s.set_przelew_zus_lista(lista);
        else if (rodzaj == kPrzelewPodatkowy)
            s.set_przelew_us_lista(lista);
        else
            s.set_przelew_lista(lista);
    }
}

}  // namespace

int run_print(const Args& args) {
    const std::string ids = option_value(args, "--ids");
    const std::string uklad = option_value(args, "--layout");
    const std::string plik = option_value(args, "--out");
    if (ids.empty() || uklad.empty() || plik.empty()) {
        std::cerr << "użycie: zlecenix-cli print --ids N[,M...] --layout K --out PLIK.pdf\n";
        return 2;
    }
    const std::optional<std::vector<std::int32_t>> wybrane = read_ids(ids);
    if (!wybrane) {
        std::cerr << "nieprawidłowy numer przelewu w: " << ids << "\n";
        return 1;
    }
    const std::vector<std::int32_t>& numery = *wybrane;
    // A layout text that to_int cannot read becomes -1 here and is rejected by the range check
    // below.
    const int pozycja = to_int(uklad, -1);

    StderrMessages messages;
    TGlAdoCn_mod cn(messages);
    // Without a connection the command ends with status 1.
    if (!cn.is_connected()) return 1;
    TGlAdoDs_mod ds(cn, messages);
    std::vector<TPrzelew> lista;
    for (std::int32_t n : numery) {
        TPrzelew t = load_przelew(ds, n);
        // A missing order is detected by load_przelew returning a record whose key differs from
        // the one asked for.
        if (t.nr_id != n) {
            std::cerr << "Nie ma przelewu o numerze " << n << "\n";
            return 1;
        }
        // The print fields are computed before the kind comparison and before the order is stored.
        wylicz_pola_druku(t);
        // A ZUS order to the NRS prints on the bank blank, so it goes with the bank orders.
        if (!lista.empty() && rodzaj_wykonania(t) != rodzaj_wykonania(lista.front())) {
            std::cerr << "Przelewy są różnych rodzajów (" << nazwa_rodzaju(lista.front()) << " nr "
                      << lista.front().nr_id << ", " << nazwa_rodzaju(t) << " nr " << n
                      << "); w jednym wydruku można drukować przelewy jednego rodzaju.\n";
            return 1;
        }
        if (t.rodzaj_przelewu != kPrzelewBankowy && t.rodzaj_przelewu != kPrzelewZus &&
            t.rodzaj_przelewu != kPrzelewPodatkowy) {
            std::cerr << "Przelew nr " << n << " ma nieznany rodzaj " << t.rodzaj_przelewu << "\n";
            return 1;
        }
        // read_ids never returns an empty list for a non-empty --ids, so by here lista holds at
        // least one order, as przekaz needs.
        lista.push_back(t);
    }

    SterowanieWydrukiem s;
    // The lambda holds ds by reference; ds is a local that outlives every use of s below, the PDF
    // drawing included.
    s.set_nip_odbiorcy([&ds](std::int32_t id) { return nip_kontrahenta(ds, id); });
    przekaz(s, lista);
    // The layout list depends on the kind and number of orders handed over, so it can only be read
    // after przekaz.
    const std::vector<std::string> pozycje = s.pozycje();
    // The position must index pozycje and must read the same with both fallbacks, so only a real
    // number is accepted. Otherwise the available layouts are listed with their numbers and the
    // status is 2.
    if (pozycja < 0 || pozycja >= static_cast<int>(pozycje.size()) || to_int(uklad, -2) != pozycja) {
        std::cerr << "Nie ma układu " << uklad << "; do wyboru:\n";
        for (std::size_t i = 0; i < pozycje.size(); ++i)
            std::cerr << "  " << i << "  " << pozycje[i] << "\n";
        return 2;
    }

    // The offscreen GUI is created only after every check has passed, just before drawing.
    OffscreenGui gui;
    app::drukuj_do_pdf(s, pozycja, QString::fromStdString(plik));
    std::cout << "Wydrukowano przelewów: " << lista.size() << ", układ „"
              << trim(pozycje[static_cast<std::size_t>(pozycja)]) << "”, plik " << plik << "\n";
    return 0;
}

}  // namespace zlx::cli
