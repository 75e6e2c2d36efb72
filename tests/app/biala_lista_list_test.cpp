// The transfer list's white-list column and its "Sprawdź białą listę", on a real database and a list
// held in the store of the database's scratch program folder.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>

#include "app/core/services.h"
#include "app/transfers/formularz_form.h"
#include "app/transfers/przelew_list_master.h"
#include "app/transfers/przelew_list_model.h"
#include "bialalista/magazyn.h"
#include "core/os.h"
#include "registers/kontrah_store.h"
#include "tests/app/support/screen_test.h"
#include "tests/app/support/scripted_dialogs.h"
#include "tests/bialalista/wykaz_testowy.h"
#include "tests/db/db_fixture.h"
#include "transfers/przelew_store.h"

namespace zlx::app {
namespace {

// zapisz_wykaz puts only kNipCzynny with kNrb on the active list; kNipObcy is on no list.
const std::string kNipCzynny = "1234563218", kNipObcy = "7251844310";
// The account of every order here and of the one list entry.
const std::string kNrb = "61109010140000071219812874";

class BialaListaListy : public ::testing::Test {
  protected:
    test::NewDatabase db;
    test::ScriptedDialogs dialogs;
    test::ScriptedScreens screens;
    Services services{dialogs, screens, db.cn, db.ds};
    // Fixed once, so the list's day and every order's day are the same.
    const TDateTime dzis = TDateTime::today();
    // Writes today's list with its single active entry into the store the screens read.
    void zapisz_wykaz() {
        zapisz_magazyn(test::wykaz_testowy(dzis, {{kNipCzynny, kNrb}}), sciezka_magazynu());
    }

    // Saves a contractor with the given NIP, then an order to it for 20000 zł dated today with the
    // given kind and stored result. bl_data is set to today even when wynik is 0. It returns the
    // key the order got on saving.
    std::int32_t dodaj(const std::string& nip, int rodzaj = kPrzelewBankowy, std::int32_t wynik = 0) {
        TPrzKth k;
        k.nazwa = "Kontrahent " + nip;
        k.nip = nip;
        EXPECT_TRUE(save_kontrah(db.ds, k));
        TPrzelew p = nowy_przelew();
        p.id_kontrah = k.ID1;
        p.dost_nazwa = k.nazwa;
        p.dost_konto = kNrb;
        p.kwota_money = Currency::from_zloty(20000);
        p.data = dzis;
        p.rodzaj_przelewu = rodzaj;
        p.bl_wynik = wynik;
        p.bl_data = dzis;
        EXPECT_TRUE(save_przelew(db.ds, p));
        return p.nr_id;
    }

    // Reads the white-list column of the row that holds the order with this key, under the given
    // role.
    QVariant dane(TPrzelewListMaster_frm& lista, std::int32_t klucz, int rola) {
        return lista.model().data(
            lista.model().index(lista.model().wiersz(klucz), PrzelewListModel::kBialaLista), rola);
    }
    void zaznacz(TPrzelewListMaster_frm& lista, std::int32_t klucz) {
        lista.model().zaznacz(lista.model().wiersz(klucz), true);
    }
};

// Stored results 1, 3 and 4 show as "czynny" with the list's day, "brak na liście" in the
// wrong-account colour, and "brak wykazu"; a 0 shows nothing.
TEST_F(BialaListaListy, TheColumnShowsTheStoredResultWithTheDayOfTheList) {
    const std::int32_t czynny = dodaj(kNipCzynny, kPrzelewBankowy, 1);
    const std::int32_t poza = dodaj(kNipObcy, kPrzelewBankowy, 3);
    const std::int32_t bez = dodaj(kNipObcy, kPrzelewBankowy, 4);
    const std::int32_t nie = dodaj(kNipObcy);
    TPrzelewListMaster_frm lista(services);
    EXPECT_EQ(dane(lista, czynny, Qt::DisplayRole).toString(), "czynny");
    EXPECT_EQ(dane(lista, czynny, Qt::ToolTipRole).toString(),
              QString::fromStdString("na liście czynnych (wykaz z dnia " + dzis.to_text() + ")"));
    EXPECT_EQ(dane(lista, poza, Qt::DisplayRole).toString(), "brak na liście");
    EXPECT_EQ(dane(lista, poza, Qt::ForegroundRole).value<QColor>(), kKolorBlednegoRachunku);
    EXPECT_EQ(dane(lista, bez, Qt::DisplayRole).toString(), "brak wykazu");
    EXPECT_EQ(dane(lista, bez, Qt::ToolTipRole).toString(), "brak wykazu na ten dzień");
    EXPECT_EQ(dane(lista, nie, Qt::DisplayRole).toString(), "");
    EXPECT_EQ(dane(lista, nie, Qt::ToolTipRole).toString(), "");
}

TEST_F(BialaListaListy, TheCommandChecksTheTickedOrdersAndSaysHowMany) {
    const std::int32_t czynny = dodaj(kNipCzynny), poza = dodaj(kNipObcy), zus = dodaj(kNipObcy, kPrzelewZus),
                       nietkniety = dodaj(kNipObcy);
    TPrzelewListMaster_frm lista(services);
    test::button(lista, "Sprawdź białą listę")->click();
    // With nothing ticked, only this message appears.
    ASSERT_EQ(dialogs.texts(), QStringList{"Zaznacz jakieś przelewy"});

    for (std::int32_t k : {czynny, poza, zus})
        zaznacz(lista, k);
    test::button(lista, "Sprawdź białą listę")->click();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(dialogs.shown[1].text.startsWith("Nie wczytano wykazu białej listy"))
        << dialogs.shown[1].text.toStdString();
    // Without a held list, nothing is stored in the ticked orders.
    EXPECT_EQ(load_przelew(db.ds, czynny).bl_wynik, 0);

    zapisz_wykaz();
    test::button(lista, "Sprawdź białą listę")->click();
    ASSERT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(
        dialogs.shown[2].text,
        "Sprawdzono przelewy:\nna liście czynnych: 1\nna liście zwolnionych: 0\nbrak na liście: 1\n"
        "brak wykazu na ich dzień: 0\n\nNie sprawdzono (ZUS, podatki, brak NIP-u odbiorcy lub rachunku): 1");
    EXPECT_EQ(dane(lista, czynny, Qt::DisplayRole).toString(), "czynny")
        << "the list shows the results at once";
    EXPECT_EQ(dane(lista, poza, Qt::DisplayRole).toString(), "brak na liście");
    EXPECT_EQ(dane(lista, nietkniety, Qt::DisplayRole).toString(), "") << "not ticked";
    EXPECT_EQ(load_przelew(db.ds, czynny).bl_data, dzis);
    // Checking keeps all three ticks.
    EXPECT_EQ(lista.model().zaznaczone().size(), 3u) << "the ticks stay";
}

// In each case a new order is saved, opened in the bank screen and saved again. The list's
// question is asked only for a NIP off the list, and the stored result follows the answer.
TEST_F(BialaListaListy, TheBankScreenAsksBeforeStoringAnOrderOffTheListAndStoresTheResult) {
    zapisz_wykaz();
    struct Case {
        const char* name;
        std::string nip;
        std::int64_t zloty;
        std::vector<bool> answers;  // to the white list's question, in turn
        bool stored;
        std::int32_t wynik;
    } cases[] = {
        {"off the list, No keeps the screen", kNipObcy, 20000, {false}, false, 0},
        {"off the list, Yes stores the result", kNipObcy, 20000, {true}, true, 3},
        {"on the active list: no question", kNipCzynny, 20000, {}, true, 1},
        {"at the limit: not checked, no question", kNipObcy, 15000, {}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPrzKth k;
        k.nazwa = "Dostawca " + c.nip;
        k.nip = c.nip;
        ASSERT_TRUE(save_kontrah(db.ds, k));
        TPrzelew p = nowy_przelew();
        p.id_kontrah = k.ID1;
        p.dost_nazwa = k.nazwa;
        p.dost_konto = kNrb;
        p.kwota_money = Currency::from_zloty(c.zloty);
        p.data = dzis;
        ASSERT_TRUE(save_przelew(db.ds, p));

        dialogs.shown.clear();
        // One answer per expected question; an empty list means no question may be asked.
        dialogs.answers.assign(c.answers.begin(), c.answers.end());
        Tformularz_frm f(services);
        f.set_przelew_data(load_przelew(db.ds, p.nr_id));
        ASSERT_TRUE(test::show_offscreen(f));
        f.zapisz_btnClick();
        // As many dialogs as scripted answers, so an extra question fails.
        EXPECT_EQ(dialogs.shown.size(), c.answers.size());
        if (!c.answers.empty()) {
            EXPECT_EQ(dialogs.shown[0].kind, "question");
            EXPECT_NE(dialogs.shown[0].text.indexOf(QString::fromStdString(kNipObcy)), -1)
                << dialogs.shown[0].text.toStdString();
        }
        // No keeps the screen open and rejected; a stored order closes it accepted.
        EXPECT_EQ(f.isVisible(), !c.stored);
        EXPECT_EQ(f.result(), c.stored ? QDialog::Accepted : QDialog::Rejected);
        const TPrzelew zapisany = load_przelew(db.ds, p.nr_id);
        EXPECT_EQ(zapisany.bl_wynik, c.wynik);
        // bl_data is compared only when a result was stored; with result 0 the date is not
        // checked.
        if (c.wynik != 0) {
            EXPECT_EQ(zapisany.bl_data, dzis);
        }
    }
}

TEST_F(BialaListaListy, ManyOrdersAreCheckedUnderAProgressWindow) {
    zapisz_wykaz();
    std::vector<std::int32_t> ids;
    // Odd i gets the active NIP, so 20 orders are on the list and 20 are off it.
    for (int i = 0; i < 40; ++i)
        ids.push_back(dodaj(i % 2 ? kNipCzynny : kNipObcy));
    TPrzelewListMaster_frm lista(services);
    test::button(lista, "Zaznacz wszystkie")->click();
    test::button(lista, "Sprawdź białą listę")->click();
    // The progress window is not a scripted dialog, so only the summary is recorded.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains("na liście czynnych: 20\n"))
        << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(dialogs.shown[0].text.contains("brak na liście: 20\n"))
        << dialogs.shown[0].text.toStdString();
    // ids.back() is i = 39, which is odd, so its order is on the list and stores 1.
    EXPECT_EQ(load_przelew(db.ds, ids.back()).bl_wynik, 1);
}

TEST_F(BialaListaListy, ADamagedStoreIsReportedAndNothingIsStored) {
    const std::int32_t k = dodaj(kNipCzynny);
    // Store-like opening text followed by junk; the list screen must reject it.
    os::write_file_atomically(sciezka_magazynu(), "ZLXBL001 uszkodzony");
    TPrzelewListMaster_frm lista(services);
    zaznacz(lista, k);
    test::button(lista, "Sprawdź białą listę")->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, "warning");
    EXPECT_TRUE(dialogs.shown[0].text.contains("jest uszkodzony")) << dialogs.shown[0].text.toStdString();
    // The warning comes instead of a check, so the ticked order keeps result 0.
    EXPECT_EQ(load_przelew(db.ds, k).bl_wynik, 0);
}

}  // namespace
}  // namespace zlx::app
