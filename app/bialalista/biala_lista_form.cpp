/*
 * Backs the white list window: a label describing the list held in the store, and two ways to
 * replace that list. A file the user picks and a downloaded file both go through wczytaj. It
 * parses the flat file and writes the store on a worker thread, while czekaj keeps the event loop
 * turning under a modal progress window. Only after the task is done is the label read again from
 * the store. A download first fetches to the program's tmp folder, passing byte counts through
 * atomics that the waiting loop turns into the progress bar; it then loads the file and deletes
 * it.
 */
#include "app/bialalista/biala_lista_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>

#include "app/bialalista/wykaz_qt.h"
#include "app/core/dialogs.h"
#include "app/core/screen.h"
#include "bialalista/magazyn.h"
#include "bialalista/plik_plaski.h"
#include "bialalista/pobieranie.h"
#include "core/folder.h"

namespace zlx::app {

namespace {

// Picks the label text in this order: a damaged store wins over a missing list, and only a held
// list gets its counts of active and exempt taxpayers and virtual account masks.
QString opis_wykazu(const WczytanyWykaz& w) {
    if (w.uszkodzony) return QStringLiteral("Wczytany wykaz jest uszkodzony; wczytaj go ponownie.");
    if (!w.wykaz)
        return QStringLiteral("Nie wczytano wykazu. Przelewów nie można sprawdzić na białej liście.");
    const Wykaz& k = *w.wykaz;
    QString t = QStringLiteral(
                    "Wczytany wykaz z dnia %1: podatnicy czynni %2, zwolnieni %3, maski rachunków "
                    "wirtualnych %4.")
                    .arg(QString::fromStdString(k.dzien.to_text()))
                    .arg(k.czynni.size())
                    .arg(k.zwolnieni.size())
                    .arg(k.maski.size());
    // A list of any other day, earlier or later, adds the warning line; a list from today shows
    // only the counts.
    if (k.dzien != TDateTime::today())
        t += QStringLiteral(
            "\nTo nie jest dzisiejszy wykaz: przelewy z innym dniem niż dzień wykazu dostaną wynik „brak "
            "wykazu na ten dzień”.");
    return t;
}

// Keeps the screen drawn and the progress window going until the work beside it is done.
template <typename T>
void czekaj(std::future<T>& zadanie, QProgressDialog& postep, const std::function<void()>& co_chwile) {
    // Window-modal blocks input to the window that owns the progress window while the task runs.
    postep.setWindowModality(Qt::WindowModal);
    postep.setMinimumDuration(0);
    // Shown at once, so no click reaches the screen behind it while the work runs.
    postep.show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Each round waits up to 50 ms for the task and then handles events for up to 50 ms more. The
    // window is therefore redrawn, and co_chwile runs, roughly every 50 to 100 ms until the future
    // is ready.
    while (zadanie.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        co_chwile();
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // Paired with the override set above; it is reached only once the task is ready.
    QApplication::restoreOverrideCursor();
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
    auto* pobierz = new QPushButton(QStringLiteral("Pobierz wykaz"));
    pobierz->setToolTip(
        QStringLiteral("Pobierz dzisiejszy plik płaski wykazu ze strony Ministerstwa Finansów"));
    auto* wyjdz = new QPushButton(QStringLiteral("Wyjdź [ESC]"));
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(pobierz);
    przyciski->addWidget(wczytaj);
    przyciski->addStretch();
    przyciski->addWidget(wyjdz);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(wykaz_lbl_);
    uklad->addStretch();
    uklad->addLayout(przyciski);
    connect(wczytaj, &QPushButton::clicked, this, &TfrmBialaLista::wczytaj_z_pliku);
    // The address is built from today's date at each click, so a window left open past midnight
    // asks for the new day's file.
    connect(pobierz, &QPushButton::clicked, this,
            [this] { pobierz_wykaz(adres_wykazu(TDateTime::today())); });
    connect(wyjdz, &QPushButton::clicked, this, &QDialog::reject);
    no_default_buttons(*this);
    resize(560, 180);
    // Fills the label from the store as soon as the window is built.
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
    // A cancelled chooser returns an empty name and loads nothing.
    if (!plik.isEmpty()) wczytaj(plik);
}

bool TfrmBialaLista::wczytaj(const QString& plik) {
    // A day's file runs to gigabytes of JSON: read beside the screen, which stays drawn meanwhile.
    std::future<void> zadanie = std::async(std::launch::async, [sciezka = plik.toStdString()] {
        zapisz_magazyn(czytaj_plik_plaski(sciezka), sciezka_magazynu());
    });
    {
        // An empty cancel text gives no cancel button, and a range of 0 to 0 makes the bar a busy
        // indicator, since the parse reports no progress. The inner scope destroys this window
        // before any warning below is shown.
        QProgressDialog postep(QStringLiteral("Wczytywanie wykazu…"), QString(), 0, 0, this);
        postep.setWindowTitle(windowTitle());
        czekaj(zadanie, postep, [] {});
    }
    try {
        // Rethrows here, on the GUI thread, any exception the reading or writing threw inside the
        // task.
        zadanie.get();
    } catch (const std::exception& e) {
        services_.dialogs.warning(
            this, windowTitle(),
            QStringLiteral("Nie wczytano wykazu z pliku %1:\n%2\nPoprzedni wykaz pozostaje bez zmian.")
                .arg(plik, QString::fromUtf8(e.what())));
        return false;
    }
    // The label is read again from the store, not from the parsed file, so it shows what was
    // written.
    pokaz_wykaz();
    return true;
}

void TfrmBialaLista::pobierz_wykaz(const std::string& adres) {
    // The file keeps the last path segment of the address: ".../wykaz.7z" becomes tmp/wykaz.7z. An
    // address with no '/' gives npos + 1 = 0 and keeps the whole address as the name.
    const std::string plik = program_file("tmp/" + adres.substr(adres.find_last_of('/') + 1));
    std::atomic<std::uint64_t> pobrane{0}, wszystkie{0};
    std::atomic<bool> anuluj{false};
    // The task captures these locals by reference; they outlive it because czekaj returns only
    // once the future is ready.
    std::future<bool> zadanie = std::async(std::launch::async, [&] {
        return pobierz_plik(adres, plik, [&](std::uint64_t p, std::uint64_t w) {
            pobrane = p;
            wszystkie = w;
            // Answers false once the cancel button was pressed; that is the only way the waiting
            // loop reaches the download.
            return !anuluj;
        });
    });
    {
        QProgressDialog postep(QStringLiteral("Pobieranie wykazu…"), QStringLiteral("Przerwij"), 0, 0, this);
        postep.setWindowTitle(windowTitle());
        czekaj(zadanie, postep, [&] {
            // Runs on the GUI thread inside the waiting loop. While the total is still 0 the bar
            // stays a busy indicator. Example: 900,000,000 of 1,500,000,000 bytes shows 878,906 of
            // 1,464,843.
            if (postep.wasCanceled()) anuluj = true;
            // In kilobytes: a day's archive is larger than the progress bar's int counts in bytes.
            if (wszystkie > 0) {
                postep.setMaximum(static_cast<int>(wszystkie / 1024));
                postep.setValue(static_cast<int>(pobrane / 1024));
            }
        });
    }
    try {
        if (!zadanie.get()) return;  // cancelled: nothing to say
    } catch (const std::exception& e) {
        services_.dialogs.warning(
            this, windowTitle(),
            QStringLiteral("%1\nPoprzedni wykaz pozostaje bez zmian.").arg(QString::fromUtf8(e.what())));
        return;
    }
    // A failed load has already shown its own warning inside wczytaj, so its result is not checked
    // here.
    wczytaj(QString::fromStdString(plik));
    std::error_code ec;
    // The error_code overload reports a failed delete without throwing, and the report is ignored.
    // The file is deleted whether the load succeeded or not.
    std::filesystem::remove(plik, ec);
}

}  // namespace zlx::app
