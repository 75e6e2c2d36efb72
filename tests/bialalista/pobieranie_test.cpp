// Downloading a flat file, from a server on this machine only.

#include "bialalista/pobieranie.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/bialalista/serwer_testowy.h"
#include "tests/support/temp_folder.h"

namespace zlx {
namespace {

TEST(Pobieranie, TheDaysAddress) {
    EXPECT_EQ(adres_wykazu(TDateTime::from_ymd(2026, 3, 5)),
              "https://plikplaski.mf.gov.pl/pliki/20260305.7z");
}

// The last progress call must report the whole body as both received and total. No part file named
// with .czesc may remain once the download is done.
TEST(Pobieranie, AWholeFileWithItsProgress) {
    const std::string tresc(300000, 'x');
    test::SerwerTestowy serwer(200, tresc);
    test::TempFolder folder;
    std::uint64_t ostatnie = 0, wszystkie = 0;
    ASSERT_TRUE(pobierz_plik(serwer.adres("/20261211.7z"), folder.file("w/20261211.7z"),
                             [&](std::uint64_t p, std::uint64_t w) {
                                 ostatnie = p;
                                 wszystkie = w;
                                 return true;
                             }));
    EXPECT_EQ(test::read_text(folder.file("w/20261211.7z")), tresc);
    EXPECT_EQ(ostatnie, tresc.size());
    EXPECT_EQ(wszystkie, tresc.size());
    EXPECT_FALSE(std::filesystem::exists(folder.file("w/20261211.7z.czesc")));
}

// Every failure below must leave the folder empty, with neither the target file nor its part file
// in it.
TEST(Pobieranie, FailuresAndCancelLeaveNoFile) {
    test::TempFolder folder;
    const std::string plik = folder.file("20261211.7z");
    {
        test::SerwerTestowy serwer(404, "brak");
        try {
            pobierz_plik(serwer.adres("/20261211.7z"), plik, {});
            ADD_FAILURE() << "a 404 must fail";
        } catch (const BladPobierania& e) {
            EXPECT_EQ(std::string(e.what()), "Serwer nie wydał pliku " + serwer.adres("/20261211.7z") +
                                                 " (HTTP 404): wykazu na ten dzień jeszcze nie opublikowano");
        }
    }
    {
        test::SerwerTestowy serwer(200, std::string(4000000, 'y'));
        // The callback allows the download only while p is 0. Once data arrives the download
        // stops, and pobierz_plik returns false instead of throwing.
        EXPECT_FALSE(
            pobierz_plik(serwer.adres("/x"), plik, [](std::uint64_t p, std::uint64_t) { return p == 0; }));
    }
    std::string adres;
    {
        // The server is destroyed when this block ends, so nobody listens at the saved address.
        test::SerwerTestowy zamkniety(200, "");
        adres = zamkniety.adres("/x");
    }
    EXPECT_THROW(pobierz_plik(adres, plik, {}), BladPobierania) << "nobody listens";
    EXPECT_THROW(pobierz_plik("ftp://127.0.0.1/x", plik, {}), BladPobierania) << "only HTTPS and HTTP";
    // Anything still in the folder was left behind by one of the failures above.
    for (const auto& f : std::filesystem::directory_iterator(folder.path()))
        ADD_FAILURE() << "left behind: " << f.path();
}

}  // namespace
}  // namespace zlx
