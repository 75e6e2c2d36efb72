/*
 * Turns what the print dialog was handed into a list of layouts and then into pages. Each set_
 * method picks the mode in tryb_ and stores its data: a copy of a single transfer in jeden_, only
 * the address of a caller's list in lista_, or copies of report rows and parameters. Every other
 * method branches on tryb_. An item index is the position in the list pozycje() builds, and
 * drukuj_jeden uses that position in the same layout tables. steruj_drukowanie draws a trial first
 * page, then sets the orientation, optionally fits to the sheet, and draws one page per transfer.
 * Per-mode item and printer choices go to the state ini file.
 */
#include "printing/sterowanie.h"

#include "core/ini.h"
#include "core/settings.h"
#include "core/text.h"
#include "printing/blankiet_us.h"
#include "printing/blankiet_zus.h"
#include "printing/dopasowanie_strony.h"
#include "printing/geometria.h"
#include "printing/recording_canvas.h"
#include "printing/uklady_bankowe.h"

namespace zlx {

namespace {

// The section of the state file where the last item is kept, under a key that is the mode's
// number.
constexpr const char* kSekcjaDialogu = "drukuj_frm";
// The bank list modes offer only the first four bank layouts, while a single bank transfer offers
// all of kUkladyBankowe.
constexpr int kPozycjeListyBankowej = 4;

// These three helpers treat a single-transfer mode and its list mode as one kind.
bool bankowy(TrybWydruku t) {
    return t == TrybWydruku::bankowy || t == TrybWydruku::lista_bankowa;
}
bool zus(TrybWydruku t) {
    return t == TrybWydruku::zus || t == TrybWydruku::lista_zus;
}
bool us(TrybWydruku t) {
    return t == TrybWydruku::us || t == TrybWydruku::lista_us;
}

}  // namespace

// The settings are read once, here. drukuj_jeden takes kratki and the font from this copy, so a
// change saved later is not seen by this object.
SterowanieWydrukiem::SterowanieWydrukiem() : ust_(wczytaj_ust_przelew()) {}

void SterowanieWydrukiem::set_przelew(const TPrzelew& t) {
    // Keeps a copy, so the caller's transfer need not outlive the call.
    jeden_ = {t};
    tryb_ = TrybWydruku::bankowy;
}

void SterowanieWydrukiem::set_przelew_zus(const TPrzelew& t) {
    jeden_ = {t};
    tryb_ = TrybWydruku::zus;
}

void SterowanieWydrukiem::set_przelew_us(const TPrzelew& t) {
    jeden_ = {t};
    tryb_ = TrybWydruku::us;
}

void SterowanieWydrukiem::set_przelew_lista(const std::vector<TPrzelew>& lista) {
    // Only the address is kept, so the caller's vector must stay alive and unchanged until
    // printing ends.
    lista_ = &lista;
    tryb_ = TrybWydruku::lista_bankowa;
}

void SterowanieWydrukiem::set_przelew_zus_lista(const std::vector<TPrzelew>& lista) {
    lista_ = &lista;
    tryb_ = TrybWydruku::lista_zus;
}

void SterowanieWydrukiem::set_przelew_us_lista(const std::vector<TPrzelew>& lista) {
    lista_ = &lista;
    tryb_ = TrybWydruku::lista_us;
}

void SterowanieWydrukiem::set_zbiorowka(const std::vector<WierszZbiorowki>& wiersze,
                                        const TParZbiorowka& par) {
    // The rows and parameters are copied and replace those of any earlier report.
    wiersze_zbiorowki_ = wiersze;
    par_ = par;
    tryb_ = TrybWydruku::zbiorowka;
}

void SterowanieWydrukiem::set_zest_przel(const std::vector<WierszZestawienia>& wiersze,
                                         const TParZbiorowka& par) {
    wiersze_zestawienia_ = wiersze;
    par_ = par;
    tryb_ = TrybWydruku::zestawienie;
}

bool SterowanieWydrukiem::pasmowy() const {
    return tryb_ == TrybWydruku::zbiorowka || tryb_ == TrybWydruku::zestawienie;
}

// In statement mode, item 1 selects the version 2 columns (the second list entry) and any other
// item selects version 1. The collective order ignores the item. A given page size overrides the
// one read from the base file.
RaportPasmowy SterowanieWydrukiem::raport(int pozycja, const Marginesy& m,
                                          std::optional<RozmiarStrony> strona) const {
    ProjektBazowy p = wczytaj_projekt_bazowy();
    if (strona) {
        p.szerokosc_strony = strona->szerokosc;
        p.wysokosc_strony = strona->wysokosc;
    }
    if (tryb_ == TrybWydruku::zbiorowka) return zbuduj_zbiorowke(p, m, wiersze_zbiorowki_, par_);
    KolumnyRaportu kolumny;
    if (pozycja == 1)
        kolumny_zestawienia_2(kolumny);
    else
        kolumny_zestawienia_1(kolumny);
    return zbuduj_zestawienie(p, m, wiersze_zestawienia_, kolumny, par_, TDateTime::today());
}

// Mode brak gives an empty caption.
std::string SterowanieWydrukiem::podpis() const {
    if (tryb_ == TrybWydruku::zbiorowka) return "Zbiorówka";
    if (tryb_ == TrybWydruku::zestawienie) return "Zestawienie";
    return tryb_ == TrybWydruku::brak ? "" : "Przelew";
}

std::vector<std::string> SterowanieWydrukiem::pozycje() const {
    std::vector<std::string> out;
    if (bankowy(tryb_)) {
        // For example, a single bank transfer lists every bank layout, while a bank list lists
        // only the first four.
        const std::size_t ile = tryb_ == TrybWydruku::bankowy ? kUkladyBankowe.size() : kPozycjeListyBankowej;
        for (std::size_t i = 0; i < ile; ++i)
            out.emplace_back(kUkladyBankowe[i].nazwa);
    } else if (zus(tryb_)) {
        for (const PozycjaUkladu& u : kUkladyZus)
            out.emplace_back(u.nazwa);
    } else if (us(tryb_)) {
        for (const PozycjaUkladu& u : kUkladyUs)
            out.emplace_back(u.nazwa);
    } else if (tryb_ == TrybWydruku::zbiorowka) {
        out.emplace_back("Zbiorcze polecenie przelewu");
    } else if (tryb_ == TrybWydruku::zestawienie) {
        out.emplace_back("Zestawienie operacji");
        out.emplace_back("Zestawienie operacji wersja 2");
    }
    return out;
}

Orientacja SterowanieWydrukiem::orientacja(int pozycja) const {
    // Only bank modes can be landscape, and only for the four-copy item.
    return bankowy(tryb_) && pozycja == kUkladCzteryKopie ? Orientacja::pozioma : Orientacja::pionowa;
}

int SterowanieWydrukiem::zapamietana_pozycja() const {
    // For example, a bank list reads key "6". A missing key reads as 0.
    const int p =
        czytaj_ini_int(kStanFormatekIni, kSekcjaDialogu, std::to_string(static_cast<int>(tryb_)), 0);
    const int ile = static_cast<int>(pozycje().size());
    // A stored item outside the current list falls back to 0. For example, 9 with four items gives
    // 0.
    return p >= 0 && p < ile ? p : 0;
}

void SterowanieWydrukiem::zapamietaj_pozycje(int pozycja) const {
    zapisz_ini(kStanFormatekIni, kSekcjaDialogu, std::to_string(static_cast<int>(tryb_)),
               std::to_string(pozycja));
}

std::string SterowanieWydrukiem::zapamietana_drukarka() {
    // The section name is spelled as the file has it. Surrounding blanks are trimmed from the
    // printer name.
    return trim(czytaj_ini(kStanFormatekIni, "Drukara", "Domyslna", ""));
}

void SterowanieWydrukiem::zapamietaj_drukarke(const std::string& nazwa) {
    zapisz_ini(kStanFormatekIni, "Drukara", "Domyslna", nazwa);
}

const std::vector<TPrzelew>& SterowanieWydrukiem::przelewy() const {
    // A list set by a list mode takes precedence over the single copy.
    return lista_ ? *lista_ : jeden_;
}

void SterowanieWydrukiem::drukuj_jeden(Canvas& c, int pozycja, const TPrzelew& t) const {
    TParPrzel p;
    // Each blank's geometry starts from origin 10, 10 on the page.
    const double gora = 10, lewo = 10;
    if (bankowy(tryb_))
        ustaw_geometrie_bankowa(kZestaw1, p, gora, lewo);
    else if (us(tryb_))
        ustaw_geometrie_us(kZestaw1, p, gora, lewo);
    else
        ustaw_geometrie_zus(kZestaw1, p, gora, lewo);
    // Text in kratki that is not a whole number gives 0.
    p.kratki = to_int(ust_.kratki, 0);
    p.font_name = ust_.font_name;
    p.font_size = ust_.font_size;
    // For ZUS and tax, item 1 is the overprint. Bank modes leave nadruk at the geometry's value.
    if (!bankowy(tryb_)) p.nadruk = pozycja == 1 ? 1 : 0;

    const auto pozycje_listy = pozycje();
    // An item outside the list draws nothing on this page. Page breaks between transfers are still
    // added.
    if (pozycja < 0 || pozycja >= static_cast<int>(pozycje_listy.size())) return;
    const auto i = static_cast<std::size_t>(pozycja);
    if (bankowy(tryb_))
        kUkladyBankowe[i].uklad(c, p, t);
    else if (us(tryb_))
        kUkladyUs[i].uklad(c, p, t);
    else
        kUkladyZus[i].uklad(c, p, t);
}

void SterowanieWydrukiem::drukuj_strony(Canvas& c, int pozycja) const {
    const std::vector<TPrzelew>& lista = przelewy();
    for (std::size_t i = 0; i < lista.size(); ++i) {
        // Breaks go only between transfers, so n transfers make n pages, and an empty list draws
        // nothing.
        if (i > 0) c.new_page();
        drukuj_jeden(c, pozycja, lista[i]);
    }
}

bool SterowanieWydrukiem::pelny_wydruk(int pozycja) const {
    // Bank items 1 and 5 are overprints onto forms; every other bank item is a full print. For ZUS
    // and tax, only item 0 is full.
    if (bankowy(tryb_)) return pozycja != 1 && pozycja != 5;
    return (zus(tryb_) || us(tryb_)) && pozycja == 0;
}

RecordingCanvas SterowanieWydrukiem::proba(int pozycja) const {
    RecordingCanvas c;
    const std::vector<TPrzelew>& lista = przelewy();
    // Only the first transfer is tried. A report, mode brak or an empty list gives an empty
    // recording.
    if (!pasmowy() && tryb_ != TrybWydruku::brak && !lista.empty()) drukuj_jeden(c, pozycja, lista.front());
    return c;
}

void SterowanieWydrukiem::sprawdz(int pozycja) const {
    // For a report, reading the base file is the whole check; what it throws reaches the caller.
    if (pasmowy())
        wczytaj_projekt_bazowy();
    else
        proba(pozycja);
}

void SterowanieWydrukiem::steruj_drukowanie(Canvas& c, int pozycja) const {
    if (tryb_ == TrybWydruku::brak) return;
    if (pasmowy()) {
        sprawdz(pozycja);
        c.orientation(orientacja(pozycja));
        // A report gets default margins and approximate text widths on the real canvas.
        drukuj_raport(c, MiaraPrzyblizona{}, raport(pozycja, Marginesy{}));
        return;
    }
    // The trial runs before anything touches c, and its first-page area is what the fit is
    // computed from.
    const RecordingCanvas pierwsza = proba(pozycja);
    c.orientation(orientacja(pozycja));
    // The transform is set once, before any page, so it applies to every page of the run.
    if (pelny_wydruk(pozycja))
        c.transform(dopasuj_do_arkusza(pierwsza.obszar_pierwszej_strony(), c.arkusz()));
    drukuj_strony(c, pozycja);
}

PrzelewyZbiorczo rozdziel_przelewy(const std::vector<TPrzelew>& przelewy) {
    PrzelewyZbiorczo z;
    for (const TPrzelew& t : przelewy) {
        // A ZUS order to the NRS goes on the bank blank.
        const std::int32_t rodzaj = rodzaj_wykonania(t);
        // Any kind other than these three is dropped without notice.
        if (rodzaj == kPrzelewBankowy)
            z.bankowe.push_back(t);
        else if (rodzaj == kPrzelewZus)
            z.zus.push_back(t);
        else if (rodzaj == kPrzelewPodatkowy)
            z.us.push_back(t);
    }
    return z;
}

std::vector<std::string> opis_przelewow(const PrzelewyZbiorczo& z) {
    std::vector<std::string> out;
    // The lines come in the fixed order bank, ZUS, tax, with none for an empty kind. For example,
    // 3 bank and 1 tax transfer give two lines.
    if (!z.bankowe.empty()) out.push_back("Przelewów Bankowych: " + std::to_string(z.bankowe.size()));
    if (!z.zus.empty()) out.push_back("Przelewów ZUS: " + std::to_string(z.zus.size()));
    if (!z.us.empty()) out.push_back("Przelewów US: " + std::to_string(z.us.size()));
    return out;
}

void ustaw_flagi_druku(std::vector<TPrzelew>& lista, bool kwoty, bool daty) {
    for (TPrzelew& t : lista) {
        // The flags are stored as 1 or 0.
        t.drukuj_kwote = kwoty ? 1 : 0;
        t.drukuj_date = daty ? 1 : 0;
    }
}

}  // namespace zlx
