#include "db/adres_serwera.h"

#include <gtest/gtest.h>

namespace zlx {
namespace {

// The password leaves the address given to pg_dump, whichever way the address carries it.
TEST(AdresSerwera, ThePasswordLeavesTheAddress) {
    struct Case {
        const char* address;
        const char* without;
        const char* password;
    } cases[] = {
        {"postgresql://biuro:tajne@serwer/zlecenix", "postgresql://biuro@serwer/zlecenix", "tajne"},
        {"postgresql://biuro:ta%40j%3Ane@serwer:5433/z?sslmode=require",
         "postgresql://biuro@serwer:5433/z?sslmode=require", "ta@j:ne"},
        {"postgresql:///z?host=/tmp/x&password=p%26q&user=zlx", "postgresql:///z?host=/tmp/x&user=zlx",
         "p&q"},
        {"postgres://:pw@serwer/z?password=drugie", "postgres://serwer/z", "drugie"},
        {"postgresql://biuro@serwer/z", "postgresql://biuro@serwer/z", ""},
        {"postgresql://serwer", "postgresql://serwer", ""},
    };
    for (const Case& c : cases) {
        const AdresBezHasla a = rozdziel_haslo(c.address);
        EXPECT_EQ(a.adres, c.without) << c.address;
        EXPECT_EQ(a.haslo, c.password) << c.address;
    }
}

// A password in a server address is never shown: not in the connection string, not on the About screen.
TEST(AdresSerwera, IsShownWithoutItsPassword) {
    struct Case {
        const char* address;
        const char* shown;
    } cases[] = {
        {"postgresql://biuro:tajne@serwer:5432/zlecenia", "postgresql://biuro@serwer:5432/zlecenia"},
        {"postgres://biuro@serwer/zlecenia?password=tajne&sslmode=require",
         "postgres://biuro@serwer/zlecenia?sslmode=require"},
        {"postgresql:///zlecenia?host=/run/postgresql&user=biuro",
         "postgresql:///zlecenia?host=/run/postgresql&user=biuro"},
        {"postgresql://serwer/zlecenia?options=-c%20x@y", "postgresql://serwer/zlecenia?options=-c%20x@y"},
        {"/home/biuro/przDB.sqlite", "/home/biuro/przDB.sqlite"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(adres_do_pokazania(c.address), c.shown) << c.address;
}

}  // namespace
}  // namespace zlx
