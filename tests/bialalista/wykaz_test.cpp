// The white list: the Ministry's digest, reading flat files generated here (JSON and 7z), the store,
// and the checks of active, exempt, unknown and virtual accounts.

#include <gtest/gtest.h>

#include <filesystem>

#include "bialalista/magazyn.h"
#include "bialalista/plik_plaski.h"
#include "bialalista/skrot.h"
#include "bialalista/sprawdz.h"
#include "tests/bialalista/plik_testowy.h"
#include "tests/support/temp_folder.h"

namespace zlx::test {
namespace {

// The example text is the day, NIP and account joined. Run through 5000 rounds, it must give
// exactly this digest.
TEST(BialaListaSkrot, ReproducesTheMinistrysExample) {
    EXPECT_EQ(skrot_wykazu("20191018143572123034102012221314181237774212", 5000),
              "f8b915776eab735fdd10266b2e66068447904852b82c30eeb6de30703a087eb17ea4c4a37630494607194ddb9354c1"
              "211bd98"
              "4fb5f4d9cff95f5a24ed52065e7");
    // One round is plain SHA-512 in lowercase hex.
    EXPECT_EQ(skrot_wykazu("abc", 1),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feeb"
              "bd454d44"
              "23643ce80e2a9ac94fa54ca49f");
}

// skroty_wykazu must equal skrot_wykazu text by text for 0, 1, 2 and 5000 rounds. An empty batch
// must give an empty result.
TEST(BialaListaSkrot, ManyChainsAtOnceGiveWhatEachGivesAlone) {
    // More texts than vector lanes, of different lengths (the first round), the Ministry's among them.
    std::vector<std::string> teksty = {"20191018143572123034102012221314181237774212", "abc", ""};
    // Adds twenty more texts, each one digit '7' longer than the one before, so the lengths differ
    // across the batch.
    for (int i = 0; i < 20; ++i)
        teksty.push_back("20261211" + std::to_string(1000000000 + i) +
                         std::string(static_cast<std::size_t>(i), '7'));
    for (unsigned rundy : {0u, 1u, 2u, 5000u}) {
        const std::vector<std::string> razem = skroty_wykazu(teksty, rundy);
        ASSERT_EQ(razem.size(), teksty.size());
        for (std::size_t i = 0; i < teksty.size(); ++i)
            EXPECT_EQ(razem[i], skrot_wykazu(teksty[i], rundy)) << "text " << i << ", rounds " << rundy;
    }
    EXPECT_TRUE(skroty_wykazu({}, 5000).empty());
}

// prefiks_skrotu reads the first 16 hex digits as a 64-bit number and accepts upper-case digits.
// It refuses anything but exactly 128 hex digits: 127 digits fail, and so does a 'g' in the last
// place.
TEST(BialaListaSkrot, PrefixReadsOnlyWholeDigests) {
    const std::string hex = skrot_wykazu("x", 1);
    EXPECT_EQ(prefiks_skrotu(hex), std::stoull(hex.substr(0, 16), nullptr, 16));
    EXPECT_EQ(prefiks_skrotu(std::string(128, 'F')), 0xFFFFFFFFFFFFFFFFu);
    EXPECT_EQ(prefiks_skrotu(hex.substr(0, 127)), std::nullopt);
    EXPECT_EQ(prefiks_skrotu(hex.substr(0, 127) + "g"), std::nullopt);
}

// Each digit in a mask must equal the account's digit in that place, while X and Y match any
// digit. The third mask differs in the tenth place (5 against 4), and the fourth differs in the
// last place (1 against 4).
TEST(BialaListaMaska, FitsWhenEveryDigitMatches) {
    const std::string nrb = "27109010140000071219812874";
    EXPECT_TRUE(maska_pasuje("XX10901014YYYYYYXXXXXXXXXX", nrb));
    EXPECT_TRUE(maska_pasuje("XXXXXXXXXXXXXXXXXXXXXXXXXX", nrb));
    EXPECT_FALSE(maska_pasuje("XX10901015YYYYYYXXXXXXXXXX", nrb));
    EXPECT_FALSE(maska_pasuje("XX109010140000YYXXXXXXXXX1", nrb));
}

// A day's list with chosen payees among thousands of random digests.
constexpr const char* kDzien = "20261211";
const std::string kNipCzynny = "1234563218", kRachunekCzynny = "61109010140000071219812874";
const std::string kNipZwolniony = "7262001122", kRachunekZwolniony = "95114020040000000000000123";
// A bank's virtual accounts: the digits fixed, the customer's part kept (Y), the rest replaced (X).
const std::string kMaska = "XX10201026YYYYYYXXXXXXXXXX", kNipWirtualny = "5260250995";
const std::string kObcaMaska = "XX24900005YYYYYYXXXXXXXXXX";

// A payee's list digest: day, NIP and account, in that order, with 3 rounds, the transformacje
// that PlikTestowy writes by default.
std::string skrot(const std::string& nip, const std::string& konto) {
    return skrot_wykazu(kDzien + nip + konto, 3);
}

PlikTestowy plik_dnia() {
    PlikTestowy p;
    // The virtual payee is listed under its masked account: the fixed digits and the six Y digits
    // 123456 are kept, and the X places are written as X.
    p.czynni = {skrot(kNipCzynny, kRachunekCzynny), skrot(kNipWirtualny, "XX10201026123456XXXXXXXXXX")};
    p.zwolnieni = {skrot(kNipZwolniony, kRachunekZwolniony)};
    // Another bank's mask comes first, so the check has to report kMaska, the mask that fits, and
    // not simply the first one.
    p.maski = {kObcaMaska, kMaska};
    p.losowi_czynni = 3000;
    p.losowi_zwolnieni = 1000;
    return p;
}

ZapytanieBialejListy pytanie(const std::string& nip, const std::string& nrb, const char* dzien = kDzien) {
    return {czytaj_dzien_rrrrmmdd(dzien).value(), nip, nrb};
}

// Called for each way of reading the list, so JSON, 7z and the store must all give the same counts
// and answers. The counts 3002 and 1001 are the random digests plus the chosen ones.
void sprawdz_wyniki(const Wykaz& w) {
    ASSERT_EQ(w.dzien, TDateTime::from_ymd(2026, 12, 11));
    EXPECT_EQ(w.transformacje, 3u);
    EXPECT_EQ(w.czynni.size(), 3002u);
    EXPECT_EQ(w.zwolnieni.size(), 1001u);
    EXPECT_EQ(w.maski, (std::vector<std::string>{kObcaMaska, kMaska}));
    using enum StatusBialejListy;
    // A digest matches only the exact day, NIP and account together. Swapping accounts between
    // payees finds nothing, and another day gives brak_wykazu rather than brak_na_liscie. For the
    // virtual payee, 83102010261234560000000017 fits kMaska with Y digits 123456, so it is active.
    // A changed Y digit (123457) or a changed fixed digit (…1027…) finds nothing.
    const struct {
        ZapytanieBialejListy z;
        StatusBialejListy status;
        std::string maska;
    } cases[] = {
        {pytanie(kNipCzynny, kRachunekCzynny), czynny, ""},
        {pytanie(kNipZwolniony, kRachunekZwolniony), zwolniony, ""},
        // A known account of another payer, a known payer with another account.
        {pytanie(kNipZwolniony, kRachunekCzynny), brak_na_liscie, ""},
        {pytanie(kNipCzynny, kRachunekZwolniony), brak_na_liscie, ""},
        {pytanie(kNipCzynny, kRachunekCzynny, "20261212"), brak_wykazu, ""},
        // Any account of the customer's range of virtual accounts, none outside it or of another bank.
        {pytanie(kNipWirtualny, "83102010261234560000000017"), czynny, kMaska},
        {pytanie(kNipWirtualny, "01102010261234569876543210"), czynny, kMaska},
        {pytanie(kNipWirtualny, "83102010261234570000000017"), brak_na_liscie, ""},
        {pytanie(kNipWirtualny, "83102010271234560000000017"), brak_na_liscie, ""},
        {pytanie(kNipCzynny, "83102010261234560000000017"), brak_na_liscie, ""},
    };
    std::vector<ZapytanieBialejListy> wszystkie;
    for (const auto& c : cases) {
        const WynikBialejListy r = sprawdz_na_bialej_liscie(w, c.z);
        EXPECT_EQ(r.status, c.status) << c.z.nip << " " << c.z.nrb;
        EXPECT_EQ(r.maska, c.maska) << c.z.nip << " " << c.z.nrb;
        wszystkie.push_back(c.z);
    }
    // Many at once, over the cores: the same results in the same order.
    const std::vector<WynikBialejListy> razem = sprawdz_na_bialej_liscie(w, wszystkie);
    ASSERT_EQ(razem.size(), std::size(cases));
    for (std::size_t i = 0; i < razem.size(); ++i) {
        EXPECT_EQ(razem[i].status, cases[i].status) << i;
        EXPECT_EQ(razem[i].maska, cases[i].maska) << i;
    }
}

// Both files go through the same checks. The 7z holds the JSON under its own name.
TEST(BialaListaWykaz, ReadsTheJsonAndItsSevenZipAlikeAndChecks) {
    TempFolder tmp;
    zapisz_json(plik_dnia(), tmp.file("20261211.json"));
    spakuj_7z(tmp.file("20261211.json"), tmp.file("20261211.7z"));
    for (const char* plik : {"20261211.json", "20261211.7z"}) {
        SCOPED_TRACE(plik);
        sprawdz_wyniki(czytaj_plik_plaski(tmp.file(plik)));
    }
}

TEST(BialaListaWykaz, StoreKeepsWhatTheChecksNeed) {
    TempFolder tmp;
    zapisz_json(plik_dnia(), tmp.file("20261211.json"));
    // Stores the list read from the JSON, then reads the store back and runs the same checks on
    // it.
    zapisz_magazyn(czytaj_plik_plaski(tmp.file("20261211.json")), tmp.file("data/biala_lista.bin"));
    // The store takes a fixed 40 bytes, 26 per mask and 8 per digest, as much as one 64-bit
    // prefix. For 2 masks and 3002 + 1001 digests that is 40 + 52 + 32024 = 32116 bytes.
    EXPECT_EQ(std::filesystem::file_size(tmp.file("data/biala_lista.bin")), 40u + 2 * 26 + 8 * 4003);
    const std::optional<Wykaz> w = czytaj_magazyn(tmp.file("data/biala_lista.bin"));
    ASSERT_TRUE(w);
    sprawdz_wyniki(*w);
    // A store file that does not exist reads as no list, not as an error.
    EXPECT_EQ(czytaj_magazyn(tmp.file("data/brak.bin")), std::nullopt);
}

TEST(BialaListaWykaz, NoListChecksAsNoListForAnyDay) {
    // An empty Wykaz must answer brak_wykazu whatever the day asked for.
    const WynikBialejListy r =
        sprawdz_na_bialej_liscie(Wykaz{}, pytanie(kNipCzynny, kRachunekCzynny, "18991230"));
    EXPECT_EQ(r.status, StatusBialejListy::brak_wykazu);
    EXPECT_STREQ(opis_statusu(r.status), "brak wykazu na ten dzień");
    // An account of three digits is refused with invalid_argument even when there is no list to
    // look in.
    EXPECT_THROW(sprawdz_na_bialej_liscie(Wykaz{}, pytanie(kNipCzynny, "123")), std::invalid_argument);
}

TEST(BialaListaWykaz, RefusesDamagedStores) {
    TempFolder tmp;
    zapisz_json(plik_dnia(), tmp.file("20261211.json"));
    const std::string sciezka = tmp.file("biala_lista.bin");
    zapisz_magazyn(czytaj_plik_plaski(tmp.file("20261211.json")), sciezka);
    const std::string dobry = read_text(sciezka);
    std::string nieposortowany = dobry;
    // Copies the digest that lies 1000 places later over the first one, which starts after the 40
    // fixed bytes and the 52 bytes of masks. The reader must refuse this store too.
    nieposortowany.replace(40 + 52, 8, dobry.substr(40 + 52 + 8 * 1000, 8));
    // The damaged stores are: one byte short, a changed first byte, only 20 bytes, month 13
    // written into bytes 8 to 15, and the reordered digests. Each must raise BladWykazu with the
    // same message rather than return a list.
    for (const std::string& zly :
         {dobry.substr(0, dobry.size() - 1), "X" + dobry.substr(1), dobry.substr(0, 20),
          std::string(dobry).replace(8, 8, "20261332"), nieposortowany}) {
        write_text(sciezka, zly);
        try {
            czytaj_magazyn(sciezka);
            ADD_FAILURE() << "read a damaged store";
        } catch (const BladWykazu& e) {
            EXPECT_EQ(e.what(),
                      "Magazyn białej listy " + sciezka + " jest uszkodzony; wczytaj wykaz ponownie");
        }
    }
}

struct ZlyPlik {
    const char* tresc;
    const char* blad;
};

// Each malformed file must fail with the common prefix followed by exactly its reason. h is a
// valid header and d a valid digest, so each file has only the one fault its reason names.
TEST(BialaListaWykaz, RefusesMalformedFilesSayingWhy) {
    const std::string h =
        R"({"naglowek": {"dataGenerowaniaDanych": "20261211", "liczbaTransformacji": "5000"}, )";
    const std::string d = std::string(128, 'a');
    const std::string pliki[][2] = {
        {"", "plik jest pusty"},
        {"[]", "plik nie jest obiektem JSON wykazu"},
        {h + R"("skrotyPodatnikowCzynnych": [")" + d + R"(", )", "niepoprawny JSON (znak 245)"},
        {h + R"("skrotyPodatnikowCzynnych": [")" + d +
             R"(", "abc"], "skrotyPodatnikowZwolnionych": [], "maski": []})",
         "skrót nr 2 listy „skrotyPodatnikowCzynnych” nie jest 128 cyframi szesnastkowymi"},
        {h + R"("skrotyPodatnikowCzynnych": [], "skrotyPodatnikowZwolnionych": [1], "maski": []})",
         "lista „skrotyPodatnikowZwolnionych” zawiera coś innego niż teksty"},
        {h + R"("skrotyPodatnikowCzynnych": [], "skrotyPodatnikowZwolnionych": [], "maski": [["X"]]})",
         "lista „maski” zawiera coś innego niż teksty"},
        {h + R"("skrotyPodatnikowCzynnych": [], "skrotyPodatnikowZwolnionych": [], "maski": ["XX10201026YYYYYY"]})",
         "maska nr 1 („XX10201026YYYYYY”) nie jest 26 znakami z cyfr, X i Y"},
        {h + R"("skrotyPodatnikowCzynnych": [], "skrotyPodatnikowZwolnionych": []})", "brak listy „maski”"},
        {h + R"("skrotyPodatnikowCzynnych": [], "skrotyPodatnikowZwolnionych": [], "maski": {"a": "X"}})",
         "pole „maski” nie jest listą"},
        {R"({"naglowek": ["20261211"]})", "pole „naglowek” nie jest obiektem"},
        {h + R"("skrotyPodatnikowZwolnionych": [], "maski": []})", "brak listy „skrotyPodatnikowCzynnych”"},
        {R"({"skrotyPodatnikowCzynnych": [], "skrotyPodatnikowZwolnionych": [], "maski": []})",
         "brak nagłówka wykazu („naglowek”)"},
        {R"({"naglowek": {"dataGenerowaniaDanych": "2026-12-11", "liczbaTransformacji": "5000"}})",
         "data generowania danych „2026-12-11” nie jest datą RRRRMMDD"},
        {R"({"naglowek": {"dataGenerowaniaDanych": "20260231", "liczbaTransformacji": "5000"}})",
         "data generowania danych „20260231” nie jest datą RRRRMMDD"},
        {R"({"naglowek": {"dataGenerowaniaDanych": "20261211", "liczbaTransformacji": "0"}})",
         "liczba transformacji „0” nie jest liczbą od 1 do 100000"},
        {R"({"naglowek": {"dataGenerowaniaDanych": "20261211", "liczbaTransformacji": " 50"}})",
         "liczba transformacji „ 50” nie jest liczbą od 1 do 100000"},
        {R"({"naglowek": {"dataGenerowaniaDanych": "20261211", "liczbaTransformacji": 2000000}})",
         "liczba transformacji „2000000” nie jest liczbą od 1 do 100000"},
    };
    TempFolder tmp;
    for (const auto& [tresc, blad] : pliki) {
        write_text(tmp.file("zly.json"), tresc);
        try {
            czytaj_plik_plaski(tmp.file("zly.json"));
            ADD_FAILURE() << "read: " << tresc;
        } catch (const BladWykazu& e) {
            EXPECT_EQ(e.what(), "Nie można wczytać wykazu z pliku " + tmp.file("zly.json") + ": " + blad);
        }
    }
}

TEST(BialaListaWykaz, DeepNestingIsRefusedNotACrash) {
    TempFolder tmp;
    // A million nested brackets under another key must end in BladWykazu, not in a crash.
    write_text(tmp.file("gleboki.json"),
               R"({"inne": )" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}");
    EXPECT_THROW(czytaj_plik_plaski(tmp.file("gleboki.json")), BladWykazu);
}

// Three cases must each fail with the common prefix and some reason: an archive without a JSON
// file, an archive cut to half its size, and a file that does not exist.
TEST(BialaListaWykaz, RefusesArchivesWithoutAWholeList) {
    TempFolder tmp;
    write_text(tmp.file("czytaj.txt"), "nie ten plik");
    spakuj_7z(tmp.file("czytaj.txt"), tmp.file("bez_json.7z"));
    PlikTestowy p = plik_dnia();
    zapisz_json(p, tmp.file("20261211.json"));
    spakuj_7z(tmp.file("20261211.json"), tmp.file("uciety.7z"));
    const std::string caly = read_text(tmp.file("uciety.7z"));
    write_text(tmp.file("uciety.7z"), caly.substr(0, caly.size() / 2));
    const struct {
        std::string plik;
        const char* blad;
    } cases[] = {
        {"bez_json.7z", "archiwum nie zawiera pliku .json"},
        {"uciety.7z", ""},  // libarchive's own words
        {"brak.7z", "nie ma takiego pliku"},
    };
    for (const auto& c : cases) {
        try {
            czytaj_plik_plaski(tmp.file(c.plik));
            ADD_FAILURE() << "read " << c.plik;
        } catch (const BladWykazu& e) {
            const std::string poczatek = "Nie można wczytać wykazu z pliku " + tmp.file(c.plik) + ": ";
            EXPECT_EQ(std::string(e.what()).substr(0, poczatek.size()), poczatek);
            EXPECT_GT(std::string(e.what()).size(), poczatek.size());
            // When blad is empty, only the prefix and a non-empty rest are checked.
            if (*c.blad) {
                EXPECT_EQ(e.what(), poczatek + c.blad);
            }
        }
    }
}

}  // namespace
}  // namespace zlx::test
