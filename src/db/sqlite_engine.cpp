/*
 * Runs statements against one SQLite file. The constructor opens the file and sets up the busy
 * handler, Polish text comparison and the rollback journal. Each run or fetch prepares exactly one
 * statement inside a Statement wrapper, which finalizes it on every exit path. Failures become
 * SqlError, carrying the engine's message and the caller's original text. fetch copies rows into a
 * ResultSet by each value's storage type and refuses fractional numbers in money columns.
 */
#include "db/sqlite_engine.h"

#include <sqlite3.h>

#include <cstdio>
#include <fstream>

#include "db/gl_ado_cn.h"
#include "db/polish_text.h"
#include "db/sql_error.h"

namespace zlx {

namespace {

// Returns the engine's message for the last failure, naming the cause when it was a busy database.
std::string engine_message(sqlite3* db, const char* message) {
    // Masking the extended code to its low byte folds variants such as SQLITE_BUSY_SNAPSHOT into
    // SQLITE_BUSY, so every busy cause gets the kBazaZajeta prefix.
    std::string msg = message ? message : sqlite3_errmsg(db);
    if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_BUSY)
        return std::string(kBazaZajeta) + " (" + msg + ")";
    return msg;
}

class Statement {
  public:
    // sql is what gets prepared; original is only carried into errors, so the user sees the
    // statement as it was written.
    Statement(sqlite3* db, const std::string& sql, const std::string& original) {
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt_, &tail);
        if (rc != SQLITE_OK) throw SqlError(engine_message(db, nullptr), original);
        // One statement only, whatever follows it.
        for (; tail && *tail; ++tail)
            if (*tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n' && *tail != ';') {
                // Finalized here because the destructor does not run when the constructor throws.
                sqlite3_finalize(stmt_);
                throw SqlError("Znaki po zakończeniu instrukcji SQL", original);
            }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Amounts are whole counts of 1/10000 złoty; a fractional number in their column (another tool wrote
// it) would read one way as text and another as money, so it is refused.
std::string not_an_amount(const std::string& column, double value) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return "Niezgodność typów danych: wartość " + std::string(buf) + " w kolumnie " + column +
           " nie jest kwotą (kwoty zapisuje się w 1/10000 zł jako liczby całkowite)";
}

}  // namespace

bool is_access_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[20] = {};
    in.read(head, sizeof head);
    // gcount limits the view to the bytes actually read, so a file shorter than 19 bytes, or one
    // that cannot be opened, is never taken for an Access file.
    std::string_view h(head, static_cast<std::size_t>(in.gcount()));
    return h.size() >= 19 && (h.substr(4, 15) == "Standard Jet DB" || h.substr(4, 15) == "Standard ACE DB");
}

int SqliteEngine::on_busy(void* self, int count) {
    auto& e = *static_cast<SqliteEngine*>(self);
    const auto now = std::chrono::steady_clock::now();
    // count is 0 on the first call of each busy wait, which restarts the clock; later calls
    // measure from that moment.
    if (count == 0) e.busy_since_ = now;
    const auto waited = now - e.busy_since_;
    // Returning 0 makes SQLite give up with SQLITE_BUSY once the configured timeout has passed.
    if (waited >= e.wait_.timeout) return 0;
    e.wait_.waited(waited);
    // Sleeps grow by one millisecond per retry and stop growing at 20: 1, 2, ... 20, 20 ms.
    sqlite3_sleep(count < 20 ? count + 1 : 20);
    return 1;
}

SqliteEngine::SqliteEngine(const std::string& path, bool create, BusyWait& wait) : wait_(wait) {
    int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    // A failed open may still leave a handle, so it is closed; a null handle means allocation
    // failed.
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string why = db_ ? sqlite3_errmsg(db_) : "brak pamięci";
        sqlite3_close_v2(db_);
        throw SqlError(why);
    }
    sqlite3_busy_handler(db_, &SqliteEngine::on_busy, this);
    if (register_polish_text(db_) != SQLITE_OK) {
        sqlite3_close_v2(db_);
        throw SqlError("Nie można przygotować porównywania tekstów");
    }
    try {
        // The rollback journal, unlike WAL, works on network folders.
        run("PRAGMA journal_mode=DELETE", {});
        // Also proves the file is an SQLite database.
        fetch("SELECT count(*) FROM sqlite_master", {}, {});
    } catch (...) {
        // The destructor does not run when the constructor throws, so the handle is closed here
        // before rethrowing.
        sqlite3_close_v2(db_);
        throw;
    }
}

SqliteEngine::~SqliteEngine() {
    sqlite3_close_v2(db_);
}

void SqliteEngine::run(const std::string& sql, const std::string& original) {
    Statement stmt(db_, sql, original);
    int rc;
    // Any rows the statement produces are stepped through and discarded.
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) throw SqlError(engine_message(db_, nullptr), original);
}

std::unique_ptr<ResultSet> SqliteEngine::fetch(const std::string& sql,
                                               const std::vector<std::size_t>& money_results,
                                               const std::string& original) {
    Statement stmt(db_, sql, original);
    sqlite3_stmt* s = stmt.get();
    int n = sqlite3_column_count(s);
    std::vector<ResultSet::Column> columns;
    for (int i = 0; i < n; ++i) {
        const char* decl = sqlite3_column_decltype(s, i);
        columns.push_back(
            {sqlite3_column_name(s, i), decl ? kind_of_declared_type(decl) : ColumnKind::other});
    }
    // Money columns named by the caller override the declared kind; indices beyond the column
    // count are ignored.
    for (std::size_t i : money_results)
        if (i < columns.size()) columns[i].kind = ColumnKind::money;
    auto out = std::make_unique<ResultSet>(std::move(columns));
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(s, i)) {
                case SQLITE_INTEGER:
                    out->add_integer(sqlite3_column_int64(s, i));
                    break;
                case SQLITE_FLOAT:
                    if (out->field(static_cast<std::size_t>(i)).kind == ColumnKind::money)
                        throw SqlError(not_an_amount(out->field(static_cast<std::size_t>(i)).name,
                                                     sqlite3_column_double(s, i)),
                                       original);
                    out->add_double(sqlite3_column_double(s, i));
                    break;
                case SQLITE_NULL:
                    out->add_null();
                    break;
                // Text and blob values both land here and are copied as bytes with their reported
                // length.
                default: {
                    const unsigned char* t = sqlite3_column_text(s, i);
                    out->add_text(std::string_view(reinterpret_cast<const char*>(t),
                                                   static_cast<std::size_t>(sqlite3_column_bytes(s, i))));
                }
            }
        }
    }
    if (rc != SQLITE_DONE) throw SqlError(engine_message(db_, nullptr), original);
    return out;
}

std::unique_ptr<TableSchema> SqliteEngine::read_table_schema(std::string_view table) {
    return zlx::read_table_schema(db_, table);
}

long long SqliteEngine::schema_version() {
    Statement st(db_, "PRAGMA schema_version", {});
    return sqlite3_step(st.get()) == SQLITE_ROW ? sqlite3_column_int64(st.get(), 0) : -1;
}

bool SqliteEngine::in_transaction() {
    // Autocommit being off means a BEGIN is open.
    return sqlite3_get_autocommit(db_) == 0;
}

void SqliteEngine::begin_write() {
    // IMMEDIATE takes the write lock at once, so a busy file is waited for here rather than at the
    // first write.
    run("BEGIN IMMEDIATE", "BEGIN IMMEDIATE");
}

}  // namespace zlx
