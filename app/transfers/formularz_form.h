#pragma once

// The bank transfer entry screen: one working TPrzelew shown in the controls, a payee block picked
// from the counterparty register and a payer block from the own companies. Wrong accounts are marked
// while typed and asked about before storing; a split payment that cannot be paid so is refused with
// the reason; "Zapisz [F10]" and "Do cyklicznych" store the record,
// "Wyjście [ESC]" discards it. A save whose statement fails keeps the screen open with everything typed.

#include <QDialog>

#include <cstdint>
#include <optional>
#include <vector>

#include "app/core/services.h"
#include "app/transfers/szkielet_formularza.h"
#include "registers/przkth.h"
#include "transfers/biala_lista_przelewu.h"
#include "transfers/dekoduj_adres.h"
#include "transfers/formularz.h"
#include "transfers/przelew.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zlx {
class TGlAdoDs_mod;
}

namespace zlx::app {

class Tformularz_frm : public SzkieletFormularza {
    Q_OBJECT
  public:
    explicit Tformularz_frm(const Services& services, QWidget* owner = nullptr);

    // Hands in the record; a stored one (nr_id not 0) also reads its payee and payer blocks.
    void set_przelew_data(const TPrzelew& p);

    void dsp_data() override;
    void dsp_kth();
    void dsp_wystawiajacy() override;
    void save_data() override;
    void drukuj_btnClick() override;
    void zamien_konta_btnClick();
    void lista_kth_btnClick();
    void lista_firm_wlasnych_btnClick() override;
    void slownik_tytulow_btnClick();
    void dodaj_do_slownika_btnClick();
    void dekoduj_adres_odb_btnClick();
    void dekoduj_adres_wyst_btnClick();

    const TPrzKth& blok_odbiorcy() const { return kth_; }

    // The controls, for the screen tests.
    QLineEdit* odbiorca_nazwa_edt;
    QLineEdit* odbiorca_nazwacd_edt;
    QLineEdit* odbiorca_rachunek_edt;
    QLineEdit* odb_adres_edt;
    QLineEdit* odbiorca_kodpocz_edt;
    QLineEdit* odb_miejscowosc;
    QLineEdit* odb_skrot_edt;
    QLineEdit* wyst_nazwa_edt;
    QLineEdit* wyst_nazwacd_edt;
    QLineEdit* wyst_rachunek_edt;
    QLineEdit* wyst_adres_edt;
    QLineEdit* wyst_kodp_edt;
    QLineEdit* wyst_miejscowosc_edt;
    QLineEdit* wyst_skrot_edt;
    QLineEdit* tytulem_edt;
    QLineEdit* tytulemcd_edt;
    // "Podzielona płatność (MPP)" and its group; the group's text is the order's free title text.
    QCheckBox* mpp_chbox;
    QGroupBox* mpp_grp;
    QLineEdit* mpp_vat_edt;
    QLineEdit* mpp_nip_edt;
    QLineEdit* mpp_faktura_edt;
    QLineEdit* mpp_tekst_edt;

  protected:
    // The wizard shares every control; `kreator` leaves out what it has not.
    Tformularz_frm(const Services& services, bool kreator, QWidget* owner);

    std::vector<const QLineEdit*> rachunki() const override;
    bool mozna_zapisac() override;
    void zapisano_do_cyklicznych() override;

    PolaFormularza czytaj_pola() const;
    void pokaz_pola(const PolaFormularza& pola);
    // Opens the decoder; returns its edits after OK.
    std::optional<DekodowanyAdres> dekoduj();

    const bool kreator_;

  private:
    void zbuduj();
    QGroupBox* grupa_strony(const QString& tytul, bool odbiorca);
    QGroupBox* grupa_mpp();
    // Shows the split payment's group while its box is ticked; the title edits give way to its text.
    void pokaz_mpp();
    // Checks an order over the limit against the held white list and asks when its payee is not on it;
    // returns whether to store. The result goes into the record by save_data.
    bool biala_lista_do_zapisu(const TPrzelew& p);
    std::optional<KontrolaBialejListy> wynik_bialej_listy_;
};

}  // namespace zlx::app
