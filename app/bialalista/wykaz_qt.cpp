/*
 * Reads the store under a wait cursor; a failed read becomes a warning plus the damaged flag.
 */
#include "app/bialalista/wykaz_qt.h"

#include <QApplication>
#include <QCursor>

#include "app/core/dialogs.h"
#include "bialalista/magazyn.h"
#include "bialalista/plik_plaski.h"

namespace zlx::app {

WczytanyWykaz wczytaj_wykaz(Dialogs& dialogs, QWidget* parent) {
    WczytanyWykaz w;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        w.wykaz = czytaj_magazyn(sciezka_magazynu());
    } catch (const std::exception& e) {
        w.uszkodzony = true;
        // Restored first, so the warning is not shown under a wait cursor.
        QApplication::restoreOverrideCursor();
        dialogs.warning(parent, QStringLiteral("Biała lista"), QString::fromUtf8(e.what()));
        return w;
    }
    QApplication::restoreOverrideCursor();
    return w;
}

}  // namespace zlx::app
