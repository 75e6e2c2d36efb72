#pragma once

// A PostgreSQL server as the database, reached through libpq with a connection URI
// ("postgresql://user@host:port/dbname"; the password from ~/.pgpass or the URI). Several workstations
// share it safely: a writer holds the database's write lock (a transaction-level advisory lock) as a
// writer holds an SQLite file's, and waits for another's at most BusyWait::timeout.

#include <functional>

#include "db/adres_serwera.h"
#include "db/engine.h"

struct pg_conn;
struct pg_result;

namespace zlx {

class PgEngine : public Engine {
  public:
    // Connects; throws SqlError with libpq's reason when the server refuses or cannot be reached.
    PgEngine(const std::string& uri, BusyWait& wait);
    ~PgEngine() override;
    PgEngine(const PgEngine&) = delete;
    PgEngine& operator=(const PgEngine&) = delete;

    Dialect dialect() const override { return Dialect::postgresql; }
    void run(const std::string& sql, const std::string& original) override;
    std::unique_ptr<ResultSet> fetch(const std::string& sql, const std::vector<std::size_t>& money_results,
                                     const std::string& original) override;
    std::unique_ptr<TableSchema> read_table_schema(std::string_view table) override;
    long long schema_version() override { return -1; }
    bool in_transaction() override;
    void begin_write() override;

  private:
    class Result;
    // Takes the rows of a query one at a time.
    using RowSink = std::function<void(const pg_result*)>;
    // Sends one statement and waits for its result (showing the wait when show_wait is set); with rows,
    // each row goes there as it arrives and the result returned is the closing one (no rows).
    Result exec(const std::string& sql, const std::vector<std::string>& params, const std::string& original,
                bool show_wait = false, const RowSink* rows = nullptr);
    // exec, inside a transaction under a savepoint of its own.
    Result statement(const std::string& sql, const std::string& original, const RowSink* rows = nullptr);
    void prepare_session();
    void make_collation();

    pg_conn* conn_ = nullptr;
    BusyWait& wait_;
    bool transaction_ =
        false;           // a transaction is open (the server's status is unknown once the line is down)
    bool lost_ = false;  // the connection broke inside it: everything up to ROLLBACK fails
};

// The advisory lock every writer of a server database takes (see begin_write).
inline constexpr long long kBlokadaZapisu = 0x7a6c78;

}  // namespace zlx
