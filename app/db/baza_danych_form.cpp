/*
 * Edits the database path kept in the settings and tests an address before it is saved. The edit
 * starts with the configured path, and the chooser can fill it from a file. Saving writes the
 * trimmed text and closes the window. The test asks what lies at the address and shows the answer
 * as an information or a warning. For a server database that does not exist yet, it offers to
 * create it at once.
 */
#include "app/db/baza_danych_form.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/core/dialogs.h"
#include "app/core/screen.h"
#include "core/ini.h"
#include "core/settings.h"
#include "core/text.h"
#include "db/schema.h"
#include "db/sprawdz_polaczenie.h"

namespace zlx::app {

TfrmBazaDanych::TfrmBazaDanych(const Services& services, QWidget* owner)
    : QDialog(owner), services_(services), sciezka_edt_(new QLineEdit) {
    setWindowTitle(QStringLiteral("Baza danych"));
    sciezka_edt_->setObjectName(QStringLiteral("sciezka_edt"));
    sciezka_edt_->setMinimumWidth(460);

    auto* label = new QLabel(QStringLiteral("Ścieżka do bazy"));
    label->setBuddy(sciezka_edt_);
    auto* wybierz = new QPushButton(QStringLiteral("......"));
    wybierz->setObjectName(QStringLiteral("wybierz_btn"));
    connect(wybierz, &QPushButton::clicked, this, &TfrmBazaDanych::wybierz_btnClick);

    auto* wzor =
        new QLabel(QStringLiteral("Plik bazy (.sqlite) albo adres serwera bazy danych: "
                                  "postgresql://użytkownik@serwer:port/baza"));
    auto* sprawdz = new QPushButton(QStringLiteral("Sprawdź połączenie"));
    sprawdz->setObjectName(QStringLiteral("sprawdz_btn"));
    connect(sprawdz, &QPushButton::clicked, this, &TfrmBazaDanych::sprawdz_btnClick);

    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(label, 0, 0, 1, 2);
    grid->addWidget(sciezka_edt_, 1, 0);
    grid->addWidget(wybierz, 1, 1);
    grid->addWidget(wzor, 2, 0, 1, 2);
    grid->addWidget(sprawdz, 3, 0, Qt::AlignLeft);
    grid->setRowStretch(4, 1);
    auto* pages = new QTabWidget;
    pages->addTab(page, QStringLiteral("Konfiguracja Bazy"));

    auto* zapisz = new QPushButton(QStringLiteral("Zapisz [CTRL+ENTER]"));
    zapisz->setObjectName(QStringLiteral("zapisz_btn"));
    connect(zapisz, &QPushButton::clicked, this, &TfrmBazaDanych::zapisz_btnClick);
    auto* wyjdz = new QPushButton(QStringLiteral("Wyjdź [ESC]"));
    wyjdz->setObjectName(QStringLiteral("wyjdz_btn"));
    connect(wyjdz, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(zapisz);
    buttons->addWidget(wyjdz);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(buttons);

    no_default_buttons(*this);
    // Ctrl+Enter runs the same save as the button.
    on_ctrl_enter(*this, [this] { zapisz_btnClick(); });
    FormCreate();
}

void TfrmBazaDanych::FormCreate() {
    // Shows the configured path, not the connected one, so an address saved but not yet in use
    // appears here.
    sciezka_edt_->setText(QString::fromStdString(sciezka_bazy()));
    sciezka_edt_->setFocus();
}

void TfrmBazaDanych::wybierz_btnClick() {
    // The chooser opens in the folder of the typed path: for C:/dane/zl.sqlite it starts in
    // C:/dane.
    QString start = QFileInfo(sciezka_edt_->text().trimmed()).absolutePath();
    QString file = services_.dialogs.open_file(this, QStringLiteral("Baza danych"), start,
                                               QStringLiteral("Baza danych (*.sqlite);;Wszystkie pliki (*)"));
    // A cancelled chooser leaves the typed path as it was.
    if (!file.isEmpty()) sciezka_edt_->setText(file);
}

void TfrmBazaDanych::zapisz_btnClick() {
    // Written before the reminder, so a refused write is not followed by advice that assumes it worked.
    try {
        zapisz_sciezka_bazy(trim(sciezka_edt_->text().toStdString()));
    } catch (const IniWriteError& e) {
        services_.dialogs.warning(this, windowTitle(), QString::fromUtf8(e.what()));
        return;
    }
    // Only a refused write returns early; the reminder and accept follow every stored path,
    // changed or not.
    services_.dialogs.information(
        this, QStringLiteral("Jeśli zmieniłeś ustawienia bazy danych pamiętaj aby zrestartować program"));
    accept();
}

void TfrmBazaDanych::sprawdz_btnClick() {
    const std::string adres = trim(sciezka_edt_->text().toStdString());
    WynikSprawdzenia w;
    {
        // The scope ends the busy cursor before any message box is shown.
        BusyCursor busy;
        w = sprawdz_polaczenie(adres);
    }
    const QString text = QString::fromStdString(w.komunikat);
    // A missing database is offered creation, and the function returns afterwards whatever the
    // answer, skipping the sorting below.
    if (w.stan == StanBazy::brak_bazy) {
        if (!services_.dialogs.question(this, windowTitle(),
                                        text + QStringLiteral("\n\nCzy założyć ją teraz?")))
            return;
        ZalozenieBazy z;
        {
            BusyCursor busy;
            z = utworz_baze_serwera(adres);
        }
        if (z.zalozona)
            services_.dialogs.information(this, QString::fromStdString(z.komunikat));
        else
            services_.dialogs.warning(this, windowTitle(), QString::fromStdString(z.komunikat));
        return;
    }
    // Usable means an empty database, or one of this program whose version is not newer than
    // kWersjaBazy. A version equal to kWersjaBazy gives an information, a higher one a warning,
    // and any other state also gives a warning.
    const bool uzyteczna =
        w.stan == StanBazy::pusta_baza || (w.stan == StanBazy::baza_programu && w.wersja <= kWersjaBazy);
    if (uzyteczna)
        services_.dialogs.information(this, text);
    else
        services_.dialogs.warning(this, windowTitle(), text);
}

}  // namespace zlx::app
