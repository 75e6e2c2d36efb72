/*
 * Tests the form layer of a transfer order: zbierz_przelew copies PolaFormularza controls into a
 * TPrzelew and derives digit-only and print forms of the accounts and of the amount, while
 * pokaz_przelew, pokaz_odbiorce and pokaz_strone fill the controls back from records. Other tests
 * cover zamien_konta swapping the two parties, przygotuj_zapis choosing between an update, a new
 * order and a template, tytul_do_slownika, the split-payment check before saving, and the wizard
 * path. Tests that read settings run inside a TempProgramFolder, and one writes the jaknazwacd
 * option there to change the order of address parts.
 */
#include "transfers/formularz.h"

#include <gtest/gtest.h>

#include "core/ini.h"
#include "core/settings.h"
#include "tests/support/temp_folder.h"

namespace zlx {
namespace {

// The payee's account is typed with blanks and a dash; our account is a plain 26 digits.
PolaFormularza pola_przykladowe() {
    PolaFormularza f;
    f.data = TDateTime::from_ymd(2026, 3, 9);
    f.waluta = "PLN";
    f.odbiorca = {"Odbiorca S.A.", "",   "12 1020 3040-5060 7080 9000 1234", "Polna 1", "30-001",
                  "Kraków",        "ODB"};
    f.wystawiajacy = {"Nasza Firma", "", "61109010140000071219812874", "Długa 5", "00-950", "Warszawa", "MY"};
    f.tytulem = "Faktura 1/2026";
    f.tytulemcd = "za marzec";
    f.kwota = Currency::from_raw(12345000);
    f.uwagi = "pilne";
    return f;
}

TEST(Formularz, SaveDataDerivesTheAccountsAndKeepsTheTypedText) {
    test::TempProgramFolder folder;
    TPrzelew p = nowy_przelew();
    // Second argument 0 means no payee was picked and third argument 0 keeps the stored company
    // key, as the next test shows.
    zbierz_przelew(pola_przykladowe(), 0, 0, p);
    EXPECT_EQ(p.dost_konto, "12 1020 3040-5060 7080 9000 1234");
    EXPECT_EQ(p.dost_konto_cyfry, "12102030405060708090001234");
    // The print form drops the dash and regroups into two digits and then fours, ending with a
    // blank.
    EXPECT_EQ(p.dost_konto_druk, "12 1020 3040 5060 7080 9000 1234 ");
    EXPECT_EQ(p.my_konto_druk, "61 1090 1014 0000 0712 1981 2874 ");
    EXPECT_EQ(p.my_konto_cyfry, "61109010140000071219812874");
    // Raw 12345000 is 1234,50; the print form has no group blanks and leading asterisks.
    EXPECT_EQ(p.kwota_druk, "**1234,50");

    PolaFormularza krotkie = pola_przykladowe();
    // Twenty-five digits are not an account, so both derived fields keep the text exactly as
    // typed, blanks included.
    krotkie.odbiorca.rachunek = " 1234567890123456789012345 ";  // 25 digits
    zbierz_przelew(krotkie, 0, 0, p);
    EXPECT_EQ(p.dost_konto_druk, " 1234567890123456789012345 ");
    EXPECT_EQ(p.dost_konto_cyfry, " 1234567890123456789012345 ");
}

TEST(Formularz, SaveDataCopiesTheControlsAndFlags) {
    test::TempProgramFolder folder;
    TPrzelew p = nowy_przelew();
    p.nr_id = 41;
    p.id_kontrah = 7;
    p.id_my = 3;
    PolaFormularza f = pola_przykladowe();
    // A cash deposit stores p_w 1, and an unconfirmed order stores bufor 1.
    f.wplata = true;
    f.zatwierdz = false;
    f.znacznik = 12;
    f.drukuj_kwote = false;
    f.drukuj_date = true;
    zbierz_przelew(f, 0, 9, p);
    EXPECT_EQ(p.nr_id, 41);
    EXPECT_EQ(p.id_kontrah, 7);  // no payee picked: the stored key stays
    EXPECT_EQ(p.id_my, 9);
    EXPECT_EQ(p.dost_nazwa, "Odbiorca S.A.");
    EXPECT_EQ(p.dost_skrot, "ODB");
    EXPECT_EQ(p.my_skrot, "MY");
    EXPECT_EQ(p.uwagi_tekst, "pilne");
    // The address joins street, postal code and town with blanks.
    EXPECT_EQ(p.dost_adres, "Polna 1 30-001 Kraków");
    EXPECT_EQ(p.p_w, 1);
    EXPECT_EQ(p.bufor, 1);
    EXPECT_EQ(p.znacznik, 12);
    EXPECT_EQ(p.drukuj_kwote, 0);
    EXPECT_EQ(p.drukuj_date, 1);
    EXPECT_EQ(p.rodzaj_przelewu, kPrzelewBankowy);
    EXPECT_EQ(p.data, TDateTime::from_ymd(2026, 3, 9));

    // Saving as new clears nr_id, and the picked payee 5 replaces the key; company argument 0
    // leaves id_my at 9.
    f.zapisz_jako_nowy = true;
    zbierz_przelew(f, 5, 0, p);
    EXPECT_EQ(p.nr_id, 0);
    EXPECT_EQ(p.id_kontrah, 5);
    EXPECT_EQ(p.id_my, 9);
}

TEST(Formularz, AddressOrderFollowsJaknazwacd) {
    test::TempProgramFolder folder;
    TPrzelew p = nowy_przelew();
    // With jaknazwacd 1 the postal code and town come before the street; with 0 the street comes
    // first.
    zapisz_ini(kUstPrzelewIni, "opcje_wydrukow", "jaknazwacd", "1");
    zbierz_przelew(pola_przykladowe(), 0, 0, p);
    EXPECT_EQ(p.my_adres, "00-950 Warszawa Długa 5");
    zapisz_ini(kUstPrzelewIni, "opcje_wydrukow", "jaknazwacd", "0");
    zbierz_przelew(pola_przykladowe(), 0, 0, p);
    EXPECT_EQ(p.my_adres, "Długa 5 00-950 Warszawa");
}

TEST(Formularz, ShowingARecordAndReadingItBackKeepsIt) {
    test::TempProgramFolder folder;
    TPrzelew p = nowy_przelew();
    PolaFormularza mpp = pola_przykladowe();
    mpp.mpp = true;
    // A VAT amount with four decimals survives the round trip without rounding.
    mpp.mpp_vat = Currency::from_raw(230049);  // 23,0049, stored by another writer, is kept
    mpp.mpp_nip = "PL1234563218";
    mpp.mpp_faktura = "FV/1";
    zbierz_przelew(mpp, 0, 0, p);
    EXPECT_EQ(p.mpp, 1);
    EXPECT_EQ(p.mpp_vat, Currency::from_raw(230049));
    EXPECT_EQ(p.mpp_nip, "PL1234563218");
    EXPECT_EQ(p.mpp_faktura, "FV/1");
    EXPECT_EQ(p.tytulem, "Faktura 1/2026");  // the free text of the MPP title
    PolaFormularza f;
    pokaz_przelew(p, f);
    f.drukuj_kwote = true;
    f.drukuj_date = false;
    TPrzelew again = p;
    zbierz_przelew(f, 0, 0, again);
    // Showing a record and collecting it again must give an equal record.
    EXPECT_EQ(again, p);
}

TEST(Formularz, APickedPayeeGivesTheSuppliersNipAndStartsANewOrderAsItsFlagSays) {
    TPrzKth kth;
    kth.nazwa = "Hurtownia";
    kth.nip = "123-456-32-18";
    kth.zawsze_mpp = 1;
    PolaFormularza f = pola_przykladowe();
    // The second argument false stands for an already stored order, so zawsze_mpp does not tick
    // the box.
    pokaz_odbiorce(kth, false, f);  // a stored order keeps its way of paying
    EXPECT_EQ(f.odbiorca.nazwa, "Hurtownia");
    EXPECT_EQ(f.mpp_nip, "123-456-32-18");
    EXPECT_FALSE(f.mpp);
    pokaz_odbiorce(kth, true, f);
    EXPECT_TRUE(f.mpp);
    kth.zawsze_mpp = 0;
    kth.nip.clear();
    pokaz_odbiorce(kth, true, f);  // the flag only ever ticks; another supplier's NIP does not stay
    EXPECT_TRUE(f.mpp);
    EXPECT_EQ(f.mpp_nip, "");
}

TEST(Formularz, OnlyASplitPaymentIsCheckedBeforeStoring) {
    test::TempProgramFolder folder;
    TPrzelew p = nowy_przelew();
    PolaFormularza f = pola_przykladowe();
    // A VAT amount larger than the payment passes while split payment is off.
    f.mpp_vat = Currency::from_zloty(5000);  // above the amount, but no split payment
    zbierz_przelew(f, 0, 0, p);
    EXPECT_EQ(blad_zapisu_mpp(p), "");
    f.mpp = true;
    zbierz_przelew(f, 0, 0, p);
    EXPECT_EQ(blad_zapisu_mpp(p), "Kwota VAT (5000,00) nie może być większa od kwoty przelewu (1234,50).");
    f.wplata = true;
    zbierz_przelew(f, 0, 0, p);
    EXPECT_EQ(blad_zapisu_mpp(p),
              "Podzielona płatność (MPP) jest możliwa tylko dla przelewu, nie dla wpłaty gotówkowej.");
    p.rodzaj_przelewu = kPrzelewPodatkowy;  // only a bank order can be one
    EXPECT_EQ(blad_zapisu_mpp(p), "");
}

// Blank currency text keeps the control's currency, and p_w 5 keeps the deposit radio as it was;
// only p_w 0 clears it, and bufor 1 leaves the order unconfirmed.
TEST(Formularz, ShowingKeepsCurrencyAndRadiosForOddValues) {
    TPrzelew p = nowy_przelew();
    PolaFormularza f;
    f.waluta = "EUR";
    f.wplata = true;
    p.waluta = "  ";
    p.p_w = 5;
    p.bufor = 1;
    pokaz_przelew(p, f);
    EXPECT_EQ(f.waluta, "EUR");
    EXPECT_TRUE(f.wplata);
    EXPECT_FALSE(f.zatwierdz);
    p.p_w = 0;
    pokaz_przelew(p, f);
    EXPECT_FALSE(f.wplata);
}

TEST(Formularz, PartyShowsItsDefaultAccount) {
    TPrzKth k;
    k.nazwa = "Kontrahent";
    k.ulica = "Leśna 2";
    k.kod = "80-001";
    k.Miejscowosc = "Gdańsk";
    k.skrot = "KTH";
    k.Rachunek1 = "111";
    k.Rachunek2 = "222";
    StronaFormularza s;
    s.nazwacd = "ukryta";
    // domyslnekonto 0 shows Rachunek1, 1 shows Rachunek2, and any other value an empty account.
    for (const auto& [domyslne, konto] : {std::pair{0, "111"}, {1, "222"}, {2, ""}}) {
        k.domyslnekonto = domyslne;
        pokaz_strone(k, s);
        EXPECT_EQ(s.rachunek, konto);
    }
    // The record has no nazwacd, so the control keeps its text; the account is empty from the last
    // pass.
    EXPECT_EQ(s, (StronaFormularza{"Kontrahent", "ukryta", "", "Leśna 2", "80-001", "Gdańsk", "KTH"}));
}

TEST(Formularz, SwappingAccountsTwiceRestoresTheControls) {
    const PolaFormularza before = pola_przykladowe();
    PolaFormularza f = before;
    zamien_konta(f);
    EXPECT_EQ(f.odbiorca.nazwa, "Nasza Firma");
    EXPECT_EQ(f.odbiorca.rachunek, "61109010140000071219812874");
    EXPECT_EQ(f.odbiorca.adres, "Długa 5");
    EXPECT_EQ(f.odbiorca.kodp, "00-950");
    EXPECT_EQ(f.odbiorca.miejscowosc, "Warszawa");
    EXPECT_EQ(f.wystawiajacy.nazwa, "Odbiorca S.A.");
    // Short names stay where they were.
    EXPECT_EQ(f.odbiorca.skrot, "ODB");
    EXPECT_EQ(f.wystawiajacy.skrot, "MY");
    zamien_konta(f);
    EXPECT_EQ(f, before);
}

TEST(Formularz, CyclicTemplateRules) {
    struct Case {
        RodzajZapisu rodzaj;
        std::int32_t nr_id, cykliczne;
        std::int32_t nr_id_po, cykliczne_po;
    };
    // The template flag and the save kind decide the result: a record that changes role becomes a
    // new row (nr_id 0), and one that keeps its role is updated in place.
    const Case cases[] = {
        {RodzajZapisu::zapisz, 5, 0, 5, 0},          // ordinary order: updated
        {RodzajZapisu::zapisz, 5, 1, 0, 0},          // template: a new ordinary order
        {RodzajZapisu::zapisz, 0, 0, 0, 0},          // new order: inserted
        {RodzajZapisu::do_cyklicznych, 5, 0, 0, 1},  // ordinary order: a new template
        {RodzajZapisu::do_cyklicznych, 5, 1, 5, 1},  // template: updated in place
        {RodzajZapisu::do_cyklicznych, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        TPrzelew p;
        p.nr_id = c.nr_id;
        p.cykliczne = c.cykliczne;
        przygotuj_zapis(c.rodzaj, p);
        EXPECT_EQ(p.nr_id, c.nr_id_po) << c.nr_id << " " << c.cykliczne;
        EXPECT_EQ(p.cykliczne, c.cykliczne_po) << c.nr_id << " " << c.cykliczne;
    }
}

TEST(Formularz, TitleForTheDictionary) {
    // A blank title is refused even when the continuation has text; otherwise both parts are kept
    // with their blanks and slow_id 0 marks a new entry.
    EXPECT_FALSE(tytul_do_slownika("   ", "cd").has_value());
    EXPECT_FALSE(tytul_do_slownika("", "").has_value());
    const auto t = tytul_do_slownika(" Czynsz ", " za lokal ");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->slow_id, 0);
    EXPECT_EQ(t->slow_tytulem, " Czynsz ");
    EXPECT_EQ(t->slow_tytulemcd, " za lokal ");
}

TEST(Formularz, WizardTakesTheCounterpartyAsPayeeOrAfterTheSwapAsPayer) {
    test::TempProgramFolder folder;
    TPrzKth k;
    k.ID1 = 17;
    k.nazwa = "Z listy";
    k.ulica = "Leśna 2";
    k.kod = "80-001";
    k.Miejscowosc = "Gdańsk";
    k.skrot = "KTH";
    k.Rachunek2 = "222";
    k.domyslnekonto = 1;
    PolaFormularza f = pola_przykladowe();
    // The payee name kFirmaZListy makes the wizard take the payee from the counterparty k instead
    // of from the controls.
    f.odbiorca = {std::string(kFirmaZListy), "", "", "", "", "", ""};

    TPrzelew p = nowy_przelew();
    zbierz_przelew_kreatora(f, k, 4, p);
    EXPECT_EQ(p.id_kontrah, 17);
    EXPECT_EQ(p.id_my, 4);
    EXPECT_EQ(p.dost_nazwa, "Z listy");
    EXPECT_EQ(p.dost_konto, "222");
    EXPECT_EQ(p.dost_adres, "Leśna 2 80-001 Gdańsk");
    EXPECT_EQ(p.my_nazwa, "Nasza Firma");
    EXPECT_EQ(p.my_adres, "Długa 5 00-950 Warszawa");
    // The wizard leaves short names and remarks empty even though the controls hold them.
    EXPECT_EQ(p.dost_skrot, "");
    EXPECT_EQ(p.my_skrot, "");
    EXPECT_EQ(p.uwagi_tekst, "");
    EXPECT_EQ(p.kwota_money, Currency::from_raw(12345000));

    // After the swap the marker sits on the payer side, so the counterparty becomes the payer and
    // our company the payee.
    zamien_konta(f);
    p = nowy_przelew();
    zbierz_przelew_kreatora(f, k, 4, p);
    EXPECT_EQ(p.my_nazwa, "Z listy");
    EXPECT_EQ(p.my_konto, "222");
    EXPECT_EQ(p.my_adres_ulica, "Leśna 2");
    EXPECT_EQ(p.dost_nazwa, "Nasza Firma");
    EXPECT_EQ(p.dost_konto, "61109010140000071219812874");
}

}  // namespace
}  // namespace zlx
