// The dictionaries and the own companies driven as a user drives them, on a real database.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "app/core/oznaczenie_numeru.h"
#include "app/core/services.h"
#include "app/registers/WalutaMaster_form.h"
#include "app/registers/frmFirmaMaster_form.h"
#include "app/registers/frmSlownikTytulemMaster_form.h"
#include "app/registers/lista_model.h"
#include "app/registers/nasza_firma_uni.h"
#include "app/registers/symbol_form_us_master_form.h"
#include "registers/firma_my_store.h"
#include "registers/slowniki.h"
#include "tests/app/support/screen_test.h"
#include "tests/app/support/scripted_dialogs.h"
#include "tests/db/db_fixture.h"

namespace zlx::app {
namespace {

// Each test gets a new database, scripted answers for the question dialogs, scripted cards and the
// Services that hand them to the screens. Members are built in declaration order, so services must
// stay below db, dialogs and screens, whose parts it binds.
class EkranySlownikow : public ::testing::Test {
  protected:
    test::NewDatabase db;
    test::ScriptedDialogs dialogs;
    test::ScriptedScreens screens;
    Services services{dialogs, screens, db.cn, db.ds};

    // Looks the grid up by object name, so a screen must call its table view siatka for these
    // helpers to reach it.
    static QTableView& siatka(QWidget& w) { return *w.findChild<QTableView*>(QStringLiteral("siatka")); }
    // The grid's model is cast to ListaModel to reach tekst, klucz and zaznacz, which the plain Qt
    // model lacks.
    static ListaModel& model(QWidget& w) { return *static_cast<ListaModel*>(siatka(w).model()); }
    // Collects one field from every row in model order, so a comparison checks the order of the
    // rows as well as their text.
    static QStringList kolumna(QWidget& w, const std::string& pole) {
        QStringList out;
        for (int r = 0; r < model(w).rowCount(); ++r)
            out << model(w).tekst(r, pole);
        return out;
    }
    // Reads the field from the row that holds the grid's current index, that is, the row a user
    // has the cursor on.
    static QString biezacy(QWidget& w, const std::string& pole) {
        return model(w).tekst(siatka(w).currentIndex().row(), pole);
    }
    // Moves the cursor onto each row whose field matches, so with duplicate texts the last match
    // ends up current, and with no match the cursor stays where it was.
    static void na_wiersz(QWidget& w, const std::string& pole, const QString& tekst) {
        for (int r = 0; r < model(w).rowCount(); ++r)
            if (model(w).tekst(r, pole) == tekst) siatka(w).setCurrentIndex(model(w).index(r, 1));
    }
    // Gives the list back the focus after a card, as the end of a modal card does.
    static void wroc(QWidget& w) { ASSERT_TRUE(test::show_offscreen(w)); }
    // Finds a line edit by object name inside a screen or card.
    static QLineEdit& edit(QWidget& w, const char* nazwa) {
        return *w.findChild<QLineEdit*>(QString::fromLatin1(nazwa));
    }
    // Stores an own company straight through the store: skrot takes the first three characters
    // ("Alfa" gives "Alf"), and the accounts are the name plus " 1" and " 2". The returned ID1 is
    // read from f after saving, so the tests rely on save_firma_my filling it in. EXPECT_TRUE is
    // used because gtest's ASSERT macros only work in functions returning void.
    std::int32_t firma(const std::string& nazwa, const std::string& nip = "") {
        TPrzKth f;
        f.nazwa = nazwa;
        f.skrot = nazwa.substr(0, 3);
        f.nip = nip;
        f.Rachunek1 = nazwa + " 1";
        f.Rachunek2 = nazwa + " 2";
        EXPECT_TRUE(save_firma_my(db.ds, f));
        return f.ID1;
    }
    // Reads the default flags from table my directly, so the tests check what was stored, not what
    // the grid shows.
    std::vector<std::int32_t> domyslne_firmy() {
        std::vector<std::int32_t> out;
        auto rs = db.ds.open_sql("SELECT ID1 FROM my WHERE mdomyslnafirma=1");
        for (rs->first(); !rs->eof(); rs->next())
            out.push_back(rs->int_value("ID1"));
        return out;
    }
};

// Alfa starts as the default; pressing Aktywna on Beta and answering No, then Yes, must leave
// exactly one default at each step.
TEST_F(EkranySlownikow, AktywnaLeavesExactlyOneDefaultCompany) {
    const std::int32_t a = firma("Alfa");
    const std::int32_t b = firma("Beta");
    set_domyslna_firma(db.ds, a);
    TfrmFirmaMaster screen(services);
    ASSERT_TRUE(test::show_offscreen(screen));
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Firma"));
    // Row 0, column 1 carries an icon for the default company.
    EXPECT_FALSE(model(screen).data(model(screen).index(0, 1), Qt::DecorationRole).value<QIcon>().isNull())
        << "the default company is marked";

    na_wiersz(screen, "mnazwa", QStringLiteral("Beta"));
    // The answers are used in order, one per question: No for the first click, Yes for the second.
    dialogs.answers = {false, true};
    test::button(screen, QStringLiteral("Aktywna"))->click();
    EXPECT_EQ(domyslne_firmy(), std::vector<std::int32_t>{a}) << "No changes nothing";
    test::button(screen, QStringLiteral("Aktywna"))->click();
    EXPECT_EQ(domyslne_firmy(), std::vector<std::int32_t>{b});
    EXPECT_EQ(biezacy(screen, "mnazwa"), QStringLiteral("Beta"));
    // The first question shown is the confirmation of the first click.
    EXPECT_EQ(dialogs.shown.at(0).title, QStringLiteral("Ustawienia"));
    EXPECT_EQ(dialogs.shown.at(0).text, QStringLiteral("Czy na pewno chcesz ustawić aktywną firmę ?"));
    // Looked up by the default flag rather than by ID, so this proves the store also sees Beta as
    // the default.
    EXPECT_EQ(get_firma_my(db.ds, 0, kFirmaDomyslna).ID1, b);
}

// One company screen walked through adding, editing, filtering by NIP, deleting and choosing.
TEST_F(EkranySlownikow, CompanyAddEditPickAndDelete) {
    firma("Beta", "222");
    TfrmFirmaMaster screen(services);
    // The search name is set before showing and is lower case, yet the cursor lands on Beta, whose
    // second account "Beta 2" fills the label.
    screen.set_nazwa_szukana("beta");
    ASSERT_TRUE(test::show_offscreen(screen));
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("konto2_lbl"))->text(), QStringLiteral("Beta 2"));

    // A new company, stored as typed and not the default; the cursor lands on it.
    screens.on_show = [&](QDialog& d) {
        // The callback plays the user inside the modal card; what it returns is the card's result.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Nasza Firma"));
        // The spaces are kept: the list shows " Alfa Łódź " exactly as typed.
        edit(d, "firma_nazwa_edt").setText(QStringLiteral(" Alfa Łódź "));
        edit(d, "firma_konto2_edt").setText(QStringLiteral("99 1090"));
        // The second account's button is stored as domyslnekonto 1, so the flag counts from zero.
        d.findChild<QRadioButton*>(QStringLiteral("domyslne2_rb"))->setChecked(true);
        dialogs.answers = {true};  // the short account is stored after the question
        test::press(Qt::Key_F10);
        return d.result();
    };
    // Ctrl+Insert opens the new card; once it closes the list is read again and the cursor goes to
    // the new row.
    test::press(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(kolumna(screen, "mnazwa"), (QStringList{" Alfa Łódź ", "Beta"}));
    EXPECT_EQ(biezacy(screen, "mnazwa"), QStringLiteral(" Alfa Łódź "));
    // The key of the current row leads back to the stored record.
    const TPrzKth nowa = get_firma_my(db.ds, model(screen).klucz(siatka(screen).currentIndex().row()), 0);
    EXPECT_EQ(nowa.domyslnafirma, 0);
    EXPECT_EQ(nowa.domyslnekonto, 1);
    // konto_kth gives the account the default flag points at, here the second one.
    EXPECT_EQ(konto_kth(nowa).rachunek, "99 1090");

    // Ctrl+Enter edits; the card shows the stored record.
    wroc(screen);
    // The edit card opens on what was stored, including the second-account choice.
    screens.on_show = [&](QDialog& d) {
        EXPECT_EQ(edit(d, "firma_konto2_edt").text(), QStringLiteral("99 1090"));
        EXPECT_TRUE(d.findChild<QRadioButton*>(QStringLiteral("domyslne2_rb"))->isChecked());
        edit(d, "firma_nip_edt").setText(QStringLiteral("111"));
        // The short account is still on the card, so its question comes again on this save and
        // needs another Yes.
        dialogs.answers = {true};
        test::button(d, QStringLiteral("Zapisz [F10]"))->click();
        return d.result();
    };
    // Ctrl+Return on this list opens the card of the current row.
    test::press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(get_firma_my(db.ds, nowa.ID1, 0).nip, "111");
    EXPECT_EQ(biezacy(screen, "mnazwa"), QStringLiteral(" Alfa Łódź "));

    // The filter by NIP.
    screen.findChild<QComboBox*>(QStringLiteral("filtr_cmb"))->setCurrentIndex(1);
    // With the filter on NIP, "22" keeps Beta ("222") and drops the new company ("111"), so the
    // match is on part of the number.
    edit(screen, "filtr_edt").setText(QStringLiteral("22"));
    EXPECT_EQ(kolumna(screen, "mnazwa"), QStringList{"Beta"});
    // A filter of spaces only brings back both rows.
    edit(screen, "filtr_edt").setText(QStringLiteral("  "));
    EXPECT_EQ(kolumna(screen, "mnazwa").size(), 2);

    // Delete asks first.
    na_wiersz(screen, "mnazwa", QStringLiteral("Beta"));
    // Yes to the deletion question; No would keep the row.
    dialogs.answers = {true};
    test::button(screen, QStringLiteral("Usuń [CTRL+DEL]"))->click();
    EXPECT_EQ(dialogs.shown.back().title, QStringLiteral("Usuwanie kartoteki"));
    EXPECT_EQ(dialogs.shown.back().text, QStringLiteral("Czy na pewno chcesz usunąć kartotekę ?"));
    EXPECT_EQ(kolumna(screen, "mnazwa"), QStringList{" Alfa Łódź "});

    // Choosing accepts the list, and get_sel_firma returns the company under the cursor, the only
    // one left.
    test::button(screen, QStringLiteral("Użyj [ENTER]"))->click();
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.get_sel_firma().ID1, nowa.ID1);
}

// The choose button names the key that chooses; Ctrl+Insert keeps adding, as the caption "Dodaj" says.
TEST_F(EkranySlownikow, KeyNamedOnTheChooseButtonChoosesAndCtrlInsertAdds) {
    firma("Alfa");
    const std::int32_t beta = firma("Beta");
    // Each case pairs a trace label with a factory, so the same key checks run on all three lists.
    struct Case {
        const char* lista;
        std::function<std::unique_ptr<QDialog>(const Services&)> utworz;
    };
    const Case cases[] = {
        {"Firma", [](const Services& s) { return std::make_unique<TfrmFirmaMaster>(s); }},
        {"Waluty", [](const Services& s) { return std::make_unique<TfrmWalutaMaster>(s); }},
        {"Symbol", [](const Services& s) { return std::make_unique<TfrmSymbolFormUsMaster>(s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lista);
        auto screen = c.utworz(services);
        ASSERT_TRUE(test::show_offscreen(*screen));
        ASSERT_TRUE(test::button(*screen, QStringLiteral("Użyj [ENTER]")));
        // Cleared so the count covers only the Ctrl+Insert below.
        screens.opened.clear();
        test::press(Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(screens.opened.size(), 1u) << "the card of a new row";
        // A result of 0 means the list was not accepted, so Ctrl+Insert did not choose.
        EXPECT_EQ(screen->result(), 0) << "nothing chosen";

        wroc(*screen);
        // The last row is chosen; on the company list that is Beta, as checked below.
        siatka(*screen).setCurrentIndex(model(*screen).index(model(*screen).rowCount() - 1, 1));
        test::press(Qt::Key_Return);
        EXPECT_EQ(screen->result(), QDialog::Accepted);
        EXPECT_FALSE(screen->isVisible());
        // Only the company list has get_sel_firma, so the chosen ID is checked there alone.
        if (auto* firmy = dynamic_cast<TfrmFirmaMaster*>(screen.get())) {
            EXPECT_EQ(firmy->get_sel_firma().ID1, beta);
        }
    }
    TfrmFirmaMaster screen(services);
    ASSERT_TRUE(test::show_offscreen(screen));
    // Qt::Key_Enter is the keypad key, separate from Key_Return pressed above.
    test::press(Qt::Key_Enter);
    EXPECT_EQ(screen.result(), QDialog::Accepted) << "the keypad's Enter too";
}

// A card saved with every field empty stores a row with an empty name, and no question or refusal
// appears.
TEST_F(EkranySlownikow, CompanyCardWithEveryFieldEmptyIsStored) {
    TfrmFirmaMaster screen(services);
    ASSERT_TRUE(test::show_offscreen(screen));
    screens.on_show = [&](QDialog& d) {
        test::button(d, QStringLiteral("Zapisz [F10]"))->click();
        return d.result();
    };
    test::button(screen, QStringLiteral("Dodaj [CTRL+INS]"))->click();
    ASSERT_EQ(model(screen).rowCount(), 1);
    EXPECT_EQ(biezacy(screen, "mnazwa"), QString());
    EXPECT_TRUE(dialogs.shown.empty());
}

// The micro-account field is read-only and follows the NIP as it is typed; a NIP with a wrong
// check digit is marked and gives no micro-account.
TEST_F(EkranySlownikow, CompanyCardShowsItsMicroAccountAndMarksWrongNumbers) {
    Tnasza_firma_frm karta(services);
    ASSERT_TRUE(test::show_offscreen(karta));
    QLineEdit& mikro = edit(karta, "firma_mikrorachunek_edt");
    EXPECT_TRUE(mikro.isReadOnly());
    EXPECT_EQ(mikro.text(), "");
    edit(karta, "firma_nip_edt").setText(QStringLiteral("123-456-32-18"));
    EXPECT_EQ(mikro.text(), "88 1010 0071 2222 1234 5632 1800");
    EXPECT_FALSE(oznaczony_jako_bledny(edit(karta, "firma_nip_edt")));
    edit(karta, "firma_nip_edt").setText(QStringLiteral("1234563219"));
    EXPECT_TRUE(oznaczony_jako_bledny(edit(karta, "firma_nip_edt")));
    EXPECT_EQ(mikro.text(), "") << "no micro-account from a wrong NIP";
    // With no valid NIP, the PESEL gives the micro-account instead.
    edit(karta, "firma_pesel_edt").setText(QStringLiteral("90010112349"));
    EXPECT_EQ(mikro.text(), "04 1010 0071 2221 9001 0112 3490") << "a person without a NIP: the PESEL";
    edit(karta, "firma_regon_edt").setText(QStringLiteral("123456786"));
    EXPECT_TRUE(oznaczony_jako_bledny(edit(karta, "firma_regon_edt")));

    edit(karta, "firma_nazwa_edt").setText(QStringLiteral("Gamma"));
    edit(karta, "firma_konto1_edt").setText(QStringLiteral("95114020040000000000000124"));
    // An account with wrong check digits raises a question: No keeps the card open and stores
    // nothing, Yes stores the number as typed.
    dialogs.answers = {false};
    test::button(karta, QStringLiteral("Zapisz [F10]"))->click();
    EXPECT_TRUE(karta.isVisible());
    EXPECT_EQ(dialogs.shown.back().text,
              "Numer rachunku 95114020040000000000000124 ma błędne cyfry kontrolne. Zapisać mimo to?");
    EXPECT_EQ(db.ds.open_sql("SELECT ID1 FROM my")->record_count(), 0u) << "No stores nothing";
    dialogs.answers = {true};
    test::button(karta, QStringLiteral("Zapisz [F10]"))->click();
    EXPECT_EQ(karta.result(), QDialog::Accepted);
    EXPECT_EQ(get_firma_my(db.ds, karta.get_sel_item().ID1, 0).Rachunek1, "95114020040000000000000124");
}

// A currency added by hand is made the only default with no question, and Ctrl+Return edits it.
TEST_F(EkranySlownikow, CurrencyDomyslnaFlagsOnlyTheChosenOne) {
    TfrmWalutaMaster screen(services);
    ASSERT_TRUE(test::show_offscreen(screen));
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Waluty"));

    // Counts the cards shown so the script runs only on the first one; later cards just return
    // their result.
    int pokazy = 0;
    screens.on_show = [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Waluta"));
        if (pokazy++ == 0) {
            // With the name blank the save is refused with a message and the card stays open.
            test::press(Qt::Key_Return, Qt::ControlModifier);  // blank: refused
            EXPECT_TRUE(d.isVisible());
            edit(d, "waluta_edt").setText(QStringLiteral("AAA"));
            test::press(Qt::Key_Return, Qt::ControlModifier);
        }
        return d.result();
    };
    test::press(Qt::Key_Insert, Qt::ControlModifier);
    // The refusal is the only dialog shown; the save of "AAA" asks nothing.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Nie można zapisać - błędne dane :"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Nazwa waluty nie może być pusta"));
    EXPECT_EQ(biezacy(screen, "symbol"), QStringLiteral("AAA"));

    test::button(screen, QStringLiteral("Domyślna"))->click();
    std::vector<TWaluta> waluty;
    get_waluty_list(db.ds, waluty);
    int domyslnych = 0;
    for (const TWaluta& w : waluty) {
        domyslnych += w.domyslna;
        EXPECT_EQ(w.domyslna, w.symbol == "AAA" ? 1 : 0) << w.symbol;
    }
    EXPECT_EQ(domyslnych, 1);
    EXPECT_EQ(biezacy(screen, "symbol"), QStringLiteral("AAA"));
    EXPECT_EQ(dialogs.shown.size(), 1u) << "no question";
    // The transfer screens find the default through its position in the symbol list.
    EXPECT_EQ(symbole_walut(waluty).at(static_cast<std::size_t>(pozycja_domyslnej_waluty(waluty))), "AAA")
        << "the transfer screens preselect it";

    // Ctrl+Enter edits here.
    wroc(screen);
    screens.on_show = [&](QDialog& d) {
        EXPECT_EQ(edit(d, "waluta_edt").text(), QStringLiteral("AAA"));
        edit(d, "waluta_edt").setText(QStringLiteral("ABC"));
        test::press(Qt::Key_Return, Qt::ControlModifier);
        return d.result();
    };
    test::press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(biezacy(screen, "symbol"), QStringLiteral("ABC"));
    // On this list Ctrl+Return edits rather than chooses, so the list is not accepted.
    EXPECT_EQ(screen.result(), 0) << "the screen is still open";
}

// A symbol of spaces only is refused once with a message; the next, "AAA-1", is stored.
TEST_F(EkranySlownikow, TaxFormSymbolRefusesABlankSymbol) {
    TfrmSymbolFormUsMaster screen(services);
    ASSERT_TRUE(test::show_offscreen(screen));
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Symbol formularza Podatki"));
    screens.on_show = [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Symbol"));
        // The card opens with the focus on the symbol field.
        EXPECT_EQ(QApplication::focusWidget(), &edit(d, "symbol_edt"));
        edit(d, "symbol_edt").setText(QStringLiteral("  "));
        test::press(Qt::Key_Return, Qt::ControlModifier);
        edit(d, "symbol_edt").setText(QStringLiteral("AAA-1"));
        test::press(Qt::Key_Return, Qt::ControlModifier);
        return d.result();
    };
    test::button(screen, QStringLiteral("Dodaj [CTRL+INS]"))->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Symbol formularza nie może być pusty"});
    EXPECT_EQ(biezacy(screen, "symbol"), QStringLiteral("AAA-1"));
}

// save_slowtyt fills t.slow_id, which the edit and the choice below are checked against.
TEST_F(EkranySlownikow, TitleIsAddedFilteredEditedAndPicked) {
    TSlowTyt t{0, "Czynsz", "za lokal", "", ""};
    ASSERT_TRUE(save_slowtyt(db.ds, t));
    TfrmSlownikTytulemMaster screen(services);
    ASSERT_TRUE(test::show_offscreen(screen));
    EXPECT_EQ(screen.windowTitle(), QStringLiteral("Słownik tytułów wpłaty"));
    // The title list has no filter field choice, so its combo box stays hidden.
    EXPECT_FALSE(screen.findChild<QComboBox*>(QStringLiteral("filtr_cmb"))->isVisible());

    int pokazy = 0;
    screens.on_show = [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Tytułem słownik"));
        if (pokazy++ == 0) {
            // Only the second line filled is refused; the first line is required.
            edit(d, "tytulemcd_edt").setText(QStringLiteral("tylko druga"));
            test::press(Qt::Key_Return, Qt::ControlModifier);
            edit(d, "tytulem_edt").setText(QStringLiteral("Faktura O'Neil"));
            edit(d, "tytulemcd_edt").clear();
            test::press(Qt::Key_Return, Qt::ControlModifier);
        }
        return d.result();
    };
    test::press(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(dialogs.texts(), QStringList{"Wypełnij przynajmnien Tytułem"});
    // A title with an apostrophe comes back intact and sorts after Czynsz.
    EXPECT_EQ(kolumna(screen, "slow_tytulem"), (QStringList{"Czynsz", "Faktura O'Neil"}));
    EXPECT_EQ(biezacy(screen, "slow_tytulem"), QStringLiteral("Faktura O'Neil"));

    // " cz" still finds Czynsz, so the filter drops the leading space and ignores case.
    edit(screen, "filtr_edt").setText(QStringLiteral(" cz"));
    EXPECT_EQ(kolumna(screen, "slow_tytulem"), QStringList{"Czynsz"});

    screens.on_show = [&](QDialog& d) {
        EXPECT_EQ(edit(d, "tytulemcd_edt").text(), QStringLiteral("za lokal"));
        edit(d, "tytulemcd_edt").setText(QStringLiteral("za biuro"));
        test::button(d, QStringLiteral("Zapisz [CTRL+ENTER]"))->click();
        return d.result();
    };
    wroc(screen);
    // Ctrl+F4 opens the card of the current row, Czynsz, the only row left by the filter.
    test::press(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(get_slowtyt(db.ds, t.slow_id).slow_tytulemcd, "za biuro");

    wroc(screen);
    // Here Ctrl+Return chooses, as the button "Użyj [CTRL+ENTER]" says.
    test::press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    // The choice carries the edited second line.
    EXPECT_EQ(screen.get_sel_slowtyt(), (TSlowTyt{t.slow_id, "Czynsz", "za biuro", "", ""}));
}

// With both tables dropped, every save fails: each card must stay open with the text typed and
// report the error once.
TEST_F(EkranySlownikow, CardsStayOpenWithWhatWasTypedWhenTheDatabaseRefuses) {
    TfrmSlownikTytulemMaster tytuly(services);
    TfrmFirmaMaster firmy(services);
    db.cn.execute_native("DROP TABLE tb_slowtyt");
    db.cn.execute_native("DROP TABLE my");
    int pokazy = 0;
    screens.on_show = [&](QDialog& d) {
        ++pokazy;
        // The card's title tells which name field to type into.
        const char* nazwa =
            d.windowTitle() == QStringLiteral("Nasza Firma") ? "firma_nazwa_edt" : "tytulem_edt";
        edit(d, nazwa).setText(QStringLiteral("Wpisane"));
        // Any button whose caption starts with Zapisz is pressed, since the two cards caption it
        // differently.
        for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
            if (b->text().startsWith(QStringLiteral("Zapisz"))) b->click();
        EXPECT_TRUE(d.isVisible()) << d.windowTitle().toStdString();
        EXPECT_EQ(edit(d, nazwa).text(), QStringLiteral("Wpisane"));
        // Closing as rejected ends the card once the checks are done.
        return int(QDialog::Rejected);
    };
    ASSERT_TRUE(test::show_offscreen(tytuly));
    test::button(tytuly, QStringLiteral("Dodaj [CTRL+INS]"))->click();
    ASSERT_TRUE(test::show_offscreen(firmy));
    test::button(firmy, QStringLiteral("Dodaj [CTRL+INS]"))->click();
    EXPECT_EQ(pokazy, 2);
    EXPECT_EQ(db.msgs.errors.size(), 2u) << "each refusal is reported once";
}

// Choosing from an empty title list accepts with an empty TSlowTyt; Escape rejects the list.
TEST_F(EkranySlownikow, PickingFromAnEmptyTitleListGivesAClearedTitle) {
    TfrmSlownikTytulemMaster screen(services);
    ASSERT_TRUE(test::show_offscreen(screen));
    test::button(screen, QStringLiteral("Użyj [CTRL+ENTER]"))->click();
    EXPECT_EQ(screen.result(), QDialog::Accepted);
    EXPECT_EQ(screen.get_sel_slowtyt(), TSlowTyt{});
    TfrmSlownikTytulemMaster again(services);
    ASSERT_TRUE(test::show_offscreen(again));
    test::press(Qt::Key_Escape);
    EXPECT_EQ(again.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace zlx::app
