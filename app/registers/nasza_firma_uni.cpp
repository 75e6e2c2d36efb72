/*
 * Edits the own-company record in a three-tab dialog. dsp_data fills the controls from firma_, and
 * save_data writes them into whichever record it is given. zapisz_btnClick first asks about wrong
 * account numbers, then fills a copy of firma_ and hands it to save_firma_my through ds_. firma_
 * is replaced and the dialog accepted only when that call succeeds. The tax micro-account is
 * recomputed whenever the NIP or PESEL text changes. It is only displayed and never written into
 * the record.
 */
#include "app/registers/nasza_firma_uni.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <tuple>

#include "app/core/oznaczenie_numeru.h"
#include "app/core/pole_nrs.h"
#include "app/core/pole_ograniczone.h"
#include "app/core/screen.h"
#include "payments/identyfikatory.h"
#include "registers/firma_my_store.h"
#include "transfers/formularz_us.h"

namespace zlx::app {

namespace {

// The upper limit for the notes box; ogranicz_wpisywanie below applies it to the QPlainTextEdit.
constexpr int kMaxUwagi = 400;

QString q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string s(const QLineEdit* e) {
    return e->text().toStdString();
}

// A hidden row of a form: the label and the edit keep their values but are not shown.
void ukryty_wiersz(QFormLayout& form, const char* etykieta, QWidget* pole) {
    auto* lbl = new QLabel(QString::fromUtf8(etykieta));
    form.addRow(lbl, pole);
    lbl->hide();
    pole->hide();
}

}  // namespace

// Each name carries the "firma_" prefix so the edit can be found by it. A max of 0, as for the
// PESEL and the micro-account, leaves typing unlimited.
QLineEdit* Tnasza_firma_frm::edit(const char* nazwa, int max) {
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(nazwa));
    if (max > 0) ogranicz_wpisywanie(*e, max);
    return e;
}

// ds_ is bound once to the services' data module, and the save goes through it. The edits are
// created in the header's declaration order.
Tnasza_firma_frm::Tnasza_firma_frm(const Services& services, QWidget* owner)
    : QDialog(owner),
      services_(services),
      ds_(services.ds),
      nazwa_(edit("firma_nazwa_edt", 250)),
      skrot_(edit("firma_skrot_edt", 250)),
      miejscowosc_(edit("firma_miejscowosc_edt", 50)),
      kodp_(edit("firma_kodp_edt", 6)),
      adres_(edit("firma_adres_edt", 50)),
      regon_(edit("firma_regon_edt", 15)),
      pesel_(edit("firma_pesel_edt", 0)),
      nip_(edit("firma_nip_edt", 13)),
      nrs_(edit("firma_nrs_edt", 50)),
      platnik_vat_(new QCheckBox(QStringLiteral("Płatnik Vat"))),
      nazwabank1_(edit("firma_nazwabank1_edt", 50)),
      konto1_(edit("firma_konto1_edt", 50)),
      lk1_(edit("firma_lk1_edt", 2)),
      bank1_(edit("firma_bank1_edt", 8)),
      domyslne1_(new QRadioButton(QStringLiteral("Domyślne konto"))),
      nazwabank2_(edit("firma_nazwabanku2_edt", 50)),
      konto2_(edit("firma_konto2_edt", 50)),
      lk2_(edit("firma_lk2_edt", 2)),
      bank2_(edit("firma_bank2_edt", 8)),
      domyslne2_(new QRadioButton(QStringLiteral("Domyślne konto"))),
      www_(edit("firma_www_edt", 50)),
      email_(edit("firma_email_edt", 50)),
      uwagi_(new QPlainTextEdit),
      mikrorachunek_(edit("firma_mikrorachunek_edt", 0)) {
    setWindowTitle(QStringLiteral("Nasza Firma"));
    platnik_vat_->setObjectName(QStringLiteral("firma_platnikvat_chk"));
    domyslne1_->setObjectName(QStringLiteral("domyslne1_rb"));
    domyslne2_->setObjectName(QStringLiteral("domyslne2_rb"));
    uwagi_->setObjectName(QStringLiteral("firma_uwagi_mem"));

    auto* strony = new QTabWidget;
    auto* podstawowe = new QWidget;
    auto* pl = new QVBoxLayout(podstawowe);
    auto* pf = new QFormLayout;
    pf->addRow(QStringLiteral("Nazwa"), nazwa_);
    pf->addRow(QStringLiteral("Skrót"), skrot_);
    pl->addLayout(pf);
    auto* adresowe = new QGroupBox(QStringLiteral("Dane Adresowe"));
    auto* af = new QFormLayout(adresowe);
    af->addRow(QStringLiteral("Miejscowość"), miejscowosc_);
    af->addRow(QStringLiteral("Kod Pocztowy"), kodp_);
    af->addRow(QStringLiteral("Adres"), adres_);
    pl->addWidget(adresowe);
    auto* identyfikacyjne = new QGroupBox(QStringLiteral("Dane Identyfikacyjne"));
    auto* idf = new QFormLayout(identyfikacyjne);
    idf->addRow(QStringLiteral("Regon"), z_oznaczeniem(*regon_, sprawdz_regon));
    idf->addRow(QStringLiteral("Pesel"), z_oznaczeniem(*pesel_, sprawdz_pesel));
    idf->addRow(QStringLiteral("Nip"), z_oznaczeniem(*nip_, sprawdz_nip));
    idf->addRow(QStringLiteral("Rachunek składkowy ZUS (NRS)"), wiersz_nrs(*nrs_, *nip_));
    // Where PIT, CIT and VAT are paid; made from the NIP (or PESEL), never typed.
    mikrorachunek_->setReadOnly(true);
    idf->addRow(QStringLiteral("Mikrorachunek podatkowy"), mikrorachunek_);
    // textChanged also fires on setText, so dsp_data refreshes the micro-account along with the
    // typed changes. Either edit triggers a recompute from both values.
    for (QLineEdit* e : {nip_, pesel_})
        connect(e, &QLineEdit::textChanged, this,
                [this] { mikrorachunek_->setText(q(mikrorachunek_firmy(s(nip_), s(pesel_)))); });
    idf->addRow(QString(), platnik_vat_);
    // Hidden, yet dsp_data and save_data still carry the VAT flag through unchanged.
    platnik_vat_->hide();
    pl->addWidget(identyfikacyjne);
    pl->addStretch();
    strony->addTab(podstawowe, QStringLiteral("Podstawowe"));

    auto* konta = new QWidget;
    auto* kl = new QVBoxLayout(konta);
    // The two radio buttons sit in different group boxes, so auto-exclusivity alone would let both
    // be checked. This group keeps exactly one default account.
    auto* domyslne = new QButtonGroup(this);
    for (auto [tytul, bank, konto, lk, nr, radio] :
         {std::tuple{"Konto 1", nazwabank1_, konto1_, lk1_, bank1_, domyslne1_},
          std::tuple{"Konto 2", nazwabank2_, konto2_, lk2_, bank2_, domyslne2_}}) {
        auto* box = new QGroupBox(QString::fromUtf8(tytul));
        auto* f = new QFormLayout(box);
        f->addRow(QStringLiteral("W Banku"), bank);
        f->addRow(QStringLiteral("Konto"), rachunek_z_oznaczeniem(*konto));
        // The L.K. and bank-number rows are hidden, but dsp_data and save_data still carry their
        // values (lk, nr_banku, lk2, nr_banku2) through.
        ukryty_wiersz(*f, "L.K.", lk);
        ukryty_wiersz(*f, "Bank", nr);
        f->addRow(QString(), radio);
        domyslne->addButton(radio);
        kl->addWidget(box);
    }
    kl->addStretch();
    strony->addTab(konta, QStringLiteral("Konta"));

    auto* inne = new QWidget;
    auto* il = new QFormLayout(inne);
    il->addRow(QStringLiteral("WWW"), www_);
    il->addRow(QStringLiteral("Email"), email_);
    il->addRow(QStringLiteral("Uwagi"), uwagi_);
    ogranicz_wpisywanie(*uwagi_, kMaxUwagi);
    strony->addTab(inne, QStringLiteral("Ustawienia, Uwagi, Inne"));

    auto* zapisz = new QPushButton(QStringLiteral("Zapisz [F10]"));
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj [ESC]"));
    connect(zapisz, &QPushButton::clicked, this, &Tnasza_firma_frm::zapisz_btnClick);
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(zapisz);
    przyciski->addWidget(anuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(strony);
    layout->addLayout(przyciski);
    resize(480, 420);
    // F10 goes through the same path as the Zapisz button.
    on_key(*this, QKeySequence(Qt::Key_F10), [this] { zapisz_btnClick(); });
    no_default_buttons(*this);
    // Shows the default-constructed record at once, so the micro-account and the default-account
    // radio are set before set_sel_item is called.
    dsp_data();
}

void Tnasza_firma_frm::set_sel_item(const TPrzKth& firma) {
    firma_ = firma;
    dsp_data();
}

void Tnasza_firma_frm::dsp_data() {
    nazwa_->setText(q(firma_.nazwa));
    skrot_->setText(q(firma_.skrot));
    miejscowosc_->setText(q(firma_.Miejscowosc));
    kodp_->setText(q(firma_.kod));
    adres_->setText(q(firma_.ulica));
    regon_->setText(q(firma_.Regon));
    pesel_->setText(q(firma_.pesel));
    nip_->setText(q(firma_.nip));
    nrs_->setText(q(firma_.nrs));
    platnik_vat_->setChecked(firma_.PlatnikVAT == 1);
    nazwabank1_->setText(q(firma_.W_banku1));
    konto1_->setText(q(firma_.Rachunek1));
    lk1_->setText(q(firma_.lk));
    bank1_->setText(q(firma_.nr_banku));
    nazwabank2_->setText(q(firma_.W_banku2));
    konto2_->setText(q(firma_.Rachunek2));
    lk2_->setText(q(firma_.lk2));
    bank2_->setText(q(firma_.nr_banku2));
    www_->setText(q(firma_.www));
    email_->setText(q(firma_.email));
    uwagi_->setPlainText(q(firma_.notatki));
    // Both radios are set explicitly, so any value other than 1 selects account 1.
    domyslne1_->setChecked(firma_.domyslnekonto != 1);
    domyslne2_->setChecked(firma_.domyslnekonto == 1);
}

// const, and it writes only into the given record. Fields without a control keep the record's
// values, in practice those of firma_, which zapisz_btnClick copies in. Nothing here is trimmed.
void Tnasza_firma_frm::save_data(TPrzKth& firma) const {
    firma.nazwa = s(nazwa_);
    firma.skrot = s(skrot_);
    firma.Miejscowosc = s(miejscowosc_);
    firma.kod = s(kodp_);
    firma.ulica = s(adres_);
    firma.Regon = s(regon_);
    firma.pesel = s(pesel_);
    firma.nip = s(nip_);
    firma.nrs = s(nrs_);
    firma.PlatnikVAT = platnik_vat_->isChecked() ? 1 : 0;
    firma.W_banku1 = s(nazwabank1_);
    firma.Rachunek1 = s(konto1_);
    firma.lk = s(lk1_);
    firma.nr_banku = s(bank1_);
    firma.W_banku2 = s(nazwabank2_);
    firma.Rachunek2 = s(konto2_);
    firma.lk2 = s(lk2_);
    firma.nr_banku2 = s(bank2_);
    firma.www = s(www_);
    firma.email = s(email_);
    firma.notatki = uwagi_->toPlainText().toStdString();
    firma.domyslnekonto = domyslne2_->isChecked() ? 1 : 0;
}

void Tnasza_firma_frm::zapisz_btnClick() {
    if (!zapisac_mimo_blednych_rachunkow(services_.dialogs, this, {konto1_, konto2_})) return;
    // Working on a copy means a refused save leaves firma_ unchanged while the controls keep what
    // was typed.
    TPrzKth zapis = firma_;
    save_data(zapis);
    // A refused statement has been shown; the card stays open with what was typed.
    if (!save_firma_my(ds_, zapis)) return;
    firma_ = zapis;
    accept();
}

}  // namespace zlx::app
