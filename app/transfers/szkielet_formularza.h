#pragma once

// The skeleton the bank, tax and ZUS entry screens are built on: the shared controls (top row, amount,
// notes), the working record and its payer block, the button row "Kalkulator [F5]" … "Wyjście [ESC]" with its
// keys, the first showing, the save (with the question about wrong accounts; a failed statement keeps
// the screen open with everything typed) and the remembered "Drukuj datę" box. Each screen adds its own
// blocks and fields and says how it shows, collects and prints its record.

#include <QDialog>

#include <vector>

#include "app/core/services.h"
#include "app/transfers/formularz_wspolne.h"
#include "core/settings.h"
#include "registers/przkth.h"
#include "transfers/formularz.h"
#include "transfers/przelew.h"

class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace zlx {
class TGlAdoDs_mod;
}

namespace zlx::app {

class SzkieletFormularza : public QDialog {
    Q_OBJECT
  public:
    const TPrzelew& get_przelew_data() const { return przelew_; }
    const TPrzKth& blok_wystawiajacego() const { return my_; }

    // Shows the working record in the controls.
    virtual void dsp_data() = 0;
    // Copies the controls into the working record.
    virtual void save_data() = 0;
    virtual void dsp_wystawiajacy() = 0;
    virtual void drukuj_btnClick() = 0;
    virtual void lista_firm_wlasnych_btnClick() = 0;
    void zapisz_btnClick();
    void do_cyklicznych_btnClick();

    KontrolkiPrzelewu w;

  protected:
    SzkieletFormularza(const Services& services, RodzajEkranu rodzaj, const QString& tytul, QWidget* owner);

    // The button row, `z_lewej` (if any) first; its buttons are kept in the members below.
    QHBoxLayout* przyciski(QPushButton* z_lewej = nullptr);
    // The account edits a wrong number of which is asked about before storing.
    virtual std::vector<const QLineEdit*> rachunki() const = 0;
    // Asks about wrong accounts; returns whether to store.
    bool rachunki_do_zapisu();
    // A screen's own refusal before anything is stored (shown by the screen); true lets the save go on.
    virtual bool mozna_zapisac() { return true; }
    // Runs after "Do cyklicznych" stored the template, before the screen closes.
    virtual void zapisano_do_cyklicznych() {}
    // What the first showing does once the currencies are filled: shows the record, and a new order takes
    // the default own company as its payer.
    virtual void FormShow();
    // Reads the payee and payer blocks of a stored working record (by key, or by name for older rows).
    void czytaj_bloki_stron();

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

    Services services_;
    TGlAdoDs_mod& ds_;
    const RodzajEkranu rodzaj_;
    TPrzelew przelew_;
    TPrzKth kth_;  // the payee block, where the payee is a counterparty
    TPrzKth my_;
    QPushButton* zapisz_btn_ = nullptr;
    QPushButton* drukuj_btn_ = nullptr;
    QPushButton* do_cyklicznych_btn_ = nullptr;

  private:
    bool zapisz(RodzajZapisu rodzaj);
    bool pokazany_ = false;
};

}  // namespace zlx::app
