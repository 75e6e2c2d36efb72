/*
 * Exercises the transfer list window against a fresh database in each test: its opening period,
 * columns and totals, ticks, the quick filter, header sorting, search, markers, delete, clone, add
 * and edit, the start mode and keys. Orders are stored through save_przelew, and the grid is read
 * from the list's model by the column constants of PrzelewListModel, not from what is painted.
 * Questions and child screens go through the scripted services: dialogs.answers gives the answers
 * in order and dialogs.texts records what was asked, while screens.opened records each screen
 * opened and screens.on_show decides its result, so on_show must be set before the click that
 * opens the screen. Ticks are kept in the model by record id, set with zaznacz on the row found by
 * wiersz and read back with zaznaczone.
 */
#include "app/transfers/przelew_list_master.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "app/core/services.h"
#include "app/export/frmListaProfiliExportu_form.h"
#include "app/printing/frm_drukuj_zbiorczo_form.h"
#include "app/transfers/formularz_form.h"
#include "app/transfers/frmDialogDataKlonuj_form.h"
#include "app/transfers/przelew_list_model.h"
#include "tests/app/support/screen_test.h"
#include "tests/app/support/scripted_dialogs.h"
#include "tests/db/db_fixture.h"
#include "transfers/opis_znacznikow.h"
#include "transfers/przelew_store.h"

namespace zlx::app {
namespace {

// Each test builds its own database and list, so the list shows only the rows that test added.
class PrzelewList : public ::testing::Test {
  protected:
    test::NewDatabase db;
    test::ScriptedDialogs dialogs;
    test::ScriptedScreens screens;
    Services services{dialogs, screens, db.cn, db.ds};
    // dzis is taken once, so the dates of the added rows and the expected date texts are computed
    // from the same day.
    const TDateTime dzis = TDateTime::today();

    // Stores an order dated dni_temu days before dzis and returns the nr_id the save gave it; in
    // these tests rodzaj 1 shows as ZUS and 2 lands in the tax list of collective printing, while
    // bufor 1 shows as not confirmed. The title is built from the name, so searching or filtering
    // by title and by name give different texts.
    std::int32_t dodaj(const std::string& nazwa, std::int64_t grosze, int dni_temu = 0, int rodzaj = 0,
                       int bufor = 0) {
        TPrzelew p = nowy_przelew();
        p.dost_nazwa = nazwa;
        p.tytulem = "Tytuł " + nazwa;
        p.kwota_money = Currency::from_grosze(grosze);
        p.data = dzis.add_days(-dni_temu);
        p.rodzaj_przelewu = rodzaj;
        p.bufor = bufor;
        EXPECT_TRUE(save_przelew(db.ds, p));
        return p.nr_id;
    }

    // Reads the display text straight from the model, the same text the grid shows.
    QString tekst(TPrzelewListMaster_frm& lista, int wiersz, int kolumna) {
        return lista.model().data(lista.model().index(wiersz, kolumna), Qt::DisplayRole).toString();
    }
    // Walks the model's rows only, so rows hidden by the quick filter are not listed.
    QStringList nazwy(TPrzelewListMaster_frm& lista) {
        QStringList out;
        for (int r = 0; r < lista.model().rowCount(); ++r)
            out << tekst(lista, r, PrzelewListModel::kKontrahent);
        return out;
    }
    QString etykieta(QWidget& w, const char* nazwa) {
        return w.findChild<QLabel*>(QString::fromUtf8(nazwa))->text();
    }
    template <class T>
    T* kontrolka(QWidget& w, const char* nazwa) {
        return w.findChild<T*>(QString::fromUtf8(nazwa));
    }
};

TEST_F(PrzelewList, OpensOnTheLastWeekWithItsColumnsAndTotals) {
    // The rows are 8, 7 and 0 days old; the default "Ostatni tydzień" period starts seven days
    // ago, so the 7-day-old row is listed and the 8-day-old one is not.
    dodaj("Starszy", 100, 8);
    dodaj("Tydzień temu", 12402575, 7);
    dodaj("Dzisiejszy", 123456, 0, 1, 1);
    TPrzelewListMaster_frm lista(services);
    EXPECT_EQ(lista.windowTitle(), "Lista przelewów");
    EXPECT_EQ(kontrolka<QComboBox>(lista, "schemat_okres_cmb")->currentText(), "Ostatni tydzień");
    // The period's start date is today minus seven days.
    EXPECT_EQ(kontrolka<QDateEdit>(lista, "od_dtp")->date(), QDate::currentDate().addDays(-7));
    EXPECT_EQ(kontrolka<QComboBox>(lista, "wszystkiezuspodatki_cmb")->currentText(), "Wszystkie");
    EXPECT_EQ(kontrolka<QComboBox>(lista, "szukaj_kolumna_cmb")->currentText(), "Nie wyszukuj");

    QStringList tytuly;
    for (int k = 0; k < lista.model().columnCount(); ++k)
        tytuly << lista.model().headerData(k, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(tytuly, (QStringList{"Lp.", "", "", "Zatw.", "Z", "Data", "Kontrahent", "Kwota", "Tytułem",
                                   "Firma własna", "Uwagi", "Nr dec/um/Tyt.(ZUS)", "Ident. Zobow.(US)",
                                   "Biała lista"}));
    // The white-list column is moved in the header view only; the model keeps its own index, so
    // code reading the model still uses kBialaLista while the user sees it after the amount.
    EXPECT_EQ(lista.siatka().horizontalHeader()->visualIndex(PrzelewListModel::kBialaLista),
              PrzelewListModel::kKwota + 1)
        << "the white list's result stands beside the amount";
    EXPECT_GE(lista.siatka().columnWidth(PrzelewListModel::kKontrahent), 250);
    EXPECT_EQ(lista.siatka().horizontalHeader()->sortIndicatorSection(), PrzelewListModel::kData);
    EXPECT_EQ(lista.siatka().horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);

    // The default sort is ascending by date, so the older row comes first and today's row gets
    // ordinal "2".
    EXPECT_EQ(nazwy(lista), (QStringList{"Tydzień temu", "Dzisiejszy"}));
    EXPECT_EQ(tekst(lista, 1, PrzelewListModel::kLp), "2");
    // 123456 grosze is shown as "1 234,56": groups of three split by a space, with a decimal
    // comma.
    EXPECT_EQ(tekst(lista, 1, PrzelewListModel::kKwota), "1 234,56");
    EXPECT_EQ(tekst(lista, 1, PrzelewListModel::kData), QString::fromStdString(dzis.to_text()));
    // idx points at today's row, the ZUS order saved with bufor 1.
    const auto idx = [&](int k) { return lista.model().index(1, k); };
    EXPECT_FALSE(
        lista.model().data(idx(PrzelewListModel::kRodzaj), Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(lista.model().data(idx(PrzelewListModel::kRodzaj), Qt::ToolTipRole).toString(), "ZUS");
    EXPECT_EQ(lista.model().data(idx(PrzelewListModel::kBufor), Qt::ToolTipRole).toString(),
              "Niezatwierdzony");
    EXPECT_EQ(lista.model().data(idx(PrzelewListModel::kKwota), Qt::BackgroundRole).value<QColor>(),
              QColor(248, 227, 184));
    EXPECT_EQ(etykieta(lista, "podsumowania_lbl"), "Podsumowania");
    // The total covers the listed rows only: 12402575 + 123456 = 12526031 grosze, without the 100
    // grosze of the 8-day-old row.
    EXPECT_EQ(etykieta(lista, "wszystkie_lbl"), "125 260,31") << "grouped as the grid shows amounts";
    EXPECT_EQ(etykieta(lista, "zaznaczone_lbl"), "0,00");
    EXPECT_LE(lista.minimumSizeHint().width(), 1366) << "every control fits a 1366-pixel screen";

    // Changing the combo reloads the list at once, without a separate refresh step.
    kontrolka<QComboBox>(lista, "schemat_okres_cmb")->setCurrentIndex(0);  // "Dzisiaj"
    EXPECT_EQ(nazwy(lista), (QStringList{"Dzisiejszy"}));
    // Only a ZUS row is left in today's period, so restricting to bank orders leaves nothing.
    kontrolka<QComboBox>(lista, "wszystkiezuspodatki_cmb")->setCurrentIndex(1);  // "Bankowe"
    EXPECT_EQ(nazwy(lista), QStringList{});
}

TEST_F(PrzelewList, OrdersWithAWrongAccountStandOut) {
    struct Case {
        const char* nazwa;
        const char* dost_konto;
        const char* my_konto;
        // With p_w 1 the own account is not checked, which is why the cash payment with words in
        // place of a number does not stand out.
        int p_w;
        const char* podpowiedz;  // of the payee cell; "" for an order that does not stand out
    };
    const Case cases[] = {
        {"Dobry", "95114020040000000000000123", "21249000050000000000004242", 0, ""},
        {"Zła suma", "95 1140 2004 0000 0000 0000 0124", "21249000050000000000004242", 0,
         "Rachunek odbiorcy 95 1140 2004 0000 0000 0000 0124 ma błędne cyfry kontrolne"},
        {"Zły wystawiający", "95114020040000000000000123", "70114020050000000000000123", 0,
         "Rachunek wystawiającego 70114020050000000000000123 ma błędną cyfrę kontrolną numeru "
         "rozliczeniowego banku 11402005"},
        {"Wpłata gotówką", "95114020040000000000000123", "sto złotych", 1, ""},
    };
    // All the orders are dated today, and rows with the same date come in save order, which lets
    // row r below be paired with cases[r].
    for (const Case& c : cases) {
        TPrzelew p = nowy_przelew();
        p.dost_nazwa = c.nazwa;
        p.dost_konto = c.dost_konto;
        p.my_konto = c.my_konto;
        p.p_w = c.p_w;
        p.data = dzis;
        ASSERT_TRUE(save_przelew(db.ds, p));
    }
    TPrzelewListMaster_frm lista(services);
    ASSERT_EQ(lista.model().rowCount(), 4);
    for (int r = 0; r < 4; ++r) {
        const Case& c = cases[r];
        SCOPED_TRACE(c.nazwa);
        ASSERT_EQ(tekst(lista, r, PrzelewListModel::kKontrahent), QString::fromUtf8(c.nazwa));
        const auto dane = [&](int k, int rola) {
            return lista.model().data(lista.model().index(r, k), rola);
        };
        EXPECT_EQ(dane(PrzelewListModel::kKontrahent, Qt::ToolTipRole).toString(),
                  QString::fromUtf8(c.podpowiedz));
        // A row stands out exactly when its case expects a tooltip; then the date, payee and
        // amount cells take the wrong-account colour, and otherwise none of them does.
        const bool wyrozniony = *c.podpowiedz != 0;
        for (int k : {int{PrzelewListModel::kData}, int{PrzelewListModel::kKontrahent},
                      int{PrzelewListModel::kKwota}})
            EXPECT_EQ(dane(k, Qt::ForegroundRole).value<QColor>() == kKolorBlednegoRachunku, wyrozniony) << k;
    }
}

TEST_F(PrzelewList, TicksColourRowsAndFeedTheTotals) {
    // 100000000 grosze is 1 000 000,00, so ticking A and C gives 1 000 000,05, and ticking all
    // adds B's 2,50 for 1 000 002,55.
    dodaj("A", 100000000);
    dodaj("B", 250);
    dodaj("C", 5);
    TPrzelewListMaster_frm lista(services);
    auto& m = lista.model();
    // Ticks are set through setData with CheckStateRole on the tick column, as a view would set
    // them; true means the model took the tick.
    ASSERT_TRUE(m.setData(m.index(0, PrzelewListModel::kZaznaczenie), Qt::Checked, Qt::CheckStateRole));
    m.setData(m.index(2, PrzelewListModel::kZaznaczenie), Qt::Checked, Qt::CheckStateRole);
    // A ticked row's cells get their own background colour.
    EXPECT_EQ(m.data(m.index(0, PrzelewListModel::kKontrahent), Qt::BackgroundRole).value<QColor>(),
              QColor(250, 159, 116));
    EXPECT_EQ(etykieta(lista, "podsumowania_lbl"), "Podsumowania zaznaczono: 2");
    EXPECT_EQ(etykieta(lista, "zaznaczone_lbl"), "1 000 000,05");
    test::button(lista, "Zaznacz wszystkie")->click();
    EXPECT_EQ(etykieta(lista, "zaznaczone_lbl"), "1 000 002,55");
    test::button(lista, "Odznacz wszystkie")->click();
    EXPECT_EQ(etykieta(lista, "podsumowania_lbl"), "Podsumowania");
}

TEST_F(PrzelewList, CollectivePrintingAndExportTakeTheTickedRows) {
    const std::int32_t bankowy = dodaj("Bankowy", 1000);
    dodaj("Pominięty", 2000);
    // Kind 2 is a tax order, which collective printing lists apart from the bank ones.
    const std::int32_t podatek = dodaj("Urząd", 300, 0, 2);
    TPrzelewListMaster_frm lista(services);
    ASSERT_EQ(lista.model().rowCount(), 3);
    test::button(lista, "Drukuj  Zbiorczo")->click();
    test::button(lista, "Elektroniczny Zlecenix")->click();
    // With nothing ticked both actions only warn and open no screen.
    EXPECT_EQ(dialogs.texts(), (QStringList{"Zaznacz jakieś przelewy", "Zaznacz jakieś przelewy"}));
    EXPECT_TRUE(screens.opened.empty());

    auto& m = lista.model();
    m.setData(m.index(0, PrzelewListModel::kZaznaczenie), Qt::Checked, Qt::CheckStateRole);
    m.setData(m.index(2, PrzelewListModel::kZaznaczenie), Qt::Checked, Qt::CheckStateRole);
    std::vector<std::int32_t> bank_ids, us_ids, export_ids;
    // The hook inspects the data each screen was handed and returns Rejected, so nothing is
    // printed or exported.
    screens.on_show = [&](QDialog& d) {
        if (auto* z = dynamic_cast<TfrmDrukujZbiorczo*>(&d)) {
            for (const TPrzelew& t : z->przelewy().bankowe)
                bank_ids.push_back(t.nr_id);
            for (const TPrzelew& t : z->przelewy().us)
                us_ids.push_back(t.nr_id);
        }
        if (auto* e = dynamic_cast<TfrmListaProfiliExportu*>(&d)) {
            const ResultSet* rs = e->przelewy_eksportu();
            for (std::size_t i = 0; rs && i < rs->total_count(); ++i)
                export_ids.push_back(rs->row(i).int_value("nr_id"));
        }
        return static_cast<int>(QDialog::Rejected);
    };
    test::button(lista, "Drukuj  Zbiorczo")->click();
    test::button(lista, "Elektroniczny Zlecenix")->click();
    ASSERT_EQ(screens.opened.size(), 2u);
    EXPECT_EQ(screens.opened[0].class_name, "zlx::app::TfrmDrukujZbiorczo");
    EXPECT_EQ(screens.opened[1].class_name, "zlx::app::TfrmListaProfiliExportu");
    EXPECT_EQ(bank_ids, std::vector<std::int32_t>{bankowy});
    EXPECT_EQ(us_ids, std::vector<std::int32_t>{podatek});
    // The export takes both ticked ids, of either kind, in one result set in list order, and the
    // unticked row stays out.
    EXPECT_EQ(export_ids, (std::vector<std::int32_t>{bankowy, podatek}));
}

// A tick stays with its row while the quick filter hides it, and every action on ticked rows takes
// the same rows: the totals label and the delete question say how many of them are hidden.
TEST_F(PrzelewList, HiddenTicksAreOneSelectionForEveryAction) {
    const std::int32_t a = dodaj("Alfa", 1000);
    const std::int32_t b = dodaj("Beta", 250);
    TPrzelewListMaster_frm lista(services);
    auto& m = lista.model();
    auto* filtr = kontrolka<QLineEdit>(lista, "Edit3");

    // Tick A, hide it, untick all, delete the one visible row B: B goes, A stays.
    m.zaznacz(m.wiersz(a), true);
    // The filter now hides A while its tick stays in the model.
    filtr->setText(QStringLiteral("Be"));
    ASSERT_EQ(nazwy(lista), QStringList{"Beta"});
    EXPECT_EQ(etykieta(lista, "podsumowania_lbl"), "Podsumowania zaznaczono: 1 (ukryte przez filtr: 1)");
    test::button(lista, "Odznacz wszystkie")->click();
    EXPECT_EQ(etykieta(lista, "podsumowania_lbl"), "Podsumowania");
    // With no ticks, delete takes the current row, so B is made current before the button is
    // pressed.
    ASSERT_TRUE(lista.lokalizuj(b));
    dialogs.answers = {true};
    test::button(lista, "Usuń [CTRL+DEL]")->click();
    EXPECT_EQ(load_przelew(db.ds, a).nr_id, a);
    // For a deleted order load_przelew gives nr_id 0, which is how the test sees that the row is
    // gone.
    EXPECT_EQ(load_przelew(db.ds, b).nr_id, 0);
    EXPECT_EQ(dialogs.texts(), QStringList{"Czy na pewno chcesz usunąć kartoteki ?"});

    // "Zaznacz wszystkie" ticks the hidden rows too; print, export and delete see the same rows.
    const std::int32_t c = dodaj("Beta 2", 5);
    // The new row appears only after init_sql_przelew_wszystkie reloads the list, so the filter is
    // cleared before the reload and set again after it.
    filtr->clear();
    lista.init_sql_przelew_wszystkie();
    filtr->setText(QStringLiteral("Be"));
    test::button(lista, "Zaznacz wszystkie")->click();
    EXPECT_EQ(etykieta(lista, "podsumowania_lbl"), "Podsumowania zaznaczono: 2 (ukryte przez filtr: 1)");
    // A's 10,00 plus C's 0,05 gives 10,05; B was deleted above.
    EXPECT_EQ(etykieta(lista, "zaznaczone_lbl"), "10,05");
    std::vector<std::int32_t> drukowane, eksportowane;
    screens.on_show = [&](QDialog& d) {
        if (auto* z = dynamic_cast<TfrmDrukujZbiorczo*>(&d))
            for (const TPrzelew& t : z->przelewy().bankowe)
                drukowane.push_back(t.nr_id);
        if (auto* e = dynamic_cast<TfrmListaProfiliExportu*>(&d)) {
            const ResultSet* rs = e->przelewy_eksportu();
            for (std::size_t i = 0; rs && i < rs->total_count(); ++i)
                eksportowane.push_back(rs->row(i).int_value("nr_id"));
        }
        return static_cast<int>(QDialog::Rejected);
    };
    test::button(lista, "Drukuj  Zbiorczo")->click();
    test::button(lista, "Elektroniczny Zlecenix")->click();
    EXPECT_EQ(drukowane, (std::vector<std::int32_t>{a, c}));
    EXPECT_EQ(eksportowane, (std::vector<std::int32_t>{a, c}));
    dialogs.shown.clear();
    // Answering no leaves A and C in place and ticked for the clone below.
    dialogs.answers = {false};
    test::button(lista, "Usuń [CTRL+DEL]")->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              "Czy na pewno chcesz usunąć kartoteki ?\n\nZaznaczone: 2, w tym ukryte przez filtr: 1");

    // A clone leaves the ticks on the rows the user ticked, none on the copies; a delete leaves none.
    screens.on_show = [](QDialog& d) {
        // Picking the source-date option makes the copies keep the dates of their sources.
        dynamic_cast<TfrmDialogDataKlonuj&>(d).zrodlowa_rbtn->setChecked(true);
        return int(QDialog::Accepted);
    };
    test::button(lista, "Klonuj ")->click();
    EXPECT_EQ(m.zaznaczone(), (std::vector<std::int32_t>{a, c}));
    // The filter "Be" lets through Beta 2 and its copy; Alfa and its copy stay hidden.
    EXPECT_EQ(m.rowCount(), 2) << "the filter shows Beta 2 and its copy";
    dialogs.answers = {true};
    test::button(lista, "Usuń [CTRL+DEL]")->click();
    // The yes answer deletes the ticked A and C, so no tick is left behind.
    EXPECT_TRUE(m.zaznaczone().empty());
    filtr->clear();
    EXPECT_EQ(nazwy(lista), (QStringList{"Alfa", "Beta 2"})) << "the copies are left";
    EXPECT_EQ(etykieta(lista, "podsumowania_lbl"), "Podsumowania");
}

TEST_F(PrzelewList, QuickFilterHidesRowsButNotFromTheTotal) {
    dodaj("Kowalski", 100);
    dodaj("Nowak", 200);
    dodaj("kowalczyk", 300);
    TPrzelewListMaster_frm lista(services);
    kontrolka<QLineEdit>(lista, "Edit3")->setText(QStringLiteral(" kowal "));
    EXPECT_EQ(nazwy(lista), (QStringList{"Kowalski", "kowalczyk"}));
    EXPECT_EQ(etykieta(lista, "wszystkie_lbl"), "6,00");
    kontrolka<QComboBox>(lista, "filtr_kolumna_cmb")->setCurrentIndex(1);  // by title
    EXPECT_EQ(nazwy(lista), QStringList{});
    kontrolka<QLineEdit>(lista, "Edit3")->setText(QStringLiteral("  "));
    EXPECT_EQ(nazwy(lista).size(), 3);
}

TEST_F(PrzelewList, TitleClicksSortOrRefuse) {
    dodaj("drogi", 900);
    dodaj("tani", 100);
    dodaj("średni", 500);
    TPrzelewListMaster_frm lista(services);
    QHeaderView* h = lista.siatka().horizontalHeader();
    ASSERT_TRUE(test::show_offscreen(lista));

    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(PrzelewListModel::kKwota) + 10, h->height() / 2));
    // A real mouse click on the amount header builds the order clause, with nr_id as the
    // tie-breaker.
    EXPECT_EQ(lista.sortowanie().order(), " order by  kwota_money ASC ,nr_id");
    EXPECT_EQ(nazwy(lista), (QStringList{"tani", "średni", "drogi"}));
    EXPECT_EQ(h->sortIndicatorSection(), PrzelewListModel::kKwota);
    EXPECT_EQ(h->sortIndicatorOrder(), Qt::AscendingOrder);

    // Calling the click handler again on the same column flips the order to descending.
    lista.gridWszystkieTitleClick(PrzelewListModel::kKwota);
    EXPECT_EQ(nazwy(lista), (QStringList{"drogi", "średni", "tani"}));
    EXPECT_EQ(h->sortIndicatorOrder(), Qt::DescendingOrder);

    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(PrzelewListModel::kUwagi) + 10, h->height() / 2));
    // A click on the notes column is refused with a message, and the indicator and row order below
    // stay as they were.
    EXPECT_EQ(dialogs.texts(), QStringList{"Sortowanie wg. tej kolumny jest niemożliwe"});
    EXPECT_EQ(h->sortIndicatorSection(), PrzelewListModel::kKwota);
    EXPECT_EQ(h->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(nazwy(lista), (QStringList{"drogi", "średni", "tani"}));
}

TEST_F(PrzelewList, SearchAndMarkerQueries) {
    dodaj("Kowalski", 100, 400);  // outside every period preset but the search finds it
    dodaj("O'Brien", 100);
    const std::int32_t z = dodaj("Znaczony", 100);
    set_znacznik(db.ds, z, 3);
    TPrzelewListMaster_frm lista(services);
    auto* szukaj = kontrolka<QPushButton>(lista, "szukaj_btn");
    // An empty search text only warns, and so does "Nie wyszukuj", which is the entry at index 0.
    szukaj->click();
    EXPECT_EQ(dialogs.texts().last(), "Wpisz jakieś słowo wyszukiwania");
    kontrolka<QLineEdit>(lista, "szukaj_edt")->setText(QStringLiteral("kow*"));
    szukaj->click();
    EXPECT_EQ(dialogs.texts().last(), "Wybrano \"Nie wyszukuj\" - zmień kryteria");
    // Index 1 searches the payee, where "kow*" with a star finds Kowalski.
    kontrolka<QComboBox>(lista, "szukaj_kolumna_cmb")->setCurrentIndex(1);
    szukaj->click();
    EXPECT_EQ(nazwy(lista), QStringList{"Kowalski"});
    // The apostrophe in the text does not break the search, and the lower-case text finds
    // "O'Brien", so case is ignored.
    kontrolka<QLineEdit>(lista, "szukaj_edt")->setText(QStringLiteral("o'brien"));
    szukaj->click();
    EXPECT_EQ(nazwy(lista), QStringList{"O'Brien"});

    // The combo's index 3 picks marker 3, which only the row saved as Znaczony has.
    kontrolka<QComboBox>(lista, "znacznik_cmb")->setCurrentIndex(3);
    kontrolka<QPushButton>(lista, "szukaj_znacznik_btn")->click();
    EXPECT_EQ(nazwy(lista), QStringList{"Znaczony"});
}

TEST_F(PrzelewList, MarkersForTickedRowsAndForTheCurrentRow) {
    // A description is stored for marker 2; the menu entry for that marker shows it as its text
    // and carries 2 as its data.
    ASSERT_TRUE(zapisz_opis_znacznika(db.ds, 1, 2, "Do zapłaty"));
    const std::int32_t a = dodaj("A", 100), b = dodaj("B", 100), c = dodaj("C", 100);
    TPrzelewListMaster_frm lista(services);
    QMenu* menu = nullptr;
    for (QPushButton* pb : lista.findChildren<QPushButton*>())
        if (pb->text() == "Ustaw Znacznik") menu = pb->menu();
    ASSERT_TRUE(menu);
    QAction* opis = nullptr;
    for (QAction* act : menu->actions())
        if (act->data().toInt() == 2) opis = act;
    ASSERT_TRUE(opis);
    EXPECT_EQ(opis->text(), "Do zapłaty");

    // With nothing ticked the menu entry only warns.
    opis->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{"Zaznacz jakieś przelewy"});
    auto& m = lista.model();
    m.zaznacz(m.wiersz(a), true);
    m.zaznacz(m.wiersz(c), true);
    // Only the ticked A and C get the marker; B is left alone.
    opis->trigger();
    EXPECT_EQ(load_przelew(db.ds, a).znacznik, 2);
    EXPECT_EQ(load_przelew(db.ds, b).znacznik, 0);
    EXPECT_EQ(load_przelew(db.ds, c).znacznik, 2);
    EXPECT_EQ(m.zaznaczone(), (std::vector<std::int32_t>{a, c}));  // the ticks stay for the next action

    ASSERT_TRUE(lista.lokalizuj(b));
    // N11Click sets the marker on the current row only, even though A and C are still ticked, and
    // B stays current.
    lista.N11Click(20);
    EXPECT_EQ(load_przelew(db.ds, b).znacznik, 20);
    EXPECT_EQ(lista.biezacy_klucz(), b);
    lista.N11Click(0);  // "brak"
    EXPECT_EQ(load_przelew(db.ds, b).znacznik, 0);
}

TEST_F(PrzelewList, DeleteAsksAndTakesTheTickedRowsOrTheCurrentOne) {
    const std::int32_t a = dodaj("A", 100), b = dodaj("B", 100), c = dodaj("C", 100);
    TPrzelewListMaster_frm lista(services);
    ASSERT_TRUE(lista.lokalizuj(b));
    // With no ticks the current row B is offered; answering no leaves all three rows.
    dialogs.answers = {false};
    test::button(lista, "Usuń [CTRL+DEL]")->click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "Usuwanie kartoteki");
    EXPECT_EQ(dialogs.shown[0].text, "Czy na pewno chcesz usunąć kartoteki ?");
    EXPECT_EQ(nazwy(lista).size(), 3);

    dialogs.answers = {true};
    test::button(lista, "Usuń [CTRL+DEL]")->click();
    EXPECT_EQ(nazwy(lista), (QStringList{"A", "C"}));

    // With rows ticked, delete takes the ticked A and C rather than the current row.
    lista.model().zaznacz(lista.model().wiersz(a), true);
    lista.model().zaznacz(lista.model().wiersz(c), true);
    dialogs.answers = {true};
    test::button(lista, "Usuń [CTRL+DEL]")->click();
    EXPECT_EQ(nazwy(lista), QStringList{});
    dialogs.shown.clear();
    test::button(lista, "Usuń [CTRL+DEL]")->click();  // an empty list asks nothing
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PrzelewList, CloneAsksForTheDate) {
    // A is 3 days old and B 2 days old, both inside the default week.
    const std::int32_t a = dodaj("A", 100, 3), b = dodaj("B", 200, 2);
    TPrzelewListMaster_frm lista(services);
    lista.model().zaznacz(lista.model().wiersz(a), true);
    lista.model().zaznacz(lista.model().wiersz(b), true);

    // The dialog opens on a new date set to today; the hook switches to the source date, so each
    // copy keeps its source's date.
    screens.on_show = [](QDialog& d) {
        auto& dialog = dynamic_cast<TfrmDialogDataKlonuj&>(d);
        EXPECT_EQ(dialog.windowTitle(), "Data");
        EXPECT_TRUE(dialog.nowadata_rbtn->isChecked());
        EXPECT_EQ(dialog.nowadata_dtp->date(), QDate::currentDate());
        dialog.zrodlowa_rbtn->setChecked(true);
        return int(QDialog::Accepted);
    };
    test::button(lista, "Klonuj ")->click();
    // In date order each copy sits beside its source.
    EXPECT_EQ(nazwy(lista), (QStringList{"A", "A", "B", "B"}));
    // After cloning, the current row is the last copy made, whose id is above every earlier one.
    const std::int32_t ostatni = lista.biezacy_klucz();
    EXPECT_GT(ostatni, b);
    EXPECT_EQ(load_przelew(db.ds, ostatni).dost_nazwa, "B");
    EXPECT_EQ(load_przelew(db.ds, ostatni).data, dzis.add_days(-2));

    // With the ticks cleared the clone takes the current row; the new-date option stays checked,
    // now with yesterday's date.
    screens.on_show = [](QDialog& d) {
        dynamic_cast<TfrmDialogDataKlonuj&>(d).nowadata_dtp->setDate(QDate::currentDate().addDays(-1));
        return int(QDialog::Accepted);
    };
    lista.model().zaznacz_wszystkie(false);
    ASSERT_TRUE(lista.lokalizuj(a));
    test::button(lista, "Klonuj ")->click();
    EXPECT_EQ(load_przelew(db.ds, lista.biezacy_klucz()).data, dzis.add_days(-1));
    EXPECT_EQ(load_przelew(db.ds, lista.biezacy_klucz()).dost_nazwa, "A");

    // A rejected dialog clones nothing, so the list keeps 2 + 2 + 1 rows.
    screens.on_show = [](QDialog&) { return int(QDialog::Rejected); };
    test::button(lista, "Klonuj ")->click();
    EXPECT_EQ(nazwy(lista).size(), 5);
}

TEST_F(PrzelewList, CloneDialogShowsItsWholeTabCaption) {
    TfrmDialogDataKlonuj dialog;
    ASSERT_TRUE(test::show_offscreen(dialog));
    auto* zakladki = dialog.findChild<QTabWidget*>();
    ASSERT_TRUE(zakladki);
    QTabBar* pasek = zakladki->tabBar();
    EXPECT_EQ(pasek->tabText(0), "Jaka ma być data nowego przelewu ?");
    // The tab bar is as wide as it asks to be and the tab fits its caption, which is why no scroll
    // arrows are needed.
    EXPECT_GE(pasek->width(), pasek->sizeHint().width());
    EXPECT_GE(pasek->tabRect(0).width(), pasek->fontMetrics().horizontalAdvance(pasek->tabText(0)));
    for (const QToolButton* strzalka : pasek->findChildren<QToolButton*>())
        EXPECT_FALSE(strzalka->isVisible()) << "no scroll arrows";
}

TEST_F(PrzelewList, AddAndEditOpenTheEntryScreenOfTheKind) {
    // A ZUS-kind row, so that editing it opens the ZUS screen.
    const std::int32_t zus = dodaj("ZUS", 100, 0, 1);
    const std::int32_t bank = dodaj("Bank", 100);
    TPrzelewListMaster_frm lista(services);
    // The hook fills and saves the bank screen and passes its result on; on Accepted the list
    // makes the new row current.
    screens.on_show = [](QDialog& d) {
        auto& f = dynamic_cast<Tformularz_frm&>(d);
        f.odbiorca_nazwa_edt->setText(QStringLiteral("Nowy odbiorca"));
        f.w.kwota_edt->setText(QStringLiteral("12,50"));
        f.zapisz_btnClick();
        return f.result();
    };
    test::button(lista, "Bankowy")->click();
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].class_name, "zlx::app::Tformularz_frm");
    const std::int32_t nowy = lista.biezacy_klucz();
    EXPECT_GT(nowy, bank);
    EXPECT_EQ(tekst(lista, lista.model().wiersz(nowy), PrzelewListModel::kKwota), "12,50");

    screens.on_show = [](QDialog& d) {
        auto& f = dynamic_cast<Tformularz_frm&>(d);
        EXPECT_EQ(f.odbiorca_nazwa_edt->text(), "Bank");
        f.tytulem_edt->setText(QStringLiteral("Poprawiony"));
        f.zapisz_btnClick();
        return f.result();
    };
    ASSERT_TRUE(lista.lokalizuj(bank));
    // Editing opens the screen for the current row's kind, loaded with the stored order, hence the
    // payee "Bank".
    lista.edytuj_btnClick();
    EXPECT_EQ(load_przelew(db.ds, bank).tytulem, "Poprawiony");
    EXPECT_EQ(lista.biezacy_klucz(), bank);

    // The edit is rejected, so only the class of the screen opened for the ZUS row is checked.
    screens.on_show = [](QDialog&) { return int(QDialog::Rejected); };
    ASSERT_TRUE(lista.lokalizuj(zus));
    lista.edytuj_btnClick();
    EXPECT_EQ(screens.opened.back().class_name, "zlx::app::Tformularz_zus_frm");
}

TEST_F(PrzelewList, StartModeOneOpensTheBankScreenOnceShown) {
    TPrzelewListMaster_frm lista(services);
    // The start mode is set before showing; mode 1 opens the bank entry screen after the first
    // showing, so the test waits until a screen is opened.
    lista.set_tryb_startu(1);
    ASSERT_TRUE(test::show_offscreen(lista));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screens.opened.empty(); }));
    ASSERT_EQ(screens.opened.size(), 1u);
    EXPECT_EQ(screens.opened[0].class_name, "zlx::app::Tformularz_frm");
    EXPECT_EQ(screens.opened[0].caption, "Przelew / Wpłata bankowa");
    // The list is hidden and shown again to check that the start mode acts only once.
    lista.hide();
    ASSERT_TRUE(test::show_offscreen(lista));
    QTest::qWait(20);  // the time the timer would need: a second showing must not start it
    EXPECT_EQ(screens.opened.size(), 1u);
}

TEST_F(PrzelewList, KeysOfTheList) {
    const std::int32_t a = dodaj("A", 100);
    dodaj("B", 100);
    TPrzelewListMaster_frm lista(services);
    ASSERT_TRUE(test::show_offscreen(lista));
    lista.siatka().setFocus();
    ASSERT_TRUE(lista.lokalizuj(a));
    // Space ticks the current row while the grid has focus.
    test::press(Qt::Key_Space);
    EXPECT_EQ(lista.model().zaznaczone(), std::vector<std::int32_t>{a});
    // Ctrl+Return and F4 each open an entry screen, two in all, and the second is the bank screen.
    test::press(Qt::Key_Return, Qt::ControlModifier);
    test::press(Qt::Key_F4);
    ASSERT_EQ(screens.opened.size(), 2u);
    EXPECT_EQ(screens.opened[1].class_name, "zlx::app::Tformularz_frm");
    dialogs.answers = {false};
    // Ctrl+Del asks the same question as the delete button; the no answer keeps the rows.
    test::press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(dialogs.texts(), QStringList{"Czy na pewno chcesz usunąć kartoteki ?"});

    auto* szukaj = kontrolka<QLineEdit>(lista, "szukaj_edt");
    szukaj->setFocus();
    test::type_text(QStringLiteral("a b"));
    EXPECT_EQ(szukaj->text(), "a b");  // a blank typed in an edit does not tick a row
    EXPECT_EQ(lista.model().zaznaczone(), std::vector<std::int32_t>{a});
}

TEST_F(PrzelewList, ASplitPaymentHasAPictureOfItsOwnInTheKindColumn) {
    const std::int32_t mpp = dodaj("Hurtownia", 10000);
    dodaj("Zwykły", 10000);
    TPrzelew p = load_przelew(db.ds, mpp);
    p.mpp = 1;
    p.mpp_vat = Currency::from_grosze(1870);
    ASSERT_TRUE(save_przelew(db.ds, p));
    TPrzelewListMaster_frm lista(services);
    ASSERT_EQ(nazwy(lista), (QStringList{"Hurtownia", "Zwykły"}));
    const auto dane = [&](int wiersz, int rola) {
        return lista.model().data(lista.model().index(wiersz, PrzelewListModel::kRodzaj), rola);
    };
    EXPECT_EQ(dane(0, Qt::ToolTipRole).toString(), "Bankowy, podzielona płatność (MPP)");
    EXPECT_EQ(dane(1, Qt::ToolTipRole).toString(), "Bankowy");
    // Both icons are rendered to 16×16 images so their pixels can be compared; the split-payment
    // picture must differ from the plain bank one.
    const QImage m = dane(0, Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
    const QImage b = dane(1, Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
    EXPECT_FALSE(m.isNull());
    EXPECT_NE(m, b);
}

TEST_F(PrzelewList, EscCloses) {
    TPrzelewListMaster_frm lista(services);
    ASSERT_TRUE(test::show_offscreen(lista));
    // Escape closes the list as a rejected dialog.
    test::press(Qt::Key_Escape);
    EXPECT_FALSE(lista.isVisible());
    EXPECT_EQ(lista.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace zlx::app
