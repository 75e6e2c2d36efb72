/*
 * Describes four pick-list screens: the payment-title dictionary, currencies, tax-form symbols and
 * the own-company list. Each description combines a window title, the query that fills the list,
 * the key column, the column layout, the search items with the field each one filters, a hint
 * text, a caption and a message for an empty entry. Each accessor builds its description once, as
 * a function-local static, from the constant tables above, and hands out a reference to it.
 */
#include "registers/ekrany_slownikow.h"

namespace zlx {

namespace {

// Each column is a header, the result-set field it shows, and a width.
constexpr KolumnaListy kKolumnyTytulow[] = {{"Tytułem", "slow_tytulem", 300},
                                            {"Tytułem Cd.", "slow_tytulemcd", 300}};
constexpr KolumnaListy kKolumnyWalut[] = {{"", "symbol", 100}, {"Domyślna", "domyslna", 100}};
constexpr KolumnaListy kKolumnySymboli[] = {{"", "symbol", 100}};
// The leading column shows the default-company flag. It is the only column here that sets the
// fourth value.
constexpr KolumnaListy kKolumnyFirm[] = {{"", "mdomyslnafirma", 60, true},
                                         {"Skrót", "mskrot", 150},
                                         {"Nazwa", "mnazwa", 250},
                                         {"Nip", "mnip", 250},
                                         {"Adres", "mulica", 250}};

constexpr const char* kWgTytulem[] = {"Wg. Tytułem"};
constexpr const char* kPoleTytulem[] = {"slow_tytulem"};
// The symbol lists offer the companies' two items but filter by the symbol whichever is chosen.
constexpr const char* kWgNazwyNipu[] = {"Wg. Nazwy", "Wg. Nipu"};
// These field arrays run parallel to the item arrays, so each must keep the same length as the
// item array it is paired with.
constexpr const char* kPoleSymbol[] = {"symbol", "symbol"};
constexpr const char* kPolaFirm[] = {"mnazwa", "mnip"};

}  // namespace

const OpisSlownika& slownik_tytulow() {
    // The title dictionary is keyed by `slow_id` and sorted by title. Unlike the other three
    // screens, its hint names CTRL+ENTER.
    static const OpisSlownika opis{"Słownik tytułów wpłaty",
                                   "SELECT * FROM tb_slowtyt order by slow_tytulem",
                                   "slow_id",
                                   kKolumnyTytulow,
                                   kWgTytulem,
                                   kPoleTytulem,
                                   "Użyj [CTRL+ENTER]",
                                   "Tytułem słownik",
                                   "Wypełnij przynajmnien Tytułem"};
    return opis;
}

const OpisSlownika& slownik_walut() {
    // Currencies and tax-form symbols share the key column `nr_id` and the same search items.
    static const OpisSlownika opis{"Waluty",
                                   "SELECT * FROM waluty order by symbol",
                                   "nr_id",
                                   kKolumnyWalut,
                                   kWgNazwyNipu,
                                   kPoleSymbol,
                                   "Użyj [ENTER]",
                                   "Waluta",
                                   "Nazwa waluty nie może być pusta"};
    return opis;
}

const OpisSlownika& slownik_symboli_us() {
    static const OpisSlownika opis{"Symbol formularza Podatki",
                                   "SELECT * FROM symbolformularzaus order by symbol",
                                   "nr_id",
                                   kKolumnySymboli,
                                   kWgNazwyNipu,
                                   kPoleSymbol,
                                   "Użyj [ENTER]",
                                   "Symbol",
                                   "Symbol formularza nie może być pusty"};
    return opis;
}

const OpisSlownika& lista_firm() {
    // The company list has an empty last text, so no empty-entry message is given for it.
    static const OpisSlownika opis{"Firma",
                                   " select * from my  order by mnazwa  asc ",
                                   "ID1",
                                   kKolumnyFirm,
                                   kWgNazwyNipu,
                                   kPolaFirm,
                                   "Użyj [ENTER]",
                                   "Nasza Firma",
                                   ""};
    return opis;
}

}  // namespace zlx
