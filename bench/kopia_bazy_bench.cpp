// The copy of a whole database with 100 000 orders: file to file, and, when ZLX_TEST_PG names the
// folder of a test server (scripts/pg-test-cluster start), file to server and server to file. Target:
// each under a minute in the release build (a 2-core machine: 4 s, 10 s and 6 s). Counters: orders
// copied, orders per second of wall time.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bench/support/baza_bench.h"
#include "db/kopia_bazy.h"
#include "db/sql_format.h"
#include "tests/support/pg_server.h"

namespace {

using namespace zlx;

// The source database's size. The orders counter reports it as the rows copied in each run, so it
// must stay equal to the number of rows source() inserts.
constexpr int kOrders = 100000;

// An order with the columns a saved one fills: names, addresses, accounts, title, amount, dates.
std::string order(int id) {
    const std::string n = std::to_string(id);
    // Every text value goes through sql_str, so the Polish letters, slashes and the ampersand in
    // the values below reach the INSERT as sql_str renders them.
    auto s = [](const std::string& t) { return sql_str(t); };
    // The values vary with id so rows differ. For id 1234: id_kontrah is 1234 % 500 = 234, the
    // date is 2020-01-01 plus 1234 % 2200 = 1234 days, the amount is 1234 * 137 % 10000000 =
    // 169058 grosze, p_w and bufor are 0, rodzaj_przelewu is 1234 % 3 = 1, and only ids divisible
    // by ten get the second title line.
    return " INSERT INTO kartoteka(nr_id,id_kontrah,id_my,my_nazwa,my_skrot,my_adres,my_konto,dost_nazwa,"
           "dost_skrot,dost_adres,dost_konto,data,tytulem,tytulemcd,kwota_money,uwagi_tekst,p_w,data1,bufor,"
           "rodzaj_przelewu,waluta,dost_adres_ulica,dost_adres_kodp,dost_adres_miejscowosc,my_adres_ulica,"
           "my_adres_kodp,my_adres_miejscowosc,kwota_rozliczenia,znacznik) VALUES ( " +
           sql_int(id) + "," + sql_int(id % 500) + ",1," + s("Biuro Rachunkowe Ćwik & Wspólnicy s.c.") + "," +
           s("ĆWIK") + "," + s("ul. Piotrkowska 104, 90-001 Łódź") + "," +
           s("12 1020 3040 0000 5060 0123 4567") + "," + s("Zakład Usług Remontowo-Budowlanych nr " + n) +
           "," + s("ZURB " + n) + "," + s("ul. Długa 3/5, 00-950 Warszawa") + "," +
           s("61 1090 1014 0000 0712 1981 2874") + "," +
           sql_date(TDateTime::from_ymd(2020, 1, 1).add_days(id % 2200)) + "," +
           s("Faktura VAT nr " + n + "/2026") + "," + s(id % 10 == 0 ? "pilne" : "") + "," +
           sql_money(Currency::from_grosze(id * 137 % 10000000)) + "," + s("") + "," + sql_int(id % 2) + "," +
           sql_date(TDateTime::from_ymd(2026, 1, 1)) + "," + sql_int(id % 2) + "," + sql_int(id % 3) + "," +
           s("PLN") + "," + s("ul. Długa 3/5") + "," + s("00-950") + "," + s("Warszawa") + "," +
           s("ul. Piotrkowska 104") + "," + s("90-001") + "," + s("Łódź") + "," + sql_money(Currency()) +
           "," + sql_int(id % 21) + ")";
}

// A function-local static: the first benchmark that asks for it inserts the orders, before its
// timed loop. The database and its temporary folder are removed at program exit.
bench::BazaBench& source() {
    static bench::BazaBench b("zlx-bench-kopia", kOrders, order);
    return b;
}

// orders_per_s is a rate counter, so the library divides the orders copied over all iterations by
// the measured time. With one iteration that is 100 000 over the time of one copy.
void counters(benchmark::State& state) {
    state.counters["orders"] = kOrders;
    state.counters["orders_per_s"] = benchmark::Counter(
        static_cast<double>(kOrders) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_copy_file_to_file(benchmark::State& state) {
    bench::BazaBench& b = source();
    const std::string target = b.folder + "kopia.sqlite";
    // The copy is timed, while removing the target is not. Each iteration therefore starts with no
    // target file.
    for (auto _ : state) {
        kopiuj_baze(b.cn->sciezka(), target, b.quiet);
        state.PauseTiming();
        std::filesystem::remove(target);
        state.ResumeTiming();
    }
    counters(state);
}

// Marks the run skipped when ZLX_TEST_PG is unset or empty. Callers return at once on false,
// before entering the state loop.
bool have_server(benchmark::State& state) {
    const char* dir = std::getenv("ZLX_TEST_PG");
    if (!dir || !*dir) state.SkipWithError("ZLX_TEST_PG is not set: no test server to copy to");
    return dir && *dir;
}

void BM_copy_file_to_server(benchmark::State& state) {
    if (!have_server(state)) return;
    bench::BazaBench& b = source();
    // Each iteration gets its own server database, made and released with timing paused, so only
    // the copy into it is measured.
    for (auto _ : state) {
        state.PauseTiming();
        auto server = std::make_unique<test::ServerDatabase>();
        state.ResumeTiming();
        kopiuj_baze(b.cn->sciezka(), server->uri(), b.quiet);
        state.PauseTiming();
        server.reset();
        state.ResumeTiming();
    }
    counters(state);
}

// The server database is filled once, untimed, from the same source file. Only the copy back into
// a file is timed, and that file is removed between iterations.
void BM_copy_server_to_file(benchmark::State& state) {
    if (!have_server(state)) return;
    bench::BazaBench& b = source();
    test::ServerDatabase server;
    kopiuj_baze(b.cn->sciezka(), server.uri(), b.quiet);
    const std::string target = b.folder + "z_serwera.sqlite";
    for (auto _ : state) {
        kopiuj_baze(server.uri(), target, b.quiet);
        state.PauseTiming();
        std::filesystem::remove(target);
        state.ResumeTiming();
    }
    counters(state);
}

// One iteration is the whole measurement. Real time is reported because the server's share of the
// work never appears in this process's CPU time.
BENCHMARK(BM_copy_file_to_file)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_copy_file_to_server)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_copy_server_to_file)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
