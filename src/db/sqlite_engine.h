#pragma once

// An SQLite file as the database. A busy file is waited for (BusyWait); the rollback journal works on
// network folders; text compares and sorts in Polish order without regard to letter case and LIKE
// ignores letter case, Polish letters included (db/polish_text.h).

#include "db/engine.h"

struct sqlite3;

namespace zlx {

class SqliteEngine : public Engine {
  public:
    // Opens the file (creating it when create is set). Throws SqlError when it cannot be opened or is
    // no SQLite database.
    SqliteEngine(const std::string& path, bool create, BusyWait& wait);
    ~SqliteEngine() override;
    SqliteEngine(const SqliteEngine&) = delete;
    SqliteEngine& operator=(const SqliteEngine&) = delete;

    Dialect dialect() const override { return Dialect::sqlite; }
    void run(const std::string& sql, const std::string& original) override;
    std::unique_ptr<ResultSet> fetch(const std::string& sql, const std::vector<std::size_t>& money_results,
                                     const std::string& original) override;
    std::unique_ptr<TableSchema> read_table_schema(std::string_view table) override;
    long long schema_version() override;
    bool in_transaction() override;
    void begin_write() override;

  private:
    static int on_busy(void* self, int count);

    sqlite3* db_ = nullptr;
    BusyWait& wait_;
    std::chrono::steady_clock::time_point busy_since_;
};

// Tells whether the file starts as a Jet/ACE (Access) database does.
bool is_access_file(const std::string& path);

}  // namespace zlx
