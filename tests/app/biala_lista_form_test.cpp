// The screen of the held white list: which day's list, and loading a flat file generated here.

#include "app/bialalista/biala_lista_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QProgressDialog>
#include <QTimer>

#include <filesystem>

#include "app/core/services.h"
#include "bialalista/magazyn.h"
#include "bialalista/skrot.h"
#include "core/folder.h"
#include "tests/app/support/screen_test.h"
#include "tests/app/support/scripted_dialogs.h"
#include "tests/bialalista/plik_testowy.h"
#include "tests/bialalista/serwer_testowy.h"
#include "tests/db/db_fixture.h"
#include "tests/support/temp_folder.h"

namespace zlx::app {
namespace {

// Each test gets a new database whose scratch folder also holds the white-list store and the
// downloads.
class BialaListaForm : public ::testing::Test {
  protected:
    test::NewDatabase db;
    test::ScriptedDialogs dialogs;
    test::ScriptedScreens screens;
    Services services{dialogs, screens, db.cn, db.ds};

    // Reads the label that tells which day's list is held.
    QString etykieta(TfrmBialaLista& screen) {
        return screen.findChild<QLabel*>(QStringLiteral("wykaz_lbl"))->text();
    }
    // Writes a flat JSON list for the given day into the database's folder and returns its path.
    // It holds one named active entry plus losowych random active ones, two random exempt ones and
    // one account mask, so the screen should report losowych plus one active.
    std::string plik_json(const std::string& dzien, std::size_t losowych) {
        test::PlikTestowy plik;
        plik.dzien = dzien;
        // The named entry is built by skrot_wykazu from the day, a NIP and an account number
        // joined together.
        plik.czynni = {skrot_wykazu(dzien + "1234563218" + "61109010140000071219812874", 3)};
        plik.losowi_czynni = losowych;
        plik.losowi_zwolnieni = 2;
        plik.maski = {"6110901014XXXXXXXXXXXXYYYY"};
        const std::string sciezka = db.file(dzien + ".json");
        test::zapisz_json(plik, sciezka);
        return sciezka;
    }
};

TEST_F(BialaListaForm, LoadsAFileAndSaysWhichDaysListIsHeld) {
    TfrmBialaLista screen(services);
    EXPECT_EQ(screen.windowTitle(), "Biała lista podatników VAT");
    EXPECT_TRUE(etykieta(screen).startsWith("Nie wczytano wykazu.")) << etykieta(screen).toStdString();

    // An empty file name stands for a cancelled chooser.
    dialogs.files = {""};  // a cancelled chooser changes nothing
    test::button(screen, QStringLiteral("Wczytaj z pliku"))->click();
    EXPECT_TRUE(etykieta(screen).startsWith("Nie wczytano wykazu."));

    dialogs.files = {QString::fromStdString(plik_json("20261211", 500))};
    test::button(screen, QStringLiteral("Wczytaj z pliku"))->click();
    // 501 is the 500 random active entries plus the named one.
    EXPECT_TRUE(
        etykieta(screen).startsWith("Wczytany wykaz z dnia 2026-12-11: podatnicy czynni 501, zwolnieni 2, "
                                    "maski rachunków wirtualnych 1."))
        << etykieta(screen).toStdString();
    EXPECT_TRUE(etykieta(screen).contains("To nie jest dzisiejszy wykaz")) << "a list of another day is told";
    // The load must also reach the store on disk, not only the label.
    const std::optional<Wykaz> held = czytaj_magazyn(sciezka_magazynu());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->dzien, TDateTime::from_ymd(2026, 12, 11));
    // Every recorded dialog is a chooser; a warning or information here would fail.
    for (const auto& shown : dialogs.shown)
        EXPECT_EQ(shown.kind, "open_file") << "no message after a good load";

    // A new screen reads the held list back.
    TfrmBialaLista again(services);
    // Built from the store alone, since nothing was chosen for this screen.
    EXPECT_TRUE(etykieta(again).startsWith("Wczytany wykaz z dnia 2026-12-11"));
}

TEST_F(BialaListaForm, ABadFileKeepsTheHeldListAndSaysWhy) {
    TfrmBialaLista screen(services);
    dialogs.files = {QString::fromStdString(plik_json("20261211", 10))};
    test::button(screen, QStringLiteral("Wczytaj z pliku"))->click();

    // The JSON is cut off inside a string, so the load must fail.
    test::write_text(db.file("zly.json"), "{\"naglowek\": {\"dataGenerowaniaDanych\": \"2026");
    dialogs.files = {QString::fromStdString(db.file("zly.json"))};
    test::button(screen, QStringLiteral("Wczytaj z pliku"))->click();
    // The good load and the bad load each showed a chooser, and only the bad one added the
    // warning.
    ASSERT_EQ(dialogs.shown.size(), 3u);  // two choosers, then the warning
    const auto& ostrzezenie = dialogs.shown.back();
    EXPECT_EQ(ostrzezenie.kind, "warning");
    EXPECT_TRUE(ostrzezenie.text.startsWith(
        QString::fromStdString("Nie wczytano wykazu z pliku " + db.file("zly.json") + ":\n")))
        << ostrzezenie.text.toStdString();
    EXPECT_TRUE(ostrzezenie.text.endsWith("\nPoprzedni wykaz pozostaje bez zmian."));
    // 11 is the 10 random active entries plus the named one, from the first load.
    EXPECT_TRUE(etykieta(screen).startsWith("Wczytany wykaz z dnia 2026-12-11: podatnicy czynni 11,"));
    // The store on disk still holds the first list, not only the screen.
    EXPECT_EQ(czytaj_magazyn(sciezka_magazynu())->czynni.size(), 11u);
}

TEST_F(BialaListaForm, ADamagedStoreIsToldOnOpening) {
    // The file starts like a store but the rest is not one.
    test::write_text(sciezka_magazynu(), "ZLXBL001 nie magazyn");
    TfrmBialaLista screen(services);
    // The damage is reported both in the label and in a warning.
    EXPECT_EQ(etykieta(screen), "Wczytany wykaz jest uszkodzony; wczytaj go ponownie.");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "warning");
}

TEST_F(BialaListaForm, DownloadsTheDaysFileFromTheServerAndLoadsIt) {
    TfrmBialaLista screen(services);
    {
        // The inner scope ends this 404 server before the second one starts.
        test::SerwerTestowy brak(404, "");
        screen.pobierz_wykaz(brak.adres("/20261211.7z"));
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, "warning");
        EXPECT_TRUE(
            dialogs.shown[0].text.contains("(HTTP 404): wykazu na ten dzień jeszcze nie opublikowano\n"
                                           "Poprzedni wykaz pozostaje bez zmian."))
            << dialogs.shown[0].text.toStdString();
        EXPECT_TRUE(etykieta(screen).startsWith("Nie wczytano wykazu."));
    }
    test::SerwerTestowy serwer(200, test::read_text(plik_json("20261211", 20)));
    // Served as .json, the body is the flat file that plik_json writes.
    screen.pobierz_wykaz(serwer.adres("/20261211.json"));
    // Still only the warning from the 404.
    EXPECT_EQ(dialogs.shown.size(), 1u) << "no message after a good download";
    EXPECT_TRUE(etykieta(screen).startsWith("Wczytany wykaz z dnia 2026-12-11: podatnicy czynni 21,"))
        << etykieta(screen).toStdString();
    // The downloaded file is removed once the list is loaded.
    EXPECT_FALSE(std::filesystem::exists(program_file("tmp/20261211.json"))) << "the download is removed";
}

TEST_F(BialaListaForm, ACancelledDownloadLeavesTheHeldListAndNoFile) {
    TfrmBialaLista screen(services);
    test::SerwerTestowy serwer(200, std::string(100000, 'x'), true);
    // The progress window's cancel button, pressed once the download is under way.
    bool przerwano = false;
    // A zero-interval timer fires while pobierz_wykaz runs its progress window, and przerwano
    // limits it to one click.
    QTimer klik;
    QObject::connect(&klik, &QTimer::timeout, [&] {
        auto* postep = screen.findChild<QProgressDialog*>();
        if (!postep || !postep->isVisible() || przerwano) return;
        test::button(*postep, QStringLiteral("Przerwij"))->click();
        przerwano = true;
    });
    klik.start(0);
    screen.pobierz_wykaz(serwer.adres("/20261211.7z"));
    EXPECT_TRUE(przerwano);
    // Unlike the 404 case, a cancel adds no warning.
    EXPECT_TRUE(dialogs.shown.empty()) << "a cancel says nothing";
    EXPECT_TRUE(etykieta(screen).startsWith("Nie wczytano wykazu."));
    // Neither the finished file nor the .czesc file may remain after a cancel.
    EXPECT_FALSE(std::filesystem::exists(program_file("tmp/20261211.7z")));
    EXPECT_FALSE(std::filesystem::exists(program_file("tmp/20261211.7z.czesc")));
}

}  // namespace
}  // namespace zlx::app
