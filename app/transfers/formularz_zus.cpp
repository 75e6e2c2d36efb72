/*
 * Entry screen for a ZUS contribution transfer. The constructor builds three groups: the NRS payee
 * group, the fund-account group and the payer group. It also wires the box 07 choice and a default
 * title that follows the order's date. FormShow puts a new order into NRS mode, shows przelew_,
 * then loads the default own company into my_ and sets the title. dsp_data fills every control
 * from przelew_ and ends in pokaz_sposob, which shows either the NRS group or the older-way
 * widgets gathered in stary_sposob_. save_data writes the controls back into przelew_ through
 * zbierz_przelew_zus, and printing saves first, then picks the blank from the saved order.
 */
#include "app/transfers/formularz_zus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/core/oznaczenie_numeru.h"
#include "app/core/pole_nrs.h"
#include "app/core/screen.h"
#include "app/core/screen_factory.h"
#include "app/printing/drukuj_form.h"
#include "app/transfers/daty_qt.h"
#include "app/transfers/wybory_rejestrow.h"
#include "core/settings.h"
#include "registers/firma_my_store.h"
#include "registers/slowniki.h"
#include "transfers/kody.h"

namespace zlx::app {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string s(const QLineEdit* e) {
    return e->text().toStdString();
}

QComboBox* lista(const char* nazwa, const char* podpowiedz, bool edytowalna) {
    auto* c = new QComboBox;
    c->setObjectName(QString::fromUtf8(nazwa));
    if (*podpowiedz) c->setToolTip(QString::fromUtf8(podpowiedz));
    c->setEditable(edytowalna);
    return c;
}

void wypelnij(QComboBox* c, const std::vector<std::string>& pozycje) {
    c->clear();
    for (const auto& p : pozycje)
        c->addItem(q(p));
}

QLabel* etykieta(const char* tekst) {
    return new QLabel(QString::fromUtf8(tekst));
}

}  // namespace

Tformularz_zus_frm::Tformularz_zus_frm(const Services& services, QWidget* owner)
    : Tformularz_zus_frm(services, TDateTime::today(), owner) {}

Tformularz_zus_frm::Tformularz_zus_frm(const Services& services, TDateTime dzis, QWidget* owner)
    : SzkieletFormularza(services, RodzajEkranu::zus, QStringLiteral("Zus"), owner), dzis_(dzis) {
    // zbuduj creates every widget that the setDate call and the connections below use, so it has
    // to come first.
    zbuduj();
    // The date is set before the dateChanged handler is connected, so this first setting never
    // touches the title.
    w.data_edt->setDate(na_qdate(dzis));
    // Only a choice of the user refills box 08; showing a stored type keeps the stored value.
    connect(zus_iduzup_cmb, &QComboBox::activated, this, &Tformularz_zus_frm::dsp_id_uzup);
    // The default title follows the order's date until the user changes it.
    connect(w.data_edt, &QDateEdit::dateChanged, this, [this](const QDate& dzien) {
        // The title is left alone while no default has been set, as for a stored order, or once
        // the user has typed another title. Otherwise it is rebuilt for the new day and remembered
        // again, so the next date change can follow it too.
        if (tytul_domyslny_.empty() || tytulem_edt->text() != q(tytul_domyslny_)) return;
        tytul_domyslny_ = tytul_skladek_zus(data_z_qdate(dzien));
        tytulem_edt->setText(q(tytul_domyslny_));
    });
    no_default_buttons(*this);
}

void Tformularz_zus_frm::zbuduj() {
    konta_zus_cmb = lista("konta_zus_cmb", "", false);
    wyst_rachunek_edt = pole_edycji("wyst_rachunek_edt", "Rachunek wystawiającego");
    wyst_nazwa_edt = pole_edycji("wyst_nazwa_edt", "Nazwa wystawiającego");
    wyst_nazwacd_edt = pole_edycji("wyst_nazwacd_edt", "Nazwa wystawiającego cd");
    wyst_lk_edt = pole_edycji("wyst_lk_edt");
    wyst_bank_edt = pole_edycji("wyst_bank_edt");
    // The hidden lines are still filled by dsp_data and read by czytaj_pola_zus, so their values
    // survive a save.
    wyst_lk_edt->hide();
    wyst_bank_edt->hide();
    Nip_edt = pole_edycji("Nip_edt");
    zus_iduzup_cmb = lista("zus_iduzup_cmb", "Rodzaj indentyfikatora uzupełniającego", false);
    zus_numeriduzup_edt = pole_edycji("zus_numeriduzup_edt", "Identyfikator uzupełniający");
    zus_typwplaty_cmb = lista("zus_typwplaty_cmb", "", false);
    zus_nrdeklaracji_edt = pole_edycji("zus_nrdeklaracji_edt", "Nr deklaracji");
    zus_deklaracja2_cmb = lista("zus_deklaracja2_cmb", "Miesiąc", true);
    zus_deklaracja1_cmb = lista("zus_deklaracja1_cmb", "Rok", true);
    zus_nrdecyzji_edt = pole_edycji("zus_nrdecyzji_edt", "Nr decyzji/ umowy/tytułu wykonawczego");
    nrs_edt = pole_edycji("nrs_edt", "Rachunek składkowy płatnika w ZUS");
    tytulem_edt = pole_edycji("tytulem_edt", "Tytułem");
    brak_nrs_lbl = new QLabel;
    brak_nrs_lbl->setObjectName(QStringLiteral("brak_nrs_lbl"));
    brak_nrs_lbl->setWordWrap(true);
    brak_nrs_lbl->setStyleSheet(QStringLiteral("color: #c00000;"));
    connect(nrs_edt, &QLineEdit::textChanged, brak_nrs_lbl, [this](const QString& t) {
        // The warning shows only while the NRS edit is blank and pokaz_nrs_platnika has set a
        // warning text. Typing any account hides it.
        brak_nrs_lbl->setVisible(t.trimmed().isEmpty() && !brak_nrs_lbl->text().isEmpty());
    });
    w.kwota_edt->setAutoFillBackground(true);
    QPalette paleta = w.kwota_edt->palette();
    // The amount field's background takes the tool-tip base colour of the screen's palette.
    paleta.setColor(QPalette::Base, palette().color(QPalette::ToolTipBase));
    w.kwota_edt->setPalette(paleta);
    w.kwota_edt->setMaximumWidth(160);

    auto* lista_firm = przycisk_formularza("Lista [F3]", "Wybierz wystawiającego z listy");
    connect(lista_firm, &QPushButton::clicked, this, &Tformularz_zus_frm::lista_firm_wlasnych_btnClick);

    nrs_grupa_ = new QGroupBox(QStringLiteral("Odbiorca"));
    auto* n = new QFormLayout(nrs_grupa_);
    n->addRow(etykieta("Nazwa"), etykieta(kOdbiorcaZus.data()));
    n->addRow(etykieta("Rachunek składkowy ZUS (NRS)"), wiersz_nrs(*nrs_edt, *Nip_edt));
    n->addRow(brak_nrs_lbl);
    n->addRow(etykieta("Tytułem"), tytulem_edt);

    // This title is only the starting one. pokaz_sposob renames the group on every display.
    auto* odbiorca = new QGroupBox(QStringLiteral("Urząd Skarbowy"));
    odbiorca_ = odbiorca;
    auto* o = new QGridLayout(odbiorca);
    o->addWidget(etykieta("01. Nr rachunku bankowego ZUS"), 0, 0);
    o->addWidget(konta_zus_cmb, 0, 1, 1, 3);
    o->addWidget(etykieta("03. Kwota"), 1, 0);
    o->addWidget(w.kwota_edt, 1, 1);
    o->setColumnStretch(3, 1);

    auto* platnik = new QGroupBox(QStringLiteral("Wystawiający"));
    auto* g = new QGridLayout(platnik);
    g->addWidget(etykieta("04. Nr rachunku bankowego płatnika / kwota słownie"), 0, 0);
    g->addLayout(rachunek_z_oznaczeniem(*wyst_rachunek_edt, w.wplata_rbtn), 0, 1, 1, 4);
    g->addWidget(etykieta("05. Nazwa skrócona płatnika lub nazwisko i imie płatnika"), 1, 0);
    g->addWidget(wyst_nazwa_edt, 1, 1, 1, 3);
    g->addWidget(lista_firm, 1, 4);
    g->addWidget(etykieta("Nazwa skrócona płatnika lub nazwisko i imie płatnika cd"), 2, 0);
    g->addWidget(wyst_nazwacd_edt, 2, 1, 1, 4);
    g->addWidget(etykieta("Lk."), 3, 0);
    g->addWidget(wyst_lk_edt, 3, 1);
    g->addWidget(etykieta("Bank"), 3, 2);
    g->addWidget(wyst_bank_edt, 3, 3);
    // The hidden lines take their labels with them.
    for (int kol : {0, 2})
        g->itemAtPosition(3, kol)->widget()->hide();
    g->addWidget(etykieta("06. Nip płatnika"), 4, 0);
    g->addWidget(Nip_edt, 4, 1, 1, 2);
    g->addWidget(etykieta("07. Typ drugiego identyfikatora"), 5, 0);
    g->addWidget(zus_iduzup_cmb, 5, 1, 1, 2);
    g->addWidget(etykieta("08. Drugi identyfikator płatnika"), 6, 0);
    g->addWidget(zus_numeriduzup_edt, 6, 1, 1, 2);
    g->addWidget(etykieta("09. Typ wpłaty"), 7, 0);
    g->addWidget(zus_typwplaty_cmb, 7, 1, 1, 2);
    g->addWidget(etykieta("10. Nr deklaracji"), 8, 0);
    g->addWidget(zus_nrdeklaracji_edt, 8, 1);
    g->addWidget(etykieta("11. Deklaracja MM|RRRR"), 9, 0);
    auto* deklaracja = new QHBoxLayout;
    zus_deklaracja2_cmb->setMinimumWidth(60);
    zus_deklaracja1_cmb->setMinimumWidth(80);
    deklaracja->addWidget(zus_deklaracja2_cmb);
    deklaracja->addWidget(zus_deklaracja1_cmb);
    deklaracja->addStretch();
    g->addLayout(deklaracja, 9, 1, 1, 2);
    g->addWidget(etykieta("12. Nr.Dec/Um/Tyt."), 10, 0);
    g->addWidget(zus_nrdecyzji_edt, 10, 1, 1, 2);
    g->addWidget(etykieta("Uwagi"), 11, 0);
    g->addWidget(w.uwagi_tekst, 11, 1, 1, 4);
    g->setColumnStretch(3, 1);
    // The fund account row and the payer's rows 07 to 12 (labels, edits, the declaration pair) belong to
    // the older way only.
    stary_sposob_ = {o->itemAtPosition(0, 0)->widget(), konta_zus_cmb};
    for (int wiersz = 5; wiersz <= 10; ++wiersz) {
        QLayoutItem* pole = g->itemAtPosition(wiersz, 1);
        stary_sposob_.push_back(g->itemAtPosition(wiersz, 0)->widget());
        if (pole->widget()) stary_sposob_.push_back(pole->widget());
        for (int i = 0; pole->layout() && i < pole->layout()->count(); ++i)
            if (QWidget* wl = pole->layout()->itemAt(i)->widget()) stary_sposob_.push_back(wl);
    }

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(w.gorny_pasek());
    uklad->addWidget(nrs_grupa_);
    uklad->addWidget(odbiorca);
    uklad->addWidget(platnik);
    uklad->addStretch();
    uklad->addLayout(przyciski());
    // The width is fixed at 820 and the height is whatever the content needs.
    resize(820, sizeHint().height());
}

void Tformularz_zus_frm::FormShow() {
    // A new order pays the NRS; a stored one keeps the way it was made.
    if (przelew_.nr_id == 0) przelew_.zus_nrs = 1;
    // The stored record is shown first. For a new order, the payer fields and title set below then
    // overwrite what it showed.
    dsp_data();
    // A stored order keeps its own payer, title and NRS as saved.
    if (przelew_.nr_id != 0) return;
    my_ = get_firma_my(ds_, 0, kFirmaDomyslna);
    dsp_wystawiajacy();
    // The title is counted from the date now in the picker, and tytul_domyslny_ keeps it so the
    // date handler can recognise it later.
    tytul_domyslny_ = tytul_skladek_zus(data_z_qdate(w.data_edt->date()));
    tytulem_edt->setText(q(tytul_domyslny_));
}

void Tformularz_zus_frm::pokaz_sposob() {
    // Only zus_nrs equal to 1 means NRS mode. Any other value shows the older layout.
    const bool na_nrs = przelew_.zus_nrs == 1;
    nrs_grupa_->setVisible(na_nrs);
    // In NRS mode the fund-account row is hidden and only the amount stays in this group, hence
    // the new title.
    odbiorca_->setTitle(na_nrs ? QStringLiteral("Kwota") : QStringLiteral("Urząd Skarbowy"));
    for (QWidget* pole : stary_sposob_)
        pole->setVisible(!na_nrs);
}

void Tformularz_zus_frm::pokaz_nrs_platnika() {
    const NrsPlatnika n = nrs_platnika(my_);
    nrs_edt->setText(q(n.konto));
    brak_nrs_lbl->setText(q(n.uwaga));
    // The warning is visible only when no account was found for my_.
    brak_nrs_lbl->setVisible(n.konto.empty());
}

// Only the common controls and the payer's name, continuation and account are read. All else in
// PolaFormularza stays default.
PolaFormularza Tformularz_zus_frm::czytaj_pola() const {
    PolaFormularza f;
    w.czytaj(f);
    f.wystawiajacy.nazwa = s(wyst_nazwa_edt);
    f.wystawiajacy.nazwacd = s(wyst_nazwacd_edt);
    f.wystawiajacy.rachunek = s(wyst_rachunek_edt);
    return f;
}

PolaZus Tformularz_zus_frm::czytaj_pola_zus() const {
    PolaZus z;
    // Nothing chosen (an account list without the stored position) keeps the stored position.
    z.konto = konta_zus_cmb->currentIndex() >= 0 ? konta_zus_cmb->currentIndex() : przelew_.zus_cel;
    z.my_lk = s(wyst_lk_edt);
    z.my_bank = s(wyst_bank_edt);
    z.nip = s(Nip_edt);
    z.typ_iduzup = zus_iduzup_cmb->currentIndex();
    z.numer_iduzup = s(zus_numeriduzup_edt);
    z.typ_wplaty = zus_typwplaty_cmb->currentIndex();
    z.nr_deklaracji = s(zus_nrdeklaracji_edt);
    z.miesiac = zus_deklaracja2_cmb->currentText().toStdString();
    z.rok = zus_deklaracja1_cmb->currentText().toStdString();
    z.nr_decyzji = s(zus_nrdecyzji_edt);
    // The mode comes from przelew_, not from any control, since the user has no switch for it.
    z.na_nrs = przelew_.zus_nrs == 1;
    z.nrs = s(nrs_edt);
    z.tytulem = s(tytulem_edt);
    return z;
}

void Tformularz_zus_frm::dsp_data() {
    // Starts from what the controls hold, so whatever pokaz_przelew leaves untouched keeps its
    // current value.
    PolaFormularza f = czytaj_pola();
    pokaz_przelew(przelew_, f);
    w.pokaz(f);
    wyst_nazwa_edt->setText(q(f.wystawiajacy.nazwa));
    wyst_nazwacd_edt->setText(q(f.wystawiajacy.nazwacd));
    wyst_rachunek_edt->setText(q(f.wystawiajacy.rachunek));

    PolaZus z;
    pokaz_przelew_zus(przelew_, dzis_, z);
    wyst_lk_edt->setText(q(z.my_lk));
    wyst_bank_edt->setText(q(z.my_bank));
    std::vector<TKontaZus> konta;
    get_konta_zus_list(ds_, konta);
    wypelnij(konta_zus_cmb, opisy_kont_zus(konta));
    // A position outside the freshly loaded account list selects nothing rather than a wrong
    // account.
    konta_zus_cmb->setCurrentIndex(z.konto >= 0 && z.konto < konta_zus_cmb->count() ? z.konto : -1);
    Nip_edt->setText(q(z.nip));
    zus_nrdeklaracji_edt->setText(q(z.nr_deklaracji));
    zus_nrdecyzji_edt->setText(q(z.nr_decyzji));
    zus_numeriduzup_edt->setText(q(z.numer_iduzup));
    // Each list is refilled before its index is set, so the stored type picks from the current
    // labels.
    wypelnij(zus_typwplaty_cmb, etykiety(kZusTypWplaty));
    zus_typwplaty_cmb->setCurrentIndex(z.typ_wplaty);
    wypelnij(zus_iduzup_cmb, etykiety(kZusIdUzup));
    zus_iduzup_cmb->setCurrentIndex(z.typ_iduzup);
    wypelnij(zus_deklaracja2_cmb, miesiace_deklaracji_zus());
    wypelnij(zus_deklaracja1_cmb, lata_deklaracji_zus(dzis_));
    // The year and month lists are editable, so a stored value missing from the lists still shows
    // as edit text.
    zus_deklaracja1_cmb->setCurrentText(q(z.rok));
    zus_deklaracja2_cmb->setCurrentText(q(z.miesiac));
    nrs_edt->setText(q(z.nrs));
    tytulem_edt->setText(q(z.tytulem));
    // Clearing the warning text keeps a later edit of the NRS from bringing the warning back for a
    // stored order.
    brak_nrs_lbl->clear();
    // Visibility is decided last, from the mode of przelew_.
    pokaz_sposob();
}

void Tformularz_zus_frm::dsp_wystawiajacy() {
    wyst_nazwa_edt->setText(q(my_.nazwa));
    wyst_nazwacd_edt->setText(q(sklej_adres_kth(my_)));
    wyst_rachunek_edt->setText(q(konto_kth(my_).rachunek));
    Nip_edt->setText(q(my_.nip));
    // The company's notes overwrite the order notes only when the setting przenos_uwagi_do_zus
    // says so.
    if (przenos_uwagi_do_zus()) w.uwagi_tekst->setText(q(my_.notatki));
    // The NRS and its warning are filled from my_ only in NRS mode.
    if (przelew_.zus_nrs == 1) pokaz_nrs_platnika();
}

void Tformularz_zus_frm::dsp_id_uzup() {
    // Box 08 takes from my_ the identifier for the type now chosen in box 07.
    zus_numeriduzup_edt->setText(q(id_uzup_zus(my_, zus_iduzup_cmb->currentIndex())));
}

void Tformularz_zus_frm::save_data() {
    const PolaZus z = czytaj_pola_zus();
    // An order to the NRS uses no fund account.
    const std::string konto = z.na_nrs ? std::string() : konto_zus_pozycji(ds_, z.konto);
    // The account list's text goes in beside the looked-up account, and przelew_ is overwritten
    // with the result.
    zbierz_przelew_zus(czytaj_pola(), z, konto, konta_zus_cmb->currentText().toStdString(), przelew_);
}

std::vector<const QLineEdit*> Tformularz_zus_frm::rachunki() const {
    return {wyst_rachunek_edt};
}

void Tformularz_zus_frm::drukuj_btnClick() {
    // Saving first makes the printout match the screen. przelew_ stays updated even if the print
    // screen is closed without printing.
    save_data();
    Tdrukuj_frm screen(services_, nullptr, this);
    // An order to the NRS is an ordinary transfer and goes on the bank blank.
    if (rodzaj_wykonania(przelew_) == kPrzelewBankowy)
        screen.set_przelew(przelew_);
    else
        screen.set_przelew_zus(przelew_);
    services_.screens.show_modal(screen);
}

void Tformularz_zus_frm::lista_firm_wlasnych_btnClick() {
    // The current payer name goes to the list, and a cancelled choice leaves my_ and the screen
    // unchanged.
    if (auto firma = wybierz_firme(services_, this, s(wyst_nazwa_edt))) {
        my_ = *firma;
        dsp_wystawiajacy();
        // Box 08 is refilled for the new company using the type already chosen in box 07.
        dsp_id_uzup();
    }
}

}  // namespace zlx::app
