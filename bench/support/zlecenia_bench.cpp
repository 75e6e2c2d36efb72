/*
 * Builds the INSERT statement of one synthetic order in kartoteka, with every column derived from
 * the id alone. Every tenth id gets a date in March 2026 and the rest earlier dates, which gives
 * the benchmark month 10 000 rows out of 100 000.
 */
#include "bench/support/zlecenia_bench.h"

#include "core/currency.h"
#include "db/sql_format.h"

namespace zlx::bench {

namespace {

const char* const kFirmy[] = {"Przedsiębiorstwo Handlowo-Usługowe \"Łączność\" Sp. z o.o.",
                              "Zakład Usług Remontowo-Budowlanych Józef Żółkiewski",
                              "Biuro Rachunkowe Ćwik & Wspólnicy s.c.",
                              "Hurtownia Spożywcza ŚNIEŻKA",
                              "Urząd Skarbowy Łódź-Śródmieście",
                              "Zakład Ubezpieczeń Społecznych"};
const char* const kMiasta[] = {"Łódź", "Kraków", "Gdańsk", "Wrocław", "Białystok", "Zielona Góra"};

}  // namespace

std::string wstaw_zlecenie(int id) {
    const auto s = [](const std::string& t) { return sql_str(t); };
    // Ids divisible by 10 get day id % 31 of March (0..30, so 1 to 31 March). Others fall 0 to
    // 3599 days after 1 January 2016, under the 3653 days to 2026, so never in the month. Example:
    // id 40 is 10 March 2026; id 41 is 11 February 2016.
    const TDateTime data =
        id % 10 == 0 ? kOd.add_days(id % 31) : TDateTime::from_ymd(2016, 1, 1).add_days(id % 3600);
    // The payee is three places on from the payer in a list of six, so the two names always
    // differ.
    const std::string payer = kFirmy[id % 6], payee = kFirmy[(id + 3) % 6], miasto = kMiasta[id % 6];
    // Example: id 7 gives 959 grosze, and id 73 000 gives 10 001 000 % 10 000 000 = 1 000. The
    // largest id, 100 000, gives 13 700 000 before the modulo, which fits in an int.
    const Currency kwota = Currency::from_grosze(id * 137 % 10000000);
    return " INSERT INTO kartoteka(nr_id,id_kontrah,id_my,my_nazwa,my_adres,my_konto,dost_nazwa,dost_adres,"
           "dost_konto,data,tytulem,kwota_money,uwagi_tekst,p_w,data1,bufor,tytulemcd,waluta,rodzaj_przelewu,"
           "zus_nrdecyzji,us_identyfikacjazobowiazania,cykliczne,dost_adres_ulica,dost_adres_kodp,"
           "dost_adres_miejscowosc,my_adres_ulica,my_adres_kodp,my_adres_miejscowosc,znacznik) VALUES ( " +
           sql_int(id) + "," + sql_int(id % 500) + "," + sql_int(1) + "," + s(payer) + "," +
           s("ul. Piotrkowska 104 90-001 " + miasto) + "," + s("12 1020 3040 5060 7080 9000 1234") + "," +
           s(payee) + "," + s("ul. Długa 3/5 00-950 " + miasto) + "," + s("61109010140000071219812874") +
           "," + sql_date(data) + "," + s("Faktura VAT nr " + std::to_string(id) + "/2026") + "," +
           sql_money(kwota) + "," + s(id % 10 == 3 ? "pilne - zapłacić do końca miesiąca" : "") + "," +
           sql_int(0) + "," + sql_date(data) + "," + sql_int(id % 2) + "," + s("za usługi księgowe") + "," +
           s("PLN") + "," + sql_int(id % 3) + "," + s(id % 3 == 1 ? "DEC/123/2026" : "") + "," +
           s(id % 3 == 2 ? "PIT-4R 2026" : "") + "," + sql_int(0) + "," + s("ul. Długa 3/5") + "," +
           s("00-950") + "," + s(miasto) + "," + s("ul. Piotrkowska 104") + "," + s("90-001") + "," +
           s(miasto) + "," + sql_int(id % 21) + ")";
}

}  // namespace zlx::bench
