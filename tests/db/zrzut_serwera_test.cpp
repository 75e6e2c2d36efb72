#include "db/pg_engine.h"

#include <gtest/gtest.h>

namespace zlx {
namespace {

// The password leaves the address given to pg_dump, whichever way the address carries it.
TEST(ZrzutSerwera, ThePasswordLeavesTheAddress) {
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

}  // namespace
}  // namespace zlx
