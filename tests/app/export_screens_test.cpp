/*
 * Tests the export-profile card and the list of export profiles against a fresh database.
 * ScriptedDialogs records every message in shown and hands out scripted answers and folders;
 * ScriptedScreens records each child screen in opened and lets on_show drive it. The card maps a
 * stored profile onto radio buttons, combos, a spin box and a date edit, and writes them back on
 * save. The list picks its current profile from the remembered default name, adds, edits and
 * deletes through the card, and exports the transfers given to set_przelewy_eksportu into a file
 * in the profile's folder. Export runs are checked for the date used, the bad-account warnings, an
 * unwritable file and the white-list question.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <filesystem>

#include "app/core/services.h"
#include "app/export/ProfilExp_detail_form.h"
#include "app/export/frmListaProfiliExportu_form.h"
#include "bialalista/magazyn.h"
#include "db/result_set.h"
#include "export/lista_profili.h"
#include "export/profilexp_store.h"
#include "registers/kontrah_store.h"
#include "tests/app/support/screen_test.h"
#include "tests/app/support/scripted_dialogs.h"
#include "tests/bialalista/wykaz_testowy.h"
#include "tests/db/db_fixture.h"
#include "tests/export/przelewy.h"
#include "transfers/przelew_store.h"

namespace zlx::app {
namespace {

template <class W>
W* child(QWidget& screen, const char* name) {
    // A missing control is recorded as a failure naming it, without stopping the test.
    W* w = screen.findChild<W*>(QString::fromLatin1(name));
    if (!w) ADD_FAILURE() << "no control " << name;
    return w;
}

QString text(QWidget& screen, const char* name) {
    return child<QLineEdit>(screen, name)->text();
}

class ExportScreens : public ::testing::Test {
  protected:
    // Stores a profile whose output folder is out/ under the test database's directory, with the
    // fixed file name przelewy.txt, format 3 and encoding 1. The folder itself is not created
    // here: tests that export create it first, and the unwritable-file test relies on it being
    // absent. The returned copy carries the prof_id given by the save.
    TProfilExp profil(const std::string& nazwa) {
        TProfilExp p = nowy_profilexp();
        p.prof_nazwa = nazwa;
        p.prof_katalog_out = db.file("out/");
        p.prof_nazwa_stala = "przelewy.txt";
        p.prof_rodzaj_formatu = 3;
        p.prof_rodzaj_kodowania = 1;
        EXPECT_TRUE(save_profilexp(db.ds, p));
        return p;
    }

    test::NewDatabase db;
    test::ScriptedDialogs dialogs;
    test::ScriptedScreens screens;
    Services services{dialogs, screens, db.cn, db.ds};
};

TEST_F(ExportScreens, CardShowsTheProfileAndStoresTheControls) {
    TProfilExp p = profil("PKO");
    p.prof_opis = "opis";
    p.prof_rodzaj_nazwy_pliku = 1;
    p.prof_nazwa_gen_rozsz = "pli";
    p.prof_rodzaj_kodowania = 2;
    p.prof_rodzaj_formatu = 1;
    p.prof_maks_w_pliku = "250";
    p.prof_rodzaj_daty = 1;
    p.prof_data_do_wczytania = TDateTime::from_ymd(2026, 4, 1);
    p.prof_katalog_arch = "/archiwum/";  // carried through untouched
    TProfilExp_detail_frm card(services);
    // The card shows this changed copy, not the profile that profil stored.
    card.set_profil(p);
    ASSERT_TRUE(test::show_offscreen(card));
    EXPECT_EQ(text(card, "nazwa_edt"), QStringLiteral("PKO"));
    EXPECT_EQ(text(card, "katalog_edt").toStdString(), db.file("out/"));
    // Name kind 1 checks the generated-name button, date kind 1 checks the issue-date button, and
    // the spin box shows the stored string 250 as a number.
    EXPECT_TRUE(child<QRadioButton>(card, "generowana_rb")->isChecked());
    EXPECT_EQ(child<QComboBox>(card, "kodowanie_cb")->currentText(), QStringLiteral("ISO 8859-2"));
    EXPECT_EQ(child<QComboBox>(card, "bank_cb")->currentText(), QStringLiteral("Bank Śląski"));
    EXPECT_EQ(child<QSpinBox>(card, "maks_sed")->value(), 250);
    EXPECT_TRUE(child<QRadioButton>(card, "data_wystawienia_rb")->isChecked());
    EXPECT_EQ(child<QDateEdit>(card, "data_dtp")->date(), QDate(2026, 4, 1));

    child<QLineEdit>(card, "nazwa_edt")->setFocus();
    test::press(Qt::Key_A, Qt::ControlModifier);
    test::type_text(QStringLiteral(" Bank Śląski "));
    // Combo indexes are the stored numbers: index 2 in the bank combo is stored as format 2, and
    // index 3 in the encoding combo as encoding 3.
    child<QComboBox>(card, "bank_cb")->setCurrentIndex(2);
    child<QComboBox>(card, "kodowanie_cb")->setCurrentIndex(3);
    // The fixed-name and set-date buttons store 0 for their kinds, and 0 in the spin box is stored
    // as the string 0.
    child<QRadioButton>(card, "stala_rb")->setChecked(true);
    child<QRadioButton>(card, "ustaw_date_rb")->setChecked(true);
    child<QSpinBox>(card, "maks_sed")->setValue(0);
    test::press(Qt::Key_Return, Qt::ControlModifier);

    EXPECT_EQ(card.result(), QDialog::Accepted);
    const TProfilExp stored = get_profilexp(db.ds, p.prof_id);
    EXPECT_EQ(stored.prof_nazwa, " Bank Śląski ");  // untrimmed
    EXPECT_EQ(stored.prof_rodzaj_formatu, 2);
    EXPECT_EQ(stored.prof_rodzaj_kodowania, 3);
    EXPECT_EQ(stored.prof_rodzaj_nazwy_pliku, 0);
    EXPECT_EQ(stored.prof_rodzaj_daty, 0);
    EXPECT_EQ(stored.prof_maks_w_pliku, "0");
    // No control was changed for these fields, so they keep the values the card was given.
    EXPECT_EQ(stored.prof_nazwa_gen_rozsz, "pli");
    EXPECT_EQ(stored.prof_katalog_arch, "/archiwum/");
    EXPECT_EQ(stored.prof_data_do_wczytania, TDateTime::from_ymd(2026, 4, 1));
    // get_profil returns the profile as the card stored it.
    EXPECT_EQ(card.get_profil().prof_nazwa, stored.prof_nazwa);
}

TEST_F(ExportScreens, CardRefusesABlankNameAndKeepsTheUsersDataOnAFailedSave) {
    TProfilExp_detail_frm card(services);
    ASSERT_TRUE(test::show_offscreen(card));
    EXPECT_EQ(child<QComboBox>(card, "kodowanie_cb")->currentText(), QStringLiteral("Windows 1250 (ANSI)"));
    EXPECT_EQ(child<QComboBox>(card, "bank_cb")->currentText(), QStringLiteral("PKOBP"));
    EXPECT_TRUE(child<QRadioButton>(card, "ustaw_date_rb")->isChecked());
    // The test focuses no control: the name edit already has the focus when the card is shown, as
    // the later name text shows. Three spaces count as a blank name.
    test::type_text(QStringLiteral("   "));
    test::button(card, QStringLiteral("Zapisz [CTRL+ENTER]"))->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, QStringLiteral("warning"));
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Nie można zapisać - błędne dane :"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Nazwa profilu nie może być pusta"));
    EXPECT_TRUE(card.isVisible());
    // Nothing was stored, so the lookup of id 1 gives an empty record with prof_id 0.
    EXPECT_EQ(get_profilexp(db.ds, 1).prof_id, 0);

    // Dropping the table makes the next save fail inside the database layer, which records the
    // error in db.msgs.
    ASSERT_TRUE(db.ds.exec_sql("DROP TABLE tb_profilexp"));
    test::type_text(QStringLiteral("Nowy"));
    test::button(card, QStringLiteral("Zapisz [CTRL+ENTER]"))->click();
    EXPECT_EQ(db.msgs.errors.size(), 1u);
    EXPECT_TRUE(card.isVisible());
    // The name still holds the three spaces plus what was typed after them, so a failed save
    // leaves the user's text in place.
    EXPECT_EQ(text(card, "nazwa_edt"), QStringLiteral("   Nowy"));

    test::press(Qt::Key_Escape);
    EXPECT_EQ(card.result(), QDialog::Rejected);
}

TEST_F(ExportScreens, CardFolderChooser) {
    TProfilExp_detail_frm card(services);
    ASSERT_TRUE(test::show_offscreen(card));
    // The first scripted folder has spaces around it and no trailing slash; the card trims it and
    // adds the slash. An empty answer means the chooser was cancelled, and the field stays as it
    // was.
    dialogs.folders = {QStringLiteral(" /home/ala/banki "), QString()};
    test::button(card, QStringLiteral("..."))->click();
    EXPECT_EQ(text(card, "katalog_edt"), QStringLiteral("/home/ala/banki/"));
    test::button(card, QStringLiteral("..."))->click();  // cancelled
    EXPECT_EQ(text(card, "katalog_edt"), QStringLiteral("/home/ala/banki/"));
    // Both folder choosers are recorded in shown.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Wybierz katalog"));
}

TEST_F(ExportScreens, ListRemembersTheLastProfileByName) {
    profil("PKO");
    profil("Bank Śląski");
    profil("MBank");
    // The profiles get ids 1 to 3 in the order they were saved. The remembered name differs from
    // the second profile's only in letter case, Polish letters included, and the list still picks
    // id 2.
    zapisz_domyslny_profil("BANK śląski");
    {
        TfrmListaProfiliExportu list(services);
        EXPECT_EQ(list.windowTitle(), QStringLiteral("Profile eksportu"));
        ASSERT_TRUE(test::show_offscreen(list));
        EXPECT_EQ(list.biezacy_prof_id(), 2);
        QTableView* grid = child<QTableView>(list, "lista");
        EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nazwa profilu"));
        // Column 0 holds the id, column 1 the name and column 2 the output folder; row 2 is the
        // third profile.
        EXPECT_EQ(grid->model()->data(grid->model()->index(2, 0)).toInt(), 3);
        EXPECT_EQ(grid->model()->data(grid->model()->index(2, 2)).toString().toStdString(), db.file("out/"));
        // Selecting the third row and closing with Escape makes its name the remembered default,
        // so a new list starts on id 3.
        grid->selectRow(2);
        test::press(Qt::Key_Escape);
    }
    EXPECT_EQ(domyslny_profil(), "MBank");
    TfrmListaProfiliExportu again(services);
    ASSERT_TRUE(test::show_offscreen(again));
    EXPECT_EQ(again.biezacy_prof_id(), 3);
}

TEST_F(ExportScreens, ListAddsEditsAndDeletesThroughTheCard) {
    profil("PKO");
    TfrmListaProfiliExportu list(services);
    ASSERT_TRUE(test::show_offscreen(list));
    QString nowa_nazwa = QStringLiteral("Nowy");
    // Every card the list opens gets nowa_nazwa and is saved at once; its result becomes the
    // dialog's result. nowa_nazwa is captured by reference and changed between the add and the
    // edit.
    screens.on_show = [&](QDialog& d) {
        auto& card = dynamic_cast<TProfilExp_detail_frm&>(d);
        card.findChild<QLineEdit*>(QStringLiteral("nazwa_edt"))->setText(nowa_nazwa);
        card.zapisz_btnClick();
        return card.result();
    };
    // Ctrl+Insert adds: the new profile gets id 2 and becomes the current one.
    test::press(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(list.biezacy_prof_id(), 2);
    EXPECT_EQ(get_profilexp(db.ds, 2).prof_nazwa, "Nowy");

    ASSERT_TRUE(test::show_offscreen(list));  // the card had the focus
    child<QTableView>(list, "lista")->selectRow(0);
    nowa_nazwa = QStringLiteral("PKO BP");
    test::press(Qt::Key_F4);
    EXPECT_EQ(list.biezacy_prof_id(), 1);
    EXPECT_EQ(get_profilexp(db.ds, 1).prof_nazwa, "PKO BP");
    // on_show never touches the folder, so keeping it shows that the edit card was loaded from the
    // stored profile.
    EXPECT_EQ(get_profilexp(db.ds, 1).prof_katalog_out, db.file("out/"));  // the card got the stored profile
    ASSERT_EQ(screens.opened.size(), 2u);

    ASSERT_TRUE(test::show_offscreen(list));
    // The first delete question is declined and the profile stays; the second is accepted.
    dialogs.answers = {false, true};
    test::press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(get_profilexp(db.ds, 1).prof_id, 1);
    test::press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(get_profilexp(db.ds, 1).prof_id, 0);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].title, QStringLiteral("Usuwanie kartoteki"));
    EXPECT_EQ(dialogs.shown[1].text, QStringLiteral("Czy na pewno chcesz usunąć kartotekę ?"));
    // After id 1 is deleted, the current profile moves to the remaining id 2.
    EXPECT_EQ(list.biezacy_prof_id(), 2);
}

TEST_F(ExportScreens, EmptyListDoesNothing) {
    TfrmListaProfiliExportu list(services);
    ASSERT_TRUE(test::show_offscreen(list));
    // With no profiles, F4, Ctrl+Delete and export each do nothing: no message and no screen.
    test::press(Qt::Key_F4);
    test::press(Qt::Key_Delete, Qt::ControlModifier);
    test::button(list, QStringLiteral("Eksportuj [F10]"))->click();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(screens.opened.empty());
}

TEST_F(ExportScreens, ExportRunsWithTheScreensDateAndShowsBadAccounts) {
    // The profile's output folder is created so the file can be written.
    std::filesystem::create_directory(db.file("out"));
    profil("MBank");
    TPrzelew a = test::przelew_bankowy(), b = test::przelew_bankowy();
    a.nr_id = b.nr_id = 0;
    // The empty account on the second order is the one reported as bad; the order also gets its
    // own issue date for the second run.
    b.dost_konto = "";
    b.data = TDateTime::from_ymd(2026, 2, 28);
    ASSERT_TRUE(save_przelew(db.ds, a));
    ASSERT_TRUE(save_przelew(db.ds, b));

    TfrmListaProfiliExportu list(services);
    // ORDER BY nr_id fixes the line order in the file: the first saved order comes first.
    list.set_przelewy_eksportu(db.ds.open_sql("SELECT * FROM kartoteka ORDER BY nr_id"));
    ASSERT_TRUE(test::show_offscreen(list));
    EXPECT_TRUE(child<QRadioButton>(list, "ustaw_date_rb")->isChecked());
    EXPECT_EQ(child<QDateEdit>(list, "data_dtp")->date(), QDate::currentDate());
    // With the set-date button, every line carries the screen's date, here 20260401, and the lines
    // are separated by CRLF.
    child<QDateEdit>(list, "data_dtp")->setDate(QDate(2026, 4, 1));
    test::button(list, QStringLiteral("Eksportuj [F10]"))->click();

    std::string file = test::read_text(db.file("out/przelewy.txt"));
    EXPECT_TRUE(file.starts_with("110,20260401,")) << file;
    EXPECT_NE(file.find("\r\n110,20260401,"), std::string::npos);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    // The save message comes before the bad-account warning.
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Zapisano"));
    EXPECT_EQ(dialogs.shown[1].kind, QStringLiteral("warning"));
    EXPECT_EQ(dialogs.shown[1].text,
              QStringLiteral("Przelew dla: Jan Kowalski na kwotę: 12,50 BŁĘDNE KONTO ODBIORCY"));

    // With the issue-date button, each line carries its own order's date. The file is rewritten,
    // since it now starts with the first order's 20260315 line.
    child<QRadioButton>(list, "data_wystawienia_rb")->setChecked(true);
    test::button(list, QStringLiteral("Eksportuj [F10]"))->click();
    file = test::read_text(db.file("out/przelewy.txt"));
    EXPECT_TRUE(file.starts_with("110,20260315,")) << file;
    EXPECT_NE(file.find("\r\n110,20260228,"), std::string::npos);
}

// "Eksportuj" names the key that exports; Ctrl+Insert adds, as the caption "Dodaj [CTRL+INS]" says.
TEST_F(ExportScreens, KeyNamedOnTheExportButtonExportsAndCtrlInsertAdds) {
    std::filesystem::create_directory(db.file("out"));
    profil("MBank");
    TPrzelew a = test::przelew_bankowy();
    a.nr_id = 0;
    ASSERT_TRUE(save_przelew(db.ds, a));
    TfrmListaProfiliExportu list(services);
    list.set_przelewy_eksportu(db.ds.open_sql("SELECT * FROM kartoteka"));
    ASSERT_TRUE(test::show_offscreen(list));
    ASSERT_TRUE(test::button(list, QStringLiteral("Eksportuj [F10]")));

    // Ctrl+Insert opens the profile card and exports nothing: no message and no file.
    test::press(Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].class_name, QStringLiteral("zlx::app::TProfilExp_detail_frm"));
    EXPECT_TRUE(dialogs.shown.empty()) << "nothing exported";
    EXPECT_FALSE(std::filesystem::exists(db.file("out/przelewy.txt")));

    ASSERT_TRUE(test::show_offscreen(list));
    // The list is shown again to take the focus back from the card before F10.
    test::press(Qt::Key_F10);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Zapisano")});
    EXPECT_TRUE(std::filesystem::exists(db.file("out/przelewy.txt")));
    // F10 exports without opening another screen.
    EXPECT_EQ(screens.opened.size(), 1u);
}

TEST_F(ExportScreens, UnwritableFileIsReportedInsteadOfZapisano) {
    profil("MBank");  // its folder does not exist
    TfrmListaProfiliExportu list(services);
    ASSERT_TRUE(test::show_offscreen(list));
    test::button(list, QStringLiteral("Eksportuj [F10]"))->click();
    // The only message is the warning that names the file; Zapisano is not shown.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, QStringLiteral("warning"));
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(
        QString::fromStdString("Nie można zapisać pliku " + db.file("out/przelewy.txt"))))
        << dialogs.shown[0].text.toStdString();
}

// An order over 15 000 zł to a payee off the white list is asked about once per run; No writes nothing.
TEST_F(ExportScreens, OrdersOffTheWhiteListAreAskedAboutOnce) {
    std::filesystem::create_directory(db.file("out"));
    profil("MBank");
    // The white list stored for this run is dated 2026-03-15 and holds one NIP with its account
    // digits, the third payee's.
    zapisz_magazyn(test::wykaz_testowy(TDateTime::from_ymd(2026, 3, 15), {{"1234563218", test::kCyfryDost}}),
                   sciezka_magazynu());
    // Three payees, each with a 20 000 zł order, above the 15 000 zł line; only the last NIP is on
    // the list.
    for (const char* nip : {"7251844310", "5260250274", "1234563218"}) {
        TPrzKth k;
        k.nazwa = std::string("Odbiorca ") + nip;
        k.nip = nip;
        ASSERT_TRUE(save_kontrah(db.ds, k));
        TPrzelew p = test::przelew_bankowy();
        p.nr_id = 0;
        p.id_kontrah = k.ID1;
        p.dost_nazwa = k.nazwa;
        p.kwota_money = Currency::from_zloty(20000);
        ASSERT_TRUE(save_przelew(db.ds, p));
    }
    TPrzelew mpp = test::przelew_mpp();  // off the list too, but a split payment
    mpp.nr_id = 0;
    // The split payment goes to an off-list NIP, yet it is left out of the question.
    mpp.mpp_nip = "7251844310";
    mpp.kwota_money = Currency::from_zloty(20000);
    ASSERT_TRUE(save_przelew(db.ds, mpp));

    TfrmListaProfiliExportu list(services);
    list.set_przelewy_eksportu(db.ds.open_sql("SELECT * FROM kartoteka ORDER BY nr_id"));
    ASSERT_TRUE(test::show_offscreen(list));
    // One scripted No: the single question lists both off-list payees, one per line with amount,
    // date and reason, followed by a blank line, and no file is written.
    dialogs.answers = {false};
    test::button(list, QStringLiteral("Eksportuj [F10]"))->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, QStringLiteral("question"));
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Biała lista"));
    const QString pytanie = dialogs.shown[0].text;
    EXPECT_TRUE(
        pytanie.contains(QStringLiteral("Odbiorca 7251844310, 20 000,00 zł, 2026-03-15: brak na liście\n"
                                        "Odbiorca 5260250274, 20 000,00 zł, 2026-03-15: brak na liście\n\n")))
        << pytanie.toStdString();
    EXPECT_FALSE(pytanie.contains(QStringLiteral("1234563218"))) << "on the list";
    EXPECT_FALSE(pytanie.contains(QStringLiteral("Jan Kowalski"))) << "the split payment";
    EXPECT_FALSE(std::filesystem::exists(db.file("out/przelewy.txt"))) << "No writes nothing";

    // Yes on the next run: the question is asked again, once, then the file is written, giving
    // three messages in all.
    dialogs.answers = {true};
    test::button(list, QStringLiteral("Eksportuj [F10]"))->click();
    ASSERT_EQ(dialogs.texts().size(), 3);
    EXPECT_EQ(dialogs.shown[1].kind, QStringLiteral("question")) << "asked again on the next run, once";
    EXPECT_EQ(dialogs.shown[2].text, QStringLiteral("Zapisano"));
    EXPECT_FALSE(test::read_text(db.file("out/przelewy.txt")).empty());
}

}  // namespace
}  // namespace zlx::app
