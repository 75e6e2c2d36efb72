#pragma once

// Marks a wrong number beside its field while it is typed. Typing is never blocked: the mark only
// says why the number is wrong (the reason of the payment-rules check), so the user can mend it or
// store it anyway after the question of the screen's save.

#include "payments/sprawdzenie.h"

#include <functional>
#include <string>

class QLabel;
class QLineEdit;

namespace zlx::app {

// Checks the text of one field; the text is passed as typed.
using SprawdzNumer = std::function<Sprawdzenie(const std::string&)>;

// Returns a label (owned by the edit's parent) to place beside the edit. It shows the reason in red
// while the field holds a wrong number, and nothing while it is empty or right. `sprawdz` is asked again
// on every change of the text, also when the program fills the field, and by `odswiez_oznaczenie`.
QLabel* oznaczaj_numer(QLineEdit& edit, SprawdzNumer sprawdz);

// Checks the edit again now (for a check that depends on another field, e.g. an NRS on the NIP).
void odswiez_oznaczenie(QLineEdit& edit);

// Returns whether the edit's number is marked wrong now (an empty field is never wrong).
bool oznaczony_jako_bledny(const QLineEdit& edit);

}  // namespace zlx::app
