#include "db/pg_engine.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <functional>
#include <limits>

#include "db/gl_ado_cn.h"
#include "db/sql_error.h"

namespace zlx {

namespace {

// Type numbers of the server's catalog (pg_type.oid), fixed since its first releases.
constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701,
              kText = 25, kVarchar = 1043, kBpchar = 1042, kDate = 1082, kTimestamp = 1114,
              kTimestampTz = 1184, kNumeric = 1700;

bool is_integer_type(Oid t) {
    return t == kInt8 || t == kInt2 || t == kInt4 || t == kOid;
}

// The scale of a numeric column from its type modifier; -1 when not declared.
int numeric_scale(int mod) {
    return mod < 4 ? -1 : (mod - 4) & 0xffff;
}

std::string connection_error(pg_conn* c) {
    std::string why = PQerrorMessage(c);
    while (!why.empty() && (why.back() == '\n' || why.back() == ' '))
        why.pop_back();
    return why;
}

// "1234.5000" as a whole count of 1/10000; false when it has more than four decimals or is too large.
bool read_amount(std::string_view v, std::int64_t& raw) {
    bool negative = !v.empty() && v.front() == '-';
    if (negative) v.remove_prefix(1);
    std::size_t dot = v.find('.');
    std::string_view whole = v.substr(0, dot), frac = dot == std::string_view::npos ? "" : v.substr(dot + 1);
    if (frac.size() > 4) return false;
    std::string digits(whole);
    digits += frac;
    digits.append(4 - frac.size(), '0');
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return false;
    raw = negative ? -value : value;
    return true;
}

std::int64_t read_integer(std::string_view v) {
    std::int64_t value = 0;
    std::from_chars(v.data(), v.data() + v.size(), value);
    return value;
}

// Dates as the file keeps them: 'yyyy-mm-dd', or with ' hh:mm:ss' when there is a time of day.
std::string_view stored_date(std::string_view v) {
    if (v.size() == 19 && v.substr(10) == " 00:00:00") return v.substr(0, 10);
    return v;
}

// The file's declared type for a server column type, so both engines describe tables alike.
std::string declared_type(const std::string& server) {
    if (server == "numeric(19,4)") return "MONEY";
    if (server.rfind("timestamp", 0) == 0 || server == "date") return "DATE";
    if (server == "text") return "TEXT";
    if (server.rfind("character varying", 0) == 0) return "TEXT" + server.substr(17);
    if (server == "bigint" || server == "integer") return "INTEGER";
    if (server == "smallint") return "SMALLINT";
    if (server == "double precision") return "DOUBLE";
    if (server == "real") return "REAL";
    return server;
}

void ignore_notice(void*, const char*) {}

constexpr const char* kPolaczeniePrzerwane =
    "Połączenie z serwerem bazy danych zostało przerwane - zmiany tej operacji nie zostały zapisane";

}  // namespace

class PgEngine::Result {
  public:
    explicit Result(PGresult* r) : r_(r) {}
    ~Result() { PQclear(r_); }
    Result(Result&& o) noexcept : r_(o.r_) { o.r_ = nullptr; }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
    Result& operator=(Result&&) = delete;
    PGresult* get() const { return r_; }

  private:
    PGresult* r_;
};

PgEngine::PgEngine(const std::string& uri, BusyWait& wait) : wait_(wait) {
    conn_ = PQconnectdb(uri.c_str());
    if (PQstatus(conn_) != CONNECTION_OK) {
        std::string why = connection_error(conn_);
        PQfinish(conn_);
        throw SqlError(why);
    }
    PQsetNoticeProcessor(conn_, ignore_notice, nullptr);
    try {
        prepare_session();
        make_collation();
    } catch (...) {
        PQfinish(conn_);
        throw;
    }
}

PgEngine::~PgEngine() {
    PQfinish(conn_);
}

void PgEngine::prepare_session() {
    if (PQsetClientEncoding(conn_, "UTF8") != 0) throw SqlError(connection_error(conn_));
    for (const char* s : {"SET standard_conforming_strings = on", "SET DateStyle = 'ISO, YMD'",
                          "SET client_min_messages = warning"})
        exec(s, {}, s);
    const std::string lock = "SET lock_timeout = " + std::to_string(wait_.timeout.count());
    exec(lock, {}, lock);
}

void PgEngine::make_collation() {
    Result r = exec("SELECT to_regcollation($1) IS NULL", {kKolacjaSerwera}, {});
    if (PQntuples(r.get()) == 0 || std::string_view(PQgetvalue(r.get(), 0, 0)) != "t") return;
    // A role that may not create it gets the server's reason at the first table that needs it.
    const std::string sql = "CREATE COLLATION IF NOT EXISTS " + std::string(kKolacjaSerwera) +
                            " (provider = icu, locale = 'pl-u-ks-level2', deterministic = false)";
    try {
        exec(sql, {}, sql);
    } catch (const SqlError&) {
    }
}

PgEngine::Result PgEngine::exec(const std::string& sql, const std::vector<std::string>& params,
                                const std::string& original, bool show_wait, const RowSink* rows) {
    if (lost_) throw SqlError(kPolaczeniePrzerwane, original);
    if (PQstatus(conn_) == CONNECTION_BAD) {
        // The server undid the open transaction: nothing more of it may run on a new connection.
        if (transaction_) {
            lost_ = true;
            throw SqlError(kPolaczeniePrzerwane, original);
        }
        // The server restarted or the network dropped: one new connection, then the statement.
        PQreset(conn_);
        if (PQstatus(conn_) != CONNECTION_OK)
            throw SqlError(std::string(kBrakPolaczenia) + " (" + connection_error(conn_) + ")", original);
        prepare_session();
    }
    std::vector<const char*> values;
    for (const std::string& p : params)
        values.push_back(p.c_str());
    // The extended protocol runs one statement only, whatever the text holds after it.
    if (!PQsendQueryParams(conn_, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                           nullptr, nullptr, 0))
        throw SqlError(connection_error(conn_), original);
    // Rows one by one, so a long list is not held twice (by libpq and by the result set).
    if (rows) PQsetSingleRowMode(conn_);
    const auto start = std::chrono::steady_clock::now();
    while (PQisBusy(conn_)) {
        pollfd p{PQsocket(conn_), POLLIN, 0};
        poll(&p, 1, 50);
        if (!PQconsumeInput(conn_)) break;
        if (show_wait) wait_.waited(std::chrono::steady_clock::now() - start);
    }
    PGresult* kept = nullptr;
    std::exception_ptr sink_error;
    while (PGresult* r = PQgetResult(conn_)) {
        if (PQresultStatus(r) == PGRES_SINGLE_TUPLE) {
            // Every result is read to the end, whatever the sink says, or the connection stays busy.
            if (!sink_error) try {
                    (*rows)(r);
                } catch (...) {
                    sink_error = std::current_exception();
                }
            PQclear(r);
            continue;
        }
        const bool failed = PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK;
        if (!kept || failed) {
            PQclear(kept);
            kept = r;
        } else {
            PQclear(r);
        }
    }
    Result result(kept);
    const ExecStatusType status = kept ? PQresultStatus(kept) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
        if (sink_error) std::rethrow_exception(sink_error);
        return result;
    }
    if (PQstatus(conn_) == CONNECTION_BAD && transaction_) {
        lost_ = true;
        throw SqlError(kPolaczeniePrzerwane, original);
    }
    const char* primary = kept ? PQresultErrorField(kept, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    std::string msg = primary ? primary : connection_error(conn_);
    const char* state = kept ? PQresultErrorField(kept, PG_DIAG_SQLSTATE) : nullptr;
    // lock_not_available: the wait for another workstation's write ran out.
    if (state && std::string_view(state) == "55P03") msg = std::string(kBazaZajeta) + " (" + msg + ")";
    throw SqlError(msg, original);
}

PgEngine::Result PgEngine::statement(const std::string& sql, const std::string& original,
                                     const RowSink* rows) {
    if (!in_transaction()) return exec(sql, {}, original, false, rows);
    // Inside a transaction a failed statement undoes itself only, as in the file; the server would
    // otherwise refuse every later statement of the transaction.
    exec("SAVEPOINT zlx_instrukcja", {}, original);
    try {
        Result r = exec(sql, {}, original, false, rows);
        exec("RELEASE SAVEPOINT zlx_instrukcja", {}, original);
        return r;
    } catch (const SqlError&) {
        if (PQtransactionStatus(conn_) == PQTRANS_INERROR)
            exec("ROLLBACK TO SAVEPOINT zlx_instrukcja", {}, original);
        throw;
    }
}

void PgEngine::run(const std::string& sql, const std::string& original) {
    const bool ends = sql == "COMMIT" || sql == "ROLLBACK";
    if (sql.rfind("BEGIN", 0) == 0) {
        exec(sql, {}, original);
        transaction_ = true;
        return;
    }
    // Transaction control itself takes no savepoint.
    if (!ends) {
        statement(sql, original);
        return;
    }
    if (lost_) {
        // The server undid the transaction when the line went down; a new connection starts clean.
        lost_ = transaction_ = false;
        PQreset(conn_);
        if (PQstatus(conn_) == CONNECTION_OK) prepare_session();
        if (sql == "COMMIT") throw SqlError(kPolaczeniePrzerwane, original);
        return;
    }
    // The server ends a failed transaction's COMMIT as a rollback and calls it done.
    const bool failed = sql == "COMMIT" && PQtransactionStatus(conn_) == PQTRANS_INERROR;
    // The transaction stays open while the statement runs, so a line found down counts as lost; whatever
    // the answer, it is over on the server afterwards.
    try {
        exec(failed ? "ROLLBACK" : sql, {}, original);
    } catch (...) {
        transaction_ = false;
        throw;
    }
    transaction_ = false;
    if (failed)
        throw SqlError("Transakcja została przerwana przez błąd - zmiany nie zostały zapisane", original);
}

namespace {

// The result's columns, with the kind of each as the file's declared types would tell it.
std::unique_ptr<ResultSet> empty_result(const PGresult* res, const std::vector<std::size_t>& money_results) {
    std::vector<ResultSet::Column> columns;
    for (int i = 0; i < PQnfields(res); ++i) {
        const Oid t = PQftype(res, i);
        ColumnKind kind = ColumnKind::other;
        if (t == kNumeric && numeric_scale(PQfmod(res, i)) == 4) {
            kind = ColumnKind::money;
        } else if (PQftable(res, i) != InvalidOid) {
            // A column named as it is (no expression), as the file's declared type tells.
            if (is_integer_type(t) || t == kBool)
                kind = ColumnKind::integer;
            else if (t == kFloat4 || t == kFloat8)
                kind = ColumnKind::floating;
            else if (t == kText || t == kVarchar || t == kBpchar)
                kind = ColumnKind::text;
            else if (t == kDate || t == kTimestamp || t == kTimestampTz)
                kind = ColumnKind::date;
        }
        columns.push_back({PQfname(res, i), kind});
    }
    for (std::size_t i : money_results)
        if (i < columns.size()) columns[i].kind = ColumnKind::money;
    return std::make_unique<ResultSet>(std::move(columns));
}

void add_rows(ResultSet& out, const PGresult* res) {
    const int n = PQnfields(res);
    for (int row = 0; row < PQntuples(res); ++row) {
        for (int i = 0; i < n; ++i) {
            if (PQgetisnull(res, row, i)) {
                out.add_null();
                continue;
            }
            const std::string_view v(PQgetvalue(res, row, i),
                                     static_cast<std::size_t>(PQgetlength(res, row, i)));
            const Oid t = PQftype(res, i);
            if (is_integer_type(t)) {
                out.add_integer(read_integer(v));
            } else if (t == kBool) {
                out.add_integer(v == "t" ? 1 : 0);
            } else if (t == kFloat4 || t == kFloat8) {
                out.add_double(std::strtod(std::string(v).c_str(), nullptr));
            } else if (t == kNumeric) {
                // Amounts and their sums (four decimals) as counts of 1/10000 złoty, as the file holds
                // them; other whole numbers as integers, the rest as floating point.
                std::int64_t raw = 0;
                const std::size_t dot = v.find('.');
                const std::size_t decimals = dot == std::string_view::npos ? 0 : v.size() - dot - 1;
                if (decimals == 4 && read_amount(v, raw))
                    out.add_integer(raw);
                else if (decimals == 0 && read_amount(v, raw))
                    out.add_integer(raw / 10000);
                else
                    out.add_double(std::strtod(std::string(v).c_str(), nullptr));
            } else if (t == kTimestamp || t == kDate) {
                out.add_text(stored_date(v));
            } else {
                out.add_text(v);
            }
        }
    }
}

}  // namespace

std::unique_ptr<ResultSet> PgEngine::fetch(const std::string& sql,
                                           const std::vector<std::size_t>& money_results,
                                           const std::string& original) {
    std::unique_ptr<ResultSet> out;
    const RowSink rows = [&](const PGresult* row) {
        if (!out) out = empty_result(row, money_results);
        add_rows(*out, row);
    };
    Result last = statement(sql, original, &rows);
    // No row came: the closing result still names the columns.
    if (!out) out = empty_result(last.get(), money_results);
    return out;
}

std::unique_ptr<TableSchema> PgEngine::read_table_schema(std::string_view table) {
    static const std::string kColumns =
        "SELECT c.relname, a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull, "
        "coalesce(pg_get_expr(d.adbin, d.adrelid), ''), "
        "coalesce((SELECT k.n FROM unnest(i.indkey) WITH ORDINALITY AS k(a, n) WHERE k.a = a.attnum), 0) "
        "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
        "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
        "LEFT JOIN pg_attrdef d ON d.adrelid = c.oid AND d.adnum = a.attnum "
        "LEFT JOIN pg_index i ON i.indrelid = c.oid AND i.indisprimary "
        "WHERE c.relkind = 'r' AND n.nspname = current_schema() AND lower(c.relname) = lower($1) "
        "ORDER BY a.attnum";
    Result r = exec(kColumns, {std::string(table)}, kColumns);
    PGresult* res = r.get();
    if (PQntuples(res) == 0) return nullptr;
    auto schema = std::make_unique<TableSchema>();
    schema->name = PQgetvalue(res, 0, 0);
    for (int row = 0; row < PQntuples(res); ++row) {
        ColumnSchema c;
        c.name = PQgetvalue(res, row, 1);
        c.declared_type = declared_type(PQgetvalue(res, row, 2));
        c.kind = kind_of_declared_type(c.declared_type);
        c.not_null = std::string_view(PQgetvalue(res, row, 3)) == "t";
        c.default_value = PQgetvalue(res, row, 4);
        c.primary_key = static_cast<int>(read_integer(PQgetvalue(res, row, 5)));
        schema->columns.push_back(std::move(c));
    }
    return schema;
}

bool PgEngine::in_transaction() {
    return transaction_;
}

void PgEngine::begin_write() {
    exec("BEGIN", {}, "BEGIN");
    transaction_ = true;
    try {
        // Reported as the transaction's start, as the file's BEGIN IMMEDIATE is.
        exec("SET LOCAL lock_timeout = " + std::to_string(wait_.timeout.count()), {}, "BEGIN");
        exec("SELECT pg_advisory_xact_lock(" + std::to_string(kBlokadaZapisu) + ")", {}, "BEGIN", true);
    } catch (...) {
        try {
            run("ROLLBACK", "ROLLBACK");
        } catch (const SqlError&) {
        }
        throw;
    }
}

}  // namespace zlx
