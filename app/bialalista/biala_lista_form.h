#pragma once

// The white list of VAT taxpayers held by the program: which day's list it is, downloading today's flat
// file or loading one the user downloaded. Both run beside the screen under a progress window (the
// download's with a cancel button); a file that cannot be had or read leaves the held list as it was
// and says why.

#include <QDialog>

#include <string>

#include "app/core/services.h"

class QLabel;

namespace zlx::app {

class TfrmBialaLista : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmBialaLista(const Services& services, QWidget* owner = nullptr);

    // "Wczytaj z pliku": the file chooser, then the load into the store.
    void wczytaj_z_pliku();
    // "Pobierz wykaz" downloads from adres_wykazu(today); the file goes to the program's tmp/ folder,
    // is loaded and removed.
    void pobierz_wykaz(const std::string& adres);

  private:
    // Loads the flat file into the store; false (after saying why) when it cannot.
    bool wczytaj(const QString& plik);
    // Shows which day's list is held.
    void pokaz_wykaz();

    Services services_;
    QLabel* wykaz_lbl_;
};

}  // namespace zlx::app
