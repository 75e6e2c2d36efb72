// Which orders the white list concerns, the results stored with them and the check of many at once.

#include "transfers/biala_lista_przelewu.h"

#include <gtest/gtest.h>

#include "registers/kontrah_store.h"
#include "tests/bialalista/wykaz_testowy.h"
#include "tests/db/db_fixture.h"
#include "transfers/przelew_store.h"

namespace zlx {
namespace {

// Every order from bankowy() falls on this day, which is also the date of the test list;
// add_days(1) gives a day the list does not cover.
const TDateTime kDzien = TDateTime::from_ymd(2026, 12, 11);
const std::string kNipCzynny = "1234563218", kNipZwolniony = "5260250274", kNipObcy = "7251844310";
const std::string kNrb = "61109010140000071219812874";

// kNipCzynny is listed as active and kNipZwolniony as exempt, both with kNrb; kNipObcy is on
// neither list.
const Wykaz kWykaz = test::wykaz_testowy(kDzien, {{kNipCzynny, kNrb}}, {{kNipZwolniony, kNrb}});

// The default 1500001 grosze is one grosz over 15 000 zł; the account is kNrb written with the PL
// prefix and blanks, so the check must reduce it to digits before it matches.
TPrzelew bankowy(std::int64_t grosze = 1500001) {
    TPrzelew p = nowy_przelew();
    p.dost_nazwa = "Hurtownia";
    p.dost_konto = "PL 61 1090 1014 0000 0712 1981 2874";
    p.kwota_money = Currency::from_grosze(grosze);
    p.data = TDateTime(kDzien.value() + 0.5);  // the time of day does not count
    return p;
}

// Result codes as the cases use them: 0 not checked, 1 active, 2 exempt, 3 not on the list, 4 no
// list for the order's day.
TEST(BialaListaPrzelewu, WhichOrdersNeedTheCheckAndWhatTheyGet) {
    struct Przypadek {
        const char* opis;
        TPrzelew p;
        std::string nip_kontrahenta;
        bool potrzebna;
        std::int32_t wynik;
        bool pytanie;
    };
    TPrzelew zus = bankowy(), podatki = bankowy(), krotki = bankowy(), inny_dzien = bankowy(),
             mpp = bankowy(), mpp_poza = bankowy();
    zus.rodzaj_przelewu = kPrzelewZus;
    podatki.rodzaj_przelewu = kPrzelewPodatkowy;
    // One digit short of kNrb, so the account does not count as one and the check is skipped.
    krotki.dost_konto = "6110901014000007121981287";
    inny_dzien.data = kDzien.add_days(1);
    mpp.mpp = 1;
    // These digits are those of kNipCzynny, so the supplier's NIP matches the active list despite
    // the prefix and dashes.
    mpp.mpp_nip = "PL 123-456-32-18";
    mpp_poza.mpp = 1;
    mpp_poza.mpp_nip = kNipObcy;
    const Przypadek przypadki[] = {
        {"active payee over the limit", bankowy(), kNipCzynny, true, 1, false},
        {"exempt payee", bankowy(), kNipZwolniony, true, 2, false},
        {"NIP written with dashes and prefix", bankowy(), "PL 123-456-32-18", true, 1, false},
        {"payee not on the list", bankowy(), kNipObcy, true, 3, true},
        {"the order's day has no list", inny_dzien, kNipCzynny, true, 4, true},
        {"exactly 15 000 zł is not over the limit", bankowy(1500000), kNipObcy, false, 0, false},
        {"ZUS order", zus, kNipObcy, false, 0, false},
        {"tax order", podatki, kNipObcy, false, 0, false},
        {"no NIP known", bankowy(), "", false, 0, false},
        {"NIP of 9 digits", bankowy(), "123456321", false, 0, false},
        {"account of 25 digits", krotki, kNipCzynny, false, 0, false},
        {"split payment: the supplier's NIP wins over the counterparty's", mpp, kNipObcy, true, 1, false},
        {"split payment off the list: stored, not asked", mpp_poza, kNipCzynny, true, 3, false},
    };
    for (const Przypadek& c : przypadki) {
        const KontrolaBialejListy k = kontrola_bialej_listy(c.p, c.nip_kontrahenta, &kWykaz);
        EXPECT_EQ(k.potrzebna, c.potrzebna) << c.opis;
        EXPECT_EQ(k.bl_wynik, c.wynik) << c.opis;
        EXPECT_EQ(!k.pytanie.empty(), c.pytanie) << c.opis;
        // bl_data holds the list's day only when a list for the order's day was consulted (codes 1
        // to 3); code 4 and unchecked cases leave it empty.
        EXPECT_EQ(k.bl_data, c.wynik == 1 || c.wynik == 2 || c.wynik == 3 ? kDzien : TDateTime()) << c.opis;
        // A short description exists exactly when the check applies.
        EXPECT_EQ(k.opis.empty(), !c.potrzebna) << c.opis;
    }
}

TEST(BialaListaPrzelewu, TheQuestionNamesThePayeeAndTheDay) {
    const KontrolaBialejListy poza = kontrola_bialej_listy(bankowy(), kNipObcy, &kWykaz);
    EXPECT_EQ(poza.opis, "brak na liście");
    EXPECT_EQ(
        poza.pytanie,
        "Rachunek odbiorcy „Hurtownia” (NIP 7251844310, rachunek 61109010140000071219812874) nie figuruje "
        "na białej liście podatników VAT z dnia 2026-12-11.\nZapłata ponad 15 000 zł na rachunek spoza "
        "wykazu nie jest kosztem podatkowym i czyni płatnika współodpowiedzialnym za VAT dostawcy, chyba "
        "że zapłaci w MPP albo zgłosi ją na ZAW-NR w ciągu 7 dni.\nZapisać mimo to?");

    TPrzelew jutro = bankowy();
    jutro.data = kDzien.add_days(1);
    const KontrolaBialejListy inny = kontrola_bialej_listy(jutro, kNipCzynny, &kWykaz);
    EXPECT_EQ(inny.opis, "brak wykazu na ten dzień");
    // With no list for the order's day, the question names both the order's day and the day of the
    // loaded list.
    EXPECT_NE(inny.pytanie.find("brak wykazu na dzień 2026-12-12 (wczytany wykaz jest z dnia 2026-12-11)"),
              std::string::npos)
        << inny.pytanie;
    // A null list gives the same code as a day without a list, with its own wording in the
    // question.
    const KontrolaBialejListy bez = kontrola_bialej_listy(bankowy(), kNipCzynny, nullptr);
    EXPECT_EQ(bez.bl_wynik, kod_wyniku(StatusBialejListy::brak_wykazu));
    EXPECT_NE(bez.pytanie.find("(nie wczytano wykazu)"), std::string::npos) << bez.pytanie;
}

TEST(BialaListaPrzelewu, StoredCodesAndTheirShortTexts) {
    EXPECT_EQ(krotki_opis_wyniku(kBlNiesprawdzony), "");
    EXPECT_EQ(krotki_opis_wyniku(1), "czynny");
    EXPECT_EQ(krotki_opis_wyniku(2), "zwolniony");
    EXPECT_EQ(krotki_opis_wyniku(3), "brak na liście");
    EXPECT_EQ(krotki_opis_wyniku(4), "brak wykazu");
    // Codes outside 1 to 4, including negative ones, give an empty text, just like an unchecked
    // order.
    EXPECT_EQ(krotki_opis_wyniku(5), "") << "a code of a later version reads as unchecked";
    EXPECT_EQ(krotki_opis_wyniku(-1), "");
}

// Each test gets a new database; the helpers store a record and return the key the store left in
// it.
class BialaListaDb : public ::testing::Test {
  protected:
    test::NewDatabase db;

    std::int32_t kontrahent(const std::string& nip) {
        TPrzKth k;
        k.nazwa = "K " + nip;
        k.nip = nip;
        EXPECT_TRUE(save_kontrah(db.ds, k));
        return k.ID1;
    }
    std::int32_t przelew(TPrzelew p) {
        EXPECT_TRUE(save_przelew(db.ds, p));
        return p.nr_id;
    }
};

TEST_F(BialaListaDb, TheCounterpartysNipComesFromTheRegister) {
    TPrzelew p = bankowy();
    p.id_kontrah = kontrahent("526-025-02-74");
    EXPECT_EQ(kontrola_bialej_listy(db.ds, p, &kWykaz).bl_wynik, 2);
    // A key with no row behind it gives no NIP, so the check is not needed.
    p.id_kontrah = 999;  // deleted meanwhile: no NIP known
    EXPECT_FALSE(kontrola_bialej_listy(db.ds, p, &kWykaz).potrzebna);
}

// Expected outcome: maly is active even under the limit, duzy not on the list, jutro no list for
// its day; zus, bez_nip and the missing key 777 are skipped, which makes three.
TEST_F(BialaListaDb, CheckingManyStoresEachResultAndCountsThem) {
    const std::int32_t czynny = kontrahent(kNipCzynny), obcy = kontrahent(kNipObcy);
    TPrzelew maly = bankowy(100);  // under the limit, still checked when asked for
    maly.id_kontrah = czynny;
    TPrzelew duzy = bankowy();
    duzy.id_kontrah = obcy;
    TPrzelew jutro = bankowy();
    jutro.id_kontrah = czynny;
    jutro.data = kDzien.add_days(1);
    TPrzelew zus = bankowy();
    zus.rodzaj_przelewu = kPrzelewZus;
    // The stored code of a ZUS order is left alone rather than reset to unchecked.
    zus.bl_wynik = 3;  // kept: a ZUS order is never checked
    TPrzelew bez_nip = bankowy();
    const std::vector<std::int32_t> ids = {przelew(maly), przelew(duzy),    przelew(jutro),
                                           przelew(zus),  przelew(bez_nip), 777};

    std::vector<std::size_t> postep;
    const PodsumowanieBialejListy s =
        sprawdz_przelewy(db.ds, ids, &kWykaz, [&](std::size_t z, std::size_t w) {
            EXPECT_EQ(w, ids.size());
            postep.push_back(z);
            return true;
        });
    EXPECT_EQ(s.czynni, 1u);
    EXPECT_EQ(s.zwolnieni, 0u);
    EXPECT_EQ(s.brak_na_liscie, 1u);
    EXPECT_EQ(s.brak_wykazu, 1u);
    EXPECT_EQ(s.pominiete, 3u);
    EXPECT_FALSE(s.przerwano);
    EXPECT_EQ(postep.back(), ids.size());
    EXPECT_EQ(load_przelew(db.ds, ids[0]).bl_wynik, 1);
    EXPECT_EQ(load_przelew(db.ds, ids[0]).bl_data, kDzien);
    EXPECT_EQ(load_przelew(db.ds, ids[1]).bl_wynik, 3);
    EXPECT_EQ(load_przelew(db.ds, ids[2]).bl_wynik, 4);
    // Code 4 stores no list date.
    EXPECT_EQ(load_przelew(db.ds, ids[2]).bl_data, TDateTime());
    EXPECT_EQ(load_przelew(db.ds, ids[3]).bl_wynik, 3);
    // An order with no counterparty, hence no NIP, keeps code 0.
    EXPECT_EQ(load_przelew(db.ds, ids[4]).bl_wynik, 0);
    EXPECT_TRUE(db.msgs.errors.empty());
    EXPECT_EQ(
        opis_podsumowania(s),
        "Sprawdzono przelewy:\nna liście czynnych: 1\nna liście zwolnionych: 0\nbrak na liście: 1\n"
        "brak wykazu na ich dzień: 1\n\nNie sprawdzono (ZUS, podatki, brak NIP-u odbiorcy lub rachunku): 3");
}

TEST_F(BialaListaDb, ACancelledCheckKeepsWhatWasDoneAndAFailedStoreStops) {
    const std::int32_t czynny = kontrahent(kNipCzynny);
    std::vector<std::int32_t> ids;
    for (int i = 0; i < 40; ++i) {
        TPrzelew p = bankowy();
        p.id_kontrah = czynny;
        ids.push_back(przelew(p));
    }
    const PodsumowanieBialejListy s =
        sprawdz_przelewy(db.ds, ids, &kWykaz, [](std::size_t z, std::size_t) { return z == 0; });
    EXPECT_TRUE(s.przerwano);
    EXPECT_GT(s.czynni, 0u);
    EXPECT_LT(s.czynni, ids.size());
    EXPECT_EQ(load_przelew(db.ds, ids.front()).bl_wynik, 1);
    EXPECT_EQ(load_przelew(db.ds, ids.back()).bl_wynik, 0);
    EXPECT_NE(opis_podsumowania(s).find("Sprawdzanie przerwano"), std::string::npos);

    // Updates of order rows are refused from now on, so storing the first result fails, and the
    // run reports it once and stops.
    test::refuse_row_changes(db.cn, "kartoteka", "UPDATE", "zablokowane");
    // An empty callback means no progress is reported and nothing can cancel the run.
    const PodsumowanieBialejListy b = sprawdz_przelewy(db.ds, ids, &kWykaz, {});
    EXPECT_TRUE(b.blad_zapisu);
    EXPECT_EQ(db.msgs.errors.size(), 1u);
}

}  // namespace
}  // namespace zlx
