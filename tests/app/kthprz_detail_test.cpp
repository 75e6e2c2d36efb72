// The counterparty card: what it shows, what it gives back, and what it refuses.

#include "app/registers/kthprz_detail_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>

#include "app/core/oznaczenie_numeru.h"
#include "app/core/services.h"
#include "tests/app/support/screen_test.h"
#include "tests/app/support/scripted_dialogs.h"
#include "tests/db/db_fixture.h"

namespace zlx::app {
namespace {

// Each test gets a new database and scripted dialogs and screens, combined into one Services
// object that every card is built with. The members are declared in this order so that db, dialogs
// and screens exist before services is constructed from them.
class Karta : public ::testing::Test {
  protected:
    test::NewDatabase db;
    test::ScriptedDialogs dialogs;
    test::ScriptedScreens screens;
    Services services{dialogs, screens, db.cn, db.ds};

    // Looks up a line edit by its object name on the card and returns it by reference; the name
    // must match an edit that the form creates.
    static QLineEdit& edit(QWidget& w, const char* nazwa) {
        return *w.findChild<QLineEdit*>(QString::fromLatin1(nazwa));
    }
    // A stored counterparty. Its accounts "111" and "222" are too short to pass the account check,
    // so saving this record always asks one question that the test must answer. pesel, znacznik
    // and lk2 are never edited, so they show whether untouched values come back as stored.
    // domyslnekonto 1 selects the second account.
    static TPrzKth zapisany() {
        TPrzKth k;
        k.ID1 = 7;
        k.skrot = "ABC";
        k.nazwa = "ABC sp. z o.o.";
        k.kod = "00-950";
        k.Miejscowosc = "Łódź";
        k.ulica = "ul. Długa 5";
        k.Rachunek1 = "111";
        k.Rachunek2 = "222";
        k.domyslnekonto = 1;
        k.PlatnikVAT = 1;
        k.pesel = "carried";
        k.grupa = 3;
        k.znacznik = 4;
        k.lk2 = "12";
        return k;
    }
};

// Raw 123456 becomes 123500, so the last two raw digits are rounded away, with 56 rounding up. Raw
// 125000 is already round and stays 125000.
TEST_F(Karta, DiscountIsRoundedToTwoDecimalsBySaving) {
    for (auto [stored, expected] : {std::pair{123456, 123500}, std::pair{125000, 125000}}) {
        TPrzKth k = zapisany();
        k.rabat = Currency::from_raw(stored);
        // A new card is built for each value, so nothing from the first save reaches the second.
        Tkthprz_detail_frm card(services);
        card.set_kth(k);
        ASSERT_TRUE(test::show_offscreen(card));
        dialogs.answers = {true};  // the made-up accounts are too short: asked, then stored
        test::press(Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(card.result(), QDialog::Accepted);
        EXPECT_EQ(card.get_kth().rabat, Currency::from_raw(expected)) << stored;
    }
}

TEST_F(Karta, StoredRecordIsShownAndCarriedFieldsComeBackUnchanged) {
    Tkthprz_detail_frm card(services);
    card.set_kth(zapisany());
    ASSERT_TRUE(test::show_offscreen(card));
    // The double space in the expected title is deliberate.
    EXPECT_EQ(card.windowTitle(), QStringLiteral("Kontrahent -  karta"));
    EXPECT_EQ(edit(card, "kodpoczt_edt").text(), QStringLiteral("00-950"));
    EXPECT_TRUE(card.findChild<QRadioButton*>(QStringLiteral("domyslne2_rb"))->isChecked());
    EXPECT_TRUE(card.findChild<QCheckBox*>(QStringLiteral("platnik_vat_chk"))->isChecked());
    EXPECT_FALSE(card.findChild<QCheckBox*>(QStringLiteral("platnik_vat_chk"))->isVisible());
    // The bank and account edits are trimmed on save ("  PKO  " gives "PKO" and " 333 " gives
    // "333"), while the name keeps its blanks.
    edit(card, "bank1_edt").setText(QStringLiteral("  PKO  "));
    edit(card, "konto2_edt").setText(QStringLiteral(" 333 "));
    edit(card, "nazwa_edt").setText(QStringLiteral(" z blankami "));
    card.findChild<QRadioButton*>(QStringLiteral("domyslne1_rb"))->setChecked(true);
    dialogs.answers = {true};
    test::button(card, QStringLiteral("Zapisz [CTRL+ENTER]"))->click();

    // Starting from the stored record means every field the test did not edit must come back
    // exactly as it was set.
    TPrzKth expected = zapisany();
    expected.W_banku1 = "PKO";
    expected.Rachunek2 = "333";
    expected.nazwa = " z blankami ";  // typed texts are kept as typed
    expected.domyslnekonto = 0;
    EXPECT_EQ(card.get_kth(), expected);
}

TEST_F(Karta, NewCardStartsEmptyAndAnEmptyPostcodeIsStoredEmpty) {
    TPrzKth k;
    k.grupa = 5;
    Tkthprz_detail_frm card(services);
    card.set_kth(k);
    ASSERT_TRUE(test::show_offscreen(card));
    EXPECT_TRUE(card.findChild<QRadioButton*>(QStringLiteral("domyslne1_rb"))->isChecked());
    edit(card, "skrot_edt").setText(QStringLiteral("X"));
    // No accounts were typed on this card, so no question is expected and no answer is scripted.
    test::button(card, QStringLiteral("Zapisz [CTRL+ENTER]"))->click();
    EXPECT_EQ(card.get_kth().kod, "");
    EXPECT_EQ(card.get_kth().grupa, 5);
    EXPECT_EQ(card.get_kth().rabat, Currency());
    EXPECT_EQ(card.get_kth().PlatnikVAT, 0);
}

TEST_F(Karta, BlankShortNameIsRefusedAndEscLeaves) {
    // No set_kth call here: the card is built with its default record.
    Tkthprz_detail_frm card(services);
    ASSERT_TRUE(test::show_offscreen(card));
    // A name made only of spaces counts as empty.
    edit(card, "skrot_edt").setText(QStringLiteral("   "));
    test::press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(card.isVisible());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Nie można zapisać - błędne dane :"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Pole Skrót musi byc wypelnione"));
    test::press(Qt::Key_Escape);
    EXPECT_EQ(card.result(), QDialog::Rejected);
}

TEST_F(Karta, WrongNumbersAreMarkedAsTypedAndTheMarkGoesWhenMended) {
    Tkthprz_detail_frm card(services);
    card.set_kth(zapisany());
    ASSERT_TRUE(test::show_offscreen(card));
    // Each field's mark is a label named after the field with "_oznaczenie" added.
    const auto znak = [&](const char* pole) {
        return card.findChild<QLabel*>(QString::fromLatin1(pole) + "_oznaczenie")->text();
    };
    QLineEdit& nip = edit(card, "nip_edt");
    nip.setFocus();
    test::type_text(QStringLiteral("123-456-32-19"));
    EXPECT_EQ(nip.text(), "123-456-32-19");
    EXPECT_TRUE(oznaczony_jako_bledny(nip));
    EXPECT_EQ(znak("nip_edt"), "błędna cyfra kontrolna");
    // Replacing the last digit 9 with 8 gives 123-456-32-18, which must pass the check and clear
    // the mark.
    test::press(Qt::Key_Backspace);
    test::type_text(QStringLiteral("8"));
    EXPECT_FALSE(oznaczony_jako_bledny(nip));
    EXPECT_EQ(znak("nip_edt"), "");
    edit(card, "regon_edt").setText(QStringLiteral("123456786"));
    EXPECT_FALSE(znak("regon_edt").isEmpty());
    EXPECT_FALSE(znak("konto1_edt").isEmpty()) << "the stored made-up account is too short";
}

TEST_F(Karta, WrongAccountIsAskedAboutBeforeTheCardIsKept) {
    Tkthprz_detail_frm card(services);
    ASSERT_TRUE(test::show_offscreen(card));
    edit(card, "skrot_edt").setText(QStringLiteral("X"));
    edit(card, "konto2_edt").setText(QStringLiteral("70114020050000000000000123"));
    dialogs.answers = {false};
    test::press(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The eight digits the message quotes, 11402005, are the third to tenth characters of the
    // account number, just after its two leading digits.
    EXPECT_EQ(dialogs.shown[0].text,
              "Numer rachunku 70114020050000000000000123 ma błędną cyfrę kontrolną "
              "numeru rozliczeniowego banku 11402005. Zapisać mimo to?");
    EXPECT_TRUE(card.isVisible()) << "No keeps the card with what was typed";
    EXPECT_EQ(edit(card, "konto2_edt").text(), "70114020050000000000000123");
    dialogs.answers = {true};
    test::press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(card.result(), QDialog::Accepted);
    EXPECT_EQ(card.get_kth().Rachunek2, "70114020050000000000000123");
}

TEST_F(Karta, MapShowsTheAddressAsTypedAndSaysSoWhenNothingOpensIt) {
    // The card is shown twice, once with an opener that reports success and once with one that
    // reports failure; dialogs are cleared because the fixture is shared by both passes.
    for (const bool browser : {true, false}) {
        SCOPED_TRACE(browser ? "browser" : "no browser");
        dialogs.shown.clear();
        Tkthprz_detail_frm card(services);
        QUrl opened;
        // The injected opener records the URL instead of opening a browser, and its return value
        // tells the card whether anything opened it.
        card.set_otworz_adres([&](const QUrl& url) {
            opened = url;
            return browser;
        });
        card.set_kth(zapisany());
        ASSERT_TRUE(test::show_offscreen(card));
        test::button(card, QStringLiteral("Pokaż na mapie"))->click();
        EXPECT_TRUE(opened.isValid());
        // The query joins street, postcode and city with '+'. Spaces inside each part become %20,
        // and Polish letters are percent-encoded as UTF-8.
        EXPECT_EQ(opened.toString(QUrl::FullyEncoded).toStdString(),
                  "https://nominatim.openstreetmap.org/ui/"
                  "search.html?q=ul.%20D%C5%82uga%205+00-950+%C5%81%C3%B3d%C5%BA");
        if (browser) {
            EXPECT_TRUE(dialogs.shown.empty());
        } else {
            ASSERT_EQ(dialogs.shown.size(), 1u);
            EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Nie można otworzyć mapy")));
        }
    }
}

}  // namespace
}  // namespace zlx::app
