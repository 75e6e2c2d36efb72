// zlecenix-cli biala-lista, run as a user runs it, on flat files generated here.

#include <gtest/gtest.h>

#include <filesystem>

#include "bialalista/skrot.h"
#include "tests/bialalista/plik_testowy.h"
#include "tests/support/cli_run.h"

namespace zlx::test {
namespace {

// The Ministry's example payee, in the exempt list of a file of its day, among random digests.
class CliBialaLista : public ::testing::Test {
  protected:
    // Writes the same day's list twice, as JSON and as its 7z archive, so both readers are tried
    // on one content. Each test gets a fresh folder, so no list is loaded until a test loads one.
    void SetUp() override {
        PlikTestowy p;
        p.dzien = "20191018";
        p.transformacje = "5000";
        // The example text is the day 20191018, then NIP 1435721230, then account
        // 34102012221314181237774212, which is what the checks below ask for.
        p.zwolnieni = {skrot_wykazu("20191018143572123034102012221314181237774212", 5000)};
        // A virtual account as the list holds it: day and NIP, then the account with the mask's 22
        // X places written as X and its last four digits, 0001, kept.
        p.czynni = {skrot_wykazu("201910181234563218" + std::string(22, 'X') + "0001", 5000)};
        p.maski = {"XXXXXXXXXXXXXXXXXXXXXXYYYY"};
        // The random digests around the chosen ones give 2000 + 1 active and 500 + 1 exempt, the
        // counts the load reports.
        p.losowi_czynni = 2000;
        p.losowi_zwolnieni = 500;
        zapisz_json(p, folder.file("20191018.json"));
        spakuj_7z(folder.file("20191018.json"), folder.file("20191018.7z"));
    }

    // Runs the program named by ZLX_CLI with this folder, which is where its store,
    // data/biala_lista.bin, ends up.
    CliRun cli(std::initializer_list<std::string> args) { return run_cli(ZLX_CLI, folder, args); }

    TempFolder folder;
};

TEST_F(CliBialaLista, LoadsTheDaysFileAndChecksPayees) {
    // Both forms must load. The load from the archive must report the same counts as the load from
    // the JSON.
    for (const std::string plik : {"20191018.json", "20191018.7z"}) {
        const CliRun r = cli({"biala-lista", "wczytaj", folder.file(plik)});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out,
                  "Wczytano wykaz z dnia 2019-10-18: podatnicy czynni 2001, zwolnieni 501, maski rachunków "
                  "wirtualnych 1\n");
        EXPECT_EQ(r.err, "");
    }
    // Options may come in any order. A NIP with dashes and an account with PL and spaces are
    // accepted, and the echo shows them as bare digits. Status 0 means listed, active or exempt.
    // Status 1 means not listed, or no list for that day.
    const struct {
        std::initializer_list<std::string> args;
        int status;
        const char* out;
    } cases[] = {
        {{"biala-lista", "sprawdz", "--nip", "143-572-12-30", "--rachunek",
          "PL34 1020 1222 1314 1812 3777 4212", "--data", "2019-10-18"},
         0,
         "NIP 1435721230, rachunek 34102012221314181237774212, dzień 2019-10-18: na liście zwolnionych\n"},
        {{"biala-lista", "sprawdz", "--data", "2019-10-18", "--rachunek", "12345678901234567890120001",
          "--nip", "1234563218"},
         0,
         "NIP 1234563218, rachunek 12345678901234567890120001, dzień 2019-10-18: na liście czynnych "
         "(rachunek "
         "wirtualny, maska XXXXXXXXXXXXXXXXXXXXXXYYYY)\n"},
        {{"biala-lista", "sprawdz", "--nip", "1234563218", "--rachunek", "34102012221314181237774212",
          "--data", "2019-10-18"},
         1,
         "NIP 1234563218, rachunek 34102012221314181237774212, dzień 2019-10-18: brak na liście\n"},
        {{"biala-lista", "sprawdz", "--nip", "1435721230", "--rachunek", "34102012221314181237774212",
          "--data", "2019-10-19"},
         1,
         "NIP 1435721230, rachunek 34102012221314181237774212, dzień 2019-10-19: brak wykazu na ten dzień "
         "(wczytany wykaz jest z dnia 2019-10-18)\n"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(CliBialaLista, WithoutAListEveryDayHasNone) {
    // No list was loaded in this folder and no --data is given, so only the end of the line is
    // checked, not the day it names.
    const CliRun r =
        cli({"biala-lista", "sprawdz", "--nip", "1435721230", "--rachunek", "34102012221314181237774212"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find(": brak wykazu na ten dzień (nie wczytano wykazu)\n"), std::string::npos) << r.out;
}

TEST_F(CliBialaLista, MalformedFileKeepsTheOldList) {
    // Loads a good list first, so there is an old store to keep.
    ASSERT_EQ(cli({"biala-lista", "wczytaj", folder.file("20191018.7z")}).status, 0);
    // Keeps the store's bytes, to show that the failed load leaves them untouched.
    const std::string magazyn = read_text(folder.file("data/biala_lista.bin"));
    write_text(folder.file("zly.json"),
               R"({"naglowek": {"dataGenerowaniaDanych": "20191019", )"
               R"("liczbaTransformacji": "5000"}, "skrotyPodatnikowCzynnych": ["ab"]})");
    // The file's only active digest, "ab", is not 128 hex digits. The load must fail with status
    // 1, and both lines go to stderr.
    const CliRun r = cli({"biala-lista", "wczytaj", folder.file("zly.json")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Nie można wczytać wykazu z pliku " + folder.file("zly.json") +
                         ": skrót nr 1 listy „skrotyPodatnikowCzynnych” nie jest 128 cyframi szesnastkowymi\n"
                         "Poprzedni wykaz pozostaje bez zmian.\n");
    EXPECT_EQ(read_text(folder.file("data/biala_lista.bin")), magazyn);
    // The old list still answers: the example payee is still exempt on 2019-10-18.
    const CliRun s = cli({"biala-lista", "sprawdz", "--nip", "1435721230", "--rachunek",
                          "34102012221314181237774212", "--data", "2019-10-18"});
    EXPECT_EQ(s.status, 0) << s.out << s.err;
}

TEST_F(CliBialaLista, DamagedStoreIsReported) {
    std::filesystem::create_directories(folder.file("data"));
    // A store of only these eight bytes, far shorter than a whole store. The check must report it
    // on stderr with status 1, not treat it as having no list.
    write_text(folder.file("data/biala_lista.bin"), "ZLXBL001");
    const CliRun r =
        cli({"biala-lista", "sprawdz", "--nip", "1435721230", "--rachunek", "34102012221314181237774212"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Magazyn białej listy " + folder.file("data/biala_lista.bin") +
                         " jest uszkodzony; wczytaj wykaz ponownie\n");
}

// Looks only for the two usage lines of biala-lista in the help text.
TEST_F(CliBialaLista, HelpListsTheCommands) {
    const CliRun r = cli({"help"});
    EXPECT_NE(r.out.find("  biala-lista wczytaj FILE.7z|FILE.json\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  biala-lista sprawdz --nip N --rachunek R [--data yyyy-mm-dd]\n"),
              std::string::npos);
}

// Wrong use ends with status 2 and nothing on stdout. Only the start of stderr is compared, so
// more text may follow the expected message.
TEST_F(CliBialaLista, WrongUseExitsWithTwo) {
    const struct {
        std::initializer_list<std::string> args;
        const char* err;
    } cases[] = {
        {{"biala-lista"}, "użycie: "},
        {{"biala-lista", "pobierz"}, "użycie: "},
        {{"biala-lista", "wczytaj"}, "użycie: "},
        {{"biala-lista", "sprawdz", "--nip", "1435721230"}, "użycie: "},
        {{"biala-lista", "sprawdz", "--nip", "1435721230", "--rachunek"}, "użycie: "},
        {{"biala-lista", "sprawdz", "--nip", "143572123", "--rachunek", "34102012221314181237774212"},
         "NIP „143572123” jest błędny: ma 9 cyfr zamiast 10\n"},
        {{"biala-lista", "sprawdz", "--nip", "1435721230", "--rachunek", "3410201222131418123777421"},
         "Rachunek „3410201222131418123777421” jest błędny: ma 25 cyfr zamiast 26\n"},
        {{"biala-lista", "sprawdz", "--nip", "1435721230", "--rachunek", "34102012221314181237774212",
          "--data", "18.10.2019"},
         "Data „18.10.2019” nie jest datą RRRR-MM-DD\n"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 2);
        // substr takes at most the message's length, so a stderr shorter than the message fails
        // too.
        EXPECT_EQ(r.err.substr(0, std::string(c.err).size()), c.err);
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace zlx::test
