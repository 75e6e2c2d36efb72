#pragma once

// The white list of VAT taxpayers held by the program: which day's list it is, and loading a day's
// flat file the user downloaded. Loading runs beside the screen, which shows a busy progress window; a
// file that cannot be read leaves the held list as it was and says why.

#include <QDialog>

#include "app/core/services.h"

class QLabel;

namespace zlx::app {

class TfrmBialaLista : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmBialaLista(const Services& services, QWidget* owner = nullptr);

    // "Wczytaj z pliku": the file chooser, then the load into the store.
    void wczytaj_z_pliku();

  private:
    // Shows which day's list is held.
    void pokaz_wykaz();

    Services services_;
    QLabel* wykaz_lbl_;
};

}  // namespace zlx::app
