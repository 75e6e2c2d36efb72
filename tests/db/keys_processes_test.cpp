#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "db/keys.h"
#include "tests/db/child_processes.h"
#include "tests/db/db_fixture.h"

namespace zlx::test {
namespace {

// Draws `count` keys with its own connection to the program's database, saying each.
int draw_keys(int count, ChildLink& link) {
    RecordingMessages msgs;
    TGlAdoCn_mod cn(msgs);
    // The other child may hold the database for its whole run on a loaded machine, longer than the
    // program's 15 s: this test is about the keys, not about how long a save waits.
    cn.set_busy_timeout(std::chrono::minutes(10));
    TGlAdoDs_mod ds(cn, msgs);
    for (int i = 0; i < count; ++i)
        link.say(std::to_string(nowy_klucz(ds, "kartoteka")));
    return 0;
}

TEST(KeysAcrossProcesses, TwoInstancesNeverReceiveTheSameKey) {
    TempProgramFolder folder;
    ServerChoice engine;
    {
        // Create the database before the children start.
        RecordingMessages msgs;
        TGlAdoCn_mod cn(msgs);
        ASSERT_TRUE(cn.is_connected());
        ASSERT_EQ(cn.is_server(), testing_server_engine());
    }
    const int per_process = 500;
    ChildProcesses children(2, [&](int, ChildLink& link) { return draw_keys(per_process, link); });
    children.start();
    std::set<int> keys;
    std::size_t lines = 0;
    for (int child : {0, 1}) {
        while (auto line = children.next_line(child)) {
            ++lines;
            if (line->find_first_not_of("0123456789") != std::string::npos || line->empty())
                ADD_FAILURE() << "child " << child << ": " << *line;
            else
                keys.insert(std::stoi(*line));
        }
        EXPECT_EQ(children.wait(child), 0);
    }
    EXPECT_EQ(lines, 2u * per_process);
    EXPECT_EQ(keys.size(), 2u * per_process);
    EXPECT_EQ(*keys.begin(), 1);
    EXPECT_EQ(*keys.rbegin(), 2 * per_process);
}

}  // namespace
}  // namespace zlx::test
