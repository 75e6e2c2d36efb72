#include "app/bialalista/biala_lista_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>
#include <future>

#include "app/bialalista/wykaz_qt.h"
#include "app/core/dialogs.h"
#include "app/core/screen.h"
#include "bialalista/magazyn.h"
#include "bialalista/plik_plaski.h"

namespace zlx::app {

namespace {

QString opis_wykazu(const WczytanyWykaz& w) {
    if (w.uszkodzony) return QStringLiteral("Wczytany wykaz jest uszkodzony; wczytaj go ponownie.");
    if (!w.wykaz)
        return QStringLiteral("Nie wczytano wykazu. Przelewy nie będą sprawdzane na białej liście.");
    const Wykaz& k = *w.wykaz;
    QString t = QStringLiteral(
                    "Wczytany wykaz z dnia %1: podatnicy czynni %2, zwolnieni %3, maski rachunków "
                    "wirtualnych %4.")
                    .arg(QString::fromStdString(k.dzien.to_text()))
                    .arg(k.czynni.size())
                    .arg(k.zwolnieni.size())
                    .arg(k.maski.size());
    if (k.dzien != TDateTime::today())
        t += QStringLiteral(
            "\nTo nie jest dzisiejszy wykaz: przelewy z innych dni dostaną wynik „brak wykazu "
            "na ten dzień”.");
    return t;
}

}  // namespace

TfrmBialaLista::TfrmBialaLista(const Services& services, QWidget* owner)
    : QDialog(owner), services_(services), wykaz_lbl_(new QLabel) {
    setWindowTitle(QStringLiteral("Biała lista podatników VAT"));
    wykaz_lbl_->setObjectName(QStringLiteral("wykaz_lbl"));
    wykaz_lbl_->setWordWrap(true);
    auto* wczytaj = new QPushButton(QStringLiteral("Wczytaj z pliku"));
    wczytaj->setToolTip(
        QStringLiteral("Wczytaj plik płaski wykazu (RRRRMMDD.7z lub .json) pobrany ze strony "
                       "Ministerstwa Finansów"));
    auto* wyjdz = new QPushButton(QStringLiteral("Wyjdź [ESC]"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(wczytaj);
    przyciski->addStretch();
    przyciski->addWidget(wyjdz);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(wykaz_lbl_);
    uklad->addStretch();
    uklad->addLayout(przyciski);
    connect(wczytaj, &QPushButton::clicked, this, &TfrmBialaLista::wczytaj_z_pliku);
    connect(wyjdz, &QPushButton::clicked, this, &QDialog::reject);
    no_default_buttons(*this);
    resize(560, 180);
    pokaz_wykaz();
}

void TfrmBialaLista::pokaz_wykaz() {
    // Reading tells of a damaged store itself; the label says it too.
    wykaz_lbl_->setText(opis_wykazu(wczytaj_wykaz(services_.dialogs, this)));
}

void TfrmBialaLista::wczytaj_z_pliku() {
    const QString plik =
        services_.dialogs.open_file(this, QStringLiteral("Wybierz plik płaski białej listy"), QString(),
                                    QStringLiteral("Plik płaski (*.7z *.json);;Wszystkie pliki (*)"));
    if (plik.isEmpty()) return;
    // A day's file runs to gigabytes of JSON: read beside the screen, which stays drawn meanwhile.
    std::future<void> zadanie = std::async(std::launch::async, [sciezka = plik.toStdString()] {
        zapisz_magazyn(czytaj_plik_plaski(sciezka), sciezka_magazynu());
    });
    {
        QProgressDialog postep(QStringLiteral("Wczytywanie wykazu…"), QString(), 0, 0, this);
        postep.setWindowTitle(windowTitle());
        postep.setWindowModality(Qt::WindowModal);
        postep.setMinimumDuration(0);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        while (zadanie.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QApplication::restoreOverrideCursor();
    }
    try {
        zadanie.get();
    } catch (const std::exception& e) {
        services_.dialogs.warning(
            this, windowTitle(),
            QStringLiteral("Nie wczytano wykazu z pliku %1:\n%2\nPoprzedni wykaz pozostaje bez zmian.")
                .arg(plik, QString::fromUtf8(e.what())));
        return;
    }
    pokaz_wykaz();
}

}  // namespace zlx::app
