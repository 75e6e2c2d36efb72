// The two engines side by side in one run (names end in /sqlite and /postgresql): the transfer list's
// query for a month of 10 000 orders out of 100 000, as the list screen asks it, and new keys drawn by
// four workstations (processes) at once. The server is the cluster ZLX_TEST_PG names or a throwaway
// one; without PostgreSQL only the /sqlite half runs.
//
// Where the list's time goes on the server is told by BM_lista_libpq: the same rendered statement read
// through libpq alone, every value touched, so the difference to BM_lista_miesiaca is the connection's
// own reading of the rows; its counter server_ms is the server's own time for the query (without
// sending the rows). ZLX_BENCH_PLAN=1 prints the server's plan.

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/baza_bench.h"
#include "bench/support/serwer_bench.h"
#include "bench/support/zlecenia_bench.h"
#include "db/gl_ado_cn.h"
#include "db/gl_ado_ds.h"
#include "db/jet_sql.h"
#include "db/keys.h"
#include "transfers/lista_sql.h"

namespace {

using namespace zlx;

const std::string kLista =
    sql_listy(where_listy({false, bench::kOd, bench::kDo, kRodzajWszystkie}), kDomyslnySortListy);

void BM_lista_miesiaca(benchmark::State& state, bench::BazaBench* baza) {
    std::size_t rows = 0;
    for (auto _ : state) {
        auto rs = baza->ds->open_sql(kLista);
        rows = rs->record_count();
        benchmark::DoNotOptimize(rs.get());
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peak_MB"] = bench::peak_mb();
    if (rows != bench::kWMiesiacu) state.SkipWithError("the month does not hold the expected rows");
}

// The server alone: the statement as the connection renders it, every value's text read.
void BM_lista_libpq(benchmark::State& state, bench::BazaBench* baza) {
    const std::string sql =
        translate_jet(
            kLista, [&](std::string_view t) { return baza->cn->table_schema(t); }, Dialect::postgresql)
            .sql;
    PGconn* c = PQconnectdb(baza->cn->sciezka().c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        state.SkipWithError(PQerrorMessage(c));
        PQfinish(c);
        return;
    }
    // The server's own time for the query (the plan run, no rows sent), from its own account.
    double server_ms = 0;
    PGresult* plan = PQexec(c, ("EXPLAIN (ANALYZE, TIMING OFF) " + sql).c_str());
    for (int row = 0; row < PQntuples(plan); ++row)
        std::sscanf(PQgetvalue(plan, row, 0), "Execution Time: %lf", &server_ms);
    for (int row = 0; std::getenv("ZLX_BENCH_PLAN") && row < PQntuples(plan); ++row)
        std::fprintf(stderr, "%s\n", PQgetvalue(plan, row, 0));
    PQclear(plan);
    int rows = 0;
    for (auto _ : state) {
        PGresult* r = PQexec(c, sql.c_str());
        rows = PQntuples(r);
        std::size_t bytes = 0;
        for (int row = 0; row < rows; ++row)
            for (int i = 0; i < PQnfields(r); ++i) {
                benchmark::DoNotOptimize(PQgetvalue(r, row, i));
                bytes += static_cast<std::size_t>(PQgetlength(r, row, i));
            }
        benchmark::DoNotOptimize(bytes);
        PQclear(r);
    }
    PQfinish(c);
    state.counters["rows"] = rows;
    state.counters["server_ms"] = server_ms;
}

// Four workstations, each a process with its own connection, drawing kNaRunde keys each per round,
// all at once. Counter per_key: the wall time of a round over the keys it drew.
void BM_nowy_klucz_4_procesy(benchmark::State& state, std::string adres) {
    constexpr int kProcesy = 4, kNaRunde = 25;
    int done[2];
    if (pipe(done) != 0) std::abort();
    std::vector<int> go;
    std::vector<pid_t> pids;
    for (int i = 0; i < kProcesy; ++i) {
        int g[2];
        if (pipe(g) != 0) std::abort();
        const pid_t pid = fork();
        if (pid == 0) {
            close(g[1]);
            close(done[0]);
            for (int f : go)
                close(f);
            bench::Quiet quiet;
            TGlAdoCn_mod cn(quiet, adres);
            TGlAdoDs_mod ds(cn, quiet);
            char ok = cn.is_connected() ? 'r' : 'x';
            if (write(done[1], &ok, 1) != 1) _exit(1);
            char c;
            while (ok != 'x' && read(g[0], &c, 1) == 1) {
                try {
                    for (int k = 0; k < kNaRunde; ++k)
                        nowy_klucz(ds, "bench");
                } catch (const std::exception& e) {
                    std::fprintf(stderr, "%s\n", e.what());
                    ok = 'x';
                }
                if (write(done[1], &ok, 1) != 1) _exit(1);
            }
            _exit(ok == 'x' ? 1 : 0);
        }
        close(g[0]);
        go.push_back(g[1]);
        pids.push_back(pid);
    }
    close(done[1]);
    // Every child reports its connection open (or failed) before the clock starts.
    const auto round = [&] {
        bool ok = true;
        for (int i = 0; i < kProcesy; ++i) {
            char c = 'x';
            if (read(done[0], &c, 1) != 1 || c == 'x') ok = false;
        }
        return ok;
    };
    bool ok = round();
    for (auto _ : state) {
        if (!ok) break;
        for (int f : go)
            if (write(f, "g", 1) != 1) ok = false;
        ok = round() && ok;
    }
    if (!ok) state.SkipWithError("a workstation could not draw its keys");
    for (int f : go)
        close(f);
    for (pid_t p : pids)
        waitpid(p, nullptr, 0);
    close(done[0]);
    const double keys = static_cast<double>(state.iterations()) * kProcesy * kNaRunde;
    state.SetItemsProcessed(static_cast<std::int64_t>(keys));
    state.counters["per_key"] =
        benchmark::Counter(keys, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::SerwerBench serwer;
    std::vector<std::unique_ptr<bench::BazaBench>> bazy;
    std::vector<std::pair<std::string, bench::BazaBench*>> silniki;
    try {
        bazy.push_back(
            std::make_unique<bench::BazaBench>("zlx-bench-plik", bench::kZlecen, bench::wstaw_zlecenie));
        silniki.emplace_back("sqlite", bazy.back().get());
        if (serwer.dostepny()) {
            bazy.push_back(std::make_unique<bench::BazaBench>(
                "zlx-bench-serwer", bench::kZlecen, bench::wstaw_zlecenie, serwer.nowa_baza("zlx_bench")));
            silniki.emplace_back("postgresql", bazy.back().get());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    for (const auto& [silnik, baza] : silniki)
        benchmark::RegisterBenchmark(("BM_lista_miesiaca/" + silnik).c_str(), BM_lista_miesiaca, baza)
            ->Unit(benchmark::kMillisecond);
    if (serwer.dostepny())
        benchmark::RegisterBenchmark("BM_lista_libpq/postgresql", BM_lista_libpq, silniki.back().second)
            ->Unit(benchmark::kMillisecond);
    for (const auto& [silnik, baza] : silniki)
        benchmark::RegisterBenchmark(("BM_nowy_klucz_4_procesy/" + silnik).c_str(), BM_nowy_klucz_4_procesy,
                                     baza->cn->sciezka())
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
