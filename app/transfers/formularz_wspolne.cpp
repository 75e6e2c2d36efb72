/*
 * Factory functions make the named, tool-tipped edits and buttons that both entry screens place,
 * the amount edit among them with a validator and a reformat on leaving. KontrolkiPrzelewu creates
 * the shared controls without a parent; they are adopted once a layout puts them in a widget,
 * either the row from gorny_pasek or the screen's own layout for the amount and notes. Its
 * wypelnij_waluty fills the currency list from the data set, while czytaj and pokaz copy the
 * common fields between the controls and PolaFormularza. The two free commands start an outside
 * calculator or show the transfer marker descriptions modally.
 */
#include "app/transfers/formularz_wspolne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QValidator>

#include "app/core/dialogs.h"
#include "app/core/pole_ograniczone.h"
#include "app/core/screen_factory.h"
#include "app/transfers/daty_qt.h"
#include "app/transfers/frmOpisZnacznikow_form.h"
#include "app/transfers/obrazki_przelewow.h"
#include "registers/slowniki.h"
#include "registers/znaczniki.h"
#include "transfers/format_kwoty.h"
#include "transfers/lista_sql.h"

namespace zlx::app {

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Holds what the user types in an amount edit to kwota_do_przyjecia. Qt asks a validator also when
// the program sets the text; only a user edit leaves the edit modified while it is asked.
class WalidatorKwoty : public QValidator {
  public:
    // Each text the edit takes is copied to poprzedni_ by the textChanged connection, so while
    // validate runs, poprzedni_ still holds the text from before the edit being checked. The
    // validator is a child of the edit and is deleted with it.
    explicit WalidatorKwoty(QLineEdit& edit) : QValidator(&edit), edit_(edit) {
        connect(&edit, &QLineEdit::textChanged, this,
                [this](const QString& t) { poprzedni_ = t.toStdString(); });
    }

    State validate(QString& input, int&) const override {
        // The new text and the previous one both go to kwota_do_przyjecia, which decides whether
        // the change is allowed. Text set by the program is accepted whatever it holds, so a
        // stored amount with three decimals still shows.
        if (!edit_.isModified() || kwota_do_przyjecia(input.toStdString(), poprzedni_)) return Acceptable;
        return Invalid;
    }

  private:
    QLineEdit& edit_;
    std::string poprzedni_;
};

// Desktop calculators in the order they are looked for.
constexpr const char* kKalkulatory[] = {"gnome-calculator", "kcalc",     "qalculate-qt", "qalculate-gtk",
                                        "galculator",       "mate-calc", "xcalc"};

}  // namespace

QLineEdit* pole_edycji(const char* nazwa, const char* podpowiedz) {
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromUtf8(nazwa));
    // An empty hint leaves the tool tip unset. The hint is dereferenced, so it must never be null,
    // and the default argument is "".
    if (*podpowiedz) e->setToolTip(QString::fromUtf8(podpowiedz));
    return e;
}

QLineEdit* pole_uwag() {
    QLineEdit* e = pole_edycji("uwagi_tekst");
    ogranicz_wpisywanie(*e, 250);
    return e;
}

QLineEdit* pole_kwoty() {
    QLineEdit* e = pole_edycji("kwota_edt", "Wpisz kwotę");
    e->setAlignment(Qt::AlignRight);
    // The validator gets the edit by reference and takes it as its Qt parent, which ties its
    // lifetime to the edit.
    e->setValidator(new WalidatorKwoty(*e));
    // A fresh edit shows a default Currency in the edit format, not an empty text.
    e->setText(q(kwota_do_edycji(Currency())));
    // On leaving, the text is parsed by kwota_z_edycji and written back through kwota_do_edycji.
    // setText leaves the edit unmodified, so the validator lets the formatted text through even if
    // it would reject it as typing.
    QObject::connect(e, &QLineEdit::editingFinished, e,
                     [e] { e->setText(q(kwota_do_edycji(kwota_z_edycji(e->text().toStdString())))); });
    return e;
}

QPushButton* przycisk_formularza(const char* tekst, const char* podpowiedz) {
    auto* b = new QPushButton(QString::fromUtf8(tekst));
    // As in pole_edycji, the hint must not be null.
    if (*podpowiedz) b->setToolTip(QString::fromUtf8(podpowiedz));
    return b;
}

KontrolkiPrzelewu::KontrolkiPrzelewu(QWidget* owner) {
    // Only the date picker is given the owner. The other controls stay parentless until a layout
    // installs them in a widget.
    data_edt = nowy_wybor_daty(owner);
    data_edt->setObjectName(QStringLiteral("data_edt"));
    data_edt->setToolTip(QStringLiteral("Data jaka pojawi się na przelewie"));
    przelew_rbtn = new QRadioButton(QStringLiteral("Przelew"));
    przelew_rbtn->setToolTip(QStringLiteral("Wybierz dla przelewu"));
    przelew_rbtn->setChecked(true);
    wplata_rbtn = new QRadioButton(QStringLiteral("Wpłata"));
    wplata_rbtn->setToolTip(QStringLiteral("Wybierz dla wpłaty"));
    waluta_cmb = new QComboBox;
    waluta_cmb->setObjectName(QStringLiteral("waluta_cmb"));
    waluta_cmb->setToolTip(QStringLiteral("Wybierz walutę"));
    drukujdate_chbox = new QCheckBox(QStringLiteral("Drukuj datę"));
    drukujdate_chbox->setToolTip(QStringLiteral("Zaznacz, aby na przelewie wydrukować datę"));
    drukuj_kwote_cmb = new QCheckBox(QStringLiteral("Drukuj kwotę"));
    drukuj_kwote_cmb->setToolTip(QStringLiteral("Zaznacz aby wydrukować kwotę  "));
    // New orders print the amount by default but not the date.
    drukuj_kwote_cmb->setChecked(true);
    zatwierdz_check = new QCheckBox(QStringLiteral("Zatwierdź"));
    zatwierdz_check->setToolTip(QStringLiteral("Zaznacz aby zatwierdzić przelew"));
    zapisz_jako_nowe_check = new QCheckBox(QStringLiteral("Zapisz jako nowy"));
    zapisz_jako_nowe_check->setToolTip(QStringLiteral("Zapisz w kartotece jako nowy przelew"));
    znacznik_cmb = new QComboBox;
    znacznik_cmb->setObjectName(QStringLiteral("znacznik_cmb"));
    znacznik_cmb->setToolTip(QStringLiteral("Rozwiń aby wybrać znacznik"));
    const auto znaczniki = pozycje_znacznikow();
    // The position i is both the icon index and the value czytaj later stores as znacznik, so the
    // order of pozycje_znacznikow is part of the stored data.
    for (int i = 0; i < static_cast<int>(znaczniki.size()); ++i)
        znacznik_cmb->addItem(ikona_znacznika(i), q(znaczniki[static_cast<std::size_t>(i)]));
    znaczniki_btn = przycisk_formularza("z", "Pokaż listę znaczników");
    znaczniki_btn->setMaximumWidth(28);

    kwota_edt = pole_kwoty();
    uwagi_tekst = pole_uwag();
}

// Each call builds a new layout that the caller must install. Calling it a second time would move
// the same widgets into the second row.
QHBoxLayout* KontrolkiPrzelewu::gorny_pasek() const {
    auto* gora = new QHBoxLayout;
    gora->addWidget(data_edt);
    gora->addWidget(przelew_rbtn);
    gora->addWidget(wplata_rbtn);
    gora->addWidget(waluta_cmb);
    gora->addSpacing(8);
    gora->addWidget(drukujdate_chbox);
    gora->addWidget(drukuj_kwote_cmb);
    gora->addWidget(zatwierdz_check);
    gora->addWidget(zapisz_jako_nowe_check);
    gora->addStretch();
    gora->addWidget(znacznik_cmb);
    gora->addWidget(znaczniki_btn);
    return gora;
}

void KontrolkiPrzelewu::wypelnij_waluty(TGlAdoDs_mod& ds) const {
    std::vector<TWaluta> waluty;
    get_waluty_list(ds, waluty);
    waluta_cmb->clear();
    for (const auto& w : symbole_walut(waluty))
        waluta_cmb->addItem(q(w));
    // The index from pozycja_domyslnej_waluty is applied to the list built from symbole_walut, so
    // both have to follow the order of the same vector.
    waluta_cmb->setCurrentIndex(pozycja_domyslnej_waluty(waluty));
}

void KontrolkiPrzelewu::czytaj(PolaFormularza& f) const {
    f.data = data_z_qdate(data_edt->date());
    f.wplata = wplata_rbtn->isChecked();
    f.waluta = waluta_cmb->currentText().toStdString();
    f.drukuj_date = drukujdate_chbox->isChecked();
    f.drukuj_kwote = drukuj_kwote_cmb->isChecked();
    f.zatwierdz = zatwierdz_check->isChecked();
    f.zapisz_jako_nowy = zapisz_jako_nowe_check->isChecked();
    // With an empty marker list this is -1.
    f.znacznik = znacznik_cmb->currentIndex();
    f.kwota = kwota_z_edycji(kwota_edt->text().toStdString());
    f.uwagi = uwagi_tekst->text().toStdString();
}

void KontrolkiPrzelewu::pokaz(const PolaFormularza& f) const {
    data_edt->setDate(na_qdate(f.data));
    (f.wplata ? wplata_rbtn : przelew_rbtn)->setChecked(true);
    // findText matches the whole text. An empty stored currency is not found and leaves the
    // current selection as it is.
    const int w = waluta_cmb->findText(q(f.waluta));
    if (w >= 0) {
        waluta_cmb->setCurrentIndex(w);
    } else if (!f.waluta.empty()) {
        // A currency the dictionary no longer has still shows as stored.
        waluta_cmb->addItem(q(f.waluta));
        waluta_cmb->setCurrentIndex(waluta_cmb->count() - 1);
    }
    // The print boxes and "Zapisz jako nowy" are read by czytaj but not set here, so they keep
    // what the screen already shows.
    zatwierdz_check->setChecked(f.zatwierdz);
    // A marker outside the list falls back to the first one. For example, a stored 9 with five
    // markers shows marker 0.
    znacznik_cmb->setCurrentIndex(f.znacznik >= 0 && f.znacznik < znacznik_cmb->count() ? f.znacznik : 0);
    kwota_edt->setText(q(kwota_do_edycji(f.kwota)));
    uwagi_tekst->setText(q(f.uwagi));
}

void uruchom_kalkulator(const Services& services, QWidget* owner) {
    // Each name is searched on PATH in the order of kKalkulatory. A program that is found but
    // fails to start passes on to the next name.
    for (const char* nazwa : kKalkulatory) {
        const QString program = QStandardPaths::findExecutable(QString::fromUtf8(nazwa));
        if (!program.isEmpty() && QProcess::startDetached(program, {})) return;
    }
    services.dialogs.information(owner, QStringLiteral("Nie znaleziono programu kalkulatora"));
}

void pokaz_opisy_znacznikow(const Services& services, QWidget* owner) {
    TfrmOpisZnacznikow screen(services, owner);
    // The category is set before the screen is shown, so the list opens already filtered to
    // transfer markers.
    screen.set_kategoria(kZnacznikiPrzelewow);
    services.screens.show_modal(screen);
}

}  // namespace zlx::app
