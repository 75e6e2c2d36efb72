// The own company's contribution account at ZUS on its card.

#include "app/registers/nasza_firma_uni.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/core/oznaczenie_numeru.h"
#include "app/core/services.h"
#include "registers/firma_my_store.h"
#include "tests/app/support/screen_test.h"
#include "tests/app/support/scripted_dialogs.h"
#include "tests/db/db_fixture.h"

namespace zlx::app {
namespace {

// The firm is saved first so that the card edits a stored record, and the checks at the end read
// it back by the same key ID1.
TEST(NaszaFirmaNrs, SuggestedWhenEmptyMarkedWhileWrongAndStoredAsTyped) {
    test::NewDatabase db;
    test::ScriptedDialogs dialogs;
    test::ScriptedScreens screens;
    Services services{dialogs, screens, db.cn, db.ds};
    TPrzKth firma;
    firma.nazwa = "Nasza Firma";
    firma.nip = "526-104-08-28";
    ASSERT_TRUE(save_firma_my(db.ds, firma));

    Tnasza_firma_frm karta(services);
    karta.set_sel_item(firma);
    ASSERT_TRUE(test::show_offscreen(karta));
    // The hint button and the mark label are found by the edit's object name plus a suffix, so
    // renaming the edit breaks all three lookups.
    auto* nrs = karta.findChild<QLineEdit*>(QStringLiteral("firma_nrs_edt"));
    auto* nip = karta.findChild<QLineEdit*>(QStringLiteral("firma_nip_edt"));
    auto* podpowiedz = karta.findChild<QPushButton*>(QStringLiteral("firma_nrs_edt_podpowiedz"));
    auto* oznaczenie = karta.findChild<QLabel*>(QStringLiteral("firma_nrs_edt_oznaczenie"));
    ASSERT_TRUE(nrs && nip && podpowiedz && oznaczenie);
    EXPECT_EQ(nrs->text(), "");
    EXPECT_FALSE(oznaczony_jako_bledny(*nrs)) << "an empty field is never wrong";

    // The suggestion only fills an empty field, from a valid NIP.
    podpowiedz->click();
    // The suggested number ends with the NIP's ten digits without dashes.
    EXPECT_EQ(nrs->text(), "44600000020260015261040828");
    // Once the field holds a number the hint is disabled, because it only fills an empty field.
    EXPECT_FALSE(podpowiedz->isEnabled());
    nrs->clear();
    // The field is emptied first, so the disabled button here is caused by the NIP's failed check
    // digit alone.
    nip->setText(QStringLiteral("5261040829"));
    EXPECT_FALSE(podpowiedz->isEnabled()) << "no suggestion from a wrong NIP";
    nip->setText(QStringLiteral("5261040828"));

    // Typing is never blocked; the mark follows the number and the NIP.
    nrs->setFocus();
    test::type_text(QStringLiteral("44 6000 0002 0260 0152 6104 0829"));
    // The typed number ends in 0829 while the NIP ends in 0828, so the field is marked, yet every
    // keystroke was taken.
    EXPECT_TRUE(oznaczony_jako_bledny(*nrs));
    EXPECT_FALSE(oznaczenie->text().isEmpty());
    EXPECT_TRUE(oznaczenie->isVisible());
    nrs->setText(QStringLiteral("44 6000 0002 0260 0152 6104 0828"));
    EXPECT_FALSE(oznaczony_jako_bledny(*nrs));
    EXPECT_FALSE(oznaczenie->isVisible()) << "an empty mark takes no line";
    // Only the NIP changes here, so the mark is recomputed from the NIP edit as well as from the
    // number edit.
    nip->setText(QStringLiteral("1234563218"));
    EXPECT_TRUE(oznaczony_jako_bledny(*nrs)) << "the NRS ends with another NIP now";
    // The dashed NIP matches the number again, so the dashes are ignored when the two are
    // compared.
    nip->setText(QStringLiteral("526-104-08-28"));
    EXPECT_FALSE(oznaczony_jako_bledny(*nrs));

    karta.zapisz_btnClick();
    ASSERT_EQ(karta.result(), QDialog::Accepted);
    // The spaces typed into the number are kept in the stored value; it is not reduced to digits.
    EXPECT_EQ(get_firma_my(db.ds, firma.ID1, kFirmaWgKlucza).nrs, "44 6000 0002 0260 0152 6104 0828");

    // A second card built from the reloaded record shows the stored text unchanged.
    Tnasza_firma_frm znowu(services);
    znowu.set_sel_item(get_firma_my(db.ds, firma.ID1, kFirmaWgKlucza));
    EXPECT_EQ(znowu.findChild<QLineEdit*>(QStringLiteral("firma_nrs_edt"))->text(),
              "44 6000 0002 0260 0152 6104 0828");
}

}  // namespace
}  // namespace zlx::app
