/*
 * Checks the pure helpers behind the tax-office (US) and ZUS transfer forms, with no database. It
 * covers defaults worked out from a given day, the lists of years, and the two directions of the
 * form. pokaz_przelew_us and pokaz_przelew_zus fill form fields from an order, and
 * zbierz_przelew_us and zbierz_przelew_zus write the fields back into it. It also covers
 * identifier and period checks, the choice of the recipient's account, the NRS lookup, and how
 * rodzaj_wykonania classifies an order. Table-driven tests wrap each row in SCOPED_TRACE so a
 * failure names its input.
 */
#include <gtest/gtest.h>

#include "transfers/formularz_us.h"
#include "transfers/formularz_zus.h"
#include "transfers/kody.h"

namespace zlx {
namespace {

// Builds a date from year, month and day so the case tables stay short.
TDateTime dzien(int y, int m, int d) {
    return TDateTime::from_ymd(y, m, d);
}

// A payer with NIP, REGON and PESEL all filled with different values, so a test can tell which one
// each identifier type picks.
TPrzKth platnik() {
    TPrzKth f;
    f.nip = "5261040828";
    f.Regon = "012100784";
    f.pesel = "80010112345";
    return f;
}

// Both defaults come from the month before the given day: 10 March 2026 gives year "26" and period
// "02", and 5 January 2026 crosses the year to "25" and "12".
TEST(FormularzUs, PeriodDefaultsFollowTheDay) {
    struct Case {
        TDateTime dzis;
        std::string rok;
        std::string nr_okresu;
    };
    const Case cases[] = {
        {dzien(2026, 3, 10), "26", "02"},
        {dzien(2026, 1, 5), "25", "12"},  // the year of the previous month
        {dzien(2023, 12, 31), "23", "11"},
        {dzien(2005, 2, 1), "05", "01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dzis.to_text());
        const auto lata = lata_okresu_us(c.dzis);
        // The year is read back through the index that pozycja_roku_us gives for the list built
        // for the same day, so the list and the position must agree.
        EXPECT_EQ(lata[static_cast<std::size_t>(pozycja_roku_us(lata, c.dzis))], c.rok);
        EXPECT_EQ(nr_okresu_domyslny_us(c.dzis), c.nr_okresu);
    }
}

// A day's list is the undated list followed by extra years up to two past the day's year. A day in
// 2026 ends at "28" and adds five items, so the undated list ends at "23".
TEST(FormularzUs, YearListKeepsItsItemsAndReachesTwoYearsAhead) {
    const auto stare = lata_okresu_us();
    auto lata = lata_okresu_us(dzien(2026, 6, 1));
    ASSERT_EQ(lata.size(), stare.size() + 5);
    EXPECT_TRUE(std::equal(stare.begin(), stare.end(), lata.begin()));
    EXPECT_EQ(lata.back(), "28");
    // 2015 already lies inside the undated list, so nothing is appended.
    EXPECT_EQ(lata_okresu_us(dzien(2015, 6, 1)), stare) << "a year inside the list adds nothing";
    // 2099 plus two would be 2101, but two-digit years stop at "99".
    EXPECT_EQ(lata_okresu_us(dzien(2099, 1, 1)).back(), "99") << "two digits never go past 99";
    // A year before the list's first selects its first item.
    EXPECT_EQ(pozycja_roku_us(stare, dzien(2003, 5, 1)), 0);
    // A day in May 2026 looks for "26", which lies after the undated list's last item ("23"), and
    // also gets index 0.
    EXPECT_EQ(pozycja_roku_us(stare, dzien(2026, 5, 1)), 0);
}

// Types 0, 1 and 2 take the payer's nip, Regon and pesel in that order, and types 3 to 5 give an
// empty string. The ASSERT ties the table to the number of labels in kUsTypIdUzup, so a new type
// fails here first.
TEST(FormularzUs, BoxNineFollowsTheIdentifierType) {
    const TPrzKth f = platnik();
    const std::string expected[] = {"5261040828", "012100784", "80010112345", "", "", ""};
    ASSERT_EQ(etykiety(kUsTypIdUzup).size(), std::size(expected));
    for (int typ = 0; typ < static_cast<int>(std::size(expected)); ++typ)
        EXPECT_EQ(id_dodatkowy_us(f, typ), expected[typ]) << typ;
}

// An order that has no key yet, as nowy_przelew leaves it, keeps the caller's default period. Its
// stored "K", "03" and "24" are ignored, while the identifier type ("P" becomes 2) and the symbol
// are still taken. Once nr_id is set, the stored period is shown.
TEST(FormularzUs, StoredPeriodIsShownNewOneKeepsDefaults) {
    TPrzelew p = nowy_przelew();
    p.us_typokresu = "K";
    p.us_nrokresu = "03";
    p.us_rokokresu = "24";
    p.us_typiduzup = "P";
    p.us_symbolformularza = "VAT-7";
    PolaUs domyslne;
    domyslne.nr_okresu = "02";
    domyslne.rok_okresu = "26";

    PolaUs nowy = domyslne;
    pokaz_przelew_us(p, nowy);
    // The stored "K" does not reach a new order: the type stays kOkresMiesiac, which the defaults
    // did not set.
    EXPECT_EQ(nowy.typ_okresu, kOkresMiesiac);
    EXPECT_EQ(nowy.nr_okresu, "02");
    EXPECT_EQ(nowy.rok_okresu, "26");
    EXPECT_EQ(nowy.typ_iduzup, 2);
    EXPECT_EQ(nowy.symbol, "VAT-7");

    // A key makes the order a stored one, so its own quarter, "03" and "24" replace the defaults.
    p.nr_id = 7;
    PolaUs zapisany = domyslne;
    pokaz_przelew_us(p, zapisany);
    EXPECT_EQ(zapisany.typ_okresu, kOkresKwartal);
    EXPECT_EQ(zapisany.nr_okresu, "03");
    EXPECT_EQ(zapisany.rok_okresu, "24");
}

// Saving the tax form sets the kind to kPrzelewPodatkowy and stores the period type and identifier
// type as letter codes. The texts are kept exactly as typed, and the order's title and shortcuts
// are left alone.
TEST(FormularzUs, SaveStoresCodesAndTextsAndCarriesTheTitle) {
    TPrzelew p = nowy_przelew();
    p.tytulem = "stary tytuł";
    p.tytulemcd = "cd";
    p.my_skrot = "MS";
    p.dost_skrot = "DS";
    p.id_kontrah = 4;
    PolaFormularza pola;
    // The address lines; only the fourth one, "Drugi wiersz", is checked, and it lands in
    // dost_adres_ulica.
    pola.odbiorca = {"Urząd Skarbowy Warszawa-Śródmieście",
                     "",
                     "  12 1010 ",
                     "Drugi wiersz",
                     "00-950",
                     "Warszawa",
                     "pominięty"};
    pola.wystawiajacy.nazwa = "Nasza Firma";
    pola.kwota = *Currency::parse("123,45");
    // Read against the checks below: identifier type 1, identifier, form symbol, obligation text,
    // period type, period number and year.
    PolaUs us{1, " 012100784 ", " VAT-7 ", "faktura 1/2026", kOkresDekada, "0203", "26"};

    // 0 means no payee was picked, so id_kontrah keeps 4; the 9 becomes id_my.
    zbierz_przelew_us(pola, us, 0, 9, p);
    EXPECT_EQ(p.rodzaj_przelewu, kPrzelewPodatkowy);
    EXPECT_EQ(p.tytulem, "stary tytuł");
    EXPECT_EQ(p.tytulemcd, "cd");
    EXPECT_EQ(p.my_skrot, "MS");
    EXPECT_EQ(p.dost_skrot, "DS");
    EXPECT_EQ(p.id_kontrah, 4) << "an unpicked payee keeps the stored key";
    EXPECT_EQ(p.id_my, 9);
    EXPECT_EQ(p.dost_adres_ulica, "Drugi wiersz");
    // Identifier type 1 is stored as "R" and kOkresDekada as "D".
    EXPECT_EQ(p.us_typiduzup, "R");
    EXPECT_EQ(p.us_typokresu, "D");
    EXPECT_EQ(p.us_iduzup, " 012100784 ") << "tax texts are stored untrimmed";
    EXPECT_EQ(p.us_symbolformularza, " VAT-7 ");
    EXPECT_EQ(p.us_nrokresu, "0203");
    EXPECT_EQ(p.us_rokokresu, "26");
    EXPECT_EQ(p.us_identyfikacjazobowiazania, "faktura 1/2026");
    // The printed amount is padded with asterisks on the left: 123,45 becomes "**123,45".
    EXPECT_EQ(p.kwota_druk, "**123,45");
}

// Each type has its own rule. For type 0, two ten-digit numbers that differ only in the last digit
// split into valid and invalid, and an eleven-digit one fails. Type 1 takes nine digits, type 2
// eleven, type 3 accepts letters and type 5 anything. A rejection must always carry a message in
// opis.
TEST(FormularzUs, BoxNineIsCheckedByItsType) {
    struct Case {
        int typ;
        const char* identyfikator;
        bool poprawny;
    };
    const Case cases[] = {
        {0, "1234563218", true},   {0, "1234563219", false}, {0, "90010112349", false},
        {1, "123456785", true},    {1, "123456786", false},  {2, "90010112349", true},
        {2, "90010112340", false}, {3, "ABC123456", true},   {5, "cokolwiek", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.typ) + " " + c.identyfikator);
        const Sprawdzenie s = sprawdz_identyfikator_us(c.typ, c.identyfikator);
        EXPECT_EQ(s.poprawny, c.poprawny) << s.opis;
        if (!c.poprawny) {
            EXPECT_FALSE(s.opis.empty());
        }
    }
}

// Half-year takes "01" to "02" and quarter "01" to "04", always two digits, since "4" fails. Month
// takes "01" to "12", and spaces around the number are allowed. Decade and day take four digits,
// the last two being the month: a decade is "01" to "03", and a day must exist in that month.
// "2902" passes although no year is given, and "3104" fails.
TEST(FormularzUs, PeriodNumberMustFitItsType) {
    struct Case {
        int typ;
        const char* numer;
        bool poprawny;
    };
    const Case cases[] = {
        {kOkresRok, "01", false},      {kOkresPolrocze, "02", true}, {kOkresPolrocze, "03", false},
        {kOkresKwartal, "04", true},   {kOkresKwartal, "05", false}, {kOkresKwartal, "4", false},
        {kOkresMiesiac, "01", true},   {kOkresMiesiac, "12", true},  {kOkresMiesiac, "00", false},
        {kOkresMiesiac, "13", false},  {kOkresMiesiac, "1a", false}, {kOkresMiesiac, " 11 ", true},
        {kOkresDekada, "0312", true},  {kOkresDekada, "0101", true}, {kOkresDekada, "0412", false},
        {kOkresDekada, "0113", false}, {kOkresDekada, "01", false},  {kOkresDzien, "2902", true},
        {kOkresDzien, "3002", false},  {kOkresDzien, "3104", false}, {kOkresDzien, "3112", true},
        {kOkresDzien, "0000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.typ) + " '" + c.numer + "'");
        const Sprawdzenie s = sprawdz_nr_okresu_us(c.typ, c.numer);
        EXPECT_EQ(s.poprawny, c.poprawny) << s.opis;
        // The message is empty exactly when the number is valid, in both directions.
        EXPECT_EQ(s.opis.empty(), c.poprawny);
    }
}

// For PIT, VAT and CIT symbols, in any case and with spaces around them, a valid NIP gives the
// micro-account, and the NIP may contain dashes. PCC-3, a REGON or an invalid NIP get the office's
// account. wpisane is what the field holds and wstawione what was last inserted automatically. A
// field holding the office account or the last inserted account is replaced, while one typed by
// the user stays. The last row shows the comparison ignores spaces: digits-only wpisane still
// matches the spaced wstawione.
TEST(FormularzUs, MicroAccountForTheTaxesPaidThereAndTheOfficeForOthers) {
    const std::string mikro_nip = "88 1010 0071 2222 1234 5632 1800";
    const std::string urzad = "21 2490 0005 0000 0000 0000 4242";
    const std::string wlasne = "95114020040000000000000123";
    struct Case {
        const char* opis;
        std::string symbol;
        int typ;
        std::string identyfikator, wpisane, wstawione, wynik;
    };
    const Case cases[] = {
        {"PIT by NIP, empty field", "PIT-4R", 0, "1234563218", "", "", mikro_nip},
        {"VAT by NIP over the office's account", "VAT-7K", 0, "123-456-32-18", urzad, "", mikro_nip},
        {"CIT written in lower case", " cit-8 ", 0, "1234563218", "", "", mikro_nip},
        {"PCC-3 goes to the office", "PCC-3", 0, "1234563218", "", "", urzad},
        {"back to the office when the symbol changes", "PCC-3", 0, "1234563218", mikro_nip, mikro_nip, urzad},
        {"REGON makes no micro-account", "PIT-4R", 1, "123456785", "", "", urzad},
        {"an invalid NIP makes none", "PIT-4R", 0, "1234563219", "", "", urzad},
        {"an account typed by the user stays", "PIT-4R", 0, "1234563218", wlasne, mikro_nip, wlasne},
        {"the previous micro-account is replaced", "PIT-4R", 0, "5261040828", "88101000712222123456321800",
         mikro_nip, "16 1010 0071 2222 5261 0408 2800"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        EXPECT_EQ(rachunek_odbiorcy_us(c.symbol, c.typ, c.identyfikator, urzad, c.wpisane, c.wstawione),
                  c.wynik);
    }
    // Type 2 uses the PESEL, and the account built from it differs from the NIP-based one.
    EXPECT_EQ(rachunek_odbiorcy_us("PIT-37", 2, "90010112349", urzad, "", ""),
              "04 1010 0071 2221 9001 0112 3490")
        << "type 1 and the PESEL";
}

// NIP comes first, and a leading "PL " is accepted. An empty NIP falls back to the PESEL, and an
// invalid NIP with no PESEL gives an empty string. The first two results match the accounts in the
// previous test.
TEST(FormularzUs, CompanyMicroAccountFromItsNipOrPesel) {
    EXPECT_EQ(mikrorachunek_firmy("PL 1234563218", "90010112349"), "88 1010 0071 2222 1234 5632 1800");
    EXPECT_EQ(mikrorachunek_firmy("", "90010112349"), "04 1010 0071 2221 9001 0112 3490");
    EXPECT_EQ(mikrorachunek_firmy("1234563219", ""), "");
}

// A four-digit year and the month before the given day. 1 March 2024 gives February 2024, and 2
// January 2026 gives December 2025.
TEST(FormularzZus, DeclarationDefaultIsThePreviousCalendarMonth) {
    struct Case {
        TDateTime dzis;
        DeklaracjaZus deklaracja;
    };
    const Case cases[] = {
        {dzien(2026, 3, 15), {"2026", "02"}}, {dzien(2026, 1, 2), {"2025", "12"}},
        {dzien(2024, 3, 1), {"2024", "02"}},  {dzien(2026, 3, 1), {"2026", "02"}},
        {dzien(2026, 2, 1), {"2026", "01"}},  {dzien(2026, 12, 31), {"2026", "11"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dzis.to_text());
        EXPECT_EQ(deklaracja_domyslna_zus(c.dzis), c.deklaracja);
    }
}

// Years run from "2010". A day in 2026 reaches "2028", which is 19 items; 2012 adds nothing, and
// the undated list is always the prefix.
TEST(FormularzZus, YearListKeepsItsItemsAndReachesTwoYearsAhead) {
    const auto stare = lata_deklaracji_zus();
    const auto lata = lata_deklaracji_zus(dzien(2026, 1, 2));
    EXPECT_TRUE(std::equal(stare.begin(), stare.end(), lata.begin()));
    EXPECT_EQ(lata.front(), "2010");
    EXPECT_EQ(lata.back(), "2028");
    EXPECT_EQ(lata.size(), 19u);
    EXPECT_EQ(lata_deklaracji_zus(dzien(2012, 1, 1)), stare);
}

// kZusIdUzup has five types: the first three pick nip, Regon and pesel, and the last two give an
// empty string.
TEST(FormularzZus, BoxEightFollowsTheIdentifierType) {
    const TPrzKth f = platnik();
    const std::string expected[] = {"5261040828", "012100784", "80010112345", "", ""};
    ASSERT_EQ(etykiety(kZusIdUzup).size(), std::size(expected));
    for (int typ = 0; typ < static_cast<int>(std::size(expected)); ++typ)
        EXPECT_EQ(id_uzup_zus(f, typ), expected[typ]) << typ;
}

// With empty declaration fields, the month before the given day and declaration number "01" are
// shown. Once the order holds a year and month, they win even though it has no key, unlike the US
// form. The same z is reused, so the second call overwrites the first call's values.
TEST(FormularzZus, StoredDeclarationWinsOverTheDefault) {
    TPrzelew p = nowy_przelew();
    PolaZus z;
    pokaz_przelew_zus(p, dzien(2026, 3, 15), z);
    EXPECT_EQ(z.rok, "2026");
    EXPECT_EQ(z.miesiac, "02");
    EXPECT_EQ(z.nr_deklaracji, "01");
    p.zus_deklaracja1 = "2019";
    p.zus_deklaracja2 = "07";
    p.zus_typwplaty = "B";
    p.zus_iduzup = "P";
    pokaz_przelew_zus(p, dzien(2026, 3, 15), z);
    EXPECT_EQ(z.rok, "2019");
    EXPECT_EQ(z.miesiac, "07");
    // Stored codes map back to indices: payment type "B" to 7 and identifier "P" to 2.
    EXPECT_EQ(z.typ_wplaty, 7);
    EXPECT_EQ(z.typ_iduzup, 2);
}

// Saving the ZUS form fixes the payee name and takes the account and title from the arguments,
// with the account also printed in groups of four. Text fields are trimmed and indices are turned
// into letter codes. id_kontrah, id_my and the payee's street are not touched.
TEST(FormularzZus, SaveFixesThePayeeTrimsTextsAndLeavesTheKeys) {
    TPrzelew p = nowy_przelew();
    p.id_kontrah = 3;
    p.id_my = 5;
    p.dost_adres_ulica = "nie ruszany";
    PolaFormularza pola;
    pola.wystawiajacy.nazwa = "Nasza Firma";
    pola.wystawiajacy.nazwacd = "ul. Długa 5 00-950 Warszawa";
    pola.wystawiajacy.rachunek = "61109010140000071219812874";
    pola.zatwierdz = false;
    // Read against the checks below: purpose 2, control digits, bank, NIP, identifier type 1,
    // identifier, payment type 7, declaration number, month, year, decision, not to the NRS, an
    // empty NRS and an empty title.
    PolaZus z{2,     "61", "10901014", " 5261040828 ", 1, " 012100784 ", 7, " 01 ", " 02 ", " 2026 ", " D/1 ",
              false, "",   ""};

    zbierz_przelew_zus(pola, z, "83101010230000261395100000", "Fundusz Pracy", p);
    EXPECT_EQ(p.rodzaj_przelewu, kPrzelewZus);
    EXPECT_EQ(p.dost_nazwa, "Zakład Ubezpieczeń Społecznych");
    EXPECT_EQ(p.dost_konto, "83101010230000261395100000");
    // The printed account has a space after every four characters, including a trailing one after
    // the last group.
    EXPECT_EQ(p.dost_konto_druk, "83 1010 1023 0000 2613 9510 0000 ");
    EXPECT_EQ(p.tytulem, "Fundusz Pracy");
    EXPECT_EQ(p.zus_cel, 2);
    EXPECT_EQ(p.id_kontrah, 3);
    EXPECT_EQ(p.id_my, 5);
    EXPECT_EQ(p.dost_adres_ulica, "nie ruszany");
    EXPECT_EQ(p.my_adres, "ul. Długa 5 00-950 Warszawa") << "the second line is stored as typed";
    EXPECT_EQ(p.my_lk, "61");
    EXPECT_EQ(p.my_bank, "10901014");
    // With zatwierdz false the order is stored with bufor 1.
    EXPECT_EQ(p.bufor, 1);
    EXPECT_EQ(p.zus_nipplatnik, "5261040828");
    EXPECT_EQ(p.zus_numeriduzup, "012100784");
    EXPECT_EQ(p.zus_nrdeklaracji, "01");
    EXPECT_EQ(p.zus_deklaracja2, "02");
    EXPECT_EQ(p.zus_deklaracja1, "2026");
    EXPECT_EQ(p.zus_nrdecyzji, "D/1");
    EXPECT_EQ(p.zus_typwplaty, "B");
    EXPECT_EQ(p.zus_iduzup, "R");
    EXPECT_EQ(p.zus_nrs, 0) << "an order of the older way stays one";
}

// The title names the month before the order's date as MM/YYYY, so December 2026 pays "11/2026"
// and 1 March 2024 pays "02/2024".
TEST(FormularzZus, ContributionTitleNamesThePreviousCalendarMonth) {
    struct Case {
        TDateTime data;
        const char* tytul;
    };
    const Case cases[] = {
        {dzien(2026, 12, 13), "Składki ZUS 11/2026"},
        {dzien(2026, 1, 2), "Składki ZUS 12/2025"},  // January pays December of the year before
        {dzien(2026, 3, 31), "Składki ZUS 02/2026"},
        {dzien(2024, 3, 1), "Składki ZUS 02/2024"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tytul_skladek_zus(c.data), c.tytul) << c.data.to_text();
}

// The stored NRS is trimmed at its ends but keeps its inner spaces, and it is not validated. An
// empty or blank one gives no number and a message. The message starts with the company name in
// quotes, or with "Płatnik" when the name is empty.
TEST(FormularzZus, NrsComesFromTheCompanyOrTheUserIsToldItIsMissing) {
    const std::string brak =
        " nie ma zapisanego rachunku składkowego ZUS (NRS). Wpisz numer otrzymany z ZUS "
        "lub uzupełnij go na karcie firmy.";
    struct Case {
        const char* nazwa;
        const char* nrs;
        NrsPlatnika wynik;
    };
    const Case cases[] = {
        {"Nasza Firma", "44600000020260015261040828", {"44600000020260015261040828", ""}},
        {"Nasza Firma", " 44 6000 0002 0260 0152 6104 0828 ", {"44 6000 0002 0260 0152 6104 0828", ""}},
        // A wrong stored number is taken as it is: the screen marks it beside the field.
        {"Nasza Firma", "11600000020260015261040828", {"11600000020260015261040828", ""}},
        {"Nasza Firma", "", {"", "Firma „Nasza Firma”" + brak}},
        {"Nasza Firma", "   ", {"", "Firma „Nasza Firma”" + brak}},
        {"", "", {"", "Płatnik" + brak}},
    };
    for (const Case& c : cases) {
        TPrzKth f = platnik();
        f.nazwa = c.nazwa;
        f.nrs = c.nrs;
        EXPECT_EQ(nrs_platnika(f), c.wynik) << c.nrs;
    }
}

// An order with zus_nrs 1 shows na_nrs, with its account as the NRS and its own title. On save
// with na_nrs set, the account comes from the form's nrs field, trimmed with its spaces kept, and
// dost_konto_cyfry holds the digits only. The title comes from the form, not from the "83-FUS"
// argument. zus_cel becomes 0 and every declaration box is emptied.
TEST(FormularzZus, NrsOrderShowsItsAccountAndTitleAndStoresNoOlderBoxes) {
    TPrzelew p = nowy_przelew();
    p.zus_nrs = 1;
    p.dost_konto = "44600000020260015261040828";
    p.tytulem = "Składki ZUS 11/2026";
    PolaZus z;
    pokaz_przelew_zus(p, dzien(2026, 12, 13), z);
    EXPECT_TRUE(z.na_nrs);
    EXPECT_EQ(z.nrs, p.dost_konto);
    EXPECT_EQ(z.tytulem, p.tytulem);

    // What the hidden boxes still hold is not stored.
    z = PolaZus{2,
                "",
                "",
                " 5261040828 ",
                1,
                "012100784",
                7,
                "01",
                "11",
                "2026",
                "D/1",
                true,
                " 44 6000 0002 0260 0152 6104 0828 ",
                "Składki za listopad"};
    PolaFormularza pola;
    pola.wystawiajacy.nazwa = "Nasza Firma";
    zbierz_przelew_zus(pola, z, "83101010230000261395100000", "83-FUS", p);
    EXPECT_EQ(p.rodzaj_przelewu, kPrzelewZus);
    EXPECT_EQ(p.zus_nrs, 1);
    // A ZUS order to the NRS is executed as an ordinary bank order.
    EXPECT_EQ(rodzaj_wykonania(p), kPrzelewBankowy);
    EXPECT_EQ(p.dost_nazwa, "Zakład Ubezpieczeń Społecznych");
    EXPECT_EQ(p.dost_konto, "44 6000 0002 0260 0152 6104 0828");
    EXPECT_EQ(p.dost_konto_cyfry, "44600000020260015261040828");
    EXPECT_EQ(p.tytulem, "Składki za listopad");
    EXPECT_EQ(p.zus_nipplatnik, "5261040828");
    EXPECT_EQ(p.zus_cel, 0);
    for (const std::string& pole : {p.zus_iduzup, p.zus_numeriduzup, p.zus_typwplaty, p.zus_deklaracja1,
                                    p.zus_deklaracja2, p.zus_nrdeklaracji, p.zus_nrdecyzji})
        EXPECT_EQ(pole, "");
}

// Only kPrzelewZus with zus_nrs exactly 1 becomes kPrzelewBankowy. zus_nrs 2 does not, and other
// kinds keep their own kind even with zus_nrs set.
TEST(FormularzZus, OnlyAZusOrderToTheNrsIsHandledAsABankOrder) {
    struct Case {
        std::int32_t rodzaj, zus_nrs, wykonanie;
    };
    const Case cases[] = {
        {kPrzelewZus, 1, kPrzelewBankowy},
        {kPrzelewZus, 0, kPrzelewZus},
        {kPrzelewZus, 2, kPrzelewZus},
        {kPrzelewBankowy, 0, kPrzelewBankowy},
        {kPrzelewPodatkowy, 1, kPrzelewPodatkowy},
    };
    for (const Case& c : cases) {
        TPrzelew p = nowy_przelew();
        p.rodzaj_przelewu = c.rodzaj;
        p.zus_nrs = c.zus_nrs;
        EXPECT_EQ(rodzaj_wykonania(p), c.wykonanie) << c.rodzaj << " " << c.zus_nrs;
    }
}

}  // namespace
}  // namespace zlx
