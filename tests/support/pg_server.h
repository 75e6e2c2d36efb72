#pragma once

// The throwaway PostgreSQL server of scripts/test. ZLX_TEST_PG holds the folder of its Unix socket;
// ZLX_TEST_ENGINE=postgresql makes the database fixtures use the server instead of an SQLite file
// (ctest runs the database-backed programs once for each engine).

#include <string>

namespace zlx::test {

// Whether this run tests the server engine.
bool testing_server_engine();

// A new, empty database on the test server, dropped (with any connections left) at the end. Throws
// std::runtime_error naming the cause when no server was started for the tests.
class ServerDatabase {
  public:
    ServerDatabase();
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    // postgresql:///name?host=<socket folder>&user=zlx
    const std::string& uri() const { return uri_; }
    const std::string& name() const { return name_; }

    // Runs SQL on the server's maintenance database (the caller checks nothing comes back).
    static void admin(const std::string& sql);
    // The URI of another database on the same server.
    static std::string uri_of(const std::string& database);

  private:
    std::string name_;
    std::string uri_;
};

// Another workstation in the middle of a save on a server database: a second connection holding the
// database's write lock until release() or destruction.
class ServerWriteLock {
  public:
    ServerWriteLock(const std::string& uri, long long lock);
    ~ServerWriteLock();
    ServerWriteLock(const ServerWriteLock&) = delete;
    ServerWriteLock& operator=(const ServerWriteLock&) = delete;
    void release();

  private:
    void* conn_ = nullptr;
};

}  // namespace zlx::test
