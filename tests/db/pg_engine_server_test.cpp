#include <gtest/gtest.h>

#include "db/gl_ado_cn.h"
#include "db/gl_ado_ds.h"
#include "db/sql_error.h"
#include "tests/db/db_fixture.h"

namespace zlx::test {
namespace {

struct Server : TempProgramFolder {
    ServerDatabase server;
    RecordingMessages msgs;
    TGlAdoCn_mod cn{msgs, server.uri()};

    Server() { cn.execute("CREATE TABLE proba ([p_id] integer, [p_nazwa] text(50))"); }
    int rows() {
        TGlAdoCn_mod other(msgs, server.uri());
        return other.query("SELECT count(*) AS n FROM proba")->int_value("n");
    }
    // Ends this connection's session on the server, as a restarted server or a dropped network does.
    void drop_connection() {
        const int pid = cn.query("SELECT pg_backend_pid() AS pid")->int_value("pid");
        ServerDatabase::admin("SELECT pg_terminate_backend(" + std::to_string(pid) + ")");
    }
};

// A connection lost inside a transaction: the server undid the transaction, so nothing after it may
// run on a new connection as if it belonged to it, and its commit must not report success.
TEST(ServerConnection, ALostConnectionInsideATransactionStoresNothingOfIt) {
    Server db;
    ASSERT_TRUE(db.cn.is_connected());
    {
        WriteTransaction tx(db.cn);
        db.cn.execute("INSERT INTO proba (p_id, p_nazwa) VALUES (1, 'przed')");
        db.drop_connection();
        EXPECT_THROW(db.cn.execute("INSERT INTO proba (p_id, p_nazwa) VALUES (2, 'po')"), SqlError);
        EXPECT_THROW(tx.commit(), SqlError);
    }
    EXPECT_EQ(db.rows(), 0);
    // Outside a transaction the next statement gets a new connection.
    db.cn.execute("INSERT INTO proba (p_id, p_nazwa) VALUES (3, 'dalej')");
    EXPECT_EQ(db.rows(), 1);
}

// Outside a transaction the statement that finds the connection lost fails (whether the server ran it
// is unknown, so it is not sent again); the next one gets a new connection.
TEST(ServerConnection, ALostConnectionIsOpenedAgainForTheNextStatement) {
    Server db;
    db.drop_connection();
    EXPECT_THROW(db.cn.execute("INSERT INTO proba (p_id, p_nazwa) VALUES (1, 'w trakcie')"), SqlError);
    db.cn.execute("INSERT INTO proba (p_id, p_nazwa) VALUES (2, 'po')");
    EXPECT_EQ(db.rows(), 1);
}

// Rows come one at a time; a query that fails after some of them gives its error, no partial list,
// and the connection goes on, inside a transaction too.
TEST(ServerConnection, AQueryFailingAfterSomeRowsIsAnErrorAndTheConnectionGoesOn) {
    Server db;
    for (int id = 1; id <= 5; ++id)
        db.cn.execute("INSERT INTO proba (p_id, p_nazwa) VALUES (" + std::to_string(id) + ", 'x')");
    const char* failing = "SELECT p_id, 10 / (p_id - 4) AS q FROM proba ORDER BY p_id";
    EXPECT_THROW(db.cn.query(failing), SqlError);
    EXPECT_EQ(db.cn.query("SELECT p_id FROM proba")->record_count(), 5u);
    {
        WriteTransaction tx(db.cn);
        db.cn.execute("INSERT INTO proba (p_id, p_nazwa) VALUES (6, 'w transakcji')");
        EXPECT_THROW(db.cn.query(failing), SqlError);
        db.cn.execute("INSERT INTO proba (p_id, p_nazwa) VALUES (7, 'w transakcji')");
        tx.commit();
    }
    EXPECT_EQ(db.rows(), 7);
}

}  // namespace
}  // namespace zlx::test
