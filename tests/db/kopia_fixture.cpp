/*
 * Reads whole databases into comparable maps and builds the source that the copy tests use.
 * zawartosc_bazy walks every table of a connection and turns each cell into tagged text through
 * cell, hex and binary. It then sorts each table's rows, so two databases compare without regard
 * to the order their rows come back in. expect_same_content compares two such maps and reports the
 * first differing row of each table. wypelnij_baze writes all the test data inside one
 * WriteTransaction. The ZrodloKopii constructor creates the empty file, the schema and 1203
 * orders, in that order.
 */
#include "tests/db/kopia_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "db/kopia_bazy.h"
#include "db/schema.h"
#include "db/sql_format.h"

namespace zlx::test {

namespace {

// Only ASCII letters are lowered; the bytes of UTF-8 letters stay as they are, so names compare
// without case only for ASCII.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// A column counts as binary when its declared type contains blob, bytea or binary in any ASCII
// case, such as longbinary in Order Details.
bool binary(const ColumnSchema& c) {
    const std::string t = lower(c.declared_type);
    return t.find("blob") != std::string::npos || t.find("bytea") != std::string::npos ||
           t.find("binary") != std::string::npos;
}

// Binary data as hex digits: the file gives its bytes, the server "\\x" and the digits.
std::string hex(const std::string& v, bool server) {
    // A server value that starts with \x already holds the digits, so only the prefix is dropped.
    // A file value is raw bytes, each written as two lowercase digits, so byte 65 gives 41.
    if (server && v.starts_with("\\x")) return v.substr(2);
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (char ch : v) {
        const auto b = static_cast<unsigned char>(ch);
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

// Binary is checked before the kind, so a binary column compares as hex whatever its kind. A
// column the schema lacks falls back to quoted text, and null becomes NULL for any kind.
std::string cell(const Row& row, std::size_t i, const ColumnSchema* c, bool server) {
    if (row.is_null(i)) return "NULL";
    if (c && binary(*c)) return "bytes " + hex(row.text(i), server);
    switch (c ? c->kind : ColumnKind::other) {
        case ColumnKind::money:
            // Amounts compare by their raw integer, so a change in the last 1/10000 shows.
            return "money " + std::to_string(row.currency(i).raw());
        case ColumnKind::date:
            return "date " + row.date(i).to_text_with_time();
        case ColumnKind::integer:
            return "int " + std::to_string(row.int64_value(i));
        case ColumnKind::floating: {
            char buf[40];
            // %.17g prints enough digits for any double to read back exactly, so 0.1 shows as
            // 0.10000000000000001 and a change in one bit shows.
            std::snprintf(buf, sizeof buf, "%.17g", row.double_value(i));
            return std::string("float ") + buf;
        }
        case ColumnKind::text:
        case ColumnKind::other:
            break;
    }
    return "'" + row.text(i) + "'";
}

}  // namespace

ZawartoscBazy zawartosc_bazy(TGlAdoCn_mod& cn) {
    ZawartoscBazy out;
    for (const std::string& table : cn.table_names()) {
        // This assumes table_schema returns a schema for every name that table_names lists.
        const TableSchema schema = *cn.table_schema(table);
        auto rs = cn.query("SELECT * FROM [" + table + "]");
        // Table and column names are lowered, so two engines that case names differently still
        // compare equal.
        std::vector<WierszBazy>& rows = out[lower(table)];
        for (; !rs->eof(); rs->next()) {
            const Row row = rs->current();
            WierszBazy w;
            for (std::size_t i = 0; i < rs->field_count(); ++i) {
                const ColumnSchema* c = schema.find(rs->field(i).name);
                w[lower(rs->field(i).name)] = cell(row, i, c, cn.is_server());
            }
            rows.push_back(std::move(w));
        }
        // Rows are sorted by their maps' order, so the comparison does not depend on the order
        // each engine returns rows in.
        std::sort(rows.begin(), rows.end());
    }
    return out;
}

void wypelnij_baze(TGlAdoCn_mod& cn, int zlecen) {
    const char* const teksty[] = {"Zażółć gęślą jaźń ŁÓDŹ", "O'Neil \"Cytat\" ''", "C:\\dane\\n\\", "",
                                  "tab\tnowa\nlinia",       "  blanki  "};
    const char* const kwoty[] = {"0,00", "1234,5678", "-0,01", "99999999999,9999", "12,5"};
    const char* const daty[] = {"2026-03-08", "2026-12-31 23:59:59", "1899-12-30", "2000-02-29 00:00:01"};
    WriteTransaction tx(cn);
    std::string sql;
    for (int i = 1; i <= zlecen; ++i) {
        // Orders go out as multi-row INSERTs: the first row of a batch opens the statement and
        // each later row follows a comma.
        sql += sql.empty()
                   ? "INSERT INTO kartoteka(nr_id,dost_nazwa,tytulem,kwota_money,data,data1,rozliczony,"
                     "kwota_rozliczenia,uwagi_tekst) VALUES "
                   : ",";
        // Values cycle through the arrays by order number. Order 8, for example, takes teksty[2]
        // and teksty[3], kwoty[3], and then daty[0] and daty[1].
        const auto k = static_cast<std::size_t>(i);
        // Every seventh order leaves its texts and the settled amount out: null, unlike ''.
        const bool puste = i % 7 == 0;
        sql += "(" + sql_int(i) + "," + (puste ? "NULL" : sql_str(teksty[k % 6])) + "," +
               sql_str(teksty[(k + 1) % 6]) + "," + sql_str(kwoty[k % 5]) + "," + sql_str(daty[k % 4]) + "," +
               sql_str(daty[(k + 1) % 4]) + "," + sql_int(i % 2) + "," +
               (puste ? "NULL" : sql_str(kwoty[(k + 2) % 5])) + "," + (puste ? "NULL" : "''") + ")";
        // With 1203 orders the batches end at 400, 800, 1200 and 1203, so four statements run.
        if (i % 400 == 0 || i == zlecen) {
            cn.execute(sql);
            sql.clear();
        }
    }
    cn.execute(
        " INSERT INTO kontrach(ID1,skrot,nazwa,notatki,rabat,grupa) VALUES ( 1,'Łąka','Ściana \\ \"x\"'," +
        sql_str(std::string(5000, 'z') + "ż") + ",'-12,3456',1)");
    cn.execute(" INSERT INTO my(ID1,mskrot,mnazwa,mdomyslnafirma) VALUES ( 1,'FIRMA','Firma ''Pół''',1)");
    // The counters are rewritten so that they differ from the row counts (kartoteka 1208 against
    // 1203 orders), which shows whether a copy carries them over.
    cn.execute("DELETE * FROM tb_key");
    cn.execute("INSERT INTO tb_key(tb_nazwa ,tb_nr) VALUES ('kartoteka'," + sql_int(zlecen + 5) +
               "),('kontrach',2),('my',7),('waluty',6)");
    cn.execute(
        "CREATE TABLE [Order Details] ([OrderID] integer not null, [Qty] short, [Price] double, "
        "[Photo] longbinary, [Note] text(40), [Paid] money, [Shipped] date, PRIMARY KEY ([OrderID]))");
    cn.execute(
        "INSERT INTO [Order Details] ([OrderID],[Qty],[Price],[Photo],[Note],[Paid],[Shipped]) VALUES "
        "(1,-3,0.1,X'00FF4127',' ','0,0001','1999-01-01 12:00:00'),"
        "(2,NULL,1e-300,NULL,NULL,NULL,NULL),(3,32767,-2.5,X'','''','7','2029-12-31')");
    tx.commit();
}

ZrodloKopii::ZrodloKopii() {
    // The empty file must exist before the connection opens it; the schema then comes before the
    // data that needs its tables.
    write_text(baza, "");
    TGlAdoCn_mod cn(msgs, baza);
    utworz_baze(cn);
    wypelnij_baze(cn, 1203);
}

ZawartoscBazy ZrodloKopii::zawartosc(const std::string& adres) {
    TGlAdoCn_mod cn(msgs, adres);
    EXPECT_TRUE(cn.is_connected()) << adres;
    return zawartosc_bazy(cn);
}

void expect_same_content(const ZawartoscBazy& expected, const ZawartoscBazy& actual) {
    for (const auto& [table, rows] : expected) {
        auto it = actual.find(table);
        if (it == actual.end()) {
            ADD_FAILURE() << "no table " << table;
            continue;
        }
        EXPECT_EQ(it->second.size(), rows.size()) << table;
        // Only the rows both sides have are compared; a difference in count was already reported
        // by the line above.
        for (std::size_t r = 0; r < std::min(rows.size(), it->second.size()); ++r) {
            if (rows[r] == it->second[r]) continue;
            for (const auto& [column, value] : rows[r]) {
                auto found = it->second[r].find(column);
                EXPECT_TRUE(found != it->second[r].end() && found->second == value)
                    << table << " row " << r << " column " << column << ": expected " << value << ", got "
                    << (found == it->second[r].end() ? "no column" : found->second);
            }
            EXPECT_EQ(rows[r].size(), it->second[r].size()) << table << " row " << r << ": other columns";
            break;  // the rows after the first difference would differ by their order alone
        }
    }
    // A table found only in actual fails as well, so extra tables never pass silently.
    for (const auto& [table, rows] : actual)
        EXPECT_TRUE(expected.count(table)) << "unexpected table " << table;
}

}  // namespace zlx::test
