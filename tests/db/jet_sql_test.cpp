/*
 * Checks how Jet statements are translated into SQLite or server SQL, and what the translated
 * statements store and return. Translation-only tests call translate_jet with a schema lookup
 * (kNoSchema or kProbaSchema) and compare strings. Database tests run statements through
 * ds.exec_sql and open_sql on a NewDatabase, then check values, record counts and the errors
 * recorded in msgs. insert_transfer builds a full kartoteka row from transfer_values with the
 * amount and date replaced, so several tests share one row shape. Cases whose outcome differs by
 * engine branch on testing_server_engine().
 */
#include "db/jet_sql.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "db/sql_format.h"
#include "tests/db/db_fixture.h"

namespace zlx::test {
namespace {

// Reports every table as unknown, so no literal is converted for a column; only names, quoting,
// statement shape and #date# literals change.
const SchemaLookup kNoSchema = [](std::string_view) -> const TableSchema* { return nullptr; };

TEST(JetSql, TranslatesNamesTextsAndDateLiterals) {
    struct Case {
        const char* jet;
        const char* sqlite;
    } cases[] = {
        {"DELETE  FROM [kartoteka] where [kartoteka].[nr_id]=5",
         R"(DELETE  FROM "kartoteka" where "kartoteka"."nr_id"=5)"},
        {"DELETE * FROM kartoteka", "DELETE  FROM kartoteka"},
        {"SELECT \"a\"\"b\" FROM t", "SELECT 'a\"b' FROM t"},
        {"SELECT 'O''Neil'", "SELECT 'O''Neil'"},
        {" data BETWEEN  #1/5/10#  AND  #12/31/10#  ", " data BETWEEN  '2010-01-05'  AND  '2010-12-31'  "},
        {"x=#1/1/29#", "x='2029-01-01'"},
        {"x=#1/1/30#", "x='1930-01-01'"},
        {"x=#12/31/99#", "x='1999-12-31'"},
        {"x=#1/1/00#", "x='2000-01-01'"},
        {"x=#2/3/2031#", "x='2031-02-03'"},
        {"x=#2010-05-31#", "x='2010-05-31'"},
        {"x=#5/31/10 3:04:05 PM#", "x='2010-05-31 15:04:05'"},
        {"SELECT 1;", "SELECT 1"},
    };
    // Two-digit years 00 to 29 land in the 2000s and 30 to 99 in the 1900s, so #1/1/29# gives 2029
    // and #1/1/30# gives 1930. #m/d/y# is month first, and a 12-hour time becomes 24-hour (3:04:05
    // PM gives 15:04:05). A doubled quote inside a double-quoted text becomes one, and a closing
    // semicolon is dropped.
    for (const Case& c : cases) {
        JetStatement st = translate_jet(c.jet, kNoSchema);
        EXPECT_EQ(st.kind, JetStatement::Kind::sql);
        EXPECT_EQ(st.sql, c.sqlite) << c.jet;
    }
}

TEST(JetSql, RefusesWhatJetRefuses) {
    // Refused in turn: an unclosed text or name, a day or month that does not exist, a word for a
    // date, year 0099 (below year 100), two statements, and an empty statement.
    for (const char* bad : {"SELECT 'open", "SELECT [open", "x=#2/30/10#", "x=#13/1/10#", "x=#soon#",
                            "x=#1/1/0099#", "DELETE FROM a; DELETE FROM b", ""}) {
        EXPECT_THROW(translate_jet(bad, kNoSchema), SqlError) << bad;
    }
}

TEST(JetSql, JetTypesBecomeDeclaredTypes) {
    struct Case {
        const char* word;
        const char* width;
        const char* declared;
        ColumnKind kind;
    } cases[] = {
        {"text", "155", "TEXT(155) COLLATE NOCASE", ColumnKind::text},
        {"TEXT", "", "TEXT(255) COLLATE NOCASE", ColumnKind::text},
        {"memo", "", "TEXT COLLATE NOCASE", ColumnKind::text},
        {"integer", "", "INTEGER", ColumnKind::integer},
        {"integer1", "", "TINYINT", ColumnKind::integer},
        {"money", "", "MONEY", ColumnKind::money},
        {"currency", "", "MONEY", ColumnKind::money},
        {"date", "", "DATE", ColumnKind::date},
        {"float", "", "DOUBLE", ColumnKind::floating},
        {"bit", "", "BIT", ColumnKind::integer},
    };
    // text without a width takes 255, memo takes none, and currency gives the same MONEY as money;
    // bit reads back as an integer kind.
    for (const Case& c : cases) {
        std::string declared = declared_type_for_jet(c.word, c.width);
        EXPECT_EQ(declared, c.declared) << c.word;
        EXPECT_EQ(kind_of_declared_type(declared), c.kind) << c.word;
    }
}

// The transfer store's INSERT and UPDATE, as every save writes them.
std::vector<std::pair<std::string, std::string>> transfer_values(int nr_id) {
    // The apostrophe in O'Neil and the Polish letters exercise quoting and text encoding in every
    // row built from this list.
    return {
        {"nr_id", sql_int(nr_id)},
        {"id_kontrah", "0"},
        {"id_my", "0"},
        {"my_nazwa", sql_str("Firma O'Neil")},
        {"my_skrot", sql_str("ONEIL")},
        {"my_adres", sql_str("ul. Długa 1, 00-001 Łódź")},
        {"my_konto", sql_str("12 1020 3040 0000 1111 2222 3333")},
        {"dost_nazwa", sql_str("Żabka sp. z o.o.")},
        {"dost_skrot", sql_str("")},
        {"dost_adres", sql_str("")},
        {"dost_konto", sql_str("")},
        {"data", sql_date(TDateTime::from_ymd(2010, 5, 31))},
        {"tytulem", sql_str("Faktura 1/2010")},
        {"kwota", sql_str("1234,50")},
        {"kwota_money", sql_money(*Currency::parse("1234,5"))},
        {"uwagi", sql_str("")},
        {"uwagi_tekst", sql_str("")},
        {"p_w", "0"},
        {"data1", sql_date(TDateTime::from_ymd(2010, 5, 30))},
        {"bufor", "1"},
        {"tytulemcd", sql_str("")},
        {"dost_lk", sql_str("")},
        {"dost_bank", sql_str("")},
        {"my_lk", sql_str("")},
        {"my_bank", sql_str("")},
        {"czypracownik", "0"},
        {"nr_id_staryprzelew", "0"},
        {"us_iduzup", sql_str("")},
        {"us_typiduzup", sql_str("")},
        {"us_rokokresu", sql_str("")},
        {"us_typokresu", sql_str("")},
        {"us_nrokresu", sql_str("")},
        {"us_identyfikacjazobowiazania", sql_str("")},
        {"us_symbolformularza", sql_str("")},
        {"rodzaj_przelewu", "0"},
        {"zus_numeriduzup", sql_str("")},
        {"waluta", sql_str("PLN")},
        {"zus_nipplatnik", sql_str("")},
        {"zus_iduzup", sql_str("")},
        {"zus_deklaracja1", sql_str("")},
        {"zus_deklaracja2", sql_str("")},
        {"zus_nrdeklaracji", sql_str("")},
        {"zus_typwplaty", sql_str("")},
        {"zus_cel", "0"},
        {"cykliczne", "0"},
        {"dost_adres_ulica", sql_str("")},
        {"dost_adres_kodp", sql_str("")},
        {"dost_adres_miejscowosc", sql_str("")},
        {"my_adres_ulica", sql_str("ul. Długa 1")},
        {"my_adres_kodp", sql_str("00-001")},
        {"my_adres_miejscowosc", sql_str("Łódź")},
        {"rozliczony", "0"},
        {"kwota_rozliczenia", sql_money(Currency())},
        {"znacznik", "0"},
        {"zus_nrdecyzji", sql_str("")},
    };
}

std::string insert_transfer(int nr_id, const std::string& kwota, const std::string& data) {
    std::string cols, vals;
    // Each pair is copied, so v can be replaced: the amount and date become the caller's raw SQL
    // text, quoted or not, while every other value stays as transfer_values writes it, in the same
    // column order.
    for (auto [c, v] : transfer_values(nr_id)) {
        if (c == "kwota_money") v = kwota;
        if (c == "data") v = data;
        cols += (cols.empty() ? "" : ",") + c;
        vals += (vals.empty() ? "" : ",") + v;
    }
    return " INSERT INTO kartoteka(" + cols + ") VALUES ( " + vals + ")";
}

TEST(JetSql, TransferRoundTripKeepsAmountsAndDatesExact) {
    NewDatabase db;
    struct Case {
        int id;
        std::string kwota, data;
        const char* amount_text;
        std::int64_t raw;
        const char* date_text;
    } cases[] = {
        {1, "'1234,50'", "'2010-05-31'", "1234,50", 12345000, "2010-05-31"},
        {2, "'0,00'", "'2010-1-5'", "0,00", 0, "2010-01-05"},
        {3, "'-17,01'", "#12/31/10#", "-17,01", -170100, "2010-12-31"},
        {4, "'92233720368,54'", "'2026-03-08'", "92233720368,54", 922337203685400, "2026-03-08"},
        {5, "'0,1'", "'1999-12-31'", "0,10", 1000, "1999-12-31"},
        {6, "12.5", "40329", "12,50", 125000, "2010-05-31"},
    };
    // Amounts are kept in 1/10000 złoty, so 1234,50 is raw 12345000. '0,1' reads back with two
    // decimals as 0,10, and the bare 12.5 with a dot is 12,50. The bare number 40329 for a date
    // reads as 2010-05-31, and the unpadded '2010-1-5' becomes 2010-01-05.
    for (const Case& c : cases)
        ASSERT_TRUE(db.ds.exec_sql(insert_transfer(c.id, c.kwota, c.data))) << c.kwota;
    // The streamed detail is evaluated only when the check fails, so errors[0] is read only when
    // an error exists.
    ASSERT_TRUE(db.msgs.errors.empty()) << db.msgs.errors[0].detail;
    for (const Case& c : cases) {
        auto rs = db.ds.open_sql(" select * from kartoteka  WHERE nr_id=" + sql_int(c.id));
        ASSERT_FALSE(rs->eof());
        EXPECT_EQ(rs->currency("kwota_money").raw(), c.raw) << c.kwota;
        EXPECT_EQ(rs->text("kwota_money"), c.amount_text);
        EXPECT_EQ(rs->date("data").to_text(), c.date_text);
        EXPECT_EQ(rs->text("data"), c.date_text);
        EXPECT_EQ(rs->text("my_nazwa"), "Firma O'Neil");
        // An empty text stays an empty text and is not turned into NULL.
        EXPECT_EQ(rs->text("dost_skrot"), "");
        EXPECT_FALSE(rs->is_null("dost_skrot"));
    }
    // Sums stay exact: 1234,50 + 0 - 17,01 + 92233720368,54 + 0,10 + 12,50.
    auto sum = db.ds.open_sql("SELECT sum(kwota_money) AS razem FROM kartoteka");
    EXPECT_EQ(sum->currency("razem").to_text(), "92233721598,63");
}

TEST(JetSql, AmountsAndDatesInConditionsAndUpdates) {
    NewDatabase db;
    ASSERT_TRUE(db.ds.exec_sql(insert_transfer(1, "'100,00'", "'2026-03-08'")));
    ASSERT_TRUE(db.ds.exec_sql(insert_transfer(2, "'250,75'", "'2026-03-15'")));
    ASSERT_TRUE(db.ds.exec_sql(insert_transfer(3, "'99,99'", "'2026-03-16'")));
    // After this update the rows hold 300,25 on 2026-03-09 (nr_id 1), 250,75 on 2026-03-15 and
    // 99,99 on 2026-03-16, and only row 1 has rodzaj_przelewu 1; #3/9/26# is March 9.
    ASSERT_TRUE(
        db.ds.exec_sql(" UPDATE kartoteka set  kwota_money='300,25', rodzaj_przelewu=1, data=#3/9/26#"
                       " WHERE nr_id = 1"));
    struct Case {
        std::string where;
        std::size_t rows;
    } cases[] = {
        {" WHERE kwota_money='300,25'", 1},
        {" WHERE kwota_money > '100,00'", 2},
        {" WHERE kwota_money >= 99.99", 3},
        {" WHERE [kartoteka].[kwota_money] BETWEEN '99,99' AND '250,75'", 2},
        {" WHERE data = '2026-03-09'", 1},
        {" WHERE " + sql_okres_daty(0, TDateTime::from_ymd(2026, 3, 8), TDateTime::from_ymd(2026, 3, 15)), 2},
        {" WHERE" + sql_okres_daty(0, TDateTime::from_ymd(2026, 3, 8), TDateTime::from_ymd(2026, 3, 15)) +
             "AND cykliczne=0 AND rodzaj_przelewu=1 ",
         1},
        {" WHERE kwota_money > -1", 3},
        // An expression is left to the engine: the file holds kwota_money in 1/10000 złoty, the
        // server in złoty as Jet does.
        {" WHERE kwota_money > 999900 + 1", testing_server_engine() ? 0u : 2u},
    };
    // The period 2026-03-08 to 2026-03-15 holds rows 1 and 2, so its last day counts. In the file,
    // 999900 + 1 = 999901 lies below the raw 3002500 and 2507500 but above 999900, giving 2 rows;
    // on the server no amount in złoty exceeds it.
    for (const Case& c : cases) {
        auto rs = db.ds.open_sql(" select * from kartoteka " + c.where + " order by data,nr_id  asc");
        EXPECT_EQ(rs->record_count(), c.rows) << c.where;
    }
    auto one = db.ds.open_sql(" select * from kartoteka  WHERE nr_id = 1");
    EXPECT_EQ(one->text("kwota_money"), "300,25");
    EXPECT_EQ(one->text("data"), "2026-03-09");
    EXPECT_TRUE(db.msgs.errors.empty());
}

TEST(JetSql, TextsJetWouldRefuseIntoMoneyOrDatesAreReported) {
    NewDatabase db;
    for (const auto& [kwota, data] : std::vector<std::pair<std::string, std::string>>{
             {"''", "'2010-01-01'"}, {"'dużo'", "'2010-01-01'"}, {"'1,00'", "'jutro'"}, {"'1,00'", "''"}}) {
        db.msgs.errors.clear();
        // Every insert reuses nr_id 7, which works only because each is refused; each must record
        // exactly one error carrying the type-mismatch text.
        EXPECT_FALSE(db.ds.exec_sql(insert_transfer(7, kwota, data)));
        ASSERT_EQ(db.msgs.errors.size(), 1u);
        EXPECT_NE(db.msgs.errors[0].detail.find("Niezgodność typów danych"), std::string::npos);
    }
    // No refused insert left a row behind.
    EXPECT_TRUE(db.ds.open_sql("SELECT * FROM kartoteka")->eof());
}

TEST(JetSql, TextComparesWithoutRegardToCaseAndSortsInPolishOrder) {
    NewDatabase db;
    const char* names[] = {"Łukasz", "Ludwik", "żaneta", "Źdźbło", "zenon",
                           "Ąbc",    "abc",    "ŁÓDŹ",   "Osa",    "Ósemka"};
    int id = 0;
    for (const char* n : names) {
        ++id;
        ASSERT_TRUE(db.ds.exec_sql(" INSERT INTO kontrach(ID1,skrot,nazwa) VALUES ( " + sql_int(id) + "," +
                                   sql_str(n) + "," + sql_str(n) + ")"));
    }
    // Case is ignored and each Polish letter sorts right after its plain one: abc before Ąbc,
    // Ludwik before ŁÓDŹ, Osa before Ósemka, and zenon, Źdźbło, żaneta in that order.
    auto sorted = db.ds.open_sql("SELECT * FROM kontrach order by nazwa");
    std::vector<std::string> order;
    for (; !sorted->eof(); sorted->next())
        order.push_back(sorted->text("nazwa"));
    EXPECT_EQ(order, (std::vector<std::string>{"abc", "Ąbc", "Ludwik", "ŁÓDŹ", "Łukasz", "Osa", "Ósemka",
                                               "zenon", "Źdźbło", "żaneta"}));

    struct Case {
        std::string where;
        std::vector<int> ids;
    } cases[] = {
        {" where nazwa=" + sql_str("łódź"), {8}}, {" where nazwa=" + sql_str("ŻANETA"), {3}},
        {" where nazwa=" + sql_str("ABC"), {7}},  {" where nazwa like '%ŁÓ%'", {8}},
        {" where nazwa like 'ł%'", {1, 8}},       {" where skrot like '%A'", {3, 9, 10}},
        {" where nazwa like '_bc'", {6, 7}},      {" where [kontrach].[nazwa] like 'ósemka'", {10}},
    };
    // Equality and LIKE ignore case, but ł is not l: 'ł%' finds Łukasz and ŁÓDŹ and not Ludwik.
    // '%A' on skrot finds żaneta, Osa and Ósemka, and _ matches the one letter Ą as well as a.
    for (const Case& c : cases) {
        auto rs = db.ds.open_sql("SELECT * FROM kontrach " + c.where + " order by ID1");
        std::vector<int> ids;
        for (; !rs->eof(); rs->next())
            ids.push_back(rs->int_value("id1"));
        EXPECT_EQ(ids, c.ids) << c.where;
    }
}

TEST(JetSql, TableDefinitionsInJetWords) {
    NewDatabase db;
    ASSERT_TRUE(
        db.ds.exec_sql("CREATE TABLE [proba] ([p_id] integer not null primary key, [p_nazwa] text(20), "
                       "[p_kwota] money, [p_data] date, [p_flaga] integer1, p_opis memo, p_ile float, "
                       "[p_x] integer  null)"));
    ASSERT_TRUE(
        db.ds.exec_sql("INSERT INTO proba(p_id,p_nazwa,p_kwota,p_data,p_flaga,p_opis,p_ile) VALUES "
                       "(1,'Łąka','12,34','2010-01-05',1,'długi opis','2,5')"));
    ASSERT_TRUE(db.ds.exec_sql("ALTER TABLE [proba]  ADD COLUMN [p_nowa] text(6)"));
    ASSERT_TRUE(db.ds.exec_sql("ALTER TABLE proba  ADD COLUMN p_suma money "));
    ASSERT_TRUE(db.ds.exec_sql("ALTER TABLE proba  ALTER COLUMN [p_nazwa] text(155)"));
    ASSERT_TRUE(db.msgs.errors.empty()) << db.msgs.errors[0].detail;

    // PROBA and P_SUMA find the lower-case table and column, so schema lookup ignores case.
    const TableSchema* t = db.cn.table_schema("PROBA");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->find("p_nazwa")->declared_type, text_type(155));
    EXPECT_EQ(t->find("P_SUMA")->kind, ColumnKind::money);
    EXPECT_EQ(t->find("p_id")->primary_key, 1);
    auto rs = db.ds.open_sql("SELECT * FROM proba WHERE p_nazwa = 'ŁĄKA'");
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->currency("p_kwota").to_text(), "12,34");
    EXPECT_EQ(rs->text("p_ile"), "2,5");
    EXPECT_EQ(rs->text("p_opis"), "długi opis");
    // p_nowa was added after the row, so that row holds NULL there; the 2,5 stored in the float
    // column reads back with a decimal comma.
    EXPECT_TRUE(rs->is_null("p_nowa"));

    // Each of these fails the way Jet fails, and is reported with the statement.
    for (const char* bad :
         {"ALTER TABLE proba  ADD COLUMN [p_nowa] text(6)",
          "ALTER TABLE proba  ALTER COLUMN [nie_ma] text(155)",
          "ALTER TABLE nie_ma  ALTER COLUMN [p_nazwa] text(155)",
          "ALTER TABLE proba ADD CONSTRAINT PrimaryKey PRIMARY KEY (p_nazwa)",
          "CREATE TABLE [proba] ([a] integer)", "INSERT INTO proba(p_id,p_nazwa) VALUES (1,'dubel')"}) {
        // In order these are: a column that already exists, a missing column, a missing table, a
        // second primary key while p_id holds one, an existing table, and a repeated key value 1.
        db.msgs.errors.clear();
        EXPECT_FALSE(db.ds.exec_sql(bad)) << bad;
        ASSERT_EQ(db.msgs.errors.size(), 1u) << bad;
        EXPECT_EQ(db.msgs.errors[0].statement, bad);
    }
}

TEST(JetSql, AddingAPrimaryKeyRefusesDuplicatesAndKeepsRows) {
    NewDatabase db;
    ASSERT_TRUE(db.ds.exec_sql("CREATE TABLE stara (id1 integer, nazwa text(50))"));
    ASSERT_TRUE(db.ds.exec_sql("CREATE INDEX stara_nazwa ON stara (nazwa)"));
    ASSERT_TRUE(db.ds.exec_sql("INSERT INTO stara(id1,nazwa) VALUES (1,'a')"));
    ASSERT_TRUE(db.ds.exec_sql("INSERT INTO stara(id1,nazwa) VALUES (1,'b')"));
    const std::string add = "ALTER TABLE [stara] ADD CONSTRAINT PrimaryKey PRIMARY KEY ([id1])";
    // Both rows have id1 1, so the key cannot be added and the rows remain; the update's 'B' finds
    // 'b' only because text compares without case.
    EXPECT_THROW(db.cn.execute(add), SqlError);
    EXPECT_EQ(db.ds.open_sql("SELECT * FROM stara")->record_count(), 2u);
    ASSERT_TRUE(db.ds.exec_sql("UPDATE stara set id1=2 WHERE nazwa='B'"));
    db.cn.execute(add);
    EXPECT_EQ(db.cn.table_schema("stara")->find("id1")->primary_key, 1);
    EXPECT_EQ(db.ds.open_sql("SELECT * FROM stara")->record_count(), 2u);
    // With the key in place, a repeated id1 is refused, and adding the key a second time throws.
    EXPECT_FALSE(db.ds.exec_sql("INSERT INTO stara(id1,nazwa) VALUES (2,'c')"));
    EXPECT_THROW(db.cn.execute(add), SqlError);
    // The index created before the key must still exist, looked up in each engine's own catalog.
    auto ix = db.cn.query(testing_server_engine()
                              ? "SELECT indexname FROM pg_indexes WHERE indexname='stara_nazwa'"
                              : "SELECT name FROM sqlite_master WHERE type='index' AND name='stara_nazwa'");
    EXPECT_FALSE(ix->eof());
}

// A table with a column of each kind the adapter converts for, for tests of translation alone.
TableSchema proba_schema() {
    // Each kind comes from kind_of_declared_type, as for real columns, and only p_id is a key;
    // kProbaSchema below finds this table only under the exact name proba.
    TableSchema t;
    t.name = "proba";
    for (auto [name, type] : {std::pair{"p_id", "INTEGER"},
                              {"p_kwota", "MONEY"},
                              {"p_data", "DATE"},
                              {"p_ile", "DOUBLE"},
                              {"p_nazwa", "TEXT(50)"}}) {
        ColumnSchema c;
        c.name = name;
        c.declared_type = type;
        c.kind = kind_of_declared_type(type);
        c.primary_key = c.name == "p_id" ? 1 : 0;
        t.columns.push_back(c);
    }
    return t;
}
const TableSchema kProba = proba_schema();
const SchemaLookup kProbaSchema = [](std::string_view t) -> const TableSchema* {
    return t == "proba" ? &kProba : nullptr;
};

// Literals meet their column on either side of a comparison, in an IN list and in the values of
// INSERT ... SELECT, and are converted there as in VALUES; a number for a date must be a date Jet can
// hold (years 100 to 9999).
TEST(JetSql, LiteralsAreConvertedWhereverTheyMeetTheirColumn) {
    // Numbers for p_data count days: 2958465.5 and -657434 are the last and first values allowed,
    // and one day past either is refused. -1.25 gives 1899-12-29 06:00, so the fraction counts
    // forward within the day.
    struct Case {
        const char* jet;
        const char* sqlite;  // nullptr: refused
    } cases[] = {
        {"SELECT * FROM proba WHERE '12,50' < p_kwota", "SELECT * FROM proba WHERE 125000 < p_kwota"},
        {"SELECT * FROM proba WHERE -1 = proba.p_kwota", "SELECT * FROM proba WHERE -10000 = proba.p_kwota"},
        {"SELECT * FROM proba WHERE '2010-1-5' <= [p_data]",
         R"(SELECT * FROM proba WHERE '2010-01-05' <= "p_data")"},
        {"SELECT * FROM proba WHERE '2,5' = p_ile", "SELECT * FROM proba WHERE 2.5 = p_ile"},
        {"SELECT * FROM proba WHERE 1 + '12,50' < p_kwota",
         "SELECT * FROM proba WHERE 1 + '12,50' < p_kwota"},
        {"SELECT * FROM proba WHERE p_kwota IN ('12,50', 3, -1)",
         "SELECT * FROM proba WHERE p_kwota IN (125000, 30000, -10000)"},
        {"SELECT * FROM proba WHERE p_kwota NOT IN ('1,5')",
         "SELECT * FROM proba WHERE p_kwota NOT IN (15000)"},
        {"SELECT * FROM proba WHERE p_data IN ('2010-1-5', #1/6/10#)",
         "SELECT * FROM proba WHERE p_data IN ('2010-01-05', '2010-01-06')"},
        {"SELECT * FROM proba WHERE p_kwota IN (SELECT p_kwota FROM proba)",
         "SELECT * FROM proba WHERE p_kwota IN (SELECT p_kwota FROM proba)"},
        {"INSERT INTO proba (p_id, p_kwota, p_data) SELECT p_id, '12,50', '2010-1-5' FROM proba",
         "INSERT INTO proba (p_id, p_kwota, p_data) SELECT p_id, 125000, '2010-01-05' FROM proba"},
        {"INSERT INTO proba SELECT 2, '1,5', p_data, '0,5' FROM proba WHERE p_kwota = '1'",
         "INSERT INTO proba SELECT 2, 15000, p_data, 0.5 FROM proba WHERE p_kwota = 10000"},
        {"INSERT INTO proba (p_id, p_kwota) VALUES (1, '1,5'), (2, '2,5')",
         "INSERT INTO proba (p_id, p_kwota) VALUES (1, 15000), (2, 25000)"},
        {"SELECT * FROM proba WHERE p_data = 2958465.5",
         "SELECT * FROM proba WHERE p_data = '9999-12-31 12:00:00'"},
        {"SELECT * FROM proba WHERE p_data = -657434", "SELECT * FROM proba WHERE p_data = '0100-01-01'"},
        {"UPDATE proba SET p_data = -1.25", "UPDATE proba SET p_data = '1899-12-29 06:00:00'"},
        {"SELECT * FROM proba WHERE '' = p_kwota", nullptr},
        {"SELECT * FROM proba WHERE p_kwota IN (1, 'dużo')", nullptr},
        {"INSERT INTO proba (p_id, p_kwota) SELECT 1, '' FROM proba", nullptr},
        {"SELECT * FROM proba WHERE p_data = 3.E105", nullptr},
        {"UPDATE proba SET p_data = -3E105", nullptr},
        {"SELECT * FROM proba WHERE 1e400 < p_data", nullptr},
        {"SELECT * FROM proba WHERE p_data = 2958466", nullptr},
        {"SELECT * FROM proba WHERE p_data IN (-657435)", nullptr},
    };
    // Amounts become raw 1/10000 złoty next to p_kwota, e.g. '12,50' becomes 125000 and -1 becomes
    // -10000. 1 + '12,50' is left alone because the literal meets an expression, not the column.
    // INSERT ... SELECT without a column list matches values to table columns in order, so '0,5'
    // lands in p_ile as 0.5.
    for (const Case& c : cases) {
        if (!c.sqlite) {
            EXPECT_THROW(translate_jet(c.jet, kProbaSchema), SqlError) << c.jet;
            continue;
        }
        EXPECT_EQ(translate_jet(c.jet, kProbaSchema).sql, c.sqlite) << c.jet;
    }
}

// Sums, minima and maxima of amounts read as amounts; a number that is no whole count of 1/10000
// złoty (a REAL another tool wrote) is refused rather than read one way as text and another as money.
TEST(JetSql, AggregatesOfAmountsAreAmountsAndForeignRealsAreRefused) {
    NewDatabase db;
    ASSERT_TRUE(db.ds.exec_sql("CREATE TABLE proba ([p_id] integer, [p_kwota] money, [p_data] date)"));
    ASSERT_TRUE(
        db.ds.exec_sql("INSERT INTO proba (p_id, p_kwota, p_data) VALUES (1, '1234,50', '2010-01-05')"));
    ASSERT_TRUE(
        db.ds.exec_sql("INSERT INTO proba (p_id, p_kwota, p_data) VALUES (2, '12,34', '2010-01-06')"));
    auto rs = db.ds.open_sql(
        "SELECT SUM(p_kwota) AS s, min( [proba].[p_kwota] ) AS mn, MAX(p_kwota), COUNT(p_kwota) AS n, "
        "MAX(p_data) AS d FROM proba");
    ASSERT_FALSE(rs->eof());
    // 12468400 is 1246,84 in 1/10000 złoty, the sum of 1234,50 and 12,34; the unnamed MAX is read
    // by position 2, and COUNT and the MAX of a date keep their own kinds.
    EXPECT_EQ(rs->text("s"), "1246,84");
    EXPECT_EQ(rs->currency("s").raw(), 12468400);
    EXPECT_EQ(rs->text("mn"), "12,34");
    EXPECT_EQ(rs->current().text(2), "1234,50");
    EXPECT_EQ(rs->text("n"), "2");
    EXPECT_EQ(rs->text("d"), "2010-01-06");

    if (testing_server_engine()) return;  // the server's amount column holds no such value
    // execute_native writes 12.5 straight into the file without translation, so it is not a whole
    // count of raw units.
    db.cn.execute_native("UPDATE proba SET p_kwota = 12.5 WHERE p_id = 1");
    for (const char* q : {"SELECT * FROM proba", "SELECT SUM(p_kwota) AS s FROM proba"}) {
        try {
            db.ds.open_sql(q);
            ADD_FAILURE() << q;
        } catch (const SqlError& e) {
            // Each refusal names the value and carries the statement that read it.
            EXPECT_NE(std::string(e.what()).find("12.5"), std::string::npos) << e.what();
            EXPECT_EQ(e.statement(), q);
        }
    }
    // Only p_id of row 2 is read here, so the foreign value in row 1 does not stop this query.
    EXPECT_EQ(db.ds.open_sql("SELECT p_id FROM proba WHERE p_id = 2")->text("p_id"), "2");
}

// Date-times before 1899-12-30 keep their day and time through the database.
TEST(JetSql, DateTimesBeforeTheEpochRoundTrip) {
    NewDatabase db;
    ASSERT_TRUE(db.ds.exec_sql("CREATE TABLE proba ([p_id] integer, [p_data] date)"));
    ASSERT_TRUE(db.ds.exec_sql("INSERT INTO proba (p_id, p_data) VALUES (1, '1005-05-31 10:30')"));
    // The same moment as ISO text and as a month-first #...# literal with a four-digit year.
    ASSERT_TRUE(db.ds.exec_sql("INSERT INTO proba (p_id, p_data) VALUES (2, #5/31/1005 10:30#)"));
    for (int id : {1, 2}) {
        auto rs = db.ds.open_sql("SELECT p_data FROM proba WHERE p_id = " + sql_int(id));
        EXPECT_EQ(rs->text("p_data"), "1005-05-31 10:30:00");
        EXPECT_EQ(rs->date("p_data").to_text_with_time(), "1005-05-31 10:30:00");
    }
}

TEST(JetSql, TheFileStaysReadableByTheStockTool) {
    if (testing_server_engine()) GTEST_SKIP() << "only the SQLite file: the stock sqlite3 tool";
    NewDatabase db;
    ASSERT_TRUE(db.ds.exec_sql(insert_transfer(1, "'1234,50'", "'2010-05-31'")));
    // The path is single-quoted for the shell, and 2>&1 brings the tool's errors into out, so a
    // failure shows in the assertion below.
    std::string command = "sqlite3 '" + db.cn.sciezka() +
                          "' \"SELECT kwota_money, data, my_adres_miejscowosc FROM kartoteka\" 2>&1";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p))
        out += buf;
    ASSERT_EQ(pclose(p), 0) << out;
    // The stock tool sees the raw amount 12345000, the ISO date and the UTF-8 text as stored.
    EXPECT_EQ(out, "12345000|2010-05-31|Łódź\n");
}

}  // namespace
}  // namespace zlx::test

namespace zlx::test {
namespace {

// The server's rendering of the same statements: names in lower case (quoted server names keep their
// case), amounts as exact decimals, its own words for the table changes, LIKE through lower case and
// empty values sorted first.
TEST(JetSql, RendersTheServersDialect) {
    struct Case {
        const char* jet;
        const char* server;
    } cases[] = {
        {"DELETE * FROM [Kartoteka] where [kartoteka].[NR_ID]=5",
         R"(DELETE  FROM "kartoteka" where "kartoteka"."nr_id"=5)"},
        {"SELECT * FROM proba WHERE p_kwota IN ('12,50', 3, -1)",
         "SELECT * FROM proba WHERE p_kwota IN (12.50, 3.00, -1.00) ORDER BY \"p_id\""},
        {"UPDATE proba SET p_kwota='-0,0050' WHERE p_data = #5/31/10#",
         "UPDATE proba SET p_kwota=-0.005 WHERE p_data = '2010-05-31'"},
        {"SELECT * FROM proba WHERE p_nazwa = 5",
         "SELECT * FROM proba WHERE p_nazwa = '5' ORDER BY \"p_id\""},
        {"SELECT * FROM proba WHERE p_nazwa like 'Łó%' ESCAPE '\\'",
         "SELECT * FROM proba WHERE lower((p_nazwa)::text COLLATE zlx_pl) COLLATE \"C\" like "
         "lower(('Łó%')::text COLLATE zlx_pl) COLLATE \"C\" ESCAPE '\\' ORDER BY \"p_id\""},
        {"SELECT * FROM proba WHERE [proba].[p_nazwa] NOT LIKE '%a'",
         "SELECT * FROM proba WHERE lower((\"proba\".\"p_nazwa\")::text COLLATE zlx_pl) COLLATE \"C\" NOT "
         "LIKE lower(('%a')::text COLLATE zlx_pl) COLLATE \"C\" ORDER BY \"p_id\""},
        {"SELECT * FROM proba ORDER BY p_data DESC, p_nazwa",
         "SELECT * FROM proba ORDER BY p_data DESC NULLS LAST, p_nazwa NULLS FIRST"},
        {"SELECT * FROM proba WHERE p_id IN (SELECT p_id FROM proba ORDER BY p_id) ORDER BY 1 asc",
         "SELECT * FROM proba WHERE p_id IN (SELECT p_id FROM proba ORDER BY p_id NULLS FIRST) ORDER BY 1 "
         "asc "
         "NULLS FIRST"},
        {"CREATE TABLE t (a integer not null, b text(20), c money, d date, e integer1, f memo, g float, "
         "CONSTRAINT PrimaryKey PRIMARY KEY (a))",
         "CREATE TABLE t (a bigint not null, b text COLLATE zlx_pl, c numeric(19,4), d timestamp(0), e "
         "smallint, f text COLLATE zlx_pl, g double precision,   PRIMARY KEY (a))"},
        {"ALTER TABLE [Kontrach] ALTER COLUMN [Skrot] text(100)",
         R"(ALTER TABLE "kontrach" ALTER COLUMN "skrot" TYPE text COLLATE zlx_pl USING "skrot"::text)"},
        {"ALTER TABLE [kontrach] ADD CONSTRAINT PrimaryKey PRIMARY KEY ([ID1])",
         R"(ALTER TABLE "kontrach" ADD PRIMARY KEY ("id1"))"},
        // A plain list of one table comes in key order, as Jet gives it; counts and sorted lists not.
        {"SELECT * FROM proba WHERE p_kwota > 0",
         "SELECT * FROM proba WHERE p_kwota > 0.00 ORDER BY \"p_id\""},
        {"SELECT count(*) AS n FROM proba", "SELECT count(*) AS n FROM proba"},
        {"SELECT * FROM proba ORDER BY p_nazwa", "SELECT * FROM proba ORDER BY p_nazwa NULLS FIRST"},
    };
    // Worked: '12,50' gives 12.50, 3 gives 3.00 and '-0,0050' gives -0.005, and 5 next to a text
    // column becomes '5'. An ascending key gets NULLS FIRST and a DESC one NULLS LAST. integer,
    // money, date and integer1 become bigint, numeric(19,4), timestamp(0) and smallint, with text
    // widths dropped.
    for (const Case& c : cases) {
        const JetStatement st = translate_jet(c.jet, kProbaSchema, Dialect::postgresql);
        EXPECT_EQ(st.kind, JetStatement::Kind::sql) << c.jet;
        EXPECT_EQ(st.sql, c.server) << c.jet;
    }
}

// What LIKE, equality and order do with Polish letters on the engine under test.
TEST(JetSql, PolishLettersMatchWithoutRegardToCaseInLikeAndEquality) {
    NewDatabase db;
    ASSERT_TRUE(db.ds.exec_sql("CREATE TABLE proba ([p_id] integer, [p_nazwa] text(50))"));
    int id = 0;
    for (const char* n : {"Łódź", "ŁÓDŹ Fabryczna", "żabka", "Zebra", "Źdźbło", "Ala", "50% rabatu"})
        ASSERT_TRUE(db.ds.exec_sql("INSERT INTO proba (p_id, p_nazwa) VALUES (" + sql_int(++id) + ", " +
                                   sql_str(n) + ")"));
    // Row 8 has no name, so it is NULL and sorts first below.
    ASSERT_TRUE(db.ds.exec_sql("INSERT INTO proba (p_id) VALUES (8)"));
    struct Case {
        const char* where;
        std::vector<int> ids;
    } cases[] = {
        {"p_nazwa like 'łódź%'", {1, 2}},
        {"p_nazwa like '%FABRYCZNA'", {2}},
        {"p_nazwa = 'ŻABKA'", {3}},
        {"p_nazwa like 'z%'", {4}},
        {"p_nazwa like '50\\%%' ESCAPE '\\'", {7}},
        {"p_nazwa like '_la'", {6}},
    };
    // 'z%' finds only Zebra, so z matches neither ź nor ż; with ESCAPE the escaped % matches a
    // literal percent sign, finding only '50% rabatu'.
    for (const Case& c : cases) {
        auto rs = db.ds.open_sql("SELECT p_id FROM proba WHERE " + std::string(c.where) + " ORDER BY p_id");
        std::vector<int> got;
        for (; !rs->eof(); rs->next())
            got.push_back(rs->int_value("p_id"));
        EXPECT_EQ(got, c.ids) << c.where;
    }
    // Polish order, letter case ignored, the empty name first.
    auto rs = db.ds.open_sql("SELECT p_id FROM proba ORDER BY p_nazwa, p_id");
    std::vector<int> order;
    for (; !rs->eof(); rs->next())
        order.push_back(rs->int_value("p_id"));
    // Expected: the NULL name, then '50% rabatu' with its leading digit, Ala, Łódź before the
    // longer ŁÓDŹ Fabryczna, then Zebra, Źdźbło, żabka.
    EXPECT_EQ(order, (std::vector<int>{8, 7, 6, 1, 2, 4, 5, 3}));
    EXPECT_TRUE(db.msgs.errors.empty());
}

}  // namespace
}  // namespace zlx::test
