/*
 * Fills the ZUS transfer screen from a given day and a payer, and copies the record's ZUS fields
 * to and from the controls. The default declaration period and the NRS title both come from
 * deklaracja_domyslna_zus, the calendar month before the day. The flag zus_nrs (na_nrs in the
 * controls) decides which fields pokaz_przelew_zus shows and which zbierz_przelew_zus stores: an
 * NRS order keeps its own payee account and title and clears the older ZUS boxes, while an older
 * order keeps the fund account and boxes and takes its title from the account description.
 */
#include "transfers/formularz_zus.h"

#include <fmt/format.h>

#include "core/text.h"
#include "transfers/kody.h"

namespace zlx {

std::vector<std::string> lata_deklaracji_zus(TDateTime dzis) {
    std::vector<std::string> lata = lata_deklaracji_zus();
    // The stored list ends long ago; a user must be able to pick this year and the next ones.
    for (int rok = std::stoi(lata.back()) + 1; rok <= dzis.year() + 2; ++rok)
        lata.push_back(std::to_string(rok));
    return lata;
}

DeklaracjaZus deklaracja_domyslna_zus(TDateTime dzis) {
    // Example: 10 January 2025 gives {"2024", "12"}, so tytul_skladek_zus returns "Składki ZUS
    // 12/2024".
    const CivilDate d = dzis.add_months(-1).civil();
    return {fmt::format("{:04}", d.year), fmt::format("{:02}", d.month)};
}

std::string tytul_skladek_zus(TDateTime data) {
    const DeklaracjaZus d = deklaracja_domyslna_zus(data);
    return "Składki ZUS " + d.miesiac + "/" + d.rok;
}

NrsPlatnika nrs_platnika(const TPrzKth& firma) {
    NrsPlatnika n{trim(firma.nrs), {}};
    if (!n.konto.empty()) return n;
    // The warning is built only when the trimmed NRS is empty. A blank company name is replaced by
    // "Płatnik".
    const std::string kto = trim(firma.nazwa).empty() ? "Płatnik" : "Firma „" + trim(firma.nazwa) + "”";
    n.uwaga = kto +
              " nie ma zapisanego rachunku składkowego ZUS (NRS). Wpisz numer otrzymany z ZUS "
              "lub uzupełnij go na karcie firmy.";
    return n;
}

std::string id_uzup_zus(const TPrzKth& wystawiajacy, int typ_iduzup) {
    switch (typ_iduzup) {
        case 0:
            return wystawiajacy.nip;
        case 1:
            return wystawiajacy.Regon;
        case 2:
            return wystawiajacy.pesel;
        default:
            return {};
    }
}

void pokaz_przelew_zus(const TPrzelew& p, TDateTime dzis, PolaZus& zus) {
    zus.konto = p.zus_cel;
    zus.my_lk = p.my_lk;
    zus.my_bank = p.my_bank;
    zus.nip = p.zus_nipplatnik;
    zus.nr_deklaracji = p.zus_nrdeklaracji;
    zus.nr_decyzji = p.zus_nrdecyzji;
    zus.numer_iduzup = p.zus_numeriduzup;
    zus.typ_wplaty = pozycja_kodu(kZusTypWplaty, p.zus_typwplaty);
    zus.typ_iduzup = pozycja_kodu(kZusIdUzup, p.zus_iduzup);
    const DeklaracjaZus d = deklaracja_domyslna_zus(dzis);
    zus.rok = p.zus_deklaracja1.empty() ? d.rok : p.zus_deklaracja1;
    zus.miesiac = p.zus_deklaracja2.empty() ? d.miesiac : p.zus_deklaracja2;
    zus.na_nrs = p.zus_nrs == 1;
    // An order of the older way returns here, so the NRS and title controls keep whatever they
    // already held.
    if (!zus.na_nrs) return;
    zus.nrs = p.dost_konto;
    zus.tytulem = p.tytulem;
}

void zbierz_przelew_zus(const PolaFormularza& pola, const PolaZus& zus, const std::string& konto_zus,
                        const std::string& opis_konta, TPrzelew& p) {
    // Key 0 makes the store insert a new row instead of updating this one.
    if (pola.zapisz_jako_nowy) p.nr_id = 0;
    p.my_nazwa = pola.wystawiajacy.nazwa;
    p.my_adres = pola.wystawiajacy.nazwacd;
    p.my_lk = zus.my_lk;
    p.my_bank = zus.my_bank;
    p.my_konto = pola.wystawiajacy.rachunek;
    p.dost_konto = zus.na_nrs ? trim(zus.nrs) : konto_zus;
    p.uwagi_tekst = pola.uwagi;
    p.kwota_money = pola.kwota;
    p.waluta = pola.waluta;
    p.data = pola.data;
    p.p_w = pola.wplata ? 1 : 0;
    wylicz_pola_druku(p);
    p.tytulem = zus.na_nrs ? zus.tytulem : opis_konta;
    p.dost_nazwa = std::string(kOdbiorcaZus);
    p.znacznik = pola.znacznik;
    p.drukuj_date = pola.drukuj_date ? 1 : 0;
    // Stored inverted: a ticked "zatwierdź" becomes bufor 0 (approved).
    p.bufor = pola.zatwierdz ? 0 : 1;
    p.zus_nipplatnik = trim(zus.nip);
    p.zus_deklaracja1 = trim(zus.rok);
    p.zus_deklaracja2 = trim(zus.miesiac);
    p.zus_nrdeklaracji = trim(zus.nr_deklaracji);
    p.zus_nrdecyzji = trim(zus.nr_decyzji);
    p.zus_numeriduzup = trim(zus.numer_iduzup);
    p.zus_typwplaty = kod_pozycji(kZusTypWplaty, zus.typ_wplaty);
    p.zus_iduzup = kod_pozycji(kZusIdUzup, zus.typ_iduzup);
    p.zus_cel = zus.konto;
    p.rodzaj_przelewu = kPrzelewZus;
    p.drukuj_kwote = pola.drukuj_kwote ? 1 : 0;
    p.zus_nrs = zus.na_nrs ? 1 : 0;
    if (!zus.na_nrs) return;
    // The boxes of the older way stay hidden for an NRS order; stored, they would describe a payment
    // that is not made.
    for (std::string* pole : {&p.zus_iduzup, &p.zus_numeriduzup, &p.zus_typwplaty, &p.zus_deklaracja1,
                              &p.zus_deklaracja2, &p.zus_nrdeklaracji, &p.zus_nrdecyzji})
        pole->clear();
    // The fund account position is cleared together with the boxes.
    p.zus_cel = 0;
}

}  // namespace zlx
