// Several workstations saving orders into one database at once, each a process of its own, as an
// office runs them: no key given twice or skipped, every saved order stored whole under its own key,
// and a workstation killed in the middle of saving loses none of the orders it was told were saved.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "db/gl_ado_ds.h"
#include "tests/db/child_processes.h"
#include "tests/db/db_fixture.h"
#include "transfers/przelew_store.h"

namespace zlx::test {
namespace {

using namespace std::chrono_literals;

// The `n`-th order saved by workstation `who`: its title names both, so each row tells whose it is.
TPrzelew zlecenie(int who, int n) {
    TPrzelew p = nowy_przelew();
    p.data = TDateTime::from_ymd(2026, 3, 1 + n % 28);
    p.data1 = TDateTime::from_ymd(2026, 2, 1 + who);
    p.my_nazwa = "Biuro Rachunkowe Łączność";
    p.my_konto = "12102030405060708090001234";
    p.dost_nazwa = "Kontrahent Żółkiewski " + std::to_string(who);
    p.dost_konto = "61109010140000071219812874";
    p.tytulem = "Zlecenie " + std::to_string(who) + "/" + std::to_string(n);
    p.kwota_money = Currency::from_raw(who * 100000000LL + n * 10000LL + 1);
    p.znacznik = n % 21;
    return p;
}

// A save the workstation was told succeeded: "key who n".
struct Zapis {
    int key = 0, who = 0, n = 0;
};

std::vector<Zapis> parse(int child, const std::vector<std::string>& lines) {
    std::vector<Zapis> out;
    for (const std::string& line : lines) {
        Zapis z;
        if (std::sscanf(line.c_str(), "%d %d %d", &z.key, &z.who, &z.n) == 3)
            out.push_back(z);
        else
            ADD_FAILURE() << "workstation " << child << ": " << line;
    }
    return out;
}

// A workstation: its own connection to the program's database, saving orders as the entry screens
// do, `count` of them or until asked to stop, and saying each once save_przelew returned.
int save_orders(int who, int count, std::chrono::milliseconds busy_timeout, ChildLink& link) {
    RecordingMessages msgs;
    TGlAdoCn_mod cn(msgs);
    cn.set_busy_timeout(busy_timeout);
    TGlAdoDs_mod ds(cn, msgs);
    for (int n = 1; n <= count && !link.stop_asked(); ++n) {
        TPrzelew p = zlecenie(who, n);
        if (!save_przelew(ds, p)) {
            link.say("blad: " + (msgs.errors.empty() ? msgs.messages.back() : msgs.errors.back().detail));
            return 1;
        }
        link.say(std::to_string(p.nr_id) + " " + std::to_string(who) + " " + std::to_string(n));
    }
    return 0;
}

// Makes the program's database before the workstations open it.
void prepare_database() {
    RecordingMessages msgs;
    TGlAdoCn_mod cn(msgs);
    ASSERT_TRUE(cn.is_connected());
    ASSERT_EQ(cn.is_server(), testing_server_engine());
}

// Reads every stored order, checks it is one of the workstations' orders whole under its key, and
// returns whose it is by key.
std::map<int, std::pair<int, int>> stored_orders() {
    RecordingMessages msgs;
    TGlAdoCn_mod cn(msgs);
    TGlAdoDs_mod ds(cn, msgs);
    std::vector<int> keys;
    for (auto rs = ds.open_sql("SELECT nr_id FROM kartoteka"); !rs->eof(); rs->next())
        keys.push_back(rs->int_value("nr_id"));
    std::map<int, std::pair<int, int>> out;
    for (int key : keys) {
        const TPrzelew p = load_przelew(ds, key);
        int who = 0, n = 0;
        if (std::sscanf(p.tytulem.c_str(), "Zlecenie %d/%d", &who, &n) != 2) {
            ADD_FAILURE() << "row " << key << " without its content: '" << p.tytulem << "'";
            continue;
        }
        TPrzelew expected = zlecenie(who, n);
        expected.nr_id = key;
        EXPECT_TRUE(p == expected) << "row " << key << " differs from order " << who << "/" << n;
        EXPECT_TRUE(out.emplace(key, std::make_pair(who, n)).second) << "key " << key << " twice";
    }
    EXPECT_TRUE(msgs.errors.empty());
    return out;
}

// Checks that every acknowledged save is stored under the key it was given, and no key was given twice.
void expect_stored(const std::vector<Zapis>& saved, const std::map<int, std::pair<int, int>>& rows) {
    std::set<int> keys;
    for (const Zapis& z : saved) {
        EXPECT_TRUE(keys.insert(z.key).second) << "key " << z.key << " given twice";
        auto row = rows.find(z.key);
        if (row == rows.end())
            ADD_FAILURE() << "order " << z.who << "/" << z.n << " saved under " << z.key << " is missing";
        else
            EXPECT_EQ(row->second, std::make_pair(z.who, z.n)) << "key " << z.key;
    }
}

TEST(OrdersFromSeveralWorkstations, FourSavingAtOnceGetKeysWithoutGapsOrTwins) {
    TempProgramFolder folder;
    ServerChoice engine;
    prepare_database();
    const int kWorkstations = 4, kEach = 250;
    ChildProcesses children(kWorkstations,
                            [&](int who, ChildLink& link) { return save_orders(who, kEach, 10min, link); });
    children.start();
    std::vector<Zapis> saved;
    for (int c = 0; c < kWorkstations; ++c) {
        std::vector<std::string> lines;
        while (auto line = children.next_line(c))
            lines.push_back(*line);
        for (const Zapis& z : parse(c, lines))
            saved.push_back(z);
        EXPECT_EQ(children.wait(c), 0) << "workstation " << c;
    }
    ASSERT_EQ(saved.size(), std::size_t{kWorkstations * kEach});
    const auto rows = stored_orders();
    EXPECT_EQ(rows.size(), saved.size());
    expect_stored(saved, rows);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.begin()->first, 1);
    EXPECT_EQ(rows.rbegin()->first, kWorkstations * kEach);
}

TEST(OrdersFromSeveralWorkstations, AKilledWorkstationLosesNothingAcknowledgedAndBlocksNoOne) {
    TempProgramFolder folder;
    ServerChoice engine;
    prepare_database();
    const int kWorkstations = 4, kVictim = 0;
    // Each saves until asked to stop. A lock the dead one kept would make the others fail with the
    // busy database after two minutes; a file's writer may keep a waiting one out for a while on a
    // loaded machine, but not for that long.
    ChildProcesses children(kWorkstations,
                            [](int who, ChildLink& link) { return save_orders(who, 1000000, 2min, link); });
    children.start();
    std::vector<std::vector<std::string>> lines(kWorkstations);
    const auto read = [&](int c, int more) {
        for (int k = 0; k < more; ++k) {
            auto line = children.next_line(c);
            if (!line) return false;
            lines[static_cast<std::size_t>(c)].push_back(*line);
        }
        return true;
    };
    // The victim starts its next save as soon as it has said the last, so the kill lands inside a save
    // (at another step of it from run to run).
    ASSERT_TRUE(read(kVictim, 25));
    children.kill(kVictim);
    EXPECT_EQ(children.wait(kVictim), -1);
    while (auto line = children.next_line(kVictim))
        lines[kVictim].push_back(*line);
    for (int c = 1; c < kWorkstations; ++c) {
        for (std::string& line : children.lines_so_far(c))
            lines[static_cast<std::size_t>(c)].push_back(std::move(line));
        EXPECT_TRUE(read(c, 20)) << "workstation " << c << " stopped after the kill";
    }
    children.ask_to_stop();
    std::vector<Zapis> saved;
    for (int c = 0; c < kWorkstations; ++c) {
        while (auto line = children.next_line(c))
            lines[static_cast<std::size_t>(c)].push_back(*line);
        if (c != kVictim) {
            EXPECT_EQ(children.wait(c), 0) << "workstation " << c;
        }
        for (const Zapis& z : parse(c, lines[static_cast<std::size_t>(c)]))
            saved.push_back(z);
    }
    const auto rows = stored_orders();
    expect_stored(saved, rows);
    // Beyond the acknowledged ones at most the victim's last order, stored before it could say so.
    ASSERT_GE(rows.size(), saved.size());
    EXPECT_LE(rows.size(), saved.size() + 1);
    const std::set<int> acknowledged = [&] {
        std::set<int> k;
        for (const Zapis& z : saved)
            k.insert(z.key);
        return k;
    }();
    for (const auto& [key, whose] : rows)
        if (!acknowledged.count(key)) {
            EXPECT_EQ(whose, std::make_pair(kVictim, static_cast<int>(lines[kVictim].size()) + 1));
        }
}

}  // namespace
}  // namespace zlx::test
