#pragma once

// The database under the connection: an SQLite file or a PostgreSQL server. The connection hands each
// engine statements already translated into its dialect (db/jet_sql.h) and reads rows back into the
// one result set; the two differ only in how they store, lock and report.

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "db/db_messages.h"
#include "db/jet_sql.h"
#include "db/result_set.h"
#include "db/table_schema.h"

namespace zlx {

// How long a statement waits for another instance's write, and whether the wait is being shown.
struct BusyWait {
    explicit BusyWait(DbMessages& m) : messages(m) {}
    DbMessages& messages;
    std::chrono::milliseconds timeout{15000};
    bool shown = false;
    int depth = 0;  // nested operations of the connection; the outermost ends a shown wait
    // Called while a statement waits: shows the wait once it lasts past a moment.
    void waited(std::chrono::steady_clock::duration how_long);
};

class Engine {
  public:
    virtual ~Engine() = default;
    virtual Dialect dialect() const = 0;
    // Runs one statement of the engine's own dialect; rows it gives are dropped. Throws SqlError with
    // the engine's message and the original statement.
    virtual void run(const std::string& sql, const std::string& original) = 0;
    // Runs one query and fetches every row; the columns at money_results read as amounts.
    virtual std::unique_ptr<ResultSet> fetch(const std::string& sql,
                                             const std::vector<std::size_t>& money_results,
                                             const std::string& original) = 0;
    // The table's columns, its name matched without regard to letter case; nullptr when absent.
    virtual std::unique_ptr<TableSchema> read_table_schema(std::string_view table) = 0;
    // Changes when any connection changes a table's shape; -1 when the engine cannot tell.
    virtual long long schema_version() = 0;
    virtual bool in_transaction() = 0;
    // Opens a transaction holding the database's write lock, waiting while another instance holds it.
    virtual void begin_write() = 0;
};

}  // namespace zlx
