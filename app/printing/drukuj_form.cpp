/*
 * A print dialog lists the reports that sterowanie_ offers for the data given through the set_
 * methods and sends the chosen one to print or preview through a WyjscieWydruku output. When no
 * output is passed in, the dialog creates and owns a QtWyjscieWydruku. Every set_ call hands its
 * data to sterowanie_ and then rebuilds the list and the title. Every show reloads the remembered
 * printer and report position, and every close stores them unless the mode is brak.
 */
#include "app/printing/drukuj_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/core/dialogs.h"
#include "app/core/screen.h"
#include "core/ini.h"
#include "registers/kontrah_store.h"

namespace zlx::app {

Tdrukuj_frm::Tdrukuj_frm(const Services& services, WyjscieWydruku* wyjscie, QWidget* owner)
    : QDialog(owner), services_(services), raporty_(new QListWidget) {
    // The output is optional; a dialog-owned one lives in wlasne_wyjscie_ for the dialog's
    // lifetime, so wyjscie_ is non-null after construction.
    if (!wyjscie) {
        wlasne_wyjscie_ = std::make_unique<QtWyjscieWydruku>();
        wyjscie = wlasne_wyjscie_.get();
    }
    wyjscie_ = wyjscie;
    // The tax-number lookup captures the address of services_.ds rather than a copy of it.
    sterowanie_.set_nip_odbiorcy([ds = &services_.ds](std::int32_t id) { return nip_kontrahenta(*ds, id); });
    setWindowTitle(QStringLiteral("Drukuj"));
    raporty_->setObjectName(QStringLiteral("raporty_lst"));
    raporty_->setMinimumWidth(420);

    auto* grupa = new QGroupBox(QStringLiteral("Raporty"));
    auto* w_grupie = new QVBoxLayout(grupa);
    w_grupie->addWidget(raporty_);

    auto* drukuj = new QPushButton(QStringLiteral("Drukuj  [F8]"));
    drukuj->setObjectName(QStringLiteral("drukuj_btn"));
    // A target of 0 prints and 1 previews; F8 and F9 below call the same two targets.
    connect(drukuj, &QPushButton::clicked, this, [this] { steruj_drukowanie(0); });
    auto* podglad = new QPushButton(QStringLiteral("Podgląd [F9]"));
    podglad->setObjectName(QStringLiteral("podglad_btn"));
    connect(podglad, &QPushButton::clicked, this, [this] { steruj_drukowanie(1); });
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj [ESC]"));
    anuluj->setObjectName(QStringLiteral("anuluj_btn"));
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);

    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panel_przyciskow"));
    panel->setAutoFillBackground(true);
    QPalette kolory = panel->palette();
    kolory.setColor(QPalette::Window, QColor(112, 152, 117));
    panel->setPalette(kolory);
    auto* przyciski = new QHBoxLayout(panel);
    przyciski->addStretch();
    przyciski->addWidget(drukuj);
    przyciski->addWidget(podglad);
    przyciski->addWidget(anuluj);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grupa);
    layout->addWidget(panel);

    no_default_buttons(*this);
    on_key(*this, QKeySequence(Qt::Key_F8), [this] { steruj_drukowanie(0); });
    on_key(*this, QKeySequence(Qt::Key_F9), [this] { steruj_drukowanie(1); });
}

Tdrukuj_frm::~Tdrukuj_frm() = default;

void Tdrukuj_frm::wypelnij_liste() {
    // The title follows sterowanie_, and the list is rebuilt from scratch; selecting row 0 keeps a
    // report chosen whenever any exist.
    setWindowTitle(QString::fromStdString(sterowanie_.podpis()));
    raporty_->clear();
    for (const std::string& p : sterowanie_.pozycje())
        raporty_->addItem(QString::fromStdString(p));
    if (raporty_->count() > 0) raporty_->setCurrentRow(0);
}

void Tdrukuj_frm::set_przelew(const TPrzelew& t) {
    sterowanie_.set_przelew(t);
    wypelnij_liste();
}

void Tdrukuj_frm::set_przelew_zus(const TPrzelew& t) {
    sterowanie_.set_przelew_zus(t);
    wypelnij_liste();
}

void Tdrukuj_frm::set_przelew_us(const TPrzelew& t) {
    sterowanie_.set_przelew_us(t);
    wypelnij_liste();
}

void Tdrukuj_frm::set_przelew_lista(const std::vector<TPrzelew>& lista) {
    sterowanie_.set_przelew_lista(lista);
    wypelnij_liste();
}

void Tdrukuj_frm::set_przelew_zus_lista(const std::vector<TPrzelew>& lista) {
    sterowanie_.set_przelew_zus_lista(lista);
    wypelnij_liste();
}

void Tdrukuj_frm::set_przelew_us_lista(const std::vector<TPrzelew>& lista) {
    sterowanie_.set_przelew_us_lista(lista);
    wypelnij_liste();
}

void Tdrukuj_frm::set_zbiorowka(const std::vector<WierszZbiorowki>& wiersze, const TParZbiorowka& par) {
    sterowanie_.set_zbiorowka(wiersze, par);
    wypelnij_liste();
}

void Tdrukuj_frm::set_zest_przel(const std::vector<WierszZestawienia>& wiersze, const TParZbiorowka& par) {
    sterowanie_.set_zest_przel(wiersze, par);
    wypelnij_liste();
}

int Tdrukuj_frm::wybrana_pozycja() const {
    // This returns -1 when no report is selected.
    return raporty_->currentRow();
}

void Tdrukuj_frm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Unlike a once-only hook, FormShow runs on every show, so the remembered printer and position
    // are read again each time.
    FormShow();
}

void Tdrukuj_frm::FormShow() {
    drukarka_ = QString::fromStdString(SterowanieWydrukiem::zapamietana_drukarka());
    // The remembered position replaces the row 0 that wypelnij_liste picked.
    if (raporty_->count() > 0) raporty_->setCurrentRow(sterowanie_.zapamietana_pozycja());
    raporty_->setFocus();
}

void Tdrukuj_frm::done(int r) {
    FormClose();
    QDialog::done(r);
}

void Tdrukuj_frm::FormClose() {
    // In mode brak nothing was handed over, so there is no choice worth storing.
    if (sterowanie_.tryb() == TrybWydruku::brak) return;
    try {
        // std::max turns -1 (no selection) into 0. A blank printer name is not stored, so the one
        // stored before stays.
        sterowanie_.zapamietaj_pozycje(std::max(0, wybrana_pozycja()));
        if (!drukarka_.trimmed().isEmpty()) SterowanieWydrukiem::zapamietaj_drukarke(drukarka_.toStdString());
    } catch (const IniWriteError&) {
        // The choice is only a convenience for the next time; the dialog closes anyway.
    }
}

void Tdrukuj_frm::steruj_drukowanie(int cel) {
    const int pozycja = wybrana_pozycja();
    // With no report selected, neither target does anything.
    if (pozycja < 0) return;
    try {
        // An exception from the output is shown as a warning, and the dialog stays open.
        if (cel == 0)
            wyjscie_->drukuj(sterowanie_, pozycja, drukarka_, this);
        else
            wyjscie_->podglad(sterowanie_, pozycja, drukarka_, this);
    } catch (const std::exception& e) {
        services_.dialogs.warning(this, QStringLiteral("Drukuj"), QString::fromUtf8(e.what()));
    }
}

}  // namespace zlx::app
