/*
 * Builds the bank transfer screen and moves its contents between the controls and a PolaFormularza
 * value. Each dsp_ method reads the controls with czytaj_pola, lets a shared helper overwrite part
 * of the value from przelew_, kth_ or my_, and writes it all back with pokaz_pola, so fields the
 * helper leaves alone keep what was typed. Before storing, mozna_zapisac checks the split payment
 * and the white list on a copy of the record. The white list result is kept in wynik_bialej_listy_
 * until save_data copies it into przelew_. With kreator_ set, the notes, the split payment, the
 * title dictionary, the markers button and the print and template buttons are left out or hidden.
 */
#include "app/transfers/formularz_form.h"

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
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/bialalista/wykaz_qt.h"
#include "app/core/dialogs.h"
#include "app/core/oznaczenie_numeru.h"
#include "app/core/pole_ograniczone.h"
#include "app/core/screen.h"
#include "app/core/screen_factory.h"
#include "app/printing/drukuj_form.h"
#include "app/transfers/daty_qt.h"
#include "app/transfers/formularz_wspolne.h"
#include "app/transfers/frmDekodujAdres_form.h"
#include "app/transfers/wybory_rejestrow.h"
#include "core/settings.h"
#include "core/text.h"
#include "db/sql_format.h"
#include "payments/identyfikatory.h"
#include "payments/mpp.h"
#include "registers/firma_my_store.h"
#include "registers/kontrah_store.h"
#include "registers/slowniki.h"
#include "transfers/format_kwoty.h"
#include "transfers/lista_sql.h"

namespace zlx::app {

namespace {

// QString::fromStdString reads the bytes as UTF-8; the string_view overload passes the size
// explicitly, so the view needs no terminating null.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}
QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
// The edit's text as a UTF-8 std::string, the form every PolaFormularza field takes.
std::string s(const QLineEdit* e) {
    return e->text().toStdString();
}

}  // namespace

// The plain transfer screen; only the wizard uses the constructor with kreator true.
Tformularz_frm::Tformularz_frm(const Services& services, QWidget* owner)
    : Tformularz_frm(services, false, owner) {}

// zbuduj must run first because it creates every edit that the key handlers and czytaj_pola use.
// F7 is bound only outside the wizard, where the title dictionary buttons exist.
Tformularz_frm::Tformularz_frm(const Services& services, bool kreator, QWidget* owner)
    : SzkieletFormularza(services, RodzajEkranu::bankowy, QStringLiteral("Przelew / Wpłata bankowa"), owner),
      kreator_(kreator) {
    zbuduj();
    w.data_edt->setDate(na_qdate(TDateTime::today()));

    on_key(*this, QKeySequence(Qt::Key_F2), [this] { lista_kth_btnClick(); });
    if (!kreator_) on_key(*this, QKeySequence(Qt::Key_F7), [this] { slownik_tytulow_btnClick(); });
    no_default_buttons(*this);
}

// Lays out one party with the same grid for both sides, taking that side's edits, so zbuduj must
// have created them already. The payee side gets the F2 list and a highlighted account; the payer
// side gets the F3 list and an account marker tied to w.wplata_rbtn.
QGroupBox* Tformularz_frm::grupa_strony(const QString& tytul, bool odbiorca) {
    auto* grupa = new QGroupBox(tytul);
    auto* g = new QGridLayout(grupa);
    QLineEdit* nazwa = odbiorca ? odbiorca_nazwa_edt : wyst_nazwa_edt;
    QLineEdit* nazwacd = odbiorca ? odbiorca_nazwacd_edt : wyst_nazwacd_edt;
    QLineEdit* rachunek = odbiorca ? odbiorca_rachunek_edt : wyst_rachunek_edt;
    QLineEdit* adres = odbiorca ? odb_adres_edt : wyst_adres_edt;
    QLineEdit* kod = odbiorca ? odbiorca_kodpocz_edt : wyst_kodp_edt;
    QLineEdit* miasto = odbiorca ? odb_miejscowosc : wyst_miejscowosc_edt;
    QLineEdit* skrot = odbiorca ? odb_skrot_edt : wyst_skrot_edt;
    auto* lista = odbiorca ? przycisk_formularza("Lista [F2]", "Wybierz odbiorcę z listy")
                           : przycisk_formularza("Lista [F3]", "Wybierz wystawiającego z listy");
    auto* dekoduj_btn = przycisk_formularza("Dekoduj Adres");
    connect(lista, &QPushButton::clicked, this,
            odbiorca ? &Tformularz_frm::lista_kth_btnClick : &Tformularz_frm::lista_firm_wlasnych_btnClick);
    connect(dekoduj_btn, &QPushButton::clicked, this,
            odbiorca ? &Tformularz_frm::dekoduj_adres_odb_btnClick
                     : &Tformularz_frm::dekoduj_adres_wyst_btnClick);

    // The hidden continuation edit is still read by czytaj_pola and written by pokaz_pola, so its
    // value passes through the record unseen.
    nazwacd->hide();
    skrot->setReadOnly(true);
    skrot->setFrame(false);
    skrot->setFocusPolicy(Qt::NoFocus);
    // The short name is for display only: read-only, frameless and out of the tab order; the
    // wizard does not show it.
    skrot->setVisible(!kreator_);
    QFont pogrubiona = rachunek->font();
    pogrubiona.setBold(true);
    rachunek->setFont(pogrubiona);
    // Only the payee's account is drawn on the tooltip background colour, which sets it apart from
    // the payer's.
    if (odbiorca) {
        rachunek->setAutoFillBackground(true);
        QPalette p = rachunek->palette();
        p.setColor(QPalette::Base, palette().color(QPalette::ToolTipBase));
        rachunek->setPalette(p);
    }

    g->addWidget(new QLabel(QStringLiteral("Nazwa")), 0, 0);
    g->addWidget(nazwa, 0, 1, 1, 3);
    g->addWidget(lista, 0, 4);
    g->addWidget(skrot, 1, 1, 1, 3);
    g->addWidget(nazwacd, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Adres")), 2, 0);
    g->addWidget(adres, 2, 1, 1, 3);
    g->addWidget(dekoduj_btn, 2, 4);
    g->addWidget(new QLabel(QStringLiteral("Kod.P.")), 3, 0);
    g->addWidget(kod, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Miejscowość")), 3, 2);
    g->addWidget(miasto, 3, 3, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Rachunek")), 4, 0);
    // The payer's account marker also gets the deposit radio button; the payee's gets nullptr.
    g->addLayout(rachunek_z_oznaczeniem(*rachunek, odbiorca ? nullptr : w.wplata_rbtn), 4, 1, 1, 4);
    kod->setMaximumWidth(90);
    g->setColumnStretch(3, 1);
    return grupa;
}

// Returns the group for the split payment's fields; the NIP edit gets a marker that checks it with
// sprawdz_nip while it is typed.
QGroupBox* Tformularz_frm::grupa_mpp() {
    auto* grupa = new QGroupBox(QStringLiteral("Podzielona płatność (MPP)"));
    grupa->setObjectName(QStringLiteral("mpp_grp"));
    auto* g = new QGridLayout(grupa);
    mpp_vat_edt->setMaximumWidth(160);
    g->addWidget(new QLabel(QStringLiteral("Kwota VAT")), 0, 0);
    g->addWidget(mpp_vat_edt, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("NIP dostawcy")), 0, 2);
    g->addLayout(z_oznaczeniem(*mpp_nip_edt, sprawdz_nip), 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Faktura")), 1, 0);
    g->addWidget(mpp_faktura_edt, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Tekst")), 2, 0);
    g->addWidget(mpp_tekst_edt, 2, 1, 1, 3);
    g->setColumnStretch(3, 1);
    return grupa;
}

// Runs when the box is toggled and at the end of pokaz_pola. The text is filled only while it is
// empty, so ticking the box again does not overwrite a text that was typed. For example, the title
// "  Faktura 12  " becomes "Faktura 12", cut to kDlugoscTekstuMpp characters. The title edits are
// disabled while the box is ticked because czytaj_pola then takes the title from mpp_tekst_edt.
void Tformularz_frm::pokaz_mpp() {
    const bool mpp = mpp_chbox->isChecked();
    // The free text starts as the typed title, as far as it fits.
    if (mpp && mpp_tekst_edt->text().isEmpty())
        mpp_tekst_edt->setText(tytulem_edt->text().trimmed().left(static_cast<qsizetype>(kDlugoscTekstuMpp)));
    mpp_grp->setVisible(mpp);
    tytulem_edt->setEnabled(!mpp);
    tytulemcd_edt->setEnabled(!mpp);
}

// Creates every control before any group is built, because grupa_strony and grupa_mpp place edits
// that already exist.
void Tformularz_frm::zbuduj() {
    odbiorca_nazwa_edt = pole_edycji("odbiorca_nazwa_edt", "Nazwa odbiorcy");
    odbiorca_nazwacd_edt = pole_edycji("odbiorca_nazwacd_edt", "Nazwa odbiorcy cd");
    odbiorca_rachunek_edt = pole_edycji("odbiorca_rachunek_edt", "Rachunek odbiorcy");
    odb_adres_edt = pole_edycji("odb_adres_edt");
    odbiorca_kodpocz_edt = pole_edycji("odbiorca_kodpocz_edt");
    odb_miejscowosc = pole_edycji("odb_miejscowosc");
    odb_skrot_edt = pole_edycji("odb_skrot_edt");
    wyst_nazwa_edt = pole_edycji("wyst_nazwa_edt", "Nazwa wystawiającego");
    wyst_nazwacd_edt = pole_edycji("wyst_nazwacd_edt", "Nazwa wystawiającego cd");
    wyst_rachunek_edt = pole_edycji("wyst_rachunek_edt", "Rachunek wystawiającego");
    wyst_adres_edt = pole_edycji("wyst_adres_edt");
    wyst_kodp_edt = pole_edycji("wyst_kodp_edt");
    wyst_miejscowosc_edt = pole_edycji("wyst_miejscowosc_edt");
    wyst_skrot_edt = pole_edycji("wyst_skrot_edt");
    tytulem_edt = pole_edycji("tytulem_edt", "Tytułem");
    tytulemcd_edt = pole_edycji("tytulemcd_edt", "Tytułem Cd.");
    mpp_chbox = new QCheckBox(QStringLiteral("Podzielona płatność (MPP)"));
    mpp_chbox->setObjectName(QStringLiteral("mpp_chbox"));
    mpp_chbox->setToolTip(QStringLiteral("Zaznacz, aby zapłacić w mechanizmie podzielonej płatności"));
    mpp_vat_edt = pole_kwoty();
    mpp_vat_edt->setObjectName(QStringLiteral("mpp_vat_edt"));
    mpp_vat_edt->setToolTip(QStringLiteral("Kwota VAT z faktury"));
    mpp_nip_edt = pole_edycji("mpp_nip_edt", "NIP dostawcy");
    mpp_faktura_edt =
        pole_edycji("mpp_faktura_edt", "Numer faktury, numer KSeF albo okres MM/RRRR kilku faktur");
    // Typing in the invoice and free text edits is limited to the split payment's lengths, the
    // same limit pokaz_mpp uses when it copies the title.
    ogranicz_wpisywanie(*mpp_faktura_edt, static_cast<int>(kDlugoscFakturyMpp));
    mpp_tekst_edt = pole_edycji("mpp_tekst_edt", "Dowolny tekst tytułu");
    ogranicz_wpisywanie(*mpp_tekst_edt, static_cast<int>(kDlugoscTekstuMpp));
    for (QLineEdit* e : {tytulem_edt, tytulemcd_edt}) {
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
    }

    QHBoxLayout* gora = w.gorny_pasek();
    // The wizard deletes the markers button and sets the pointer to null, so any later use must
    // test w.znaczniki_btn first.
    if (kreator_) {
        gora->removeWidget(w.znaczniki_btn);
        delete w.znaczniki_btn;
        w.znaczniki_btn = nullptr;
    }

    auto* tytul = new QGroupBox(kreator_ ? QString() : QStringLiteral("Tytułem, kwota"));
    auto* t = new QGridLayout(tytul);
    t->addWidget(new QLabel(QStringLiteral("Tytułem")), 0, 0);
    t->addWidget(tytulem_edt, 0, 1);
    t->addWidget(new QLabel(QStringLiteral("Tytułem cd")), 1, 0);
    t->addWidget(tytulemcd_edt, 1, 1);
    if (!kreator_) {
        auto* slownik = przycisk_formularza("[F7]", "Pokaż słownik tytułów przelewów");
        auto* plus = przycisk_formularza("+", "Dodaje bieżący tytuł przelewu do słownika tytułów");
        connect(slownik, &QPushButton::clicked, this, &Tformularz_frm::slownik_tytulow_btnClick);
        connect(plus, &QPushButton::clicked, this, &Tformularz_frm::dodaj_do_slownika_btnClick);
        t->addWidget(slownik, 0, 2);
        t->addWidget(plus, 1, 2);
    }
    t->addWidget(new QLabel(QStringLiteral("Kwota")), 2, 0);
    auto* kwota_rzad = new QHBoxLayout;
    w.kwota_edt->setMaximumWidth(160);
    kwota_rzad->addWidget(w.kwota_edt);
    kwota_rzad->addStretch();
    t->addLayout(kwota_rzad, 2, 1);
    if (!kreator_) {
        t->addWidget(new QLabel(QStringLiteral("Uwagi")), 3, 0);
        t->addWidget(w.uwagi_tekst, 3, 1, 1, 2);
    } else {
        w.uwagi_tekst->setParent(this);  // the wizard has no notes; the edit stays empty and hidden
        w.uwagi_tekst->hide();
    }
    // The group is always created so mpp_grp is never null. In the wizard the box and the group
    // are parented to the screen and hidden, so czytaj_pola can still read them: the box stays
    // unticked and f.mpp stays false.
    mpp_grp = grupa_mpp();
    if (!kreator_) {
        t->addWidget(mpp_chbox, 4, 1);
        connect(mpp_chbox, &QCheckBox::toggled, this, &Tformularz_frm::pokaz_mpp);
    } else {
        // One VAT amount and invoice cannot belong to many suppliers: the wizard has no split payment.
        mpp_chbox->setParent(this);
        mpp_chbox->hide();
        mpp_grp->setParent(this);
    }
    // Stays hidden until pokaz_mpp sees the box ticked.
    mpp_grp->hide();

    auto* zamien = przycisk_formularza("Zamień konta", "Zamień konta");
    connect(zamien, &QPushButton::clicked, this, &Tformularz_frm::zamien_konta_btnClick);
    QHBoxLayout* rzad_przyciskow = przyciski(zamien);
    if (kreator_) {
        // The wizard generates instead of storing one order, and neither prints nor keeps templates.
        disconnect(zapisz_btn_, &QPushButton::clicked, this, nullptr);
        zapisz_btn_->setText(QStringLiteral("Generuj przelewy"));
        for (QPushButton* b : {drukuj_btn_, do_cyklicznych_btn_}) {
            rzad_przyciskow->removeWidget(b);
            delete b;
        }
        // Both pointers are set to null once their buttons are deleted, so nothing can reach a
        // deleted button through them.
        drukuj_btn_ = nullptr;
        do_cyklicznych_btn_ = nullptr;
    }

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addWidget(grupa_strony(QStringLiteral("Odbiorca"), true));
    uklad->addWidget(grupa_strony(QStringLiteral("Wystawiający"), false));
    // In the wizard the title group sits on a "1 Kopia" tab and the split payment group is not
    // added to the layout.
    if (kreator_) {
        auto* zakladki = new QTabWidget;
        zakladki->addTab(tytul, QStringLiteral("1 Kopia"));
        uklad->addWidget(zakladki);
    } else {
        uklad->addWidget(tytul);
        uklad->addWidget(mpp_grp);
    }
    uklad->addStretch();
    uklad->addLayout(rzad_przyciskow);
    resize(760, sizeHint().height());
}

// Takes the record as given and then lets czytaj_bloki_stron fill the party blocks; the controls
// are filled later by dsp_data.
void Tformularz_frm::set_przelew_data(const TPrzelew& p) {
    przelew_ = p;
    czytaj_bloki_stron();
}

// The parties are filled in StronaFormularza order: name, continuation, account, address, post
// code, town and short name, the same order the lambda in pokaz_pola uses. The VAT amount is
// parsed by kwota_z_edycji.
PolaFormularza Tformularz_frm::czytaj_pola() const {
    PolaFormularza f;
    w.czytaj(f);
    f.odbiorca = {s(odbiorca_nazwa_edt), s(odbiorca_nazwacd_edt), s(odbiorca_rachunek_edt),
                  s(odb_adres_edt),      s(odbiorca_kodpocz_edt), s(odb_miejscowosc),
                  s(odb_skrot_edt)};
    f.wystawiajacy = {s(wyst_nazwa_edt), s(wyst_nazwacd_edt),     s(wyst_rachunek_edt), s(wyst_adres_edt),
                      s(wyst_kodp_edt),  s(wyst_miejscowosc_edt), s(wyst_skrot_edt)};
    f.tytulem = s(tytulem_edt);
    f.tytulemcd = s(tytulemcd_edt);
    f.mpp = mpp_chbox->isChecked();
    f.mpp_vat = kwota_z_edycji(s(mpp_vat_edt));
    f.mpp_nip = s(mpp_nip_edt);
    f.mpp_faktura = s(mpp_faktura_edt);
    // With the split payment, the stored title is the free text from the group, and tytulemcd
    // stays as typed.
    if (f.mpp) f.tytulem = s(mpp_tekst_edt);
    return f;
}

// The inverse of czytaj_pola. For a split payment the title is written both to the title edit and
// to the free text. pokaz_mpp is called directly because setChecked emits no toggled when the
// state does not change, and the group still has to match the box.
void Tformularz_frm::pokaz_pola(const PolaFormularza& f) {
    w.pokaz(f);
    const auto strona = [](const StronaFormularza& st, QLineEdit* n, QLineEdit* cd, QLineEdit* r,
                           QLineEdit* a, QLineEdit* k, QLineEdit* m, QLineEdit* sk) {
        n->setText(q(st.nazwa));
        cd->setText(q(st.nazwacd));
        r->setText(q(st.rachunek));
        a->setText(q(st.adres));
        k->setText(q(st.kodp));
        m->setText(q(st.miejscowosc));
        sk->setText(q(st.skrot));
    };
    strona(f.odbiorca, odbiorca_nazwa_edt, odbiorca_nazwacd_edt, odbiorca_rachunek_edt, odb_adres_edt,
           odbiorca_kodpocz_edt, odb_miejscowosc, odb_skrot_edt);
    strona(f.wystawiajacy, wyst_nazwa_edt, wyst_nazwacd_edt, wyst_rachunek_edt, wyst_adres_edt, wyst_kodp_edt,
           wyst_miejscowosc_edt, wyst_skrot_edt);
    tytulem_edt->setText(q(f.tytulem));
    tytulemcd_edt->setText(q(f.tytulemcd));
    mpp_vat_edt->setText(q(kwota_do_edycji(f.mpp_vat)));
    mpp_nip_edt->setText(q(f.mpp_nip));
    mpp_faktura_edt->setText(q(f.mpp_faktura));
    if (f.mpp) mpp_tekst_edt->setText(q(f.tytulem));
    mpp_chbox->setChecked(f.mpp);
    pokaz_mpp();
}

// The current controls are the base, pokaz_przelew overwrites them from przelew_, and the result
// goes back into the controls.
void Tformularz_frm::dsp_data() {
    PolaFormularza f = czytaj_pola();
    pokaz_przelew(przelew_, f);
    pokaz_pola(f);
}

// A new record (nr_id 0) is flagged to pokaz_odbiorce, so it can treat the payee of a new order
// differently from that of a stored one.
void Tformularz_frm::dsp_kth() {
    PolaFormularza f = czytaj_pola();
    pokaz_odbiorce(kth_, przelew_.nr_id == 0, f);
    pokaz_pola(f);
}

void Tformularz_frm::dsp_wystawiajacy() {
    PolaFormularza f = czytaj_pola();
    pokaz_strone(my_, f.wystawiajacy);
    pokaz_pola(f);
}

// The white list result is copied only when a check has run; it is the result of the last check
// made by mozna_zapisac.
void Tformularz_frm::save_data() {
    zbierz_przelew(czytaj_pola(), kth_.ID1, my_.ID1, przelew_);
    if (wynik_bialej_listy_) {
        przelew_.bl_wynik = wynik_bialej_listy_->bl_wynik;
        przelew_.bl_data = wynik_bialej_listy_->bl_data;
    }
}

std::vector<const QLineEdit*> Tformularz_frm::rachunki() const {
    return {odbiorca_rachunek_edt, wyst_rachunek_edt};
}

// The check works on a copy, so a refused save leaves przelew_ and the controls untouched. A split
// payment error is reported before the white list is consulted.
bool Tformularz_frm::mozna_zapisac() {
    TPrzelew p = przelew_;
    zbierz_przelew(czytaj_pola(), kth_.ID1, my_.ID1, p);
    const std::string blad = blad_zapisu_mpp(p);
    if (!blad.empty()) {
        services_.dialogs.warning(this, QStringLiteral("Podzielona płatność (MPP)"), q(blad));
        return false;
    }
    return biala_lista_do_zapisu(p);
}

bool Tformularz_frm::biala_lista_do_zapisu(const TPrzelew& p) {
    // The day's list is read only for an order the law asks about: it runs to tens of megabytes.
    KontrolaBialejListy k = kontrola_bialej_listy(ds_, p, nullptr);
    // The first call, without a list, tells whether one is needed; only then is the list loaded
    // and the check run again. When loading yields no list, the second call also gets nullptr.
    if (k.potrzebna) {
        const WczytanyWykaz held = wczytaj_wykaz(services_.dialogs, this);
        k = kontrola_bialej_listy(ds_, p, held.wykaz ? &*held.wykaz : nullptr);
    }
    // The question is asked only when the check produced one; answering No stops the save and
    // leaves the previous wynik_bialej_listy_ in place.
    if (!k.pytanie.empty() &&
        !services_.dialogs.question(this, QStringLiteral("Biała lista VAT"), q(k.pytanie)))
        return false;
    // Kept until save_data writes its result and date into the record.
    wynik_bialej_listy_ = k;
    return true;
}

void Tformularz_frm::drukuj_btnClick() {
    // Printing never stores the transfer; the wizard prints its last generated one as it stands.
    if (!kreator_) save_data();
    Tdrukuj_frm druk(services_, nullptr, this);
    druk.set_przelew(przelew_);
    services_.screens.show_modal(druk);
}

void Tformularz_frm::zapisano_do_cyklicznych() {
    services_.dialogs.information(this, q(kDodanoDoCyklicznych));
}

// The swap works on the read fields, and everything is written back through pokaz_pola.
void Tformularz_frm::zamien_konta_btnClick() {
    PolaFormularza f = czytaj_pola();
    zamien_konta(f);
    pokaz_pola(f);
}

// The payee's name edit is the search text. A list closed without a choice changes nothing; a
// choice replaces kth_ and refills the payee block.
void Tformularz_frm::lista_kth_btnClick() {
    if (auto kth = wybierz_kontrahenta(services_, this, s(odbiorca_nazwa_edt))) {
        kth_ = *kth;
        dsp_kth();
    }
}

// The same as for the payee: the payer's name edit is the search text, and a choice replaces my_.
void Tformularz_frm::lista_firm_wlasnych_btnClick() {
    if (auto firma = wybierz_firme(services_, this, s(wyst_nazwa_edt))) {
        my_ = *firma;
        dsp_wystawiajacy();
    }
}

// A chosen title fills both title edits; the amount and the parties stay as they are.
void Tformularz_frm::slownik_tytulow_btnClick() {
    if (auto t = wybierz_tytul(services_, this)) {
        tytulem_edt->setText(q(t->slow_tytulem));
        tytulemcd_edt->setText(q(t->slow_tytulemcd));
    }
}

// When no title is given, tytul_do_slownika returns nothing and the user is told a title is
// required. When save_slowtyt fails, no confirmation is shown.
void Tformularz_frm::dodaj_do_slownika_btnClick() {
    auto t = tytul_do_slownika(s(tytulem_edt), s(tytulemcd_edt));
    if (!t) {
        services_.dialogs.information(this, q(kTytulWymagany));
        return;
    }
    if (save_slowtyt(ds_, *t)) services_.dialogs.information(this, q(kTytulDodany));
}

// The decoder is modal; anything other than Accepted gives nullopt, and the callers then change
// nothing.
std::optional<DekodowanyAdres> Tformularz_frm::dekoduj() {
    TfrmDekodujAdres screen(this);
    if (services_.screens.show_modal(screen) != QDialog::Accepted) return std::nullopt;
    return screen.pola();
}

// The decoded name, address, post code, town and account replace the payee's edits; the title
// edits are filled too, except in the wizard, where the title is left as it is.
void Tformularz_frm::dekoduj_adres_odb_btnClick() {
    const auto d = dekoduj();
    if (!d) return;
    odbiorca_nazwa_edt->setText(q(d->nazwa));
    odb_adres_edt->setText(q(d->adres));
    odbiorca_kodpocz_edt->setText(q(d->kodp));
    odb_miejscowosc->setText(q(d->miejscowosc));
    odbiorca_rachunek_edt->setText(q(d->rachunek));
    if (kreator_) return;
    tytulem_edt->setText(q(d->tytulem));
    tytulemcd_edt->setText(q(d->tytulemcd));
}

// The payer side takes the same decoded fields but never the title.
void Tformularz_frm::dekoduj_adres_wyst_btnClick() {
    const auto d = dekoduj();
    if (!d) return;
    wyst_nazwa_edt->setText(q(d->nazwa));
    wyst_adres_edt->setText(q(d->adres));
    wyst_kodp_edt->setText(q(d->kodp));
    wyst_miejscowosc_edt->setText(q(d->miejscowosc));
    wyst_rachunek_edt->setText(q(d->rachunek));
}

}  // namespace zlx::app
