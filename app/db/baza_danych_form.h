#pragma once

#include <QDialog>

#include "app/core/services.h"

class QLineEdit;

namespace zlx::app {

// Changes the database path in the settings: a file or a server address (postgresql://...); the new
// path takes effect at the next connect. "Sprawdź połączenie" tells what the program will find there
// and offers to create a server database that is missing.
class TfrmBazaDanych : public QDialog {
    Q_OBJECT
  public:
    TfrmBazaDanych(const Services& services, QWidget* owner = nullptr);

    void FormCreate();
    void wybierz_btnClick();
    void zapisz_btnClick();
    void sprawdz_btnClick();

  private:
    Services services_;
    QLineEdit* sciezka_edt_;
};

}  // namespace zlx::app
