#pragma once

// The PostgreSQL server the benchmarks compare the file with: the cluster ZLX_TEST_PG names (its
// socket folder), or else a throwaway one started with scripts/pg-test-cluster and stopped at the end.

#include <string>
#include <vector>

namespace zlx::bench {

class SerwerBench {
  public:
    // Says on stderr why when no server can be had.
    SerwerBench();
    // Drops the databases made here and stops a cluster started here.
    ~SerwerBench();
    SerwerBench(const SerwerBench&) = delete;
    SerwerBench& operator=(const SerwerBench&) = delete;

    bool dostepny() const { return !folder_.empty(); }
    // Creates a new empty database and returns its address.
    std::string nowa_baza(const std::string& name);

  private:
    std::string adres(const std::string& database) const;
    void admin(const std::string& sql) const;

    std::string folder_;
    bool wlasny_ = false;
    std::vector<std::string> bazy_;
};

}  // namespace zlx::bench
