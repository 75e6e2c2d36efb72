/*
 * Builds the tax payment screen, whose labels follow the numbered boxes of the tax order. The
 * common fields go through PolaFormularza, where the box 02 and 08 continuation edits travel as
 * the parties' address. The tax-only fields go through PolaUs. While the order is new (nr_id 0),
 * any change of symbol, identifier type, identifier or tax office recomputes the office's account
 * in dsp_rachunek_us. The year and period lists are filled from the date handed to the
 * constructor.
 */
#include "app/transfers/formularz_podatki.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/core/oznaczenie_numeru.h"
#include "app/core/screen.h"
#include "app/core/screen_factory.h"
#include "app/printing/drukuj_form.h"
#include "app/transfers/daty_qt.h"
#include "app/transfers/wybory_rejestrow.h"
#include "core/settings.h"
#include "db/sql_format.h"
#include "payments/identyfikatory.h"
#include "registers/firma_my_store.h"
#include "registers/kontrah_store.h"
#include "registers/slowniki.h"
#include "transfers/kody.h"

namespace zlx::app {

namespace {

// fromStdString reads the bytes as UTF-8; s returns an edit's text as UTF-8.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string s(const QLineEdit* e) {
    return e->text().toStdString();
}

// Builds a combo with the given items; every call in zbuduj passes an empty list and the items are
// added later.
QComboBox* lista(const char* nazwa, const std::vector<std::string>& pozycje, bool edytowalna) {
    auto* c = new QComboBox;
    c->setObjectName(QString::fromUtf8(nazwa));
    c->setEditable(edytowalna);
    for (const auto& p : pozycje)
        c->addItem(q(p));
    return c;
}

QLabel* etykieta(const char* tekst) {
    return new QLabel(QString::fromUtf8(tekst));
}

}  // namespace

// The screen for today; the other constructor takes the date its year and period defaults are
// drawn from.
Tformularz_podatki_frm::Tformularz_podatki_frm(const Services& services, QWidget* owner)
    : Tformularz_podatki_frm(services, TDateTime::today(), owner) {}

// The type is set before ladujNrOkresu fills its numbers, and the default number is set after,
// because ladujNrOkresu clears the text. currentIndexChanged is connected only afterwards, so this
// setup does not reload the numbers and lose the default.
Tformularz_podatki_frm::Tformularz_podatki_frm(const Services& services, TDateTime dzis, QWidget* owner)
    : SzkieletFormularza(services, RodzajEkranu::podatki, QStringLiteral("Podatki"), owner) {
    zbuduj();
    w.data_edt->setDate(na_qdate(dzis));

    const auto lata = lata_okresu_us(dzis);
    for (const auto& r : lata)
        rok_okres_edt->addItem(q(r));
    rok_okres_edt->setCurrentIndex(pozycja_roku_us(lata, dzis));
    for (const auto& e : etykiety(kUsTypOkresu))
        typ_okresu_cmb->addItem(q(e));
    typ_okresu_cmb->setCurrentIndex(kOkresMiesiac);
    ladujNrOkresu();
    nr_okresu_edt->setCurrentText(q(nr_okresu_domyslny_us(dzis)));
    connect(typ_okresu_cmb, &QComboBox::currentIndexChanged, this, &Tformularz_podatki_frm::ladujNrOkresu);
    for (const auto& e : etykiety(kUsTypIdUzup))
        identyfikator_uzup_cmb->addItem(q(e));
    identyfikator_uzup_cmb->setCurrentIndex(0);
    // Only a choice of the user refills box 09; showing a stored type keeps the stored value.
    connect(identyfikator_uzup_cmb, &QComboBox::activated, this, &Tformularz_podatki_frm::dsp_id_dodatkowy);
    // currentIndexChanged also fires when dsp_data sets a stored type, so the box 09 marker is
    // checked again against the new type and the account is recomputed.
    connect(identyfikator_uzup_cmb, &QComboBox::currentIndexChanged, this, [this] {
        odswiez_oznaczenie(*identyfikator_edt);
        dsp_rachunek_us();
    });
    // Any edit of the identifier or the symbol recomputes the office's account; for stored orders
    // dsp_rachunek_us returns at once.
    connect(identyfikator_edt, &QLineEdit::textChanged, this, &Tformularz_podatki_frm::dsp_rachunek_us);
    connect(symbol_formularza_cmb, &QComboBox::currentTextChanged, this,
            &Tformularz_podatki_frm::dsp_rachunek_us);

    on_key(*this, QKeySequence(Qt::Key_F2), [this] { lista_kth_btnClick(); });
    no_default_buttons(*this);
}

// This screen has no address or short name edits: the "cd." edits of boxes 02 and 08 hold what
// czytaj_pola stores as the address. The payee's account is bold and highlighted as on the bank
// screen.
void Tformularz_podatki_frm::zbuduj() {
    odbiorca_nazwa_edt = pole_edycji("odbiorca_nazwa_edt", "Nazwa odbiorcy");
    odbiorca_nazwacd_edt = pole_edycji("odbiorca_nazwacd_edt", "Nazwa odbiorcy cd");
    odbiorca_rachunek_edt = pole_edycji("odbiorca_rachunek_edt", "Rachunek odbiorcy");
    odbiorca_kodpocz_edt = pole_edycji("odbiorca_kodpocz_edt");
    odb_miejscowosc = pole_edycji("odb_miejscowosc");
    wyst_rachunek_edt = pole_edycji("wyst_rachunek_edt", "Rachunek wystawiającego");
    wyst_nazwa_edt = pole_edycji("wyst_nazwa_edt", "Nazwa wystawiającego");
    wyst_nazwacd_edt = pole_edycji("wyst_nazwacd_edt", "Nazwa wystawiającego cd");
    wyst_kodp_edt = pole_edycji("wyst_kodp_edt");
    wyst_miejscowosc_edt = pole_edycji("wyst_miejscowosc_edt");
    Nip_edt = pole_edycji("Nip_edt");
    identyfikator_edt = pole_edycji("identyfikator_edt");
    identyfikacja_zobowiazania_edt = pole_edycji("identyfikacja_zobowiazania_edt");
    identyfikator_uzup_cmb = lista("identyfikator_uzup_cmb", {}, false);
    symbol_formularza_cmb = lista("symbol_formularza_cmb", {}, true);
    rok_okres_edt = lista("rok_okres_edt", {}, true);
    typ_okresu_cmb = lista("typ_okresu_cmb", {}, false);
    nr_okresu_edt = lista("nr_okresu_edt", {}, true);
    nr_okresu_lbl = etykieta("Nr Okresu");
    nr_okresu_lbl->setObjectName(QStringLiteral("nr_okresu_lbl"));
    QFont pogrubiona = odbiorca_rachunek_edt->font();
    pogrubiona.setBold(true);
    odbiorca_rachunek_edt->setFont(pogrubiona);
    odbiorca_rachunek_edt->setAutoFillBackground(true);
    QPalette paleta = odbiorca_rachunek_edt->palette();
    paleta.setColor(QPalette::Base, palette().color(QPalette::ToolTipBase));
    odbiorca_rachunek_edt->setPalette(paleta);
    odbiorca_kodpocz_edt->setMaximumWidth(90);
    wyst_kodp_edt->setMaximumWidth(90);

    auto* lista_us = przycisk_formularza("Lista [F2]", "Wybierz urząd z listy");
    auto* lista_firm = przycisk_formularza("Lista [F3]", "Wybierz firmę własną z listy");
    connect(lista_us, &QPushButton::clicked, this, &Tformularz_podatki_frm::lista_kth_btnClick);
    connect(lista_firm, &QPushButton::clicked, this, &Tformularz_podatki_frm::lista_firm_wlasnych_btnClick);

    auto* urzad = new QGroupBox(QStringLiteral("Urząd Skarbowy"));
    auto* u = new QGridLayout(urzad);
    u->addWidget(etykieta("01. Nazwa organu podatkowego"), 0, 0);
    u->addWidget(odbiorca_nazwa_edt, 0, 1, 1, 3);
    u->addWidget(lista_us, 0, 4);
    u->addWidget(etykieta("02. Nazwa organu podatkowego cd."), 1, 0);
    u->addWidget(odbiorca_nazwacd_edt, 1, 1, 1, 3);
    u->addWidget(etykieta("Kod.P."), 2, 0);
    u->addWidget(odbiorca_kodpocz_edt, 2, 1);
    u->addWidget(etykieta("Miejscowość"), 2, 2);
    u->addWidget(odb_miejscowosc, 2, 3, 1, 2);
    u->addWidget(etykieta("03. nr rachunku bankowego organu podatkowego"), 3, 0);
    u->addLayout(rachunek_z_oznaczeniem(*odbiorca_rachunek_edt), 3, 1, 1, 4);
    u->addWidget(etykieta("05.Kwota"), 4, 0);
    w.kwota_edt->setMaximumWidth(160);
    u->addWidget(w.kwota_edt, 4, 1, 1, 2);
    u->setColumnStretch(3, 1);

    auto* wyst = new QGroupBox(QStringLiteral("Wystawiający"));
    auto* g = new QGridLayout(wyst);
    g->addWidget(etykieta("06. Nr rachunku bankowego zobowiązanego(przelew)/ kwota słownie wpłata"), 0, 0, 1,
                 5);
    // Box 06's label takes a whole row; the payer's account and its marker, tied to the deposit
    // button, sit under it.
    g->addLayout(rachunek_z_oznaczeniem(*wyst_rachunek_edt, w.wplata_rbtn), 1, 1, 1, 4);
    g->addWidget(etykieta("07. Nazwa i adres zobowiązanego"), 2, 0);
    g->addWidget(wyst_nazwa_edt, 2, 1, 1, 3);
    g->addWidget(lista_firm, 2, 4);
    g->addWidget(etykieta("08. Nazwa i adres zobowiązanego cd."), 3, 0);
    g->addWidget(wyst_nazwacd_edt, 3, 1, 1, 3);
    g->addWidget(etykieta("Kod.P."), 4, 0);
    g->addWidget(wyst_kodp_edt, 4, 1);
    g->addWidget(etykieta("Miejscowość"), 4, 2);
    g->addWidget(wyst_miejscowosc_edt, 4, 3, 1, 2);
    g->addWidget(etykieta("Nip"), 5, 0);
    g->addLayout(z_oznaczeniem(*Nip_edt, sprawdz_nip), 5, 1, 1, 2);
    g->addWidget(etykieta("09. NIP lub ident. uzup. zobowiązanego"), 6, 0);
    // The marker's check reads the identifier type when it runs, so the same text can be accepted
    // under one type of box 10 and refused under another.
    g->addLayout(z_oznaczeniem(*identyfikator_edt,
                               [this](const std::string& t) {
                                   return sprawdz_identyfikator_us(identyfikator_uzup_cmb->currentIndex(), t);
                               }),
                 6, 1, 1, 2);
    g->addWidget(etykieta("10.Typ identyfikatora"), 6, 3);
    g->addWidget(identyfikator_uzup_cmb, 6, 4);
    g->setColumnStretch(3, 1);

    // Box 11 of the tax order: year, period type and number.
    auto* okres = new QGroupBox(QStringLiteral("11. Okres"));
    auto* o = new QHBoxLayout(okres);
    o->addWidget(etykieta("Rok"));
    rok_okres_edt->setMinimumWidth(60);
    o->addWidget(rok_okres_edt);
    o->addWidget(etykieta("Typ okresu"));
    o->addWidget(typ_okresu_cmb);
    o->addWidget(nr_okresu_lbl);
    nr_okresu_edt->setMinimumWidth(80);
    o->addWidget(nr_okresu_edt);
    // The period number is checked against the period type selected when the check runs.
    o->addWidget(oznaczaj_numer(*nr_okresu_edt->lineEdit(), [this](const std::string& t) {
        return sprawdz_nr_okresu_us(typ_okresu_cmb->currentIndex(), t);
    }));
    o->addStretch();

    auto* dane = new QGridLayout;
    dane->addWidget(etykieta("12.Symbol formularza"), 0, 0);
    dane->addWidget(symbol_formularza_cmb, 0, 1);
    dane->addWidget(etykieta("13.Identyfikacja zobowiazania"), 1, 0);
    dane->addWidget(identyfikacja_zobowiazania_edt, 1, 1);
    dane->addWidget(etykieta("Uwagi"), 2, 0);
    dane->addWidget(w.uwagi_tekst, 2, 1);
    dane->setColumnStretch(1, 1);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(w.gorny_pasek());
    uklad->addWidget(urzad);
    uklad->addWidget(wyst);
    uklad->addWidget(okres);
    uklad->addLayout(dane);
    uklad->addStretch();
    uklad->addLayout(przyciski());
    resize(820, sizeHint().height());
}

// Takes the record and lets czytaj_bloki_stron fill the party blocks; the controls are filled by
// dsp_data.
void Tformularz_podatki_frm::set_przelew_data(const TPrzelew& p) {
    przelew_ = p;
    czytaj_bloki_stron();
}

// Continuation names and short names are always empty here. For example, text typed in box 02 is
// stored as odbiorca.adres.
PolaFormularza Tformularz_podatki_frm::czytaj_pola() const {
    PolaFormularza f;
    w.czytaj(f);
    // "02" and "08" are the street fields of the two parties.
    f.odbiorca = {
        s(odbiorca_nazwa_edt), "", s(odbiorca_rachunek_edt), s(odbiorca_nazwacd_edt), s(odbiorca_kodpocz_edt),
        s(odb_miejscowosc),    ""};
    f.wystawiajacy = {
        s(wyst_nazwa_edt),       "", s(wyst_rachunek_edt), s(wyst_nazwacd_edt), s(wyst_kodp_edt),
        s(wyst_miejscowosc_edt), ""};
    return f;
}

// Mirrors czytaj_pola: the parties' address goes back into the "cd." edits, and the continuation
// and short name fields are not shown.
void Tformularz_podatki_frm::pokaz_pola(const PolaFormularza& f) {
    w.pokaz(f);
    odbiorca_nazwa_edt->setText(q(f.odbiorca.nazwa));
    odbiorca_nazwacd_edt->setText(q(f.odbiorca.adres));
    odbiorca_rachunek_edt->setText(q(f.odbiorca.rachunek));
    odbiorca_kodpocz_edt->setText(q(f.odbiorca.kodp));
    odb_miejscowosc->setText(q(f.odbiorca.miejscowosc));
    wyst_nazwa_edt->setText(q(f.wystawiajacy.nazwa));
    wyst_nazwacd_edt->setText(q(f.wystawiajacy.adres));
    wyst_rachunek_edt->setText(q(f.wystawiajacy.rachunek));
    wyst_kodp_edt->setText(q(f.wystawiajacy.kodp));
    wyst_miejscowosc_edt->setText(q(f.wystawiajacy.miejscowosc));
}

// The combos give their index for the types and their text for the symbol, year and period number,
// so a value typed into an editable combo is read as typed.
PolaUs Tformularz_podatki_frm::czytaj_pola_us() const {
    PolaUs us;
    us.typ_iduzup = identyfikator_uzup_cmb->currentIndex();
    us.iduzup = s(identyfikator_edt);
    us.symbol = symbol_formularza_cmb->currentText().toStdString();
    us.identyfikacja = s(identyfikacja_zobowiazania_edt);
    us.typ_okresu = typ_okresu_cmb->currentIndex();
    us.nr_okresu = nr_okresu_edt->currentText().toStdString();
    us.rok_okresu = rok_okres_edt->currentText().toStdString();
    return us;
}

// The NIP is taken from the own company only once one is chosen (ID1 not 0). The identifier type
// is set before its text because the index change recomputes the marker. The symbol list is
// reloaded from the dictionary on every call.
void Tformularz_podatki_frm::dsp_data() {
    PolaFormularza f = czytaj_pola();
    pokaz_przelew(przelew_, f);
    pokaz_pola(f);
    if (my_.ID1 != 0) Nip_edt->setText(q(my_.nip));

    PolaUs us = czytaj_pola_us();
    pokaz_przelew_us(przelew_, us);
    identyfikator_uzup_cmb->setCurrentIndex(us.typ_iduzup);
    std::vector<TSymbolFormularzaUs> symbole;
    get_symbol_us_list(ds_, symbole);
    symbol_formularza_cmb->clear();
    for (const auto& sym : symbole_us(symbole))
        symbol_formularza_cmb->addItem(q(sym));
    // A symbol no longer in the dictionary still shows as stored: the list is editable.
    symbol_formularza_cmb->setCurrentText(q(us.symbol));
    identyfikator_edt->setText(q(us.iduzup));
    identyfikacja_zobowiazania_edt->setText(q(us.identyfikacja));
    // A new order keeps the period defaults set by the constructor. The number is set after the
    // type because the type change runs ladujNrOkresu, which clears the number.
    if (przelew_.nr_id == 0) return;
    typ_okresu_cmb->setCurrentIndex(us.typ_okresu);
    nr_okresu_edt->setCurrentText(q(us.nr_okresu));
    rok_okres_edt->setCurrentText(q(us.rok_okresu));
}

// After the payee block is filled, the account is recomputed from the new office's account.
void Tformularz_podatki_frm::dsp_kth() {
    PolaFormularza f = czytaj_pola();
    pokaz_strone(kth_, f.odbiorca);
    pokaz_pola(f);
    dsp_rachunek_us();
}

// Choosing an own company replaces the NIP and refills box 09 for the identifier type now
// selected, overwriting anything typed there.
void Tformularz_podatki_frm::dsp_wystawiajacy() {
    PolaFormularza f = czytaj_pola();
    pokaz_strone(my_, f.wystawiajacy);
    pokaz_pola(f);
    Nip_edt->setText(q(my_.nip));
    dsp_id_dodatkowy();
}

// Runs on a user's choice of type and on a choice of company, never when a stored type is only
// shown.
void Tformularz_podatki_frm::dsp_id_dodatkowy() {
    identyfikator_edt->setText(q(id_dodatkowy_us(my_, identyfikator_uzup_cmb->currentIndex())));
}

void Tformularz_podatki_frm::dsp_rachunek_us() {
    // Stored orders keep the account they were stored with.
    if (przelew_.nr_id != 0) return;
    // wstawiony_rachunek_ holds the last account this method wrote and is passed back in with the
    // typed account, so rachunek_odbiorcy_us can tell the two apart.
    const std::string konto = rachunek_odbiorcy_us(
        symbol_formularza_cmb->currentText().toStdString(), identyfikator_uzup_cmb->currentIndex(),
        s(identyfikator_edt), konto_kth(kth_).rachunek, s(odbiorca_rachunek_edt), wstawiony_rachunek_);
    // When the computed account already stands in the edit, nothing is written and
    // wstawiony_rachunek_ keeps its value.
    if (konto == s(odbiorca_rachunek_edt)) return;
    odbiorca_rachunek_edt->setText(q(konto));
    wstawiony_rachunek_ = konto;
}

// Runs on every change of period type. The numbers are refilled for that type, with no item
// selected and an empty text, so a number from the previous type never carries over. The label is
// renamed to match.
void Tformularz_podatki_frm::ladujNrOkresu() {
    const int typ = typ_okresu_cmb->currentIndex();
    nr_okresu_edt->clear();
    for (const auto& n : numery_okresu_us(typ))
        nr_okresu_edt->addItem(q(n));
    nr_okresu_edt->setCurrentIndex(-1);
    nr_okresu_edt->setCurrentText(QString());
    nr_okresu_lbl->setText(q(etykieta_nr_okresu_us(typ)));
}

// Both the common and the tax fields go into przelew_ with the chosen office and company keys;
// nothing is stored here.
void Tformularz_podatki_frm::save_data() {
    zbierz_przelew_us(czytaj_pola(), czytaj_pola_us(), kth_.ID1, my_.ID1, przelew_);
}

std::vector<const QLineEdit*> Tformularz_podatki_frm::rachunki() const {
    return {odbiorca_rachunek_edt, wyst_rachunek_edt};
}

// The controls are first copied into przelew_, without storing it, so the print shows what is on
// the screen.
void Tformularz_podatki_frm::drukuj_btnClick() {
    save_data();
    Tdrukuj_frm screen(services_, nullptr, this);
    screen.set_przelew_us(przelew_);
    services_.screens.show_modal(screen);
}

// Unlike the bank screen, both lists open with an empty search text, and a list closed without a
// choice changes nothing.
void Tformularz_podatki_frm::lista_kth_btnClick() {
    if (auto kth = wybierz_kontrahenta(services_, this, "")) {
        kth_ = *kth;
        dsp_kth();
    }
}

void Tformularz_podatki_frm::lista_firm_wlasnych_btnClick() {
    if (auto firma = wybierz_firme(services_, this, "")) {
        my_ = *firma;
        dsp_wystawiajacy();
    }
}

}  // namespace zlx::app
