#include "app/core/pole_nrs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/oznaczenie_numeru.h"
#include "payments/nrs.h"

namespace zlx::app {

QWidget* wiersz_nrs(QLineEdit& nrs, QLineEdit& nip) {
    auto* wiersz = new QWidget;
    auto* pion = new QVBoxLayout(wiersz);
    pion->setContentsMargins(0, 0, 0, 0);
    auto* poziom = new QHBoxLayout;
    // The layout first, so the edit has its parent before its mark is made beside it.
    pion->addLayout(poziom);
    auto* podpowiedz = new QPushButton(QStringLiteral("Podpowiedz"));
    podpowiedz->setObjectName(nrs.objectName() + "_podpowiedz");
    podpowiedz->setToolTip(
        QStringLiteral("Wpisuje rachunek składkowy z numerem 001, wyliczony z NIP-u. "
                       "Porównaj go z numerem otrzymanym z ZUS."));
    poziom->addWidget(&nrs);
    poziom->addWidget(podpowiedz);
    QLabel* znak = oznaczaj_numer(nrs, [&nip](const std::string& tekst) {
        return sprawdz_nrs(tekst, nip.text().trimmed().toStdString());
    });
    pion->addWidget(znak);

    // The suggestion never replaces a number the user typed.
    auto propozycja = [&nip] { return propozycja_nrs(nip.text().trimmed().toStdString()); };
    // An empty mark takes no line under the edit.
    auto odswiez = [&nrs, podpowiedz, propozycja, znak] {
        podpowiedz->setEnabled(nrs.text().trimmed().isEmpty() && !propozycja().empty());
        znak->setVisible(!znak->text().isEmpty());
    };
    QObject::connect(podpowiedz, &QPushButton::clicked, &nrs, [&nrs, propozycja] {
        if (nrs.text().trimmed().isEmpty()) nrs.setText(QString::fromStdString(propozycja()));
    });
    QObject::connect(&nrs, &QLineEdit::textChanged, podpowiedz, odswiez);
    QObject::connect(&nip, &QLineEdit::textChanged, &nrs, [&nrs, odswiez] {
        odswiez_oznaczenie(nrs);
        odswiez();
    });
    odswiez();
    return wiersz;
}

}  // namespace zlx::app
