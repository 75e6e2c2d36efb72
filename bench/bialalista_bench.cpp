// The VAT white list at the size of a day's file: a generated 3 000 000-digest flat file (JSON and 7z)
// loaded into the store, the store read back, and 1 000 payees checked (5000 SHA-512 rounds each, on all
// cores and on one). Reports the time and the process's peak resident memory (peak_rss_mb).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <random>
#include <string>

#include "bialalista/magazyn.h"
#include "bialalista/plik_plaski.h"
#include "bialalista/skrot.h"
#include "bialalista/sprawdz.h"
#include "tests/bialalista/plik_testowy.h"

namespace zlx {
namespace {

constexpr std::size_t kCzynni = 2'700'000, kZwolnieni = 300'000, kPytan = 1000;
const std::string kFolder =
    (std::filesystem::temp_directory_path() / "zlx-bialalista-bench/").generic_string();
const std::string kMaska = "XX10201026YYYYYYXXXXXXXXXX";

std::string nip(std::size_t i) {
    return std::to_string(1000000000 + i * 7919);
}
std::string nrb(std::size_t i) {
    return std::to_string(1000000000000 + i * 104729) + "1020102600001";
}

// A 26-digit account of the masked bank: the customer's part from i, the rest anything.
std::string wirtualny(std::size_t i) {
    return "83102010260" + std::to_string(10000 + i) + "0000000017";
}

// Payees of the questions: a quarter active, a quarter exempt, a quarter through the mask, a quarter
// unknown (an unknown virtual account tries its mask too, the dearest case).
std::vector<ZapytanieBialejListy> pytania() {
    std::vector<ZapytanieBialejListy> z;
    for (std::size_t i = 0; i < kPytan; ++i)
        z.push_back({TDateTime::from_ymd(2026, 12, 11), nip(i), i % 4 >= 2 ? wirtualny(i) : nrb(i)});
    return z;
}

void przygotuj() {
    if (std::filesystem::exists(kFolder + "20261211.7z")) return;
    std::filesystem::create_directories(kFolder);
    test::PlikTestowy p;
    p.transformacje = "5000";
    p.losowi_czynni = kCzynni - kPytan / 2;
    p.losowi_zwolnieni = kZwolnieni - kPytan / 4;
    for (std::size_t i = 0; i < 50; ++i)
        p.maski.push_back("XX" + std::to_string(24900000 + i) + "YYYYYYXXXXXXXXXX");
    p.maski.push_back(kMaska);
    const std::vector<ZapytanieBialejListy> z = pytania();
    for (std::size_t i = 0; i < z.size(); ++i) {
        if (i % 4 == 3) continue;
        std::string konto = z[i].nrb;
        if (i % 4 == 2)
            for (std::size_t j = 0; j < 26; ++j)
                if (kMaska[j] == 'X') konto[j] = 'X';
        (i % 4 == 1 ? p.zwolnieni : p.czynni).push_back(skrot_wykazu("20261211" + z[i].nip + konto, 5000));
    }
    test::zapisz_json(p, kFolder + "20261211.json");
    test::spakuj_7z(kFolder + "20261211.json", kFolder + "20261211.7z");
}

double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Reading the day's file and writing the store, as "biala-lista wczytaj" does.
void BM_Wczytaj(benchmark::State& state, const char* plik) {
    przygotuj();
    for (auto _ : state) {
        const Wykaz w = czytaj_plik_plaski(kFolder + plik);
        zapisz_magazyn(w, kFolder + "data/biala_lista.bin");
        state.counters["digests"] = static_cast<double>(w.czynni.size() + w.zwolnieni.size());
    }
    state.counters["file_mb"] =
        static_cast<double>(std::filesystem::file_size(kFolder + plik)) / (1024.0 * 1024.0);
    state.counters["store_mb"] =
        static_cast<double>(std::filesystem::file_size(kFolder + "data/biala_lista.bin")) / (1024.0 * 1024.0);
    state.counters["peak_rss_mb"] = peak_rss_mb();
}
BENCHMARK_CAPTURE(BM_Wczytaj, json, "20261211.json")->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Wczytaj, sevenzip, "20261211.7z")->Unit(benchmark::kSecond)->Iterations(1);

// Reading the store back, as every "biala-lista sprawdz" does.
void BM_CzytajMagazyn(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(czytaj_magazyn(kFolder + "data/biala_lista.bin"));
    state.counters["peak_rss_mb"] = peak_rss_mb();
}
BENCHMARK(BM_CzytajMagazyn)->Unit(benchmark::kMillisecond);

// 1 000 payees: spread over the cores (the list's check of ticked orders), and one after another.
void BM_Sprawdz1000(benchmark::State& state) {
    const Wykaz w = czytaj_magazyn(kFolder + "data/biala_lista.bin").value();
    const std::vector<ZapytanieBialejListy> z = pytania();
    std::size_t znalezione = 0;
    for (auto _ : state) {
        znalezione = 0;
        if (state.range(0) == 0) {
            for (const WynikBialejListy& r : sprawdz_na_bialej_liscie(w, z))
                znalezione += r.status != StatusBialejListy::brak_na_liscie;
        } else {
            for (const ZapytanieBialejListy& q : z)
                znalezione += sprawdz_na_bialej_liscie(w, q).status != StatusBialejListy::brak_na_liscie;
        }
    }
    // Three in four are on the list; anything else means the benchmark checks something else.
    if (znalezione != kPytan / 4 * 3) state.SkipWithError("wrong number of payees found");
    state.counters["found"] = static_cast<double>(znalezione);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPytan));
}
BENCHMARK(BM_Sprawdz1000)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace zlx

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Half a gigabyte of generated files.
    std::filesystem::remove_all(zlx::kFolder);
    return 0;
}
