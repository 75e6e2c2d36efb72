// The amount edit of every entry screen: typing stops at two decimals (comma or dot), and an amount
// stored with more decimals by another writer is shown and saved back unchanged.

#include <gtest/gtest.h>

#include <QLineEdit>

#include <functional>
#include <memory>

#include "app/core/services.h"
#include "app/transfers/creatorformularz_form.h"
#include "app/transfers/formularz_form.h"
#include "app/transfers/formularz_podatki.h"
#include "app/transfers/formularz_zus.h"
#include "tests/app/support/screen_test.h"
#include "tests/app/support/scripted_dialogs.h"
#include "tests/db/db_fixture.h"
#include "transfers/przelew_store.h"

namespace zlx::app {
namespace {

// Each test gets a fresh database, and Services ties the scripted dialogs and screens to it, so
// every screen built in a test reads and writes that database.
class PoleKwoty : public ::testing::Test {
  protected:
    test::NewDatabase db;
    test::ScriptedDialogs dialogs;
    test::ScriptedScreens screens;
    Services services{dialogs, screens, db.cn, db.ds};

    // Stores an order of the kind whose amount another writer gave more than two decimals.
    std::int32_t z_kwota(int rodzaj, const std::string& kwota) {
        TPrzelew p = nowy_przelew();
        p.rodzaj_przelewu = rodzaj;
        EXPECT_TRUE(save_przelew(db.ds, p));
        // The amount is overwritten by raw SQL after the save, because the entry screens accept
        // only two decimals; kwota is spliced in as a numeric literal, for example 1234.5678.
        EXPECT_TRUE(db.ds.exec_sql("UPDATE kartoteka SET kwota_money=" + kwota +
                                   " WHERE nr_id=" + std::to_string(p.nr_id)));
        return p.nr_id;
    }
};

// Every amount screen names its edit kwota_edt, which is how these tests reach it on each of them.
QLineEdit& kwota(QWidget& ekran) {
    auto* e = ekran.findChild<QLineEdit*>(QStringLiteral("kwota_edt"));
    EXPECT_TRUE(e);
    return *e;
}

// Replaces the amount by what the user types.
QString wpisz(QLineEdit& e, const QString& tekst) {
    e.setFocus();
    // Selecting all first makes the typed text replace the whole content instead of being inserted
    // at the cursor.
    e.selectAll();
    test::type_text(tekst);
    return e.text();
}

TEST_F(PoleKwoty, TypingStopsAtTwoDecimalsOnEveryAmountScreen) {
    struct Case {
        const char* ekran;
        std::function<std::unique_ptr<QDialog>(const Services&)> utworz;
    };
    const Case cases[] = {
        {"bankowy", [](const Services& s) { return std::make_unique<Tformularz_frm>(s); }},
        {"kreator", [](const Services& s) { return std::make_unique<Tcreatorformularz_frm>(s); }},
        {"podatki", [](const Services& s) { return std::make_unique<Tformularz_podatki_frm>(s); }},
        {"zus", [](const Services& s) { return std::make_unique<Tformularz_zus_frm>(s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ekran);
        auto ekran = c.utworz(services);
        ASSERT_TRUE(test::show_offscreen(*ekran));
        QLineEdit& e = kwota(*ekran);
        // The third decimal keystroke is refused, so "12,345" ends as "12,34"; the next line shows
        // the same with a dot.
        EXPECT_EQ(wpisz(e, QStringLiteral("12,345")), QStringLiteral("12,34"));
        EXPECT_EQ(wpisz(e, QStringLiteral("12.345")), QStringLiteral("12.34"));
        // A minus sign and a space as thousands separator are accepted while typing, and one
        // decimal is fine.
        EXPECT_EQ(wpisz(e, QStringLiteral("-1 234,5")), QStringLiteral("-1 234,5"));
        EXPECT_EQ(wpisz(e, QStringLiteral("12,34")), QStringLiteral("12,34"));
        // Leaving the edit reformats its text; "12,34" is already in that form, so it stays.
        e.clearFocus();
        EXPECT_EQ(e.text(), QStringLiteral("12,34")) << "shown as the amount once left";
    }
}

TEST_F(PoleKwoty, TypedAmountIsStoredExactly) {
    struct Case {
        const char* wpisane;
        Currency zapisana;
    };
    // Worked values: "12,3" is stored as 1230 grosze, and "1 234" with a group space as 1234
    // zloty, that is 123400 grosze.
    const Case cases[] = {
        {"12.34", Currency::from_grosze(1234)},
        {"12,3", Currency::from_grosze(1230)},
        {"1 234", Currency::from_zloty(1234)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wpisane);
        Tformularz_frm ekran(services);
        // A new transfer is set before showing, so the save inserts a row whose nr_id is read back
        // from the screen afterwards.
        ekran.set_przelew_data(nowy_przelew());
        ASSERT_TRUE(test::show_offscreen(ekran));
        wpisz(kwota(ekran), QString::fromUtf8(c.wpisane));
        ekran.zapisz_btnClick();
        EXPECT_EQ(load_przelew(db.ds, ekran.get_przelew_data().nr_id).kwota_money, c.zapisana);
    }
}

// Opens the stored transfer on its entry screen and saves it untouched; returns what the amount
// edit showed.
template <class Ekran>
QString otworz_i_zapisz(const Services& services, TGlAdoDs_mod& ds, std::int32_t nr_id) {
    Ekran ekran(services);
    ekran.set_przelew_data(load_przelew(ds, nr_id));
    EXPECT_TRUE(test::show_offscreen(ekran));
    QLineEdit& e = kwota(ekran);
    // Entering and leaving the edit runs the same formatting a user would trigger, so the returned
    // text is what is shown after leaving.
    e.setFocus();
    e.clearFocus();
    const QString pokazana = e.text();
    ekran.zapisz_btnClick();
    EXPECT_EQ(ekran.result(), QDialog::Accepted);
    return pokazana;
}

TEST_F(PoleKwoty, StoredAmountWithFourDecimalsSurvivesAnUnchangedSave) {
    struct Case {
        int rodzaj;
        QString (*otworz)(const Services&, TGlAdoDs_mod&, std::int32_t);
    };
    const Case cases[] = {
        {kPrzelewBankowy, &otworz_i_zapisz<Tformularz_frm>},
        {kPrzelewZus, &otworz_i_zapisz<Tformularz_zus_frm>},
        {kPrzelewPodatkowy, &otworz_i_zapisz<Tformularz_podatki_frm>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rodzaj);
        const std::int32_t nr_id = z_kwota(c.rodzaj, "1234.5678");
        // All four stored decimals are shown, grouped with a space and written with a comma.
        EXPECT_EQ(c.otworz(services, db.ds, nr_id), QStringLiteral("1 234,5678"));
        // from_raw(12'345'678) is 1234.5678, so the raw value keeps four decimal places and the
        // unchanged save writes the amount back whole.
        EXPECT_EQ(load_przelew(db.ds, nr_id).kwota_money, Currency::from_raw(12'345'678));
    }
}

TEST_F(PoleKwoty, StoredDecimalsCanBeShortenedButNotLengthened) {
    const std::int32_t nr_id = z_kwota(kPrzelewBankowy, "12.3456");
    Tformularz_frm ekran(services);
    ekran.set_przelew_data(load_przelew(db.ds, nr_id));
    ASSERT_TRUE(test::show_offscreen(ekran));
    QLineEdit& e = kwota(ekran);
    e.setFocus();
    // The cursor goes after the last digit without selecting anything, so the next keystroke
    // appends.
    e.end(false);
    test::type_text(QStringLiteral("7"));
    // The fifth decimal is refused and the four stored ones stay.
    EXPECT_EQ(e.text(), QStringLiteral("12,3456"));
    test::press(Qt::Key_Backspace);
    EXPECT_EQ(e.text(), QStringLiteral("12,345"));
    // The field now holds three decimals, still more than the two that typing allows, so the 9 is
    // refused instead of restoring the fourth.
    test::type_text(QStringLiteral("9"));
    EXPECT_EQ(e.text(), QStringLiteral("12,345")) << "a decimal taken away does not come back";
    ekran.zapisz_btnClick();
    // 12.345 in the four-decimal raw form is 123'450, so the shortened amount is what gets stored.
    EXPECT_EQ(load_przelew(db.ds, nr_id).kwota_money, Currency::from_raw(123'450));
}

}  // namespace
}  // namespace zlx::app
