/*
 * Checks the account-number checks used by transfers. `zarzut_rachunku` returns an empty string
 * for a blank or valid number and otherwise one phrase naming the fault. `pytanie_o_rachunki`
 * joins the faults into a question asking whether to save anyway. `bledne_rachunki_przelewu` names
 * the faulty payee and issuer accounts of one order.
 */
#include <gtest/gtest.h>

#include "transfers/rachunki_przelewu.h"

namespace zlx {
namespace {

TEST(RachunkiPrzelewu, WhatIsWrongWithAnAccount) {
    struct Case {
        const char* konto;
        const char* zarzut;
    };
    // Blank input counts as acceptable, spaces and a leading "PL" are ignored, and every other
    // case names exactly one fault.
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"95114020040000000000000123", ""},
        {"PL 95 1140 2004 0000 0000 0000 0123", ""},
        {"95114020040000000000000124", "ma błędne cyfry kontrolne"},
        {"70114020050000000000000123", "ma błędną cyfrę kontrolną numeru rozliczeniowego banku 11402005"},
        {"9511402004000000000000012", "ma 25 cyfr zamiast 26"},
        {"95 1140 2004 0000 0000 0000 012x", "zawiera znak „x”, który nie jest cyfrą"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.konto);
        EXPECT_EQ(zarzut_rachunku(c.konto), c.zarzut);
    }
}

TEST(RachunkiPrzelewu, QuestionNamesEachWrongAccount) {
    EXPECT_EQ(pytanie_o_rachunki({"95114020040000000000000123", ""}), "");
    // Each faulty account is quoted without its outer blanks, sentences follow the input order,
    // and valid or empty accounts add nothing.
    EXPECT_EQ(pytanie_o_rachunki({" 95 1140 2004 0000 0000 0000 0124 ", "95114020040000000000000123"}),
              "Numer rachunku 95 1140 2004 0000 0000 0000 0124 ma błędne cyfry kontrolne. Zapisać mimo to?");
    EXPECT_EQ(pytanie_o_rachunki({"95114020040000000000000124", "123"}),
              "Numer rachunku 95114020040000000000000124 ma błędne cyfry kontrolne. Numer rachunku 123 ma 3 "
              "cyfry zamiast 26. Zapisać mimo to?");
}

TEST(RachunkiPrzelewu, StoredOrderNamesItsWrongAccounts) {
    struct Case {
        const char* opis;
        const char* dost;
        const char* my;
        bool wplata;
        const char* wynik;
    };
    // Faults are joined by newlines with the payee first. A cash payment (`wplata` true) skips the
    // issuer account entirely, so even text that is not a number passes.
    const Case cases[] = {
        {"both right", "95114020040000000000000123", "21249000050000000000004242", false, ""},
        {"no accounts typed", "", "", false, ""},
        {"payee wrong", "95114020040000000000000124", "21249000050000000000004242", false,
         "Rachunek odbiorcy 95114020040000000000000124 ma błędne cyfry kontrolne"},
        {"both wrong", "95114020040000000000000124", "70114020050000000000000123", false,
         "Rachunek odbiorcy 95114020040000000000000124 ma błędne cyfry kontrolne\n"
         "Rachunek wystawiającego 70114020050000000000000123 ma błędną cyfrę kontrolną numeru "
         "rozliczeniowego banku 11402005"},
        {"a cash payment has no payer account", "95114020040000000000000123", "sto złotych", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        EXPECT_EQ(bledne_rachunki_przelewu(c.dost, c.my, c.wplata), c.wynik);
    }
}

}  // namespace
}  // namespace zlx
