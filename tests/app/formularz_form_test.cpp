/*
 * Tests the bank-transfer entry screen together with the bulk wizard, the address decoder, the
 * marker-description grid and the register's generate button. The fixture stores a default own
 * company and counterparties, and wierszy counts the rows in kartoteka to prove what a path stored
 * or left unstored. Each test sets a transfer with set_przelew_data, shows the screen off screen,
 * then drives it by typing, clicking or pressing keys. ScriptedDialogs answers questions from its
 * answers list and records messages, and ScriptedScreens.on_show drives any child screen the form
 * opens. Covered are saving, printing without storing, the wrong-account and split-payment checks
 * before storing, failed and locked saves that keep what was typed, templates, and save as new.
 */
#include "app/transfers/formularz_form.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "app/core/oznaczenie_numeru.h"
#include "app/core/services.h"
#include "app/printing/drukuj_form.h"
#include "app/registers/kthprz_master_form.h"
#include "app/registers/lista_model.h"
#include "app/transfers/creatorformularz_form.h"
#include "app/transfers/frmDekodujAdres_form.h"
#include "app/transfers/frmOpisZnacznikow_form.h"
#include "core/ini.h"
#include "core/settings.h"
#include "registers/firma_my_store.h"
#include "registers/kontrah_store.h"
#include "registers/slowniki.h"
#include "registers/znaczniki.h"
#include "tests/app/support/screen_test.h"
#include "tests/app/support/scripted_dialogs.h"
#include "tests/db/db_fixture.h"
#include "transfers/przelew_store.h"

namespace zlx::app {
namespace {

class Formularz : public ::testing::Test {
  protected:
    test::NewDatabase db;
    test::ScriptedDialogs dialogs;
    test::ScriptedScreens screens;
    Services services{dialogs, screens, db.cn, db.ds};

    // domyslnekonto 1 selects the second account, as the new-transfer test reads Rachunek2 on
    // screen. set_domyslna_firma makes this company the one a new transfer starts with.
    TPrzKth nasza_firma() {
        TPrzKth f;
        f.nazwa = "Nasza Firma";
        f.ulica = "Długa 5";
        f.kod = "00-950";
        f.Miejscowosc = "Warszawa";
        f.skrot = "NF";
        f.Rachunek2 = "61109010140000071219812874";
        f.domyslnekonto = 1;
        EXPECT_TRUE(save_firma_my(db.ds, f));
        EXPECT_TRUE(set_domyslna_firma(db.ds, f.ID1));
        return f;
    }

    // Every counterparty gets the same address and account; the wizard tests expect that account
    // on each generated order.
    TPrzKth kontrahent(const std::string& nazwa) {
        TPrzKth k;
        k.nazwa = nazwa;
        k.ulica = "Polna 1";
        k.kod = "30-001";
        k.Miejscowosc = "Kraków";
        k.skrot = "K";
        k.Rachunek1 = "12102030405060708090001234";
        EXPECT_TRUE(save_kontrah(db.ds, k));
        return k;
    }

    // Counts every stored transfer, templates included.
    int wierszy() {
        auto rs = db.ds.open_sql("select * from kartoteka");
        return static_cast<int>(rs->record_count());
    }
};

TEST_F(Formularz, NewTransferStartsWithTheDefaultCompanyAndCurrency) {
    nasza_firma();
    // A stored 1 under drukuj_date_bankowy ticks the print-date box on a new transfer.
    zapisz_ini(kPrzelIni, "lokalne", "drukuj_date_bankowy", "1");
    Tformularz_frm f(services);
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    EXPECT_EQ(f.windowTitle(), "Przelew / Wpłata bankowa");
    EXPECT_EQ(f.wyst_nazwa_edt->text(), "Nasza Firma");
    EXPECT_EQ(f.wyst_rachunek_edt->text(), "61109010140000071219812874");
    EXPECT_EQ(f.wyst_miejscowosc_edt->text(), "Warszawa");
    EXPECT_EQ(f.wyst_skrot_edt->text(), "NF");
    EXPECT_EQ(f.w.waluta_cmb->currentText(), "PLN");
    EXPECT_EQ(f.w.data_edt->date(), QDate::currentDate());
    EXPECT_TRUE(f.w.drukujdate_chbox->isChecked());
    EXPECT_TRUE(f.w.drukuj_kwote_cmb->isChecked());
    EXPECT_TRUE(f.w.zatwierdz_check->isChecked());
    EXPECT_TRUE(f.w.przelew_rbtn->isChecked());
    EXPECT_EQ(f.w.znacznik_cmb->count(), 21);
    // 248 characters are set directly; of the four typed, only w and x fit, so typing stops at
    // 250.
    f.w.uwagi_tekst->setText(QString(248, u'u'));
    f.w.uwagi_tekst->setFocus();
    test::type_text(QStringLiteral("wxyz"));
    EXPECT_EQ(f.w.uwagi_tekst->text(), QString(248, u'u') + "wx") << "notes stop at 250 characters typed";
    EXPECT_EQ(f.odbiorca_rachunek_edt->toolTip(), "Rachunek odbiorcy");
    EXPECT_EQ(test::button(f, "+")->toolTip(), "Dodaje bieżący tytuł przelewu do słownika tytułów");
    EXPECT_FALSE(f.odbiorca_nazwacd_edt->isVisible());
}

TEST_F(Formularz, SaveStoresWhatWasTypedAndCloses) {
    const TPrzKth firma = nasza_firma();
    Tformularz_frm f(services);
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    f.odbiorca_nazwa_edt->setFocus();
    test::type_text(QStringLiteral("Żółć O'Neil"));
    f.odbiorca_rachunek_edt->setText(QStringLiteral("12 1020 3040-5060 7080 9000 1234"));
    f.tytulem_edt->setText(QStringLiteral("Faktura 7"));
    f.w.kwota_edt->setFocus();
    f.w.kwota_edt->selectAll();
    // Typed with a space as thousands separator and one decimal: the amount is stored as 123450
    // grosze and printed as **1234,50, with no separator and two decimals.
    test::type_text(QStringLiteral("1 234,5"));
    // A cash payment is stored as p_w 1; unticking zatwierdz stores bufor 1.
    f.w.wplata_rbtn->setChecked(true);
    f.w.zatwierdz_check->setChecked(false);
    f.w.znacznik_cmb->setCurrentIndex(4);
    dialogs.answers = {true};  // the made-up account has wrong check digits
    test::press(Qt::Key_F10);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_FALSE(f.isVisible());

    const TPrzelew p = load_przelew(db.ds, f.get_przelew_data().nr_id);
    EXPECT_EQ(p.dost_nazwa, "Żółć O'Neil");
    EXPECT_EQ(p.dost_konto, "12 1020 3040-5060 7080 9000 1234");
    EXPECT_EQ(p.kwota_money, Currency::from_grosze(123450));
    EXPECT_EQ(p.id_my, firma.ID1);
    // The company's address is stored as street, postcode and town joined by spaces.
    EXPECT_EQ(p.my_adres, "Długa 5 00-950 Warszawa");
    EXPECT_EQ(p.p_w, 1);
    EXPECT_EQ(p.bufor, 1);
    EXPECT_EQ(p.znacznik, 4);
    EXPECT_EQ(p.waluta, "PLN");
    // The account is stored as typed, while dost_konto_cyfry keeps only its 26 digits.
    EXPECT_EQ(f.get_przelew_data().dost_konto_cyfry, "12102030405060708090001234");
    EXPECT_EQ(f.get_przelew_data().kwota_druk, "**1234,50");
}

TEST_F(Formularz, PrintHandsTheTypedTransferToThePrintDialogAndStoresNothing) {
    nasza_firma();
    Tformularz_frm f(services);
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    f.odbiorca_nazwa_edt->setText(QStringLiteral("Łukasz"));
    f.w.kwota_edt->setText(QStringLiteral("7,05"));
    TPrzelew printed;
    TrybWydruku tryb = TrybWydruku::brak;
    // The print screen is not run: on_show reads the mode and the first transfer handed to it,
    // then returns Rejected.
    screens.on_show = [&](QDialog& d) {
        auto& druk = dynamic_cast<Tdrukuj_frm&>(d);
        tryb = druk.sterowanie().tryb();
        if (!druk.sterowanie().przelewy().empty()) printed = druk.sterowanie().przelewy().front();
        return static_cast<int>(QDialog::Rejected);
    };
    test::press(Qt::Key_F8);
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].class_name, QStringLiteral("zlx::app::Tdrukuj_frm"));
    EXPECT_EQ(tryb, TrybWydruku::bankowy);
    EXPECT_EQ(printed.dost_nazwa, "Łukasz");
    // The printed amount is built from 7,05 even though nothing was saved.
    EXPECT_EQ(printed.kwota_druk, "**7,05");
    EXPECT_TRUE(f.isVisible());
    // Printing stores nothing, whether started by F8 or by the button.
    EXPECT_EQ(wierszy(), 0);
    test::button(f, QStringLiteral("Drukuj [F8]"))->click();
    EXPECT_EQ(screens.opened.size(), 2u);
    EXPECT_EQ(wierszy(), 0);
}

TEST_F(Formularz, AmountIsTidiedWhenLeftAlsoWhenTheScreenGoesAway) {
    auto f = std::make_unique<Tformularz_frm>(services);
    f->set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(*f));
    f->w.kwota_edt->setFocus();
    f->w.kwota_edt->selectAll();
    test::type_text(QStringLiteral("12,5"));
    f->tytulem_edt->setFocus();
    EXPECT_EQ(f->w.kwota_edt->text(), "12,50");
    f->w.kwota_edt->setFocus();
    test::type_text(QStringLiteral("3"));
    // The pointer turns null once the edit is destroyed with its screen, which proves the reset
    // ran to the end.
    QPointer<QLineEdit> kwota = f->w.kwota_edt;
    // Destroying the screen takes the cursor out of the amount: that must not reach the gone screen
    // (the sanitizer build stops on it).
    f.reset();
    EXPECT_TRUE(kwota.isNull());
}

TEST_F(Formularz, AFailedSaveKeepsTheScreenOpenWithWhatWasTyped) {
    Tformularz_frm f(services);
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    f.odbiorca_nazwa_edt->setText(QStringLiteral("Nie zginie"));
    // With the table gone, the save fails inside the database layer.
    db.cn.execute("DROP TABLE kartoteka");
    test::button(f, "Zapisz [F10]")->click();
    EXPECT_FALSE(db.msgs.errors.empty());  // the database layer showed the statement
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.odbiorca_nazwa_edt->text(), "Nie zginie");
    test::button(f, "Do cyklicznych")->click();
    EXPECT_TRUE(f.isVisible());
    // The cyclic flag is not set when the store fails.
    EXPECT_EQ(f.get_przelew_data().cykliczne, 0);
    EXPECT_TRUE(dialogs.shown.empty());  // no "added to cyclic" message for what was not stored
}

QLabel* oznaczenie(QWidget& ekran, const QLineEdit* pole) {
    // Each checked edit has a label named after it, with _oznaczenie appended.
    return ekran.findChild<QLabel*>(pole->objectName() + "_oznaczenie");
}

TEST_F(Formularz, WrongAccountsAreMarkedAsTypedAndAskedAboutBeforeStoring) {
    nasza_firma();
    Tformularz_frm f(services);
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    QLabel* znak = oznaczenie(f, f.odbiorca_rachunek_edt);
    ASSERT_NE(znak, nullptr);
    EXPECT_TRUE(znak->text().isEmpty()) << "nothing typed, nothing marked";
    f.odbiorca_rachunek_edt->setFocus();
    test::type_text(QStringLiteral("95 1140 2004 0000 0000 0000 0124"));
    EXPECT_EQ(f.odbiorca_rachunek_edt->text(), "95 1140 2004 0000 0000 0000 0124")
        << "typing is never blocked";
    EXPECT_TRUE(oznaczony_jako_bledny(*f.odbiorca_rachunek_edt));
    EXPECT_TRUE(znak->isVisible());
    EXPECT_EQ(znak->text(), "błędne cyfry kontrolne (reszta z dzielenia przez 97)");
    EXPECT_TRUE(oznaczenie(f, f.wyst_rachunek_edt)->text().isEmpty()) << "the company's account is right";
    // Text that is not a number in the company's account is marked too; switching to a cash
    // payment removes that mark.
    f.wyst_rachunek_edt->setText(QStringLiteral("sto złotych"));
    EXPECT_TRUE(oznaczony_jako_bledny(*f.wyst_rachunek_edt));
    f.w.wplata_rbtn->setChecked(true);
    EXPECT_FALSE(oznaczony_jako_bledny(*f.wyst_rachunek_edt)) << "a cash payment has no payer account";
    f.tytulem_edt->setFocus();

    // No keeps the screen with everything typed and stores nothing; Yes stores.
    dialogs.answers = {false};
    test::press(Qt::Key_F10);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "question");
    EXPECT_EQ(dialogs.shown[0].text,
              "Numer rachunku 95 1140 2004 0000 0000 0000 0124 ma błędne cyfry kontrolne. Zapisać mimo to?");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.odbiorca_rachunek_edt->text(), "95 1140 2004 0000 0000 0000 0124");
    EXPECT_EQ(wierszy(), 0);
    dialogs.answers = {false};
    test::button(f, "Do cyklicznych")->click();  // the question is the same for a template
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(wierszy(), 0);

    // Yes stores the order with the account exactly as typed and closes the screen.
    dialogs.answers = {true};
    test::press(Qt::Key_F10);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(wierszy(), 1);
    EXPECT_EQ(load_przelew(db.ds, f.get_przelew_data().nr_id).dost_konto, "95 1140 2004 0000 0000 0000 0124");
}

TEST_F(Formularz, MendedAccountIsStoredWithoutAQuestion) {
    nasza_firma();
    Tformularz_frm f(services);
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    // The two numbers differ only in the last digit: the first is marked, and setting the second
    // clears the mark.
    f.odbiorca_rachunek_edt->setText(QStringLiteral("95114020040000000000000124"));
    EXPECT_FALSE(oznaczenie(f, f.odbiorca_rachunek_edt)->text().isEmpty());
    f.odbiorca_rachunek_edt->setText(QStringLiteral("95114020040000000000000123"));
    EXPECT_TRUE(oznaczenie(f, f.odbiorca_rachunek_edt)->text().isEmpty()) << "the mark goes when mended";
    f.odbiorca_rachunek_edt->setFocus();
    // F10 stores without a question because no field is marked.
    test::press(Qt::Key_F10);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(wierszy(), 1);
}

TEST_F(Formularz, ASaveUnderAnotherInstancesWriteLockShowsWhyAndKeepsTheScreen) {
    Tformularz_frm f(services);
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    f.odbiorca_nazwa_edt->setText(QStringLiteral("Nie zginie"));
    // A 300 ms busy timeout makes the save give up quickly while another connection holds the
    // write lock.
    db.cn.set_busy_timeout(std::chrono::milliseconds(300));
    {
        // The lock is held only inside this block, so it is released before the retry.
        test::HeldWriteLock lock(db.cn.sciezka());
        test::press(Qt::Key_F10);
    }
    ASSERT_EQ(db.msgs.errors.size(), 1u);
    // The transaction's start: BEGIN IMMEDIATE in the file, BEGIN on the server.
    EXPECT_EQ(db.msgs.errors[0].statement.rfind("BEGIN", 0), 0u) << db.msgs.errors[0].statement;
    EXPECT_NE(db.msgs.errors[0].detail.find(kBazaZajeta), std::string::npos) << db.msgs.errors[0].detail;
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.odbiorca_nazwa_edt->text(), "Nie zginie");
    // nr_id stays 0, so the retry inserts a new row instead of updating one.
    EXPECT_EQ(f.get_przelew_data().nr_id, 0);
    EXPECT_EQ(wierszy(), 0);
    // Once the other instance is done the same screen stores what was typed.
    test::press(Qt::Key_F10);
    EXPECT_FALSE(f.isVisible());
    // The retry stores the first row, id 1.
    EXPECT_EQ(load_przelew(db.ds, 1).dost_nazwa, "Nie zginie");
}

TEST_F(Formularz, EditingATemplateAndCyclicButtons) {
    TPrzelew szablon = nowy_przelew();
    szablon.dost_nazwa = "Czynsz";
    // cykliczne 1 stores this transfer as a cyclic template.
    szablon.cykliczne = 1;
    ASSERT_TRUE(save_przelew(db.ds, szablon));
    {
        Tformularz_frm f(services);
        f.set_przelew_data(load_przelew(db.ds, szablon.nr_id));
        ASSERT_TRUE(test::show_offscreen(f));
        f.w.kwota_edt->setText(QStringLiteral("99"));
        // Saving a template stores a new ordinary order with cykliczne 0 and leaves the template's
        // amount at its empty default.
        f.zapisz_btnClick();
        EXPECT_NE(f.get_przelew_data().nr_id, szablon.nr_id);
        EXPECT_EQ(load_przelew(db.ds, f.get_przelew_data().nr_id).cykliczne, 0);
        EXPECT_EQ(load_przelew(db.ds, szablon.nr_id).kwota_money, Currency());
    }
    {
        Tformularz_frm f(services);
        f.set_przelew_data(load_przelew(db.ds, szablon.nr_id));
        ASSERT_TRUE(test::show_offscreen(f));
        f.tytulem_edt->setText(QStringLiteral("zmieniony szablon"));
        // Do cyklicznych on a template updates the template in place, keeping its nr_id, and
        // reports it with a message.
        f.do_cyklicznych_btnClick();
        EXPECT_EQ(dialogs.texts(), QStringList{"Przelew został dodany do cyklicznych"});
        EXPECT_EQ(f.get_przelew_data().nr_id, szablon.nr_id);
        EXPECT_EQ(load_przelew(db.ds, szablon.nr_id).tytulem, "zmieniony szablon");
    }
    // The template plus the one order saved in the first block.
    EXPECT_EQ(wierszy(), 2);
}

TEST_F(Formularz, SaveAsNewAndEscape) {
    TPrzelew p = nowy_przelew();
    p.dost_nazwa = "Stary";
    ASSERT_TRUE(save_przelew(db.ds, p));
    {
        Tformularz_frm f(services);
        f.set_przelew_data(load_przelew(db.ds, p.nr_id));
        ASSERT_TRUE(test::show_offscreen(f));
        f.odbiorca_nazwa_edt->setText(QStringLiteral("Nowy"));
        // Escape rejects and stores nothing, so the stored name stays.
        test::press(Qt::Key_Escape);
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    EXPECT_EQ(load_przelew(db.ds, p.nr_id).dost_nazwa, "Stary");
    Tformularz_frm f(services);
    f.set_przelew_data(load_przelew(db.ds, p.nr_id));
    ASSERT_TRUE(test::show_offscreen(f));
    f.odbiorca_nazwa_edt->setText(QStringLiteral("Nowy"));
    // With save-as-new ticked, the old row is left alone and a second row holds the change.
    f.w.zapisz_jako_nowe_check->setChecked(true);
    f.zapisz_btnClick();
    EXPECT_EQ(load_przelew(db.ds, p.nr_id).dost_nazwa, "Stary");
    EXPECT_EQ(load_przelew(db.ds, f.get_przelew_data().nr_id).dost_nazwa, "Nowy");
    EXPECT_EQ(wierszy(), 2);
}

TEST_F(Formularz, StoredTransferFindsItsPartiesByKeyOrByName) {
    nasza_firma();
    const TPrzKth k = kontrahent("Kowal O'Hara");
    TPrzelew p = nowy_przelew();
    p.dost_nazwa = "Kowal O'Hara";  // typed by hand: found by name
    p.my_nazwa = "Nasza Firma";
    ASSERT_TRUE(save_przelew(db.ds, p));
    Tformularz_frm f(services);
    f.set_przelew_data(load_przelew(db.ds, p.nr_id));
    // Both parties are looked up by name when the data is set, before the screen is shown; the
    // payee lookup yields the counterparty's key.
    EXPECT_EQ(f.blok_odbiorcy().ID1, k.ID1);
    EXPECT_EQ(f.blok_wystawiajacego().nazwa, "Nasza Firma");
    ASSERT_TRUE(test::show_offscreen(f));
    // The payee found by name gives its key to the stored transfer.
    f.wyst_nazwa_edt->setText(QStringLiteral("inna"));
    f.zapisz_btnClick();
    const TPrzelew zapisany = load_przelew(db.ds, p.nr_id);
    EXPECT_EQ(zapisany.id_kontrah, k.ID1);
    // The company name is stored as typed, not as the name of the company that was found.
    EXPECT_EQ(zapisany.my_nazwa, "inna");
}

TEST_F(Formularz, SwapTwiceRestoresTheControls) {
    nasza_firma();
    Tformularz_frm f(services);
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    f.odbiorca_nazwa_edt->setText(QStringLiteral("Odbiorca"));
    f.odbiorca_rachunek_edt->setText(QStringLiteral("111"));
    // Swap exchanges the payee's and payer's names and accounts, while the payer's short name
    // stays NF. A second swap puts back the payee and the company's account.
    test::button(f, "Zamień konta")->click();
    EXPECT_EQ(f.odbiorca_nazwa_edt->text(), "Nasza Firma");
    EXPECT_EQ(f.wyst_nazwa_edt->text(), "Odbiorca");
    EXPECT_EQ(f.wyst_rachunek_edt->text(), "111");
    EXPECT_EQ(f.wyst_skrot_edt->text(), "NF");
    test::button(f, "Zamień konta")->click();
    EXPECT_EQ(f.odbiorca_nazwa_edt->text(), "Odbiorca");
    EXPECT_EQ(f.wyst_rachunek_edt->text(), "61109010140000071219812874");
}

TEST_F(Formularz, PlusAddsTheTitleToTheDictionary) {
    Tformularz_frm f(services);
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    // A title made only of spaces counts as empty and is refused with a message.
    f.tytulem_edt->setText(QStringLiteral("   "));
    test::button(f, "+")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Przynajmniej Tytułem musi być wypełnione"});
    f.tytulem_edt->setText(QStringLiteral("Czynsz "));
    f.tytulemcd_edt->setText(QStringLiteral("za marzec"));
    // The title is stored with its trailing space, together with its continuation line.
    test::button(f, "+")->click();
    EXPECT_EQ(dialogs.texts().last(), "Tytuł został dodany do słownika");
    auto rs = db.ds.open_sql("select * from tb_slowtyt where slow_tytulem='Czynsz '");
    ASSERT_EQ(rs->record_count(), 1u);
    EXPECT_EQ(rs->text("slow_tytulemcd"), "za marzec");
}

TEST_F(Formularz, ClosingRemembersPrintDate) {
    Tformularz_frm f(services);
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    EXPECT_FALSE(f.w.drukujdate_chbox->isChecked());
    f.w.drukujdate_chbox->setChecked(true);
    // Closing with reject writes the tick to the INI file and stores no transfer.
    f.reject();
    EXPECT_EQ(czytaj_ini(kPrzelIni, "lokalne", "drukuj_date_bankowy", ""), "1");
    EXPECT_EQ(wierszy(), 0);
}

TEST_F(Formularz, DecoderFillsThePayeeAndTitle) {
    Tformularz_frm f(services);
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    screens.on_show = [](QDialog& d) {
        auto& dek = dynamic_cast<TfrmDekodujAdres&>(d);
        EXPECT_EQ(dek.windowTitle(), "Dekodowanie adresu");
        // Six lines: name, street, postcode with town and account, then two lines that the ticked
        // option turns into the two title lines with their prefixes.
        dek.tekst_memo->setPlainText(
            QStringLiteral("Jan Nowak\nul. Leśna 2\n80-001 Gdańsk\n12102030405060708090001234\n9876\njanek"));
        dek.allegro_chbox->setChecked(true);
        dek.dekoduj_btnClick();
        dek.odbiorca_nazwa_edt->setText(QStringLiteral("Jan Nowak-Kowalski"));  // corrected by hand
        // Accepted makes the form copy the decoder's fields, including the name corrected by hand.
        return int(QDialog::Accepted);
    };
    f.dekoduj_adres_odb_btnClick();
    EXPECT_EQ(f.odbiorca_nazwa_edt->text(), "Jan Nowak-Kowalski");
    EXPECT_EQ(f.odb_adres_edt->text(), "ul. Leśna 2");
    EXPECT_EQ(f.odbiorca_kodpocz_edt->text(), "80-001");
    EXPECT_EQ(f.odb_miejscowosc->text(), "Gdańsk");
    EXPECT_EQ(f.odbiorca_rachunek_edt->text(), "12102030405060708090001234");
    EXPECT_EQ(f.tytulem_edt->text(), "Zapłata za aukcję: 9876");
    EXPECT_EQ(f.tytulemcd_edt->text(), "Nick: janek");
}

TEST_F(Formularz, MarkerDescriptionsAreWrittenWhenLeftOrClosed) {
    TfrmOpisZnacznikow screen(services);
    screen.set_kategoria(kZnacznikiPrzelewow);
    ASSERT_TRUE(test::show_offscreen(screen));
    ASSERT_GE(screen.siatka->rowCount(), 3);
    EXPECT_EQ(screen.windowTitle(), "Znaczniki");
    // Column 0 holds the marker and is read-only; its UserRole data is the marker number used to
    // find the stored description.
    EXPECT_FALSE(screen.siatka->item(0, 0)->flags() & Qt::ItemIsEditable);
    screen.siatka->setCurrentCell(0, 1);
    screen.siatka->item(0, 1)->setText(QStringLiteral("Pilne"));
    screen.siatka->setCurrentCell(1, 1);  // leaving the row writes it
    const int nr0 = screen.siatka->item(0, 0)->data(Qt::UserRole).toInt();
    const int nr2 = screen.siatka->item(2, 0)->data(Qt::UserRole).toInt();
    const auto opis = [&](int nr) {
        for (const auto& o : get_opis_znacznikow(db.ds, kZnacznikiPrzelewow))
            if (o.nr_znacznika == nr) return o.opis_znacznika;
        return std::string("?");
    };
    EXPECT_EQ(opis(nr0), "Pilne");
    screen.siatka->setCurrentCell(2, 1);
    screen.siatka->item(2, 1)->setText(QStringLiteral("Żądanie"));
    // Closing writes the row being edited without leaving it first.
    test::button(screen, "Zamknij")->click();
    EXPECT_EQ(opis(nr2), "Żądanie");
    // The first description stored under category 0 does not hold the text written for the
    // transfer category.
    EXPECT_EQ(get_opis_znacznikow(db.ds, 0).front().opis_znacznika.find("Pilne"), std::string::npos);
}

TEST_F(Formularz, WizardGeneratesOneTransferPerChosenCounterparty) {
    nasza_firma();
    std::vector<std::int32_t> klucze;
    for (const char* n : {"Pierwszy", "Drugi", "Trzeci"})
        klucze.push_back(kontrahent(n).ID1);
    Tcreatorformularz_frm w(services);
    w.set_przelew_data(nowy_przelew());
    // The keys follow the order in which the counterparties were stored, which is the order the
    // generated rows must follow.
    w.set_lista_kth(klucze);
    ASSERT_TRUE(test::show_offscreen(w));
    // The payee block shows a placeholder, since each order takes its payee from the list.
    EXPECT_EQ(w.odbiorca_nazwa_edt->text(), "<firma z listy>");
    EXPECT_EQ(w.wyst_nazwa_edt->text(), "Nasza Firma");
    EXPECT_FALSE(w.w.uwagi_tekst->isVisible());
    w.tytulem_edt->setText(QStringLiteral("Składka"));
    w.w.kwota_edt->setText(QStringLiteral("15,00"));
    test::press(Qt::Key_F10);
    // A single Koniec message comes at the end, and the wizard stays open.
    EXPECT_EQ(dialogs.texts(), QStringList{"Koniec"});
    EXPECT_TRUE(w.isVisible());
    auto rs = db.ds.open_sql("select * from kartoteka order by nr_id");
    ASSERT_EQ(rs->record_count(), 3u);
    for (std::size_t i = 0; i < 3; ++i, rs->next()) {
        EXPECT_EQ(rs->int_value("id_kontrah"), klucze[i]);
        EXPECT_EQ(rs->text("tytulem"), "Składka");
        EXPECT_EQ(rs->text("my_nazwa"), "Nasza Firma");
        EXPECT_EQ(rs->text("dost_konto"), "12102030405060708090001234");
    }
    // After the run, the form holds the last generated order.
    EXPECT_EQ(w.get_przelew_data().dost_nazwa, "Trzeci");
}

TEST_F(Formularz, WizardAsksAboutAWrongTypedAccountBeforeGenerating) {
    nasza_firma();
    Tcreatorformularz_frm w(services);
    w.set_przelew_data(nowy_przelew());
    w.set_lista_kth({kontrahent("Pierwszy").ID1});
    ASSERT_TRUE(test::show_offscreen(w));
    EXPECT_FALSE(oznaczony_jako_bledny(*w.odbiorca_rachunek_edt)) << "\"<firma z listy>\" has no account";
    w.wyst_rachunek_edt->setText(QStringLiteral("61109010140000071219812875"));
    EXPECT_TRUE(oznaczony_jako_bledny(*w.wyst_rachunek_edt));
    w.tytulem_edt->setFocus();
    // No stores nothing; Yes then generates the single order.
    dialogs.answers = {false};
    test::press(Qt::Key_F10);
    EXPECT_EQ(
        dialogs.texts(),
        QStringList{"Numer rachunku 61109010140000071219812875 ma błędne cyfry kontrolne. Zapisać mimo to?"});
    EXPECT_EQ(wierszy(), 0);
    dialogs.answers = {true};
    test::press(Qt::Key_F10);
    EXPECT_EQ(dialogs.texts().back(), "Koniec");
    EXPECT_EQ(wierszy(), 1);
}

TEST_F(Formularz, RegisterOpensTheWizardForTheTickedCounterparties) {
    nasza_firma();
    kontrahent("Pierwszy");
    kontrahent("Drugi");
    kontrahent("Trzeci");
    Tkthprz_master_frm rejestr(services);
    ASSERT_TRUE(test::show_offscreen(rejestr));
    test::button(rejestr, "Generuj Bankowy")->click();
    // With no ticked rows, the button only shows a message.
    EXPECT_EQ(dialogs.texts(), QStringList{"Zaznacz jakiś kontrahentów"});
    EXPECT_TRUE(screens.opened.empty());

    auto* model =
        qobject_cast<ListaModel*>(rejestr.findChild<QTableView*>(QStringLiteral("siatka"))->model());
    ASSERT_TRUE(model);
    ASSERT_GE(model->rowCount(), 3);
    model->zaznacz(0, true);
    model->zaznacz(2, true);
    // The keys of the ticked rows 0 and 2, in the order the generated orders must follow.
    const std::vector<std::int32_t> klucze = {model->klucz(0), model->klucz(2)};
    screens.on_show = [](QDialog& d) {
        auto& w = dynamic_cast<Tcreatorformularz_frm&>(d);
        w.w.kwota_edt->setText(QStringLiteral("5"));
        w.generuj_btnClick();
        return int(QDialog::Accepted);
    };
    test::button(rejestr, "Generuj Bankowy")->click();
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].class_name, "zlx::app::Tcreatorformularz_frm");
    EXPECT_EQ(dialogs.texts().last(), "Koniec");
    auto rs = db.ds.open_sql("select * from kartoteka order by nr_id");
    ASSERT_EQ(rs->record_count(), 2u);
    for (const std::int32_t k : klucze) {
        EXPECT_EQ(rs->int_value("id_kontrah"), k);
        rs->next();
    }
}

TEST_F(Formularz, CalculatorSaysSoWhenNoneIsInstalled) {
    // A PATH with no program on it: no desktop calculator can be found.
    test::TempFolder empty;
    // PATH is saved here and restored right after F5, before the checks.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(empty.path()));
    Tformularz_frm screen(services);
    screen.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(screen));
    test::press(Qt::Key_F5);
    qputenv("PATH", path);
    EXPECT_EQ(dialogs.texts(), QStringList{"Nie znaleziono programu kalkulatora"});
}

// Picks the only counterparty of the register as the payee.
void uzyj_pierwszego(test::ScriptedScreens& screens) {
    screens.on_show = [](QDialog& d) {
        // uzyj_btnClick takes the register's current row, which is the only counterparty in the
        // tests that use this.
        dynamic_cast<Tkthprz_master_frm&>(d).uzyj_btnClick();
        return d.result();
    };
}

TEST_F(Formularz, SplitPaymentIsRefusedWithTheReasonKeepingWhatWasTypedAndStoredWhenRight) {
    nasza_firma();
    TPrzKth dostawca;
    dostawca.nazwa = "Hurtownia Żak";
    dostawca.nip = "123-456-32-18";
    dostawca.Rachunek1 = "95114020040000000000000123";
    ASSERT_TRUE(save_kontrah(db.ds, dostawca));
    Tformularz_frm f(services);
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    EXPECT_EQ(f.mpp_chbox->text(), "Podzielona płatność (MPP)");
    EXPECT_FALSE(f.mpp_grp->isVisible());
    f.tytulem_edt->setText(QStringLiteral("Zapłata za dostawę towarów budowlanych z marca"));
    // Ticking MPP shows its group, locks the title and copies the typed title into the
    // split-payment text, cut to 33 characters.
    f.mpp_chbox->click();
    EXPECT_TRUE(f.mpp_grp->isVisible());
    EXPECT_FALSE(f.tytulem_edt->isEnabled()) << "the title is the split payment's";
    EXPECT_EQ(f.mpp_tekst_edt->text(), "Zapłata za dostawę towarów budowl") << "the typed title, cut to 33";

    uzyj_pierwszego(screens);
    // Picking the payee from the register also copies the supplier's NIP into the split-payment
    // NIP edit.
    f.lista_kth_btnClick();
    EXPECT_EQ(f.mpp_nip_edt->text(), "123-456-32-18") << "the supplier's NIP comes with the payee";
    EXPECT_FALSE(oznaczony_jako_bledny(*f.mpp_nip_edt));
    // A NIP that differs in the last digit is marked; then the right one is set back.
    f.mpp_nip_edt->setText(QStringLiteral("1234563219"));
    EXPECT_TRUE(oznaczony_jako_bledny(*f.mpp_nip_edt));
    f.mpp_nip_edt->setText(QStringLiteral("123-456-32-18"));
    ASSERT_TRUE(test::show_offscreen(f));  // active again after the register

    f.w.kwota_edt->setText(QStringLiteral("100,00"));
    f.mpp_vat_edt->setFocus();
    f.mpp_vat_edt->selectAll();
    // 123 is typed into the VAT amount and shown as 123,00 once the focus moves on.
    test::type_text(QStringLiteral("123"));
    f.mpp_faktura_edt->setFocus();
    EXPECT_EQ(f.mpp_vat_edt->text(), "123,00") << "the VAT amount is an amount edit";
    test::type_text(QStringLiteral("FV/12/03/2026"));
    // A VAT of 123,00 above the order's 100,00 is refused with a warning that names both amounts;
    // the screen keeps every field and the tick.
    test::press(Qt::Key_F10);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "warning");
    EXPECT_EQ(dialogs.shown[0].title, "Podzielona płatność (MPP)");
    EXPECT_EQ(dialogs.shown[0].text, "Kwota VAT (123,00) nie może być większa od kwoty przelewu (100,00).");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.mpp_vat_edt->text(), "123,00");
    EXPECT_EQ(f.mpp_faktura_edt->text(), "FV/12/03/2026");
    EXPECT_TRUE(f.mpp_chbox->isChecked());
    EXPECT_EQ(wierszy(), 0);
    test::button(f, "Do cyklicznych")->click();  // refused the same way
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(wierszy(), 0);

    // 18,70 is within 100,00, so F10 stores with no further message.
    f.mpp_vat_edt->setText(QStringLiteral("18,70"));
    test::press(Qt::Key_F10);
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const TPrzelew p = load_przelew(db.ds, f.get_przelew_data().nr_id);
    EXPECT_EQ(p.mpp, 1);
    EXPECT_EQ(p.mpp_vat, Currency::from_grosze(1870));
    EXPECT_EQ(p.mpp_nip, "123-456-32-18");
    EXPECT_EQ(p.mpp_faktura, "FV/12/03/2026");
    // The stored title is the 33-character split-payment text.
    EXPECT_EQ(p.tytulem, "Zapłata za dostawę towarów budowl");
    EXPECT_EQ(p.kwota_money, Currency::from_zloty(100));

    // Opened again, the order shows its split payment.
    Tformularz_frm znowu(services);
    znowu.set_przelew_data(p);
    ASSERT_TRUE(test::show_offscreen(znowu));
    EXPECT_TRUE(znowu.mpp_chbox->isChecked());
    EXPECT_TRUE(znowu.mpp_grp->isVisible());
    EXPECT_EQ(znowu.mpp_vat_edt->text(), "18,70");
    EXPECT_EQ(znowu.mpp_tekst_edt->text(), "Zapłata za dostawę towarów budowl");
    // Unticking MPP and saving stores the order as an ordinary one again.
    znowu.mpp_chbox->click();
    znowu.zapisz_btnClick();
    EXPECT_EQ(load_przelew(db.ds, p.nr_id).mpp, 0) << "unticked, it is an ordinary order again";
}

TEST_F(Formularz, ASupplierMarkedAlwaysMppStartsANewOrderAsASplitPayment) {
    nasza_firma();
    TPrzKth dostawca;
    dostawca.nazwa = "Stal-Pol";
    dostawca.nip = "1234563218";
    // zawsze_mpp on the supplier makes picking it tick MPP and fill in its NIP on a new order.
    dostawca.zawsze_mpp = 1;
    ASSERT_TRUE(save_kontrah(db.ds, dostawca));
    uzyj_pierwszego(screens);
    Tformularz_frm f(services);
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    f.lista_kth_btnClick();
    EXPECT_TRUE(f.mpp_chbox->isChecked());
    EXPECT_TRUE(f.mpp_grp->isVisible());
    EXPECT_EQ(f.mpp_nip_edt->text(), "1234563218");
}

}  // namespace
}  // namespace zlx::app
