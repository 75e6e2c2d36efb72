#pragma once

// What the copy tests copy and compare: a database filled with the values that are easy to spoil on
// the way (amounts to the last 1/10000, dates with seconds, Polish letters, quotes, backslashes, empty
// texts beside missing ones, long texts, binary data, the key counters), and its whole content read
// back so that two databases of either engine can be compared.

#include <map>
#include <string>
#include <vector>

#include "db/gl_ado_cn.h"
#include "tests/db/db_fixture.h"

namespace zlx::test {

// A row: column name -> the cell as a comparable text (by the column's kind: an amount in 1/10000 zł,
// a date with its time, a whole or fractional number, a text in quotes, or "NULL").
using WierszBazy = std::map<std::string, std::string>;
using ZawartoscBazy = std::map<std::string, std::vector<WierszBazy>>;

ZawartoscBazy zawartosc_bazy(TGlAdoCn_mod& cn);

// Fills a database of the current schema with that many orders and the rest of the values above,
// among them a table of another program with a blank in its name, as an imported Access file brings.
void wypelnij_baze(TGlAdoCn_mod& cn, int zlecen);

// A database file of the current schema filled by wypelnij_baze with 1203 orders (more than two of the
// copy's batches), in a folder of its own.
struct ZrodloKopii : TempFolder {
    RecordingMessages msgs;
    std::string baza = file("zrodlo.sqlite");
    ZrodloKopii();
    // The content of the database at the address (this one or any other).
    ZawartoscBazy zawartosc(const std::string& adres);
};

// Fails the test (naming the first difference) unless both hold the same tables, columns and rows.
void expect_same_content(const ZawartoscBazy& expected, const ZawartoscBazy& actual);

}  // namespace zlx::test
