#include "app/transfers/szkielet_formularza.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>

#include <exception>

#include "app/core/oznaczenie_numeru.h"
#include "app/core/screen.h"

namespace zlx::app {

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
    on_key(*this, QKeySequence(Qt::Key_F3), [this] { lista_firm_wlasnych_btnClick(); });
    on_key(*this, QKeySequence(Qt::Key_F5), [this] { uruchom_kalkulator(services_, this); });
    on_key(*this, QKeySequence(Qt::Key_F8), [this] { drukuj_btnClick(); });
    on_key(*this, QKeySequence(Qt::Key_F10), [this] {
        if (zapisz_btn_) zapisz_btn_->click();
    });
}

QHBoxLayout* SzkieletFormularza::przyciski() {
    auto* kalk = przycisk_formularza("Kalkulator [F5]", "Kalkulator");
    connect(kalk, &QPushButton::clicked, this, [this] { uruchom_kalkulator(services_, this); });
    auto* drukuj = przycisk_formularza("Drukuj [F8]", "Drukuj");
    connect(drukuj, &QPushButton::clicked, this, [this] { drukuj_btnClick(); });
    zapisz_btn_ = przycisk_formularza("Zapisz [F10]", "Zapisz");
    connect(zapisz_btn_, &QPushButton::clicked, this, &SzkieletFormularza::zapisz_btnClick);
    auto* cykliczne = przycisk_formularza("Do cyklicznych", "Dodaj do cyklicznych");
    connect(cykliczne, &QPushButton::clicked, this, &SzkieletFormularza::do_cyklicznych_btnClick);
    auto* wyjscie = przycisk_formularza("Wyjście [ESC]", "Zamknij");
    connect(wyjscie, &QPushButton::clicked, this, &QDialog::reject);
    auto* rzad = new QHBoxLayout;
    rzad->addWidget(kalk);
    rzad->addStretch();
    rzad->addWidget(drukuj);
    rzad->addWidget(zapisz_btn_);
    rzad->addWidget(cykliczne);
    rzad->addWidget(wyjscie);
    return rzad;
}

void SzkieletFormularza::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (pokazany_) return;
    pokazany_ = true;
    w.wypelnij_waluty(ds_);
    FormShow();
}

bool SzkieletFormularza::zapisz(RodzajZapisu rodzaj) {
    if (!zapisac_mimo_blednych_rachunkow(services_.dialogs, this, rachunki())) return false;
    save_data();
    // A failed statement was shown by the database layer; the screen stays open with what was typed.
    return zapisz_przelew(ds_, rodzaj, przelew_);
}

void SzkieletFormularza::zapisz_btnClick() {
    if (zapisz(RodzajZapisu::zapisz)) accept();
}

void SzkieletFormularza::do_cyklicznych_btnClick() {
    if (zapisz(RodzajZapisu::do_cyklicznych)) accept();
}

void SzkieletFormularza::done(int result) {
    try {
        zapisz_drukuj_date(rodzaj_, w.drukujdate_chbox->isChecked());
    } catch (const std::exception&) {
        // The remembered box is a convenience; an unwritable settings file must not keep the screen open.
    }
    QDialog::done(result);
}

}  // namespace zlx::app
