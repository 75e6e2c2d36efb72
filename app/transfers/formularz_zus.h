#pragma once

// The ZUS transfer entry screen "Zus": the payee is always ZUS; the payer is an own company. A new order
// pays the payer's contribution account (NRS) in one transfer with a free title, as since 2018: the NRS
// comes from the company (the user types one when it has none, marked while wrong) and the title
// defaults to the contributions of the month before the order's date. There is no way back to the
// older way for a new order: the fund accounts are closed. An order stored the older way opens with
// its fund account list (item i is the account with nr_id i) and the boxes of the ZUS payment order:
// second identifier, payment type, declaration number and period, decision number, none of them
// checked. The declaration default is counted from the day handed in.

#include <QDialog>

#include "app/core/services.h"
#include "app/transfers/formularz_wspolne.h"
#include "app/transfers/szkielet_formularza.h"
#include "core/datetime.h"
#include "registers/przkth.h"
#include "transfers/formularz.h"
#include "transfers/formularz_zus.h"
#include "transfers/przelew.h"

#include <string>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zlx {
class TGlAdoDs_mod;
}

namespace zlx::app {

class Tformularz_zus_frm : public SzkieletFormularza {
    Q_OBJECT
  public:
    explicit Tformularz_zus_frm(const Services& services, QWidget* owner = nullptr);
    Tformularz_zus_frm(const Services& services, TDateTime dzis, QWidget* owner = nullptr);

    // Hands in the record; no party block is read.
    void set_przelew_data(const TPrzelew& p) { przelew_ = p; }

    void dsp_data() override;
    void dsp_wystawiajacy() override;
    void dsp_id_uzup();
    void save_data() override;
    void drukuj_btnClick() override;
    void lista_firm_wlasnych_btnClick() override;

    QComboBox* konta_zus_cmb;
    QLineEdit* wyst_rachunek_edt;
    QLineEdit* wyst_nazwa_edt;
    QLineEdit* wyst_nazwacd_edt;
    QLineEdit* wyst_lk_edt;
    QLineEdit* wyst_bank_edt;
    QLineEdit* Nip_edt;
    QComboBox* zus_iduzup_cmb;
    QLineEdit* zus_numeriduzup_edt;
    QComboBox* zus_typwplaty_cmb;
    QLineEdit* zus_nrdeklaracji_edt;
    QComboBox* zus_deklaracja2_cmb;
    QComboBox* zus_deklaracja1_cmb;
    QLineEdit* zus_nrdecyzji_edt;
    // An NRS order's payee account and title, and the note that the company has no NRS stored.
    QLineEdit* nrs_edt;
    QLineEdit* tytulem_edt;
    QLabel* brak_nrs_lbl;

  protected:
    std::vector<const QLineEdit*> rachunki() const override;
    void FormShow() override;

  private:
    void zbuduj();
    PolaFormularza czytaj_pola() const;
    PolaZus czytaj_pola_zus() const;
    // Shows the controls of the order's way and hides those of the other.
    void pokaz_sposob();
    void pokaz_nrs_platnika();

    const TDateTime dzis_;
    QGroupBox* odbiorca_;
    QGroupBox* nrs_grupa_;
    std::vector<QWidget*> stary_sposob_;  // the fund account list and the boxes 07 to 12
    std::string tytul_domyslny_;          // the default title shown, followed while unchanged
};

}  // namespace zlx::app
