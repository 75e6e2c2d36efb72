/*
 * Drives the tax (Podatki) and ZUS transfer screens offscreen against a fresh database, and checks
 * what they show, fill in, mark as wrong and store. Each test builds its screens on the fixture's
 * Services, which joins the database to scripted message dialogs and scripted screens. Most tests
 * first store the default company through nasza_firma, then open a screen with a fixed "today",
 * load a new or stored order with set_przelew_data and show it. Nested lists and the print dialog
 * are answered through screens.on_show, which a test sets before the click that opens them.
 * Results are read back with load_przelew, from an export line or from the ini files.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/core/oznaczenie_numeru.h"
#include "app/core/services.h"
#include "app/printing/drukuj_form.h"
#include "app/registers/frmFirmaMaster_form.h"
#include "app/registers/kthprz_master_form.h"
#include "app/transfers/formularz_podatki.h"
#include "app/transfers/formularz_zus.h"
#include "app/transfers/przelew_list_master.h"
#include "core/ini.h"
#include "core/settings.h"
#include "export/eksport.h"
#include "registers/firma_my_store.h"
#include "registers/kontrah_store.h"
#include "registers/slowniki.h"
#include "tests/app/support/screen_test.h"
#include "tests/app/support/scripted_dialogs.h"
#include "tests/db/db_fixture.h"
#include "transfers/przelew_store.h"

namespace zlx::app {
namespace {

// Builds a date for the screens' "today" and for order dates, so every case runs on a fixed
// calendar day rather than the clock.
TDateTime dzien(int y, int m, int d) {
    return TDateTime::from_ymd(y, m, d);
}

// Picks the list item as the user does, which fires the change handlers.
void wybierz(QComboBox* c, int pozycja) {
    // setCurrentIndex alone does not emit QComboBox::activated, so handlers that react only to a
    // user's choice would stay silent without the explicit emit below.
    c->setCurrentIndex(pozycja);
    emit c->activated(pozycja);
}

// Collects every item text in list order, so a whole list or a slice of it can be compared with
// one QStringList.
QStringList pozycje(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// Each test gets its own database and scripted UI, so nothing stored by one test is seen by
// another.
class FormularzUsZus : public ::testing::Test {
  protected:
    test::NewDatabase db;
    test::ScriptedDialogs dialogs;
    test::ScriptedScreens screens;
    // Members are initialised in declaration order, so db, dialogs and screens must stay above
    // services, which takes references to them.
    Services services{dialogs, screens, db.cn, db.ds};

    // Stores the company used as payer and marks it default; the screens fill the payer name,
    // address, NIP and account from it. EXPECT rather than ASSERT lets a failed save still report
    // the checks that follow.
    TPrzKth nasza_firma() {
        TPrzKth f;
        f.nazwa = "Nasza Firma";
        f.ulica = "Długa 5";
        f.kod = "00-950";
        f.Miejscowosc = "Warszawa";
        f.nip = "5261040828";
        f.Regon = "012100784";
        f.pesel = "80010112345";
        f.notatki = "Płatnik składek od 2019";
        f.Rachunek1 = "61109010140000071219812874";
        EXPECT_TRUE(save_firma_my(db.ds, f));
        EXPECT_TRUE(set_domyslna_firma(db.ds, f.ID1));
        return f;
    }

    // A ZUS order stored the older way, to the second fund account, as orders were made before 2018.
    TPrzelew stary_zus(const TPrzKth& f) {
        // The order takes the account and title of fund account 1, and zus_cel is set to the same
        // 1, so the screen later selects item 1 of konta_zus_cmb.
        const TKontaZus konto = get_konto_zus(db.ds, 1);
        TPrzelew p = nowy_przelew();
        p.rodzaj_przelewu = kPrzelewZus;
        p.data = dzien(2017, 11, 10);
        p.my_nazwa = f.nazwa;
        p.my_adres = "Długa 5 00-950 Warszawa";
        p.my_konto = f.Rachunek1;
        p.dost_nazwa = "Zakład Ubezpieczeń Społecznych";
        p.dost_konto = konto.konto_zus;
        p.tytulem = konto.opis_konta;
        p.zus_cel = 1;
        // Amounts are kept in grosze: 98765 is 987,65, and it reappears unchanged in the export
        // line.
        p.kwota_money = Currency::from_grosze(98765);
        p.zus_nipplatnik = f.nip;
        p.zus_iduzup = "R";
        p.zus_numeriduzup = f.Regon;
        p.zus_typwplaty = "S";
        // The declaration period is stored as a four-digit year and a two-digit month, which the
        // export joins as 201710.
        p.zus_deklaracja1 = "2017";
        p.zus_deklaracja2 = "10";
        p.zus_nrdeklaracji = "01";
        wylicz_pola_druku(p);
        EXPECT_TRUE(save_przelew(db.ds, p));
        return p;
    }

    // Opens the print dialog of the screen and returns the print mode it was handed.
    template <class Ekran>
    TrybWydruku tryb_wydruku(Ekran& f) {
        // Stays brak if no print dialog is shown, so a caller sees a missing dialog as a wrong
        // mode.
        TrybWydruku tryb = TrybWydruku::brak;
        screens.on_show = [&tryb](QDialog& d) {
            // A cast to a reference throws std::bad_cast when the shown dialog is not the print
            // screen, which fails the test. Returning Rejected closes the dialog without printing.
            tryb = dynamic_cast<Tdrukuj_frm&>(d).sterowanie().tryb();
            return int(QDialog::Rejected);
        };
        f.drukuj_btnClick();
        // Cleared so a later dialog is not read as a print dialog.
        screens.on_show = nullptr;
        return tryb;
    }

    // Counts every stored order; tests use it to prove that printing stores nothing and that
    // saving a loaded order updates its row instead of adding one.
    int wierszy() {
        auto rs = db.ds.open_sql("select * from kartoteka");
        return static_cast<int>(rs->record_count());
    }
};

TEST_F(FormularzUsZus, NewTaxTransferDefaultsFollowToday) {
    nasza_firma();
    struct Case {
        TDateTime dzis;
        QString nr_okresu, rok;
    };
    // In January the previous month is December of the previous year.
    for (const Case& c : {Case{dzien(2026, 3, 10), "02", "26"}, Case{dzien(2026, 1, 15), "12", "25"}}) {
        SCOPED_TRACE(c.dzis.to_text());
        Tformularz_podatki_frm f(services, c.dzis);
        f.set_przelew_data(nowy_przelew());
        ASSERT_TRUE(test::show_offscreen(f));
        EXPECT_EQ(f.windowTitle(), "Podatki");
        EXPECT_EQ(f.typ_okresu_cmb->currentText(), "M-Miesiąc");
        // A month period type offers twelve numbers.
        EXPECT_EQ(f.nr_okresu_edt->count(), 12);
        EXPECT_EQ(f.nr_okresu_edt->currentText(), c.nr_okresu);
        EXPECT_EQ(f.rok_okres_edt->currentText(), c.rok) << "the year list reaches this year";
        // The year list holds two-digit years and starts at "05", whatever today is.
        EXPECT_EQ(f.rok_okres_edt->itemText(0), "05");
        // A new order starts with NIP as the identifier type, so box nine takes the company's NIP.
        EXPECT_EQ(f.identyfikator_uzup_cmb->currentText(), "N-Nip");
        EXPECT_EQ(f.identyfikator_edt->text(), "5261040828");
        EXPECT_EQ(f.Nip_edt->text(), "5261040828");
        EXPECT_EQ(f.wyst_nazwa_edt->text(), "Nasza Firma");
        EXPECT_EQ(f.wyst_nazwacd_edt->text(), "Długa 5");
        EXPECT_EQ(f.wyst_rachunek_edt->text(), "61109010140000071219812874");
    }
}

TEST_F(FormularzUsZus, PeriodTypeLoadsItsNumbersAndIdentifierTypeRefillsBoxNine) {
    nasza_firma();
    Tformularz_podatki_frm f(services, dzien(2026, 3, 10));
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));

    // Only setCurrentIndex is used here, so the period list must be rebuilt on the index change
    // itself, not on activated.
    f.typ_okresu_cmb->setCurrentIndex(4);  // D-Dekada
    // Decades are numbered decade then month: three decades times twelve months give 36 items,
    // from "0101" to "0312", and no item is preselected.
    EXPECT_EQ(f.nr_okresu_edt->count(), 36);
    EXPECT_EQ(pozycje(f.nr_okresu_edt).mid(0, 4), (QStringList{"0101", "0201", "0301", "0102"}));
    EXPECT_EQ(f.nr_okresu_edt->itemText(35), "0312");
    EXPECT_EQ(f.nr_okresu_edt->currentText(), "");
    f.typ_okresu_cmb->setCurrentIndex(5);  // J-Dzień
    // Day and year period types offer no list; for a day the label asks for DDMM.
    EXPECT_EQ(f.nr_okresu_edt->count(), 0);
    EXPECT_EQ(f.nr_okresu_lbl->text(), "Nr Okresu DDMM");
    f.typ_okresu_cmb->setCurrentIndex(0);  // R-Rok
    EXPECT_EQ(f.nr_okresu_edt->count(), 0);
    EXPECT_EQ(f.nr_okresu_lbl->text(), "Nr Okresu");
    f.typ_okresu_cmb->setCurrentIndex(2);  // K-Kwartał
    EXPECT_EQ(pozycje(f.nr_okresu_edt), (QStringList{"01", "02", "03", "04"}));

    // Typed text is there to prove that choosing another identifier type overwrites it with the
    // company's value, or with nothing for an ID card.
    f.identyfikator_edt->setText(QStringLiteral("wpisane ręcznie"));
    wybierz(f.identyfikator_uzup_cmb, 1);  // R-Regon
    EXPECT_EQ(f.identyfikator_edt->text(), "012100784");
    wybierz(f.identyfikator_uzup_cmb, 2);  // P-Pesel
    EXPECT_EQ(f.identyfikator_edt->text(), "80010112345");
    wybierz(f.identyfikator_uzup_cmb, 3);  // 1-dowód osobisty
    EXPECT_EQ(f.identyfikator_edt->text(), "");
}

TEST_F(FormularzUsZus, StoredTaxTransferReopensWithItsPeriodAndADeletedSymbol) {
    TPrzelew p = nowy_przelew();
    p.rodzaj_przelewu = kPrzelewPodatkowy;
    p.dost_nazwa = "Urząd Skarbowy Kraków-Krowodrza";
    p.dost_adres_ulica = "ul. Lubelska 13";
    p.tytulem = "zachowany tytuł";
    p.us_typokresu = "K";
    p.us_nrokresu = "03";
    p.us_rokokresu = "24";
    p.us_typiduzup = "P";
    p.us_iduzup = "80010112345";
    // A symbol missing from the dictionary must survive a reopen and a save even though the list
    // does not offer it.
    p.us_symbolformularza = "ZZ-99";  // not in the dictionary any more
    p.us_identyfikacjazobowiazania = "decyzja 7/2024";
    ASSERT_TRUE(save_przelew(db.ds, p));

    Tformularz_podatki_frm f(services, dzien(2026, 3, 10));
    f.set_przelew_data(load_przelew(db.ds, p.nr_id));
    ASSERT_TRUE(test::show_offscreen(f));
    EXPECT_EQ(f.typ_okresu_cmb->currentText(), "K-Kwartał");
    EXPECT_EQ(f.nr_okresu_edt->currentText(), "03");
    EXPECT_EQ(f.rok_okres_edt->currentText(), "24");
    EXPECT_EQ(f.identyfikator_uzup_cmb->currentText(), "P-Pesel");
    // Loading the order sets the type without a user choice, so the stored identifier is not
    // refilled from the company.
    EXPECT_EQ(f.identyfikator_edt->text(), "80010112345") << "showing the type keeps the stored value";
    EXPECT_EQ(f.symbol_formularza_cmb->currentText(), "ZZ-99");
    EXPECT_TRUE(pozycje(f.symbol_formularza_cmb).contains("VAT-7")) << "the dictionary is listed";
    EXPECT_FALSE(pozycje(f.symbol_formularza_cmb).contains("ZZ-99"));
    // The recipient's second name line shows the stored street.
    EXPECT_EQ(f.odbiorca_nazwacd_edt->text(), "ul. Lubelska 13");

    f.zapisz_btnClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const TPrzelew z = load_przelew(db.ds, p.nr_id);
    EXPECT_EQ(z.us_typokresu, "K");
    EXPECT_EQ(z.us_nrokresu, "03");
    EXPECT_EQ(z.us_rokokresu, "24");
    EXPECT_EQ(z.us_symbolformularza, "ZZ-99");
    EXPECT_EQ(z.us_typiduzup, "P");
    EXPECT_EQ(z.tytulem, "zachowany tytuł");
    EXPECT_EQ(z.rodzaj_przelewu, kPrzelewPodatkowy);
    // Still one row: saving the loaded order updated it in place.
    EXPECT_EQ(wierszy(), 1);
}

TEST_F(FormularzUsZus, NewTaxOrderPaysPitToTheMicroAccountAndPccToTheOffice) {
    nasza_firma();  // NIP 5261040828
    TPrzKth urzad;
    urzad.nazwa = "Urząd Skarbowy Warszawa-Śródmieście";
    urzad.Rachunek1 = "21249000050000000000004242";
    ASSERT_TRUE(save_kontrah(db.ds, urzad));
    const QString mikro = QStringLiteral("16 1010 0071 2222 5261 0408 2800");

    Tformularz_podatki_frm f(services, dzien(2026, 3, 10));
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    // The counterparty list is answered by pressing its use button on the current row, the only
    // counterparty stored, so the office becomes the recipient.
    screens.on_show = [](QDialog& d) {
        dynamic_cast<Tkthprz_master_frm&>(d).uzyj_btnClick();
        return d.result();
    };
    f.lista_kth_btnClick();
    // With no form symbol chosen, the office's own account is used.
    EXPECT_EQ(f.odbiorca_rachunek_edt->text(), "21249000050000000000004242") << "no symbol yet: the office";

    f.symbol_formularza_cmb->setCurrentText(QStringLiteral("PIT-4R"));
    // For PIT-4R the account switches to the micro-account of the payer's NIP, shown in groups of
    // four; PCC-3 goes back to the office account.
    EXPECT_EQ(f.odbiorca_rachunek_edt->text(), mikro);
    EXPECT_EQ(f.odbiorca_nazwa_edt->text(), "Urząd Skarbowy Warszawa-Śródmieście");
    f.symbol_formularza_cmb->setCurrentText(QStringLiteral("PCC-3"));
    EXPECT_EQ(f.odbiorca_rachunek_edt->text(), "21249000050000000000004242") << "PCC-3 goes to the office";
    f.symbol_formularza_cmb->setCurrentText(QStringLiteral("VAT-7K"));
    EXPECT_EQ(f.odbiorca_rachunek_edt->text(), mikro);
    wybierz(f.identyfikator_uzup_cmb, 1);  // R-Regon: no micro-account from a REGON
    // Switching the identifier type to REGON restores the office account, and switching back to
    // NIP brings the micro-account back.
    EXPECT_EQ(f.odbiorca_rachunek_edt->text(), "21249000050000000000004242");
    wybierz(f.identyfikator_uzup_cmb, 0);
    EXPECT_EQ(f.odbiorca_rachunek_edt->text(), mikro);

    f.zapisz_btnClick();
    // No message dialog is shown on save.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    const TPrzelew z = load_przelew(db.ds, f.get_przelew_data().nr_id);
    EXPECT_EQ(z.dost_konto, mikro.toStdString());
    // The digits-only copy of the account is the stored text with its spaces removed: "16 1010
    // 0071 ..." becomes "16101000712222526104082800".
    EXPECT_EQ(f.get_przelew_data().dost_konto_cyfry, "16101000712222526104082800");
    EXPECT_EQ(z.us_symbolformularza, "VAT-7K");
}

TEST_F(FormularzUsZus, TypedPayeeAccountStaysAndStoredOrdersOpenAsStored) {
    nasza_firma();
    Tformularz_podatki_frm f(services, dzien(2026, 3, 10));
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    f.symbol_formularza_cmb->setCurrentText(QStringLiteral("PIT-4R"));
    f.odbiorca_rachunek_edt->setText(QStringLiteral("95114020040000000000000123"));
    f.symbol_formularza_cmb->setCurrentText(QStringLiteral("CIT-8"));
    // A typed account is not replaced when the symbol changes, though PIT-4R had set a
    // micro-account before it.
    EXPECT_EQ(f.odbiorca_rachunek_edt->text(), "95114020040000000000000123") << "the user's account stays";
    f.zapisz_btnClick();
    ASSERT_EQ(f.result(), QDialog::Accepted);

    // An order stored before the micro-account rule keeps its office account.
    TPrzelew p = load_przelew(db.ds, f.get_przelew_data().nr_id);
    // The stored account is rewritten to the office account to play an order from before the
    // micro-account rule.
    p.dost_konto = "21249000050000000000004242";
    ASSERT_TRUE(save_przelew(db.ds, p));
    Tformularz_podatki_frm g(services, dzien(2026, 3, 10));
    g.set_przelew_data(load_przelew(db.ds, p.nr_id));
    ASSERT_TRUE(test::show_offscreen(g));
    EXPECT_EQ(g.symbol_formularza_cmb->currentText(), "CIT-8");
    EXPECT_EQ(g.odbiorca_rachunek_edt->text(), "21249000050000000000004242");
    g.identyfikator_edt->setText(QStringLiteral("5261040828"));
    // Even a valid NIP typed into box nine leaves the stored account alone.
    EXPECT_EQ(g.odbiorca_rachunek_edt->text(), "21249000050000000000004242");
}

TEST_F(FormularzUsZus, TaxScreenMarksIdentifierByTypeAndPeriodByPeriodType) {
    nasza_firma();  // a valid NIP and REGON, a PESEL with a wrong check digit
    Tformularz_podatki_frm f(services, dzien(2026, 3, 10));
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    // The period number box is editable; its line edit carries the wrong-value mark.
    QLineEdit* nr = f.nr_okresu_edt->lineEdit();
    EXPECT_FALSE(oznaczony_jako_bledny(*f.identyfikator_edt));
    wybierz(f.identyfikator_uzup_cmb, 2);  // P-Pesel
    EXPECT_TRUE(oznaczony_jako_bledny(*f.identyfikator_edt));
    f.identyfikator_edt->setText(QStringLiteral("90010112349"));
    EXPECT_FALSE(oznaczony_jako_bledny(*f.identyfikator_edt));
    // setCurrentIndex without activated keeps the typed digits, so the same text is now checked as
    // a NIP and marked.
    f.identyfikator_uzup_cmb->setCurrentIndex(0);  // the same digits read as a NIP
    EXPECT_TRUE(oznaczony_jako_bledny(*f.identyfikator_edt));
    f.identyfikator_uzup_cmb->setCurrentIndex(4);  // a passport has no check
    EXPECT_FALSE(oznaczony_jako_bledny(*f.identyfikator_edt));

    EXPECT_FALSE(oznaczony_jako_bledny(*nr)) << "the default month";
    // For a month period "13" is marked wrong.
    nr->setText(QStringLiteral("13"));
    EXPECT_TRUE(oznaczony_jako_bledny(*nr));
    f.typ_okresu_cmb->setCurrentIndex(kOkresDzien);
    nr->setText(QStringLiteral("3002"));
    // For a day period, 30 February is marked and 29 February is not.
    EXPECT_TRUE(oznaczony_jako_bledny(*nr));
    nr->setText(QStringLiteral("2902"));
    EXPECT_FALSE(oznaczony_jako_bledny(*nr));

    // Marks never block: a wrong identifier is stored as typed, without a question.
    wybierz(f.identyfikator_uzup_cmb, 0);
    f.identyfikator_edt->setText(QStringLiteral("5261040829"));
    EXPECT_TRUE(oznaczony_jako_bledny(*f.identyfikator_edt));
    f.zapisz_btnClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Saving with a marked identifier shows no dialog and stores the text unchanged.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(load_przelew(db.ds, f.get_przelew_data().nr_id).us_iduzup, "5261040829");
}

TEST_F(FormularzUsZus, TaxPrintHandsTheUnsavedRecordOverAndRemembersTheDateBox) {
    nasza_firma();
    Tformularz_podatki_frm f(services, dzien(2026, 3, 10));
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    f.odbiorca_nazwa_edt->setFocus();
    // F8 opens the print screen while focus is in an edit box, and the record handed to it already
    // carries the tax kind.
    test::press(Qt::Key_F8);
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].class_name, "zlx::app::Tdrukuj_frm");
    EXPECT_EQ(f.get_przelew_data().rodzaj_przelewu, kPrzelewPodatkowy);
    f.w.drukujdate_chbox->setChecked(true);
    f.reject();
    // Closing the screen without saving leaves the table empty.
    EXPECT_EQ(wierszy(), 0) << "printing stores nothing";
    // The date checkbox state is written to the local ini section under a key for tax orders.
    EXPECT_EQ(czytaj_ini(kPrzelIni, "lokalne", "drukuj_date_podatki", ""), "1");
}

TEST_F(FormularzUsZus, NewZusOrderPaysTheCompanysNrsWithTheTitleOfThePreviousMonth) {
    TPrzKth firma = nasza_firma();
    // The company is saved again with an NRS and as default, so a new ZUS order pays to this
    // number.
    firma.nrs = "44600000020260015261040828";
    firma.domyslnafirma = 1;
    ASSERT_TRUE(save_firma_my(db.ds, firma));
    TPrzelew nowy = nowy_przelew();
    nowy.data = dzien(2026, 12, 13);
    Tformularz_zus_frm f(services, dzien(2026, 12, 13));
    f.set_przelew_data(nowy);
    ASSERT_TRUE(test::show_offscreen(f));
    EXPECT_EQ(f.windowTitle(), "Zus");
    EXPECT_EQ(f.nrs_edt->text(), "44600000020260015261040828");
    EXPECT_FALSE(oznaczony_jako_bledny(*f.nrs_edt));
    EXPECT_FALSE(f.brak_nrs_lbl->isVisible());
    // Dated 13 December 2026, the default title names the previous month, 11/2026.
    EXPECT_EQ(f.tytulem_edt->text(), "Składki ZUS 11/2026");
    EXPECT_EQ(f.Nip_edt->text(), "5261040828");
    EXPECT_EQ(f.wyst_nazwa_edt->text(), "Nasza Firma");
    EXPECT_TRUE(f.nrs_edt->isVisible());
    // The older fund-account boxes are hidden for an NRS order.
    for (QWidget* stare : std::initializer_list<QWidget*>{
             f.konta_zus_cmb, f.zus_iduzup_cmb, f.zus_numeriduzup_edt, f.zus_typwplaty_cmb,
             f.zus_nrdeklaracji_edt, f.zus_deklaracja2_cmb, f.zus_deklaracja1_cmb, f.zus_nrdecyzji_edt})
        EXPECT_FALSE(stare->isVisible()) << stare->objectName().toStdString();

    // The default title follows the date until the user types another.
    f.w.data_edt->setDate(QDate(2027, 1, 4));
    // Moving the date to 4 January 2027 changes the default title to 12/2026, since the title was
    // not typed.
    EXPECT_EQ(f.tytulem_edt->text(), "Składki ZUS 12/2026");
    f.tytulem_edt->setText(QStringLiteral("Składki za grudzień"));
    f.w.data_edt->setDate(QDate(2027, 1, 5));
    EXPECT_EQ(f.tytulem_edt->text(), "Składki za grudzień");

    // Printing a new order stores nothing, checked next.
    EXPECT_EQ(tryb_wydruku(f), TrybWydruku::bankowy) << "an order to the NRS prints on the bank blank";
    EXPECT_EQ(wierszy(), 0) << "printing stores nothing";
    // "1 234,56" is read with a space separator and a decimal comma, giving 123456 grosze.
    f.w.kwota_edt->setText(QStringLiteral("1 234,56"));
    f.zapisz_btnClick();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    const TPrzelew z = load_przelew(db.ds, f.get_przelew_data().nr_id);
    EXPECT_EQ(z.rodzaj_przelewu, kPrzelewZus);
    // zus_nrs marks an order paid to the NRS, and the payee account is that number.
    EXPECT_EQ(z.zus_nrs, 1);
    EXPECT_EQ(z.dost_nazwa, "Zakład Ubezpieczeń Społecznych");
    EXPECT_EQ(z.dost_konto, "44600000020260015261040828");
    EXPECT_EQ(z.tytulem, "Składki za grudzień");
    EXPECT_EQ(z.data, dzien(2027, 1, 5));
    EXPECT_EQ(z.zus_nipplatnik, "5261040828");
    // The older payment boxes are stored empty for an NRS order.
    EXPECT_EQ(z.zus_typwplaty, "");
    EXPECT_EQ(z.zus_numeriduzup, "");
    EXPECT_EQ(z.kwota_money, Currency::from_grosze(123456));

    // Stored, it opens the same way with what was stored; no default is put over it.
    Tformularz_zus_frm g(services, dzien(2027, 3, 1));
    g.set_przelew_data(z);
    ASSERT_TRUE(test::show_offscreen(g));
    EXPECT_TRUE(g.nrs_edt->isVisible());
    EXPECT_FALSE(g.konta_zus_cmb->isVisible());
    EXPECT_EQ(g.nrs_edt->text(), "44600000020260015261040828");
    EXPECT_EQ(g.tytulem_edt->text(), "Składki za grudzień");
    EXPECT_EQ(tryb_wydruku(g), TrybWydruku::bankowy);
}

TEST_F(FormularzUsZus, CompanyWithoutNrsIsToldAndATypedNumberIsMarkedButStored) {
    nasza_firma();
    Tformularz_zus_frm f(services, dzien(2026, 12, 13));
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    // With no NRS on the company the box starts empty and the label names the company.
    EXPECT_EQ(f.nrs_edt->text(), "");
    EXPECT_TRUE(f.brak_nrs_lbl->isVisible());
    EXPECT_TRUE(f.brak_nrs_lbl->text().startsWith(
        QStringLiteral("Firma „Nasza Firma” nie ma zapisanego rachunku składkowego ZUS (NRS).")))
        << f.brak_nrs_lbl->text().toStdString();

    // The hint button is found by object name.
    auto* podpowiedz = f.findChild<QPushButton*>(QStringLiteral("nrs_edt_podpowiedz"));
    ASSERT_TRUE(podpowiedz);
    EXPECT_TRUE(podpowiedz->isEnabled());
    f.nrs_edt->setFocus();
    // The typed number differs from the expected one only in its first two digits and is marked
    // wrong; typing hides the missing-NRS label and disables the hint.
    test::type_text(QStringLiteral("11600000020260015261040828"));
    EXPECT_TRUE(oznaczony_jako_bledny(*f.nrs_edt));
    EXPECT_FALSE(f.brak_nrs_lbl->isVisible());
    EXPECT_FALSE(podpowiedz->isEnabled()) << "a typed number is never replaced";
    f.nrs_edt->clear();
    // Once the box is cleared, the hint fills the number expected for the company, which is not
    // marked.
    podpowiedz->click();
    EXPECT_EQ(f.nrs_edt->text(), "44600000020260015261040828");
    EXPECT_FALSE(oznaczony_jako_bledny(*f.nrs_edt));
    // Checked against the payer's NIP: another NIP makes it wrong.
    f.Nip_edt->setText(QStringLiteral("1234563218"));
    EXPECT_TRUE(oznaczony_jako_bledny(*f.nrs_edt));

    // The mark does not block saving; the number is stored as shown.
    f.zapisz_btnClick();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(load_przelew(db.ds, f.get_przelew_data().nr_id).dost_konto, "44600000020260015261040828");
}

TEST_F(FormularzUsZus, PickedCompanyBringsItsNrs) {
    nasza_firma();
    TPrzKth druga;
    druga.nazwa = "Druga Firma";
    druga.nip = "1234563218";
    druga.nrs = "68600000020260011234563218";
    ASSERT_TRUE(save_firma_my(db.ds, druga));
    Tformularz_zus_frm f(services, dzien(2026, 12, 13));
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    // The default company has no NRS, so the label is shown before the pick.
    ASSERT_TRUE(f.brak_nrs_lbl->isVisible());
    // The list opens on the company named in the payer's name.
    f.wyst_nazwa_edt->setText(QStringLiteral("Druga Firma"));
    screens.on_show = [](QDialog& d) {
        dynamic_cast<TfrmFirmaMaster&>(d).uzyj_btnClick();
        return d.result();
    };
    f.lista_firm_wlasnych_btnClick();
    EXPECT_EQ(f.wyst_nazwa_edt->text(), "Druga Firma");
    // Picking the second company brings its NRS, checked against its own NIP, so nothing is
    // marked.
    EXPECT_EQ(f.nrs_edt->text(), "68600000020260011234563218");
    EXPECT_FALSE(oznaczony_jako_bledny(*f.nrs_edt));
    EXPECT_FALSE(f.brak_nrs_lbl->isVisible());
}

TEST_F(FormularzUsZus, OrderStoredTheOlderWayOpensWithItsBoxesAndSavesPrintsAndExportsAsBefore) {
    const TPrzKth firma = nasza_firma();
    const TPrzelew stary = stary_zus(firma);
    TProfilExp profil = nowy_profilexp();
    // Format 3 and date kind 1 give a line that starts with the order date as 20171110 and the
    // amount 98765 in grosze.
    profil.prof_rodzaj_formatu = 3;  // the Elixir-0 line with quotes
    profil.prof_rodzaj_daty = 1;
    const std::string przed = zapisz_linie_eksportu(load_przelew(db.ds, stary.nr_id), profil).linia;
    ASSERT_TRUE(przed.starts_with("120,20171110,98765,")) << przed;
    // The quoted field joins NIP, identifier type, identifier, payment type, declaration year and
    // month, and declaration number with bars.
    EXPECT_NE(przed.find("\"5261040828|R|012100784|S|201710|01|\""), std::string::npos) << przed;

    Tformularz_zus_frm f(services, dzien(2026, 12, 13));
    f.set_przelew_data(load_przelew(db.ds, stary.nr_id));
    ASSERT_TRUE(test::show_offscreen(f));
    // With zus_nrs unset the older boxes are shown and the NRS box is hidden.
    EXPECT_FALSE(f.nrs_edt->isVisible());
    EXPECT_TRUE(f.konta_zus_cmb->isVisible());
    EXPECT_EQ(f.konta_zus_cmb->currentIndex(), 1);
    EXPECT_TRUE(f.zus_typwplaty_cmb->isVisible());
    EXPECT_EQ(f.zus_typwplaty_cmb->currentText(), "S-Składka za 1 m-c");
    EXPECT_EQ(f.zus_iduzup_cmb->currentText(), "R-Regon");
    EXPECT_EQ(f.zus_numeriduzup_edt->text(), "012100784");
    EXPECT_EQ(f.zus_deklaracja2_cmb->currentText(), "10");
    EXPECT_EQ(f.zus_deklaracja1_cmb->currentText(), "2017");
    EXPECT_EQ(f.zus_nrdeklaracji_edt->text(), "01");
    // Older orders keep printing on the ZUS blank.
    EXPECT_EQ(tryb_wydruku(f), TrybWydruku::zus) << "it still prints on the ZUS blank";

    f.zapisz_btnClick();
    ASSERT_EQ(f.result(), QDialog::Accepted);
    const TPrzelew po = load_przelew(db.ds, stary.nr_id);
    EXPECT_EQ(po.zus_nrs, 0);
    // Saving leaves zus_nrs at 0 and the export line byte for byte as before.
    EXPECT_EQ(zapisz_linie_eksportu(po, profil).linia, przed);
}

TEST_F(FormularzUsZus, OlderOrderWithoutDeclarationShowsThePreviousMonthOfTheDay) {
    const TPrzKth firma = nasza_firma();
    TPrzelew stary = stary_zus(firma);
    // Clearing the declaration makes the screen pick a period from today.
    stary.zus_deklaracja1.clear();
    stary.zus_deklaracja2.clear();
    ASSERT_TRUE(save_przelew(db.ds, stary));
    struct Case {
        TDateTime dzis;
        QString miesiac, rok;
    };
    // The previous calendar month, also on the first days of a month that follows a short one.
    for (const Case& c : {Case{dzien(2026, 3, 15), "02", "2026"}, Case{dzien(2026, 1, 2), "12", "2025"},
                          Case{dzien(2026, 3, 1), "02", "2026"}, Case{dzien(2026, 5, 1), "04", "2026"}}) {
        SCOPED_TRACE(c.dzis.to_text());
        Tformularz_zus_frm f(services, c.dzis);
        f.set_przelew_data(load_przelew(db.ds, stary.nr_id));
        ASSERT_TRUE(test::show_offscreen(f));
        EXPECT_EQ(f.zus_deklaracja2_cmb->currentText(), c.miesiac);
        EXPECT_EQ(f.zus_deklaracja1_cmb->currentText(), c.rok);
        // The declaration year list ends at 2028.
        EXPECT_EQ(f.zus_deklaracja1_cmb->itemText(f.zus_deklaracja1_cmb->count() - 1), "2028");
        EXPECT_EQ(f.Nip_edt->text(), "5261040828");
        // The payer's second line is the stored address of the order.
        EXPECT_EQ(f.wyst_nazwacd_edt->text(), "Długa 5 00-950 Warszawa");
    }
}

TEST_F(FormularzUsZus, ZusAccountPaymentTypeAndIdentifierAreStoredAndShownAgain) {
    const TPrzKth firma = nasza_firma();
    std::vector<TKontaZus> konta;
    // At least three fund accounts are needed, since item 2 is chosen below.
    ASSERT_GE(get_konta_zus_list(db.ds, konta), 3);
    Tformularz_zus_frm f(services, dzien(2026, 3, 15));
    f.set_przelew_data(load_przelew(db.ds, stary_zus(firma).nr_id));
    ASSERT_TRUE(test::show_offscreen(f));
    // Box 08 follows the payer block of a company picked from the list.
    screens.on_show = [](QDialog& d) {
        dynamic_cast<TfrmFirmaMaster&>(d).uzyj_btnClick();
        return d.result();
    };
    f.lista_firm_wlasnych_btnClick();
    screens.on_show = nullptr;
    // Choosing type 0 fills box 08 with the picked company's NIP; an ID card type clears it.
    wybierz(f.zus_iduzup_cmb, 0);  // N-NUSP
    EXPECT_EQ(f.zus_numeriduzup_edt->text(), "5261040828");
    wybierz(f.zus_iduzup_cmb, 3);  // 1-Dowód odobisty
    EXPECT_EQ(f.zus_numeriduzup_edt->text(), "");
    // Surrounding spaces are trimmed on save.
    f.zus_numeriduzup_edt->setText(QStringLiteral(" ABC123456 "));
    wybierz(f.konta_zus_cmb, 2);
    // Payment type item 7 is stored as its first letter, "B".
    wybierz(f.zus_typwplaty_cmb, 7);
    EXPECT_EQ(f.zus_typwplaty_cmb->currentText(), "B-Dodatkowa opłata ");
    f.zus_deklaracja2_cmb->setCurrentText(QStringLiteral("02"));
    f.zus_deklaracja1_cmb->setCurrentText(QStringLiteral("2026"));
    f.w.kwota_edt->setText(QStringLiteral("1 234,56"));
    f.zapisz_btnClick();
    ASSERT_EQ(f.result(), QDialog::Accepted);

    const TKontaZus trzecie = get_konto_zus(db.ds, 2);
    const TPrzelew z = load_przelew(db.ds, f.get_przelew_data().nr_id);
    EXPECT_EQ(z.rodzaj_przelewu, kPrzelewZus);
    EXPECT_EQ(z.zus_nrs, 0);
    // zus_cel stores the chosen account index, 2, and the account and title come from that fund
    // account.
    EXPECT_EQ(z.zus_cel, 2);
    EXPECT_EQ(z.dost_konto, trzecie.konto_zus);
    EXPECT_FALSE(z.dost_konto.empty());
    EXPECT_EQ(z.tytulem, trzecie.opis_konta);
    EXPECT_EQ(z.dost_nazwa, "Zakład Ubezpieczeń Społecznych");
    EXPECT_EQ(z.zus_typwplaty, "B");
    EXPECT_EQ(z.zus_iduzup, "1");
    EXPECT_EQ(z.zus_numeriduzup, "ABC123456");
    EXPECT_EQ(z.zus_deklaracja2, "02");
    EXPECT_EQ(z.zus_deklaracja1, "2026");
    EXPECT_EQ(z.id_my, 0) << "the ZUS screen leaves the party keys alone";
    EXPECT_EQ(z.kwota_money, Currency::from_grosze(123456));

    // A later today must not replace the stored declaration.
    Tformularz_zus_frm g(services, dzien(2026, 5, 20));
    g.set_przelew_data(z);
    ASSERT_TRUE(test::show_offscreen(g));
    EXPECT_EQ(g.konta_zus_cmb->currentIndex(), 2);
    EXPECT_EQ(g.zus_typwplaty_cmb->currentIndex(), 7);
    EXPECT_EQ(g.zus_iduzup_cmb->currentText(), "1-Dowód odobisty");
    EXPECT_EQ(g.zus_numeriduzup_edt->text(), "ABC123456");
    EXPECT_EQ(g.zus_deklaracja2_cmb->currentText(), "02") << "a stored declaration wins over today's";
    EXPECT_EQ(g.zus_deklaracja1_cmb->currentText(), "2026");
}

TEST_F(FormularzUsZus, PickedCompanyNotesReplaceTypedNotesWhenSet) {
    nasza_firma();
    // With this option set, the default company's notes are shown on a new ZUS order, and a picked
    // company's notes replace typed ones.
    zapisz_ini(kUstPrzelewIni, "opcje_wydrukow", "przenos_uwagi_do_zus", "1");
    Tformularz_zus_frm f(services, dzien(2026, 3, 15));
    f.set_przelew_data(nowy_przelew());
    ASSERT_TRUE(test::show_offscreen(f));
    EXPECT_EQ(f.w.uwagi_tekst->text(), "Płatnik składek od 2019");
    f.w.uwagi_tekst->setText(QStringLiteral("wpisane"));
    screens.on_show = [](QDialog& d) {
        dynamic_cast<TfrmFirmaMaster&>(d).uzyj_btnClick();
        return d.result();
    };
    f.lista_firm_wlasnych_btnClick();
    EXPECT_EQ(f.w.uwagi_tekst->text(), "Płatnik składek od 2019");
}

TEST_F(FormularzUsZus, ListAddsAndEditsByKindAndStartModesOpenTheScreens) {
    nasza_firma();
    TPrzelewListMaster_frm lista(services);
    // Each opened screen saves at once, so every button press stores one order of its kind.
    screens.on_show = [](QDialog& d) {
        if (auto* zus = dynamic_cast<Tformularz_zus_frm*>(&d)) zus->zapisz_btnClick();
        if (auto* us = dynamic_cast<Tformularz_podatki_frm*>(&d)) us->zapisz_btnClick();
        return d.result();
    };
    test::button(lista, "ZUS")->click();
    // After adding, the list's current key is the new order.
    const std::int32_t zus = lista.biezacy_klucz();
    EXPECT_EQ(load_przelew(db.ds, zus).rodzaj_przelewu, kPrzelewZus);
    test::button(lista, "Podatki")->click();
    const std::int32_t us = lista.biezacy_klucz();
    EXPECT_EQ(load_przelew(db.ds, us).rodzaj_przelewu, kPrzelewPodatkowy);
    ASSERT_EQ(screens.opened.size(), 2u);
    EXPECT_EQ(screens.opened[0].caption, "Zus");
    EXPECT_EQ(screens.opened[1].caption, "Podatki");

    // Edit screens are now closed without saving; only which class opens by kind is checked.
    screens.on_show = [](QDialog&) { return int(QDialog::Rejected); };
    ASSERT_TRUE(lista.lokalizuj(zus));
    lista.edytuj_btnClick();
    ASSERT_TRUE(lista.lokalizuj(us));
    lista.edytuj_btnClick();
    ASSERT_EQ(screens.opened.size(), 4u);
    EXPECT_EQ(screens.opened[2].class_name, "zlx::app::Tformularz_zus_frm");
    EXPECT_EQ(screens.opened[3].class_name, "zlx::app::Tformularz_podatki_frm");

    for (const auto& [tryb, klasa] :
         {std::pair{2, "zlx::app::Tformularz_zus_frm"}, std::pair{3, "zlx::app::Tformularz_podatki_frm"}}) {
        screens.opened.clear();
        TPrzelewListMaster_frm start(services);
        // Start modes 2 and 3 open the ZUS or tax screen on their own once the list is shown.
        start.set_tryb_startu(tryb);
        ASSERT_TRUE(test::show_offscreen(start));
        // qWaitFor runs the event loop until a screen is recorded or it times out, as the screen
        // may open on a later event-loop turn.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !screens.opened.empty(); })) << tryb;
        ASSERT_EQ(screens.opened.size(), 1u) << tryb;
        EXPECT_EQ(screens.opened[0].class_name, klasa);
    }
}

}  // namespace
}  // namespace zlx::app
