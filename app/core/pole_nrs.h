#pragma once

// The payer's contribution account at ZUS (NRS) as one row of a screen: the edit, a button that fills the
// suggested "001" form while the edit is empty, and the mark of a wrong number checked against the NIP
// typed in another edit of the same screen. Typing is never blocked.

class QLineEdit;
class QWidget;

namespace zlx::app {

// Returns the row widget holding `nrs` (the edit is placed in it), its button and its mark. Every change
// of `nip` checks the NRS again and tells whether a suggestion can be made.
QWidget* wiersz_nrs(QLineEdit& nrs, QLineEdit& nip);

}  // namespace zlx::app
