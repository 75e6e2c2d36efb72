#pragma once

// Marks a wrong number beside its field while it is typed. Typing is never blocked: the mark only
// says why the number is wrong (the reason of the payment-rules check), so the user can mend it or
// store it anyway after the question of the screen's save.

#include "payments/sprawdzenie.h"

#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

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

// The edit and its mark side by side, to put where the edit alone stood.
QHBoxLayout* z_oznaczeniem(QLineEdit& edit, SprawdzNumer sprawdz);
// The same for an account. With `wplata` given the field is not an account while that box is checked
// (a cash payment; the tax blank holds the amount in words there): no mark then.
QHBoxLayout* rachunek_z_oznaczeniem(QLineEdit& edit, const QAbstractButton* wplata = nullptr);

class Dialogs;

// Asks whether to store anyway when some of the account edits are marked wrong ("Numer rachunku … ma
// błędne cyfry kontrolne. Zapisać mimo to?"). Returns true when none is or the user answers Yes.
bool zapisac_mimo_blednych_rachunkow(Dialogs& dialogs, QWidget* parent,
                                     const std::vector<const QLineEdit*>& rachunki);

}  // namespace zlx::app
