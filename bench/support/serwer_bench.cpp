/*
 * Provides the PostgreSQL server for the benchmarks. The constructor takes the socket folder from
 * ZLX_TEST_PG, or starts a cluster with the script and keeps the folder it prints. nowa_baza
 * records every database it creates. The destructor drops those databases and stops the cluster
 * only when this object started it. Each administrative statement opens its own connection to the
 * postgres database.
 */
#include "bench/support/serwer_bench.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "bench/support/baza_bench.h"
#include "db/gl_ado_cn.h"
#include "db/sql_error.h"

namespace zlx::bench {

namespace {

const std::string kSkrypt = std::string(ZLX_SOURCE_DIR) + "/scripts/pg-test-cluster";

}  // namespace

SerwerBench::SerwerBench() {
    if (const char* dir = std::getenv("ZLX_TEST_PG"); dir && *dir) {
        folder_ = dir;
        return;
    }
    FILE* out = popen((kSkrypt + " start").c_str(), "r");
    char line[4096] = {};
    // Only the first output line is taken as the folder. A failing script, or one that prints
    // nothing, leaves folder_ empty, so dostepny() returns false.
    const bool read = out && std::fgets(line, sizeof line, out);
    const int status = out ? pclose(out) : -1;
    if (!read || status != 0) {
        std::fprintf(stderr, "No PostgreSQL server (see above): only the /sqlite benchmarks run.\n");
        return;
    }
    folder_ = line;
    while (!folder_.empty() && (folder_.back() == '\n' || folder_.back() == '\r'))
        folder_.pop_back();
    wlasny_ = true;
    std::fprintf(stderr, "A throwaway PostgreSQL cluster in %s\n", folder_.c_str());
}

SerwerBench::~SerwerBench() {
    for (const std::string& b : bazy_) {
        try {
            // FORCE drops the database even with sessions still open. A failure is printed and the
            // remaining databases are still dropped.
            admin("DROP DATABASE IF EXISTS " + b + " WITH (FORCE)");
        } catch (const SqlError& e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
    }
    if (wlasny_ && std::system((kSkrypt + " stop '" + folder_ + "'").c_str()) != 0)
        std::fprintf(stderr, "The cluster in %s did not stop\n", folder_.c_str());
}

std::string SerwerBench::adres(const std::string& database) const {
    return "postgresql:///" + database + "?host=" + folder_ + "&user=zlx";
}

void SerwerBench::admin(const std::string& sql) const {
    Quiet quiet;
    TGlAdoCn_mod cn(quiet, adres("postgres"));
    cn.execute_native(sql);
}

std::string SerwerBench::nowa_baza(const std::string& name) {
    // The process id keeps concurrent runs from clashing over one database name.
    const std::string baza = name + "_" + std::to_string(getpid());
    admin("CREATE DATABASE " + baza + " TEMPLATE template0 ENCODING 'UTF8'");
    bazy_.push_back(baza);
    return adres(baza);
}

}  // namespace zlx::bench
