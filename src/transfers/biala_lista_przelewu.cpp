/*
 * Checks bank transfers against the VAT payers' white list and records the outcome on the order in
 * `kartoteka`. zapytanie_przelewu turns an order into a date, NIP and account query.
 * kontrola_bialej_listy runs that query for one order when its amount is over the threshold and,
 * if needed, prepares a question for the user. sprawdz_przelewy checks many orders in batches: it
 * caches counterparty NIPs, writes each result, counts the outcomes, and reports progress so the
 * caller can stop it. Results are stored as small integer codes, which status_z_kodu and
 * krotki_opis_wyniku read back.
 */
#include "transfers/biala_lista_przelewu.h"

#include <algorithm>
#include <map>

#include "db/gl_ado_ds.h"
#include "db/sql_format.h"
#include "payments/sprawdzenie.h"
#include "registers/kontrah_store.h"
#include "transfers/przelew_store.h"

namespace zlx {

namespace {

// Orders checked between two progress reports: each check is thousands of hash rounds per candidate.
constexpr std::size_t kPartia = 32;

void zapisz(KontrolaBialejListy& k, const WynikBialejListy& w, const Wykaz* wykaz) {
    k.bl_wynik = kod_wyniku(w.status);
    // The stored date is the day of the list used. It is left as the default TDateTime when no
    // list was held or the list did not cover the order's day.
    k.bl_data = w.status == StatusBialejListy::brak_wykazu || !wykaz ? TDateTime() : wykaz->dzien;
    k.opis = opis_statusu(w.status);
    // A match through a virtual account records the mask it matched in the description.
    if (!w.maska.empty()) k.opis += " (rachunek wirtualny, maska " + w.maska + ")";
}

std::string pytanie(const TPrzelew& p, const ZapytanieBialejListy& z, StatusBialejListy status,
                    const Wykaz* wykaz) {
    // Names the payee, NIP and account in the form sent to the list.
    const std::string kto = "„" + p.dost_nazwa + "” (NIP " + z.nip + ", rachunek " + z.nrb + ")";
    std::string tekst;
    if (status == StatusBialejListy::brak_na_liscie) {
        tekst = "Rachunek odbiorcy " + kto + " nie figuruje na białej liście podatników VAT z dnia " +
                z.dzien.to_text() + ".";
    } else {
        tekst = "Nie można sprawdzić odbiorcy " + kto +
                " na białej liście podatników VAT: brak wykazu na dzień " + z.dzien.to_text() + " (" +
                (wykaz ? "wczytany wykaz jest z dnia " + wykaz->dzien.to_text()
                       : std::string("nie wczytano wykazu")) +
                ").";
    }
    // Both wordings end with the same legal warning and a yes/no question about saving.
    return tekst +
           "\nZapłata ponad 15 000 zł na rachunek spoza wykazu nie jest kosztem podatkowym i czyni płatnika "
           "współodpowiedzialnym za VAT dostawcy, chyba że zapłaci w MPP albo zgłosi ją na ZAW-NR w ciągu "
           "7 dni.\nZapisać mimo to?";
}

bool zapisz_wynik(TGlAdoDs_mod& ds, std::int32_t id, const KontrolaBialejListy& k) {
    // Only the result code and list date are written; the description stays in memory.
    return ds.exec_sql(" UPDATE kartoteka set  bl_wynik=" + sql_int(k.bl_wynik) +
                       ", bl_data=" + sql_date(k.bl_data) + " WHERE nr_id = " + sql_int(id));
}

}  // namespace

std::int32_t kod_wyniku(StatusBialejListy status) {
    // Stored codes are the enumerator value plus one, and status_z_kodu undoes this with kod - 1.
    return static_cast<std::int32_t>(status) + 1;
}

std::optional<StatusBialejListy> status_z_kodu(std::int32_t kod) {
    // Any code outside the range from czynny's code to brak_wykazu's code, including a column left
    // unset, has no status.
    if (kod < kod_wyniku(StatusBialejListy::czynny) || kod > kod_wyniku(StatusBialejListy::brak_wykazu))
        return std::nullopt;
    return static_cast<StatusBialejListy>(kod - 1);
}

std::string krotki_opis_wyniku(std::int32_t kod) {
    const std::optional<StatusBialejListy> s = status_z_kodu(kod);
    // Codes with no status print as an empty text.
    if (!s) return {};
    switch (*s) {
        case StatusBialejListy::czynny:
            return "czynny";
        case StatusBialejListy::zwolniony:
            return "zwolniony";
        case StatusBialejListy::brak_na_liscie:
            return "brak na liście";
        case StatusBialejListy::brak_wykazu:
            return "brak wykazu";
    }
    return {};
}

std::string nip_odbiorcy(const TPrzelew& p, std::string_view nip_kontrahenta) {
    // A split payment is checked against the NIP written on the order. Other orders use the
    // counterparty's NIP. Both are normalized the same way as the account.
    return normalizuj_numer(jest_mpp(p) ? std::string_view(p.mpp_nip) : nip_kontrahenta);
}

std::optional<ZapytanieBialejListy> zapytanie_przelewu(const TPrzelew& p, std::string_view nip_kontrahenta) {
    // Only bank transfers are checked; other kinds of order get no query.
    if (p.rodzaj_przelewu != kPrzelewBankowy) return std::nullopt;
    ZapytanieBialejListy z{p.data.date_only(), nip_odbiorcy(p, nip_kontrahenta),
                           normalizuj_numer(p.dost_konto)};
    // If the NIP or the account fails blad_budowy, the order cannot be looked up and is skipped,
    // not reported as missing.
    if (!blad_budowy(z.nip, {10}).empty() || !blad_budowy(z.nrb, {26}).empty()) return std::nullopt;
    return z;
}

bool ponad_progiem(const TPrzelew& p) {
    // The amount must be strictly greater than the threshold; an amount exactly at it needs no
    // check.
    return p.rodzaj_przelewu == kPrzelewBankowy && p.kwota_money > kProgBialejListy;
}

KontrolaBialejListy kontrola_bialej_listy(const TPrzelew& p, std::string_view nip_kontrahenta,
                                          const Wykaz* wykaz) {
    KontrolaBialejListy k;
    const std::optional<ZapytanieBialejListy> z = zapytanie_przelewu(p, nip_kontrahenta);
    // Orders that cannot be queried or are not over the threshold return with `potrzebna` false
    // and no question.
    if (!z || !ponad_progiem(p)) return k;
    k.potrzebna = true;
    WynikBialejListy w;  // brak_wykazu when no list is held
    if (wykaz) w = sprawdz_na_bialej_liscie(*wykaz, *z);
    zapisz(k, w, wykaz);
    const bool poza_lista =
        w.status == StatusBialejListy::brak_na_liscie || w.status == StatusBialejListy::brak_wykazu;
    // A split payment is never asked about, even when the account is off the list or no list
    // covers its day.
    if (poza_lista && !jest_mpp(p)) k.pytanie = pytanie(p, *z, w.status, wykaz);
    return k;
}

KontrolaBialejListy kontrola_bialej_listy(TGlAdoDs_mod& ds, const TPrzelew& p, const Wykaz* wykaz) {
    // For a split payment the counterparty NIP is never used, so it is not read.
    return kontrola_bialej_listy(p, jest_mpp(p) ? std::string() : nip_kontrahenta(ds, p.id_kontrah), wykaz);
}

std::string opis_podsumowania(const PodsumowanieBialejListy& s) {
    std::string t = s.przerwano ? "Sprawdzanie przerwano. Sprawdzone przelewy:" : "Sprawdzono przelewy:";
    t += "\nna liście czynnych: " + std::to_string(s.czynni);
    t += "\nna liście zwolnionych: " + std::to_string(s.zwolnieni);
    t += "\nbrak na liście: " + std::to_string(s.brak_na_liscie);
    t += "\nbrak wykazu na ich dzień: " + std::to_string(s.brak_wykazu);
    // The skipped-orders line appears only when at least one order was skipped.
    if (s.pominiete > 0)
        t += "\n\nNie sprawdzono (ZUS, podatki, brak NIP-u odbiorcy lub rachunku): " +
             std::to_string(s.pominiete);
    if (s.blad_zapisu) t += "\n\nNie udało się zapisać wyniku; sprawdzanie zatrzymano.";
    return t;
}

PodsumowanieBialejListy sprawdz_przelewy(TGlAdoDs_mod& ds, const std::vector<std::int32_t>& ids,
                                         const Wykaz* wykaz, const PostepBialejListy& postep) {
    PodsumowanieBialejListy s;
    std::map<std::int32_t, std::string> nipy;  // by counterparty: many orders go to the same payees
    // Orders are processed in batches of kPartia. For example, 70 ids run as batches starting at
    // 0, 32 and 64, with progress reported at 0, 32 and 64 and then 70 at the end.
    for (std::size_t od = 0; od < ids.size(); od += kPartia) {
        // The callback runs before each batch. If it returns false, the counts so far are returned
        // with `przerwano` set, and results already written stay written.
        if (postep && !postep(od, ids.size())) {
            s.przerwano = true;
            return s;
        }
        std::vector<std::int32_t> klucze;
        std::vector<ZapytanieBialejListy> zapytania;
        for (std::size_t i = od; i < std::min(ids.size(), od + kPartia); ++i) {
            const TPrzelew p = load_przelew(ds, ids[i]);
            std::string nip;
            // Each counterparty's NIP is read once and reused; split payments and orders without a
            // counterparty use an empty NIP.
            if (!jest_mpp(p) && p.id_kontrah != 0) {
                auto it = nipy.find(p.id_kontrah);
                if (it == nipy.end())
                    it = nipy.emplace(p.id_kontrah, nip_kontrahenta(ds, p.id_kontrah)).first;
                nip = it->second;
            }
            const std::optional<ZapytanieBialejListy> z =
                p.nr_id == ids[i] ? zapytanie_przelewu(p, nip) : std::nullopt;
            if (!z) {
                ++s.pominiete;
                continue;
            }
            klucze.push_back(ids[i]);
            zapytania.push_back(*z);
        }
        // Without a list, every query gets a default result, which counts as brak_wykazu. Results
        // are matched to `klucze` by position.
        const std::vector<WynikBialejListy> wyniki = wykaz ? sprawdz_na_bialej_liscie(*wykaz, zapytania)
                                                           : std::vector<WynikBialejListy>(zapytania.size());
        for (std::size_t i = 0; i < wyniki.size(); ++i) {
            KontrolaBialejListy k;
            zapisz(k, wyniki[i], wykaz);
            // The first failed write ends the run with `blad_zapisu` set; the remaining orders in
            // the batch are neither written nor counted.
            if (!zapisz_wynik(ds, klucze[i], k)) {
                s.blad_zapisu = true;
                return s;
            }
            switch (wyniki[i].status) {
                case StatusBialejListy::czynny:
                    ++s.czynni;
                    break;
                case StatusBialejListy::zwolniony:
                    ++s.zwolnieni;
                    break;
                case StatusBialejListy::brak_na_liscie:
                    ++s.brak_na_liscie;
                    break;
                case StatusBialejListy::brak_wykazu:
                    ++s.brak_wykazu;
                    break;
            }
        }
    }
    // A final report of the full count marks completion; its return value no longer matters.
    if (postep) postep(ids.size(), ids.size());
    return s;
}

}  // namespace zlx
