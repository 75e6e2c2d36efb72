/*
 * Tests the store for the user's own companies in table my. save_firma_my inserts when ID1 is 0,
 * fills ID1 with the new key, and updates by key otherwise. Records are read back by key, as the
 * default company, or through a raw WHERE clause. set_domyslna_firma first clears the default flag
 * of every row and then sets it on one. Texts are quoted by doubling apostrophes, and each failing
 * statement is kept with its exact text in db.msgs.errors.
 */
#include "registers/firma_my_store.h"

#include <gtest/gtest.h>

#include "tests/db/db_fixture.h"

namespace zlx::test {
namespace {

// Every column gets a value that is not empty, with apostrophes and Polish letters, so a round
// trip shows each column. ID1 stays 0 so that the first save inserts.
TPrzKth firma(const std::string& nazwa) {
    TPrzKth f;
    f.id = 2;
    f.skrot = nazwa;
    f.nazwa = nazwa + " Sp. z o.o.";
    f.Kraj = "Polska";
    f.Miejscowosc = "Łódź";
    f.gmina = "g";
    f.ulica = "ul. Żółta 1";
    f.numerDomu = "1";
    f.numerMieszk = "2";
    f.kod = "90-001";
    f.poczta = "p";
    f.Telefon1 = "t1";
    f.Telefon2 = "t2";
    f.Telefax = "f";
    f.Telex = "x";
    f.email = "e@x.pl";
    f.W_banku1 = "Bank [1]";
    f.nr_banku = "10901014";
    f.lk = "61";
    f.Rachunek1 = "61109010140000071219812874";
    f.rezerwa2 = "r";
    f.W_banku2 = "Bank 2";
    f.Rachunek2 = "22 2222";
    f.PlatnikVAT = 1;
    f.naglowek = "n";
    f.nazwisko = "Nowak";
    f.imie = "Józef";
    f.pracownik = "p";
    f.typ = "t";
    f.nip = "7251844310";
    f.pesel = "80010112345";
    f.Regon = "471234567";
    f.zaufanie = "z";
    f.notatki = "uwagi 'O''";
    f.www = "w";
    f.imienazwiskoosoba1 = "o1";
    f.imienazwiskoosoba2 = "o2";
    f.telefonosoba1 = "to1";
    f.telefonosoba2 = "to2";
    f.emailosoba1 = "eo1";
    f.emailosoba2 = "eo2";
    f.lk2 = "22";
    f.nr_banku2 = "22220000";
    f.domyslnekonto = 0;
    f.nrs = "53 6000 0002 0260 0172 5184 4319";
    return f;
}

TEST(FirmaMy, RoundTripOfEveryCompanyColumn) {
    NewDatabase db;
    TPrzKth f = firma("Bilans O'Neil");
    // A successful insert writes the drawn key back into the record.
    ASSERT_TRUE(save_firma_my(db.ds, f));
    ASSERT_GT(f.ID1, 0);
    EXPECT_EQ(get_firma_my(db.ds, f.ID1, kFirmaWgKlucza), f);
    // The caller quotes its own WHERE clause, so the apostrophe in O'Neil is doubled here.
    EXPECT_EQ(get_firma_my_where(db.ds, " WHERE mnazwa='Bilans O''Neil Sp. z o.o.'"), f);
    f.nazwa = "Zmieniona";
    const std::int32_t klucz = f.ID1;
    // With ID1 already set, this save is an update and keeps the key.
    ASSERT_TRUE(save_firma_my(db.ds, f));
    EXPECT_EQ(f.ID1, klucz);
    EXPECT_EQ(get_firma_my(db.ds, klucz, kFirmaWgKlucza).nazwa, "Zmieniona");
    // A VAT flag kept as text that is no number (only a file takes one) reads as 0; the rest of the
    // row is still read.
    if (!testing_server_engine()) {
        // The raw UPDATE has no WHERE clause, so it changes every row; this test holds only one.
        ASSERT_TRUE(db.ds.exec_sql(" UPDATE my set  mPlatnikVAT='tak'"));
        const TPrzKth tekst = get_firma_my(db.ds, klucz, kFirmaWgKlucza);
        EXPECT_EQ(tekst.PlatnikVAT, 0);
        EXPECT_EQ(tekst.nazwa, "Zmieniona");
    }
    EXPECT_TRUE(del_firma_my(db.ds, klucz));
    // After the delete, a read by key gives a cleared record rather than stale data.
    EXPECT_EQ(get_firma_my(db.ds, klucz, kFirmaWgKlucza), TPrzKth{});
    EXPECT_TRUE(db.msgs.errors.empty());
}

TEST(FirmaMy, ExactlyOneDefaultCompanyAndItsDefaultAccount) {
    NewDatabase db;
    // With no default company the read gives a cleared record.
    EXPECT_EQ(get_firma_my(db.ds, 0, kFirmaDomyslna), TPrzKth{});  // none yet: an empty payer
    TPrzKth a = firma("A");
    TPrzKth b = firma("B");
    // domyslnekonto 1 makes konto_kth choose the second account, which is why "22 2222" is
    // expected below.
    b.domyslnekonto = 1;
    ASSERT_TRUE(save_firma_my(db.ds, a));
    ASSERT_TRUE(save_firma_my(db.ds, b));
    EXPECT_EQ(get_firma_my(db.ds, a.ID1, kFirmaWgKlucza).domyslnafirma, 0);  // new companies are not default

    ASSERT_TRUE(set_domyslna_firma(db.ds, a.ID1));
    EXPECT_EQ(get_firma_my(db.ds, 0, kFirmaDomyslna).ID1, a.ID1);
    // Setting B clears A's flag first, so exactly one row stays marked.
    ASSERT_TRUE(set_domyslna_firma(db.ds, b.ID1));
    const TPrzKth domyslna = get_firma_my(db.ds, 0, kFirmaDomyslna);
    EXPECT_EQ(domyslna.ID1, b.ID1);
    EXPECT_EQ(domyslna.domyslnafirma, 1);
    EXPECT_EQ(get_firma_my(db.ds, a.ID1, kFirmaWgKlucza).domyslnafirma, 0);
    EXPECT_EQ(konto_kth(domyslna).rachunek, "22 2222");

    // Deleting the default company does not pass the flag to A: afterwards no default exists.
    ASSERT_TRUE(del_firma_my(db.ds, b.ID1));
    EXPECT_EQ(get_firma_my(db.ds, 0, kFirmaDomyslna), TPrzKth{});
}

TEST(FirmaMy, StatementsAreWrittenExactlyAndAFailedInsertKeepsNoKey) {
    NewDatabase db;
    // With the table dropped, every statement fails and lands in db.msgs.errors with its full
    // text.
    ASSERT_TRUE(db.ds.exec_sql("DROP TABLE my"));
    TPrzKth f;
    f.nazwa = "O'N";
    f.domyslnafirma = 1;
    // A failed insert leaves ID1 at 0, even though the statement carried the drawn key 1 in its
    // VALUES list.
    EXPECT_FALSE(save_firma_my(db.ds, f));
    EXPECT_EQ(f.ID1, 0);
    // A key that is not zero turns the save into the UPDATE form ending in WHERE ID1 = 3.
    f.ID1 = 3;
    EXPECT_FALSE(save_firma_my(db.ds, f));
    // The clearing UPDATE fails first and the call stops there, so it adds one error, not two,
    // giving 3 in all.
    EXPECT_FALSE(set_domyslna_firma(db.ds, 3));
    ASSERT_EQ(db.msgs.errors.size(), 3u);
    EXPECT_EQ(
        db.msgs.errors[0].statement,
        " INSERT INTO my(ID1,id,mskrot,mnazwa,mKraj,mMiejscowosc,mgmina,mulica,mnumerDomu,mnumerMieszk,mkod,"
        "mpoczta,mTelefon1,mTelefon2,mTelefax,mTelex,memail,mW_banku1,mnr_banku,mlk,mRachunek1,mrezerwa2,"
        "mW_banku2,mRachunek2,mPlatnikVAT,mnaglowek,mnazwisko,mimie,mpracownik,mtyp,mnip,mpesel,mRegon,"
        "mzaufanie,mnotatki,mwww,mimienazwiskoosoba1,mimienazwiskoosoba2,mtelefonosoba1,mtelefonosoba2,"
        "memailosoba1,memailosoba2,mlk2,mnr_banku2,mdomyslnekonto,mdomyslnafirma,mnrs ) VALUES ( "
        "1,0,'','O''N',"
        "'','','','','','','','','','','','','','','','','','','','',0,'','','','','','','','','','','','',''"
        ","
        "'','','','','','',0,1,'')");
    EXPECT_EQ(
        db.msgs.errors[1].statement,
        " UPDATE my set  id=0, mskrot='', mnazwa='O''N', mKraj='', mMiejscowosc='', mgmina='', mulica='', "
        "mnumerDomu='', mnumerMieszk='', mkod='', mpoczta='', mTelefon1='', mTelefon2='', mTelefax='', "
        "mTelex='', memail='', mW_banku1='', mnr_banku='', mlk='', mRachunek1='', mrezerwa2='', "
        "mW_banku2='', "
        "mRachunek2='', mPlatnikVAT=0, mnaglowek='', mnazwisko='', mimie='', mpracownik='', mtyp='', "
        "mnip='', "
        "mpesel='', mRegon='', mzaufanie='', mnotatki='', mwww='', mimienazwiskoosoba1='', "
        "mimienazwiskoosoba2='', mtelefonosoba1='', mtelefonosoba2='', memailosoba1='', memailosoba2='', "
        "mlk2='', mnr_banku2='', mdomyslnekonto=0, mdomyslnafirma=1, mnrs=''  WHERE ID1 = 3");
    // The old default could not be cleared, so the new one is not set either.
    EXPECT_EQ(db.msgs.errors[2].statement, " UPDATE my set  mdomyslnafirma=0");
}

}  // namespace
}  // namespace zlx::test
