#pragma once

// The held white list as the screens read it: from the store in the program folder, under a busy
// cursor (a day's list runs to tens of megabytes).

#include <optional>

#include "bialalista/wykaz.h"

class QWidget;

namespace zlx::app {

class Dialogs;

struct WczytanyWykaz {
    std::optional<Wykaz> wykaz;  // nothing when no list is held or the store is damaged
    bool uszkodzony = false;     // the store could not be read; the user has been told why
};

WczytanyWykaz wczytaj_wykaz(Dialogs& dialogs, QWidget* parent);

}  // namespace zlx::app
