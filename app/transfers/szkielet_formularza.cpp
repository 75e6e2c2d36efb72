/*
 * Builds what the entry screens share and drives their common steps. The constructor binds F3, F5,
 * F8 and F10, and `przyciski` creates the button row and keeps its buttons. The first show fills
 * the currencies, then runs `FormShow`. Saving runs the screen's own check, then the wrong-account
 * question, then `save_data`, then the store; only a successful store closes the dialog. Closing
 * by any path writes the "Drukuj datę" box back to the settings.
 */
#include "app/transfers/szkielet_formularza.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>

#include <exception>

#include "app/core/oznaczenie_numeru.h"
#include "app/core/screen.h"
#include "db/sql_format.h"
#include "registers/firma_my_store.h"
#include "registers/kontrah_store.h"

namespace zlx::app {

// F10 clicks the save button only once `przyciski` has created it; before that the key does
// nothing.
SzkieletFormularza::SzkieletFormularza(const Services& services, RodzajEkranu rodzaj, const QString& tytul,
                                       QWidget* owner)
    : QDialog(owner),
      w(this),
      services_(services),
      ds_(services.ds),
      rodzaj_(rodzaj),
      przelew_(nowy_przelew()) {
    setWindowTitle(tytul);
    w.drukujdate_chbox->setChecked(drukuj_date(rodzaj));
    connect(w.znaczniki_btn, &QPushButton::clicked, this,
            [this] { pokaz_opisy_znacznikow(services_, this); });
    on_key(*this, QKeySequence(Qt::Key_F3), [this] { lista_firm_wlasnych_btnClick(); });
    on_key(*this, QKeySequence(Qt::Key_F5), [this] { uruchom_kalkulator(services_, this); });
    on_key(*this, QKeySequence(Qt::Key_F8), [this] { drukuj_btnClick(); });
    on_key(*this, QKeySequence(Qt::Key_F10), [this] {
        if (zapisz_btn_) zapisz_btn_->click();
    });
}

// The calculator and exit buttons are not kept, and exit rejects the dialog without saving.
QHBoxLayout* SzkieletFormularza::przyciski(QPushButton* z_lewej) {
    auto* kalk = przycisk_formularza("Kalkulator [F5]", "Kalkulator");
    connect(kalk, &QPushButton::clicked, this, [this] { uruchom_kalkulator(services_, this); });
    drukuj_btn_ = przycisk_formularza("Drukuj [F8]", "Drukuj");
    drukuj_btn_->setObjectName(QStringLiteral("drukuj_btn"));
    connect(drukuj_btn_, &QPushButton::clicked, this, [this] { drukuj_btnClick(); });
    zapisz_btn_ = przycisk_formularza("Zapisz [F10]", "Zapisz");
    zapisz_btn_->setObjectName(QStringLiteral("zapisz_btn"));
    connect(zapisz_btn_, &QPushButton::clicked, this, &SzkieletFormularza::zapisz_btnClick);
    do_cyklicznych_btn_ = przycisk_formularza("Do cyklicznych", "Dodaj do cyklicznych");
    connect(do_cyklicznych_btn_, &QPushButton::clicked, this, &SzkieletFormularza::do_cyklicznych_btnClick);
    auto* wyjscie = przycisk_formularza("Wyjście [ESC]", "Zamknij");
    connect(wyjscie, &QPushButton::clicked, this, &QDialog::reject);
    auto* rzad = new QHBoxLayout;
    if (z_lewej) rzad->addWidget(z_lewej);
    rzad->addWidget(kalk);
    rzad->addStretch();
    rzad->addWidget(drukuj_btn_);
    rzad->addWidget(zapisz_btn_);
    rzad->addWidget(do_cyklicznych_btn_);
    rzad->addWidget(wyjscie);
    return rzad;
}

bool SzkieletFormularza::rachunki_do_zapisu() {
    return zapisac_mimo_blednych_rachunkow(services_.dialogs, this, rachunki());
}

void SzkieletFormularza::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Later show events skip the setup, so the currencies are not refilled and `FormShow` does not
    // overwrite what was typed.
    if (pokazany_) return;
    pokazany_ = true;
    w.wypelnij_waluty(ds_);
    FormShow();
}

// Only a new order (`nr_id` 0) takes the default own company as payer; a stored order keeps
// whatever `my_` already holds.
void SzkieletFormularza::FormShow() {
    dsp_data();
    if (przelew_.nr_id != 0) return;
    my_ = get_firma_my(ds_, 0, kFirmaDomyslna);
    dsp_wystawiajacy();
}

// Rows whose `id_kontrah` or `id_my` is 0 are found by name instead of by key.
void SzkieletFormularza::czytaj_bloki_stron() {
    if (przelew_.nr_id == 0) return;
    const TPrzelew& p = przelew_;
    kth_ = p.id_kontrah != 0 ? get_kontrah(ds_, p.id_kontrah)
                             : get_kontrah_where(ds_, " where nazwa=" + sql_str(p.dost_nazwa));
    my_ = p.id_my != 0 ? get_firma_my(ds_, p.id_my, kFirmaWgKlucza)
                       : get_firma_my_where(ds_, " where mnazwa=" + sql_str(p.my_nazwa));
}

// `save_data` runs only after both checks agree, so a refused save leaves the working record as it
// was.
bool SzkieletFormularza::zapisz(RodzajZapisu rodzaj) {
    if (!mozna_zapisac() || !rachunki_do_zapisu()) return false;
    save_data();
    // A failed statement was shown by the database layer; the screen stays open with what was typed.
    return zapisz_przelew(ds_, rodzaj, przelew_);
}

void SzkieletFormularza::zapisz_btnClick() {
    if (zapisz(RodzajZapisu::zapisz)) accept();
}

// The hook runs only after a successful store, and before the dialog closes.
void SzkieletFormularza::do_cyklicznych_btnClick() {
    if (!zapisz(RodzajZapisu::do_cyklicznych)) return;
    zapisano_do_cyklicznych();
    accept();
}

// Runs for accept, reject and Esc alike, so the box is remembered however the screen closes.
void SzkieletFormularza::done(int result) {
    try {
        zapisz_drukuj_date(rodzaj_, w.drukujdate_chbox->isChecked());
    } catch (const std::exception&) {
        // The remembered box is a convenience; an unwritable settings file must not keep the screen open.
    }
    QDialog::done(result);
}

}  // namespace zlx::app
