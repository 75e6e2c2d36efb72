/*
 * Tests the database path screen against scripted dialogs and the scratch program folder of
 * ProgramServices. They cover showing the saved path or the default, the file chooser and its
 * cancel, saving with Ctrl+Enter and the restart reminder, and Esc closing without a write. They
 * also cover a refused write being warned about, and the connection check telling what a path
 * holds without saving anything.
 */
#include "app/db/baza_danych_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <filesystem>

#include "core/settings.h"
#include "tests/app/support/program_services.h"

namespace zlx::app {
namespace {

// The only message expected after a successful save.
const QString kRestart =
    QStringLiteral("Jeśli zmieniłeś ustawienia bazy danych pamiętaj aby zrestartować program");

// Returns the text after "key=" on the key's line, exactly as it stands in the file.
std::string raw_value(const std::string& file, const std::string& key) {
    // Takes the first occurrence of "key=" anywhere in the file, up to the next CR or LF or to the
    // end of the text. For "sciezka_bazy=/a b\r\n" it gives "/a b". "(missing)" makes a failed
    // comparison readable instead of throwing.
    std::string text = test::read_text(file);
    std::size_t at = text.find(key + "=");
    if (at == std::string::npos) return "(missing)";
    std::size_t begin = at + key.size() + 1;
    return text.substr(begin, text.find_first_of("\r\n", begin) - begin);
}

// Inheriting ProgramServices gives each test its own services, dialogs and folder.
class BazaDanych : public ::testing::Test, protected test::ProgramServices {
  protected:
    // Reads the path box by its object name, so renaming the widget breaks every test here.
    QString box(TfrmBazaDanych& screen) {
        return screen.findChild<QLineEdit*>(QStringLiteral("sciezka_edt"))->text();
    }
};

TEST_F(BazaDanych, ShowsTheSavedPathOrTheDefault) {
    {
        TfrmBazaDanych screen(services);
        EXPECT_EQ(screen.windowTitle(), QStringLiteral("Baza danych"));
        EXPECT_EQ(box(screen).toStdString(), domyslna_sciezka_bazy());
    }
    zapisz_sciezka_bazy("/dane/Łódź/przDB.sqlite");
    TfrmBazaDanych screen(services);
    EXPECT_EQ(box(screen), QStringLiteral("/dane/Łódź/przDB.sqlite"));
}

TEST_F(BazaDanych, ChooserPutsTheChosenFileIntoTheBoxAndCancelKeepsIt) {
    TfrmBazaDanych screen(services);
    ASSERT_TRUE(test::show_offscreen(screen));
    // Two scripted answers: a path for the first chooser, then an empty string standing for a
    // cancelled one.
    dialogs.files = {QStringLiteral("/inna/baza.sqlite"), QString()};
    test::button(screen, QStringLiteral("......"))->click();
    EXPECT_EQ(box(screen), QStringLiteral("/inna/baza.sqlite"));
    test::button(screen, QStringLiteral("......"))->click();
    EXPECT_EQ(box(screen), QStringLiteral("/inna/baza.sqlite"));
    // Both choosers are recorded as shown, and the second one's text is the folder it opened in.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("/inna"))
        << "starts in the folder of the path in the box";
}

TEST_F(BazaDanych, CtrlEnterWritesTheTrimmedPathAndRemindsOfTheRestart) {
    TfrmBazaDanych screen(services);
    ASSERT_TRUE(test::show_offscreen(screen));
    // Ctrl+A selects the whole box, so the typed text replaces it instead of being added to the
    // default.
    test::press(Qt::Key_A, Qt::ControlModifier);
    test::type_text(QStringLiteral("  /dane/żółw baza.sqlite  "));
    test::press(Qt::Key_Return, Qt::ControlModifier);

    // Read back raw: reading a key trims it, so only the file shows what was written.
    EXPECT_EQ(raw_value(folder.file(kUstPrzelewIni), "sciezka_bazy"), "/dane/żółw baza.sqlite");
    EXPECT_EQ(dialogs.texts(), QStringList{kRestart});
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_FALSE(screen.isVisible());
}

TEST_F(BazaDanych, EscClosesWithoutWriting) {
    TfrmBazaDanych screen(services);
    ASSERT_TRUE(test::show_offscreen(screen));
    test::press(Qt::Key_A, Qt::ControlModifier);
    test::type_text(QStringLiteral("/gdzie/indziej.sqlite"));
    test::press(Qt::Key_Escape);

    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(screen.result(), QDialog::Rejected);
    // The settings file is not even created, so nothing at all was written.
    EXPECT_FALSE(std::filesystem::exists(folder.file(kUstPrzelewIni)));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(BazaDanych, RefusedWriteIsReportedAndTheScreenStaysOpen) {
    // A folder where the settings file should be: the system refuses to replace it.
    std::filesystem::create_directory(folder.file(kUstPrzelewIni));
    // The screen is built after the folder exists, so the save meets the folder in place of the
    // file.
    TfrmBazaDanych screen(services);
    ASSERT_TRUE(test::show_offscreen(screen));
    test::button(screen, QStringLiteral("Zapisz [CTRL+ENTER]"))->click();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, QStringLiteral("warning"));
    EXPECT_TRUE(dialogs.shown[0].text.contains(QStringLiteral("ust_przelew.ini")))
        << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(screen.isVisible());
}

TEST_F(BazaDanych, CheckTellsWhatThePathInTheBoxHolds) {
    struct Case {
        std::string path;
        QString kind;
        QString fragment;
    };
    // The first path holds a database in the current version; the second names a file that does
    // not exist.
    const Case cases[] = {
        // The fixture's connection made the default database.
        {domyslna_sciezka_bazy(), QStringLiteral("information"), QStringLiteral("w bieżącej wersji (17)")},
        {folder.file("brak.sqlite"), QStringLiteral("warning"), QStringLiteral("Nie ma pliku")},
    };
    TfrmBazaDanych screen(services);
    ASSERT_TRUE(test::show_offscreen(screen));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        dialogs.shown.clear();
        screen.findChild<QLineEdit*>(QStringLiteral("sciezka_edt"))
            ->setText(QString::fromStdString("  " + c.path));
        test::button(screen, QStringLiteral("Sprawdź połączenie"))->click();

        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, c.kind);
        EXPECT_TRUE(dialogs.shown[0].text.contains(c.fragment)) << dialogs.shown[0].text.toStdString();
    }
    EXPECT_TRUE(screen.isVisible());
    // Neither check may save the path; the screen also stays open after both.
    EXPECT_FALSE(std::filesystem::exists(folder.file(kUstPrzelewIni))) << "checking saves nothing";
}

}  // namespace
}  // namespace zlx::app
