/*
 * Attaches a live check to a line edit and shows its verdict in a red label beside it. The check
 * lives in an Oznaczenie object made a child of the edit under a fixed object name. Later calls
 * therefore find it from the edit alone, and it is destroyed with the edit. Each text change
 * reruns the check and stores whether the field is wrong, and the save question reads that flag
 * back across a screen's account edits.
 */
#include "app/core/oznaczenie_numeru.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <vector>

#include "app/core/dialogs.h"
#include "payments/rachunek.h"
#include "transfers/rachunki_przelewu.h"

namespace zlx::app {

namespace {

// The check rides on the edit as a named child, so a screen keeps no second list of marked fields.
constexpr const char* kNazwa = "zlx_oznaczenie";

struct Oznaczenie : QObject {
    Oznaczenie(QLineEdit& edit, QLabel& etykieta, SprawdzNumer sprawdz)
        : QObject(&edit), edit_(edit), etykieta_(etykieta), sprawdz_(std::move(sprawdz)) {
        setObjectName(kNazwa);
    }

    // The text is trimmed before the check, so a field of only spaces counts as empty and is never
    // wrong; a right or empty field clears both the label and its tool tip.
    void odswiez() {
        const std::string tekst = edit_.text().trimmed().toStdString();
        bledny_ = false;
        if (!tekst.empty()) {
            const Sprawdzenie wynik = sprawdz_(tekst);
            bledny_ = !wynik.poprawny;
            if (bledny_) {
                etykieta_.setText(QString::fromStdString(wynik.opis));
                etykieta_.setToolTip(QString::fromStdString(wynik.opis));
            }
        }
        if (!bledny_) {
            etykieta_.clear();
            etykieta_.setToolTip({});
        }
    }

    QLineEdit& edit_;
    QLabel& etykieta_;
    SprawdzNumer sprawdz_;
    bool bledny_ = false;
};

Oznaczenie* oznaczenie(const QLineEdit& edit) {
    // Searches only direct children. The cast relies on the child with this name being the
    // Oznaczenie made by oznaczaj_numer; an edit never marked gives null.
    return static_cast<Oznaczenie*>(edit.findChild<QObject*>(kNazwa, Qt::FindDirectChildrenOnly));
}

}  // namespace

QLabel* oznaczaj_numer(QLineEdit& edit, SprawdzNumer sprawdz) {
    auto* etykieta = new QLabel(edit.parentWidget());
    etykieta->setObjectName(edit.objectName() + "_oznaczenie");
    etykieta->setStyleSheet("color: #c00000;");
    etykieta->setWordWrap(true);
    auto* o = new Oznaczenie(edit, *etykieta, std::move(sprawdz));
    QObject::connect(&edit, &QLineEdit::textChanged, o, [o] { o->odswiez(); });
    // Checked once right away, so text already in the edit is marked before any change.
    o->odswiez();
    return etykieta;
}

void odswiez_oznaczenie(QLineEdit& edit) {
    if (auto* o = oznaczenie(edit)) o->odswiez();
}

bool oznaczony_jako_bledny(const QLineEdit& edit) {
    const auto* o = oznaczenie(edit);
    return o != nullptr && o->bledny_;
}

QHBoxLayout* z_oznaczeniem(QLineEdit& edit, SprawdzNumer sprawdz) {
    auto* wiersz = new QHBoxLayout;
    wiersz->setContentsMargins(0, 0, 0, 0);
    wiersz->addWidget(&edit, 1);
    QLabel* znak = oznaczaj_numer(edit, std::move(sprawdz));
    znak->setMaximumWidth(260);
    wiersz->addWidget(znak);
    return wiersz;
}

QHBoxLayout* rachunek_z_oznaczeniem(QLineEdit& edit, const QAbstractButton* wplata) {
    QHBoxLayout* wiersz = z_oznaczeniem(edit, [wplata](const std::string& tekst) {
        // While rachunek_wystawiajacego_sprawdzany answers false for the box's state, any text
        // counts as right and the mark is cleared.
        if (wplata != nullptr && !rachunek_wystawiajacego_sprawdzany(wplata->isChecked()))
            return Sprawdzenie{true, tekst, {}};
        return sprawdz_rachunek(tekst);
    });
    if (wplata != nullptr)
        QObject::connect(wplata, &QAbstractButton::toggled, &edit, [&edit] { odswiez_oznaczenie(edit); });
    return wiersz;
}

bool zapisac_mimo_blednych_rachunkow(Dialogs& dialogs, QWidget* parent,
                                     const std::vector<const QLineEdit*>& rachunki) {
    std::vector<std::string> bledne;
    for (const QLineEdit* e : rachunki)
        if (oznaczony_jako_bledny(*e)) bledne.push_back(e->text().toStdString());
    const std::string pytanie = pytanie_o_rachunki(bledne);
    // When pytanie_o_rachunki returns an empty text, nothing is asked and the save goes on.
    return pytanie.empty() ||
           dialogs.question(parent, QStringLiteral("Błędny numer rachunku"), QString::fromStdString(pytanie));
}

}  // namespace zlx::app
