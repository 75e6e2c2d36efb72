// The export's question about orders whose payees the white list does not vouch for.

#include "export/biala_lista_eksportu.h"

#include <gtest/gtest.h>

#include "registers/kontrah_store.h"
#include "tests/bialalista/wykaz_testowy.h"
#include "tests/db/db_fixture.h"
#include "tests/export/przelewy.h"
#include "transfers/biala_lista_przelewu.h"

namespace zlx {
namespace {

const std::string kNipCzynny = "1234563218", kNipObcy = "7251844310";

class BialaListaEksportu : public ::testing::Test {
  protected:
    test::NewDatabase db;
    const TDateTime dzien = TDateTime::from_ymd(2026, 3, 15);
    const Wykaz wykaz = test::wykaz_testowy(dzien, {{kNipCzynny, test::kCyfryDost}});
    int odczyty = 0;

    TPrzelew przelew(const std::string& nazwa, const std::string& nip, std::int64_t zlotych = 20000) {
        TPrzKth k;
        k.nazwa = nazwa;
        k.nip = nip;
        EXPECT_TRUE(save_kontrah(db.ds, k));
        TPrzelew p = test::przelew_bankowy();
        p.id_kontrah = k.ID1;
        p.dost_nazwa = nazwa;
        p.kwota_money = Currency::from_zloty(zlotych);
        return p;
    }
    std::string pytanie(const std::vector<TPrzelew>& przelewy, const Wykaz* held) {
        return pytanie_bialej_listy_eksportu(db.ds, przelewy, [&] {
            ++odczyty;
            return held;
        });
    }
};

TEST_F(BialaListaEksportu, OnlyOrdersOverTheLimitOffTheListAreNamed) {
    TPrzelew maly = przelew("Mały", kNipObcy, 15000), czynny = przelew("Czynny", kNipCzynny),
             bez_nip = przelew("Osoba", ""), mpp = przelew("W MPP", kNipObcy), zus = przelew("ZUS", kNipObcy),
             obcy = przelew("Obcy", kNipObcy), stary = przelew("Sprawdzony dawniej", kNipObcy);
    mpp.mpp = 1;
    mpp.mpp_nip = kNipObcy;
    zus.rodzaj_przelewu = kPrzelewZus;
    // Vouched for on another day: checked again for the order's own day.
    stary.bl_wynik = kod_wyniku(StatusBialejListy::czynny);
    stary.bl_data = dzien.add_days(-30);
    const std::string t = pytanie({maly, czynny, bez_nip, mpp, zus, obcy, stary}, &wykaz);
    EXPECT_EQ(t,
              "Przelewy ponad 15 000 zł do odbiorców spoza białej listy podatników VAT (nie w MPP):\n"
              "Obcy, 20 000,00 zł, 2026-03-15: brak na liście\n"
              "Sprawdzony dawniej, 20 000,00 zł, 2026-03-15: brak na liście\n\n"
              "Zapłata na rachunek spoza wykazu nie jest kosztem podatkowym i czyni płatnika "
              "współodpowiedzialnym za VAT dostawcy, chyba że zgłosi ją na ZAW-NR w ciągu 7 dni.\n"
              "Eksportować mimo to?");
    EXPECT_EQ(odczyty, 1) << "the store is read once per run";
}

TEST_F(BialaListaEksportu, AStoredResultOfTheDayIsTrustedWithoutReadingTheList) {
    TPrzelew p = przelew("Zwolniony", kNipObcy);
    p.bl_wynik = kod_wyniku(StatusBialejListy::zwolniony);
    p.bl_data = dzien;
    EXPECT_EQ(pytanie({p}, &wykaz), "");
    EXPECT_EQ(odczyty, 0);
    EXPECT_EQ(pytanie({przelew("Mały", kNipObcy, 100)}, &wykaz), "");
    EXPECT_EQ(odczyty, 0);
}

TEST_F(BialaListaEksportu, WithoutAListOfTheDayTheOrderIsNamed) {
    TPrzelew jutro = przelew("Czynny jutro", kNipCzynny);
    jutro.data = dzien.add_days(1);
    EXPECT_NE(
        pytanie({jutro}, &wykaz).find("Czynny jutro, 20 000,00 zł, 2026-03-16: brak wykazu na ten dzień"),
        std::string::npos);
    EXPECT_NE(pytanie({przelew("Czynny", kNipCzynny)}, nullptr).find("brak wykazu na ten dzień"),
              std::string::npos);
}

}  // namespace
}  // namespace zlx
