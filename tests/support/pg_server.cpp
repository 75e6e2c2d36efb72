/*
 * Gives the tests access to the throwaway PostgreSQL server through libpq, finding its Unix socket
 * folder in ZLX_TEST_PG. ServerDatabase builds a name for each object, creates that database
 * through admin() on the maintenance database postgres, and drops it in its destructor.
 * ServerWriteLock opens its own connection to the URI it is given and keeps open a transaction
 * that holds an advisory lock until release() closes the connection. Each admin() call opens and
 * closes its own connection, so calls share no connection state.
 */
#include "tests/support/pg_server.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <stdexcept>

namespace zlx::test {

namespace {

// Read each time a URI is built, so an unset variable shows up as an exception from the first
// fixture that needs the server.
std::string socket_folder() {
    const char* dir = std::getenv("ZLX_TEST_PG");
    if (!dir || !*dir)
        throw std::runtime_error(
            "ZLX_TEST_PG is not set: the server tests need the PostgreSQL cluster that scripts/test starts");
    return dir;
}

}  // namespace

bool testing_server_engine() {
    const char* e = std::getenv("ZLX_TEST_ENGINE");
    return e && std::string(e) == "postgresql";
}

// The empty host part plus the host parameter naming a folder makes libpq connect over the Unix
// socket in that folder.
std::string ServerDatabase::uri_of(const std::string& database) {
    return "postgresql:///" + database + "?host=" + socket_folder() + "&user=zlx";
}

void ServerDatabase::admin(const std::string& sql) {
    PGconn* c = PQconnectdb(uri_of("postgres").c_str());
    if (PQstatus(c) != CONNECTION_OK) {
        std::string why = PQerrorMessage(c);
        PQfinish(c);
        throw std::runtime_error("the test server does not answer: " + why);
    }
    PGresult* r = PQexec(c, sql.c_str());
    // Both statement results and row results count as success, and any rows are thrown away.
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    // The message is copied before PQfinish frees the connection that owns it.
    std::string why = PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
    if (!ok) throw std::runtime_error(sql + ": " + why);
}

// The name joins the process id, a counter for this process and a random part, for example
// zlx_t4321_1_57, so parallel programs and several objects in one program get different databases;
// it goes into SQL unquoted and holds only lowercase letters, digits and underscores.
ServerDatabase::ServerDatabase() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    name_ = "zlx_t" + std::to_string(getpid()) + "_" + std::to_string(++counter) + "_" +
            std::to_string(rd() % 100000);
    uri_ = uri_of(name_);
    admin("CREATE DATABASE " + name_ + " TEMPLATE template0 ENCODING 'UTF8'");
}

ServerDatabase::~ServerDatabase() {
    try {
        // WITH (FORCE) ends connections still open on the database, such as an unreleased
        // ServerWriteLock, so they do not block the drop.
        admin("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    } catch (const std::exception&) {
        // The server went away with the test; the cluster is removed at the end of the run anyway.
    }
}

ServerWriteLock::ServerWriteLock(const std::string& uri, long long lock) {
    PGconn* c = PQconnectdb(uri.c_str());
    conn_ = c;
    if (PQstatus(c) != CONNECTION_OK)
        throw std::runtime_error("no second connection: " + std::string(PQerrorMessage(c)));
    // BEGIN comes first so that pg_advisory_xact_lock belongs to an open transaction and is held
    // until it ends; the lock call waits while someone else holds the same key.
    for (std::string sql :
         {std::string("BEGIN"), "SELECT pg_advisory_xact_lock(" + std::to_string(lock) + ")"}) {
        PGresult* r = PQexec(c, sql.c_str());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        PQclear(r);
        if (!ok) throw std::runtime_error(sql + ": " + PQerrorMessage(c));
    }
}

ServerWriteLock::~ServerWriteLock() {
    release();
}

void ServerWriteLock::release() {
    // Closing the connection ends its transaction and with it the lock.
    if (conn_) PQfinish(static_cast<PGconn*>(conn_));
    // Clearing the pointer makes a second release(), or the destructor after release(), do
    // nothing.
    conn_ = nullptr;
}

}  // namespace zlx::test
