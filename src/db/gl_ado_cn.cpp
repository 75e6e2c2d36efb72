#include "db/gl_ado_cn.h"

#include <filesystem>

#include "core/settings.h"
#include "core/text.h"
#include "db/jet_sql.h"
#include "db/pg_engine.h"
#include "db/schema.h"
#include "db/sql_error.h"
#include "db/sqlite_engine.h"
#include "db/table_rebuild.h"

namespace zlx {

namespace {

// A wait shorter than this goes unnoticed; a longer one is shown as waiting.
constexpr std::chrono::milliseconds kChwila{400};

// Rows come and go without changing any table's shape; anything else may change one.
bool changes_no_table(std::string_view jet_sql) {
    std::size_t a = jet_sql.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return true;
    std::string verb = lower_ascii(jet_sql.substr(a, 6));
    return verb == "insert" || verb == "update" || verb == "delete" || verb == "select";
}

}  // namespace

void BusyWait::waited(std::chrono::steady_clock::duration how_long) {
    if (shown || how_long < kChwila) return;
    shown = true;
    messages.database_busy(true);
}

// Ends a shown wait when the outermost operation of the connection returns, by success or error.
class TGlAdoCn_mod::WaitNotice {
  public:
    explicit WaitNotice(TGlAdoCn_mod& cn) : wait_(cn.wait_) { ++wait_.depth; }
    ~WaitNotice() {
        if (--wait_.depth > 0 || !wait_.shown) return;
        wait_.shown = false;
        wait_.messages.database_busy(false);
    }
    WaitNotice(const WaitNotice&) = delete;
    WaitNotice& operator=(const WaitNotice&) = delete;

  private:
    BusyWait& wait_;
};

TGlAdoCn_mod::TGlAdoCn_mod(DbMessages& messages) : messages_(messages) {
    connect_db();
}

TGlAdoCn_mod::TGlAdoCn_mod(DbMessages& messages, const std::string& path) : messages_(messages) {
    connect_db_at(path);
}

TGlAdoCn_mod::~TGlAdoCn_mod() {
    disconnect_db();
}

bool TGlAdoCn_mod::connect_db() {
    return connect_to(sciezka_bazy(), true);
}

bool TGlAdoCn_mod::connect_db_at(const std::string& path) {
    return connect_to(path, false);
}

bool TGlAdoCn_mod::connect_to(const std::string& path, bool prepare) {
    disconnect_db();
    path_ = path;
    connection_string_ = "Data Source=" + adres_do_pokazania(path_);
    if (is_server_address(path_)) {
        try {
            WaitNotice notice(*this);
            engine_ = std::make_unique<PgEngine>(path_, wait_);
            if (prepare && table_names().empty()) utworz_baze(*this);
            return true;
        } catch (const SqlError& e) {
            disconnect_db();
            // The server says why; the user needs it to tell a wrong address from a stopped server.
            messages_.message(std::string(kNieMoznaPolaczyc) + "\n\n" + e.what());
            return false;
        }
    }
    std::error_code ec;
    bool exists = std::filesystem::exists(path_, ec);
    bool is_default = path_ == domyslna_sciezka_bazy();
    if (exists && is_access_file(path_)) {
        messages_.message(kBazaAccess);
        return false;
    }
    if ((!exists && !is_default) || !open_file(!exists)) {
        disconnect_db();
        messages_.message(kNieMoznaPolaczyc);
        return false;
    }
    return true;
}

bool TGlAdoCn_mod::open_file(bool create) {
    WaitNotice notice(*this);
    try {
        engine_ = std::make_unique<SqliteEngine>(path_, create, wait_);
        if (path_ == domyslna_sciezka_bazy() && table_names().empty()) utworz_baze(*this);
    } catch (const SqlError&) {
        return false;
    }
    return true;
}

void TGlAdoCn_mod::disconnect_db() {
    engine_.reset();
    schemas_.clear();
    schema_version_ = -1;
}

void TGlAdoCn_mod::refresh_schema_cache() {
    long long version = engine_->schema_version();
    if (version != schema_version_) schemas_.clear();
    schema_version_ = version;
}

const TableSchema* TGlAdoCn_mod::table_schema(std::string_view table) {
    if (!engine_) return nullptr;
    std::string key = lower_ascii(table);
    auto it = schemas_.find(key);
    if (it != schemas_.end()) return it->second.get();
    auto schema = engine_->read_table_schema(table);
    const TableSchema* out = schema.get();
    schemas_[key] = std::move(schema);
    return out;
}

std::vector<std::string> TGlAdoCn_mod::table_names() {
    auto rs = is_server() ? query(
                                "SELECT tablename AS name FROM pg_tables WHERE schemaname = current_schema() "
                                "ORDER BY tablename")
                          : query("SELECT name FROM sqlite_master WHERE type='table' ORDER BY rowid");
    std::vector<std::string> out;
    for (; !rs->eof(); rs->next()) {
        std::string name = rs->text("name");
        // SQLite's own tables (sqlite_sequence, sqlite_stat1) belong to the file, not to the data.
        if (!is_server() && lower_ascii(name).starts_with("sqlite_")) continue;
        out.push_back(std::move(name));
    }
    return out;
}

void TGlAdoCn_mod::execute(std::string_view jet_sql) {
    std::string original(jet_sql);
    if (!engine_) throw SqlError(kBrakPolaczenia, original);
    WaitNotice notice(*this);
    refresh_schema_cache();
    JetStatement st = translate_jet(
        jet_sql, [this](std::string_view t) { return table_schema(t); }, engine_->dialect());
    switch (st.kind) {
        case JetStatement::Kind::alter_column:
            zmien_typ_kolumny(*this, st.table, st.column, st.declared_type, original);
            break;
        case JetStatement::Kind::add_primary_key:
            dodaj_klucz_glowny(*this, st.table, st.column, st.constraint, original);
            break;
        case JetStatement::Kind::sql:
            engine_->run(st.sql, original);
            break;
    }
    if (!changes_no_table(jet_sql)) schemas_.clear();
}

std::unique_ptr<ResultSet> TGlAdoCn_mod::query(std::string_view jet_sql) {
    std::string original(jet_sql);
    if (!engine_) throw SqlError(kBrakPolaczenia, original);
    WaitNotice notice(*this);
    refresh_schema_cache();
    JetStatement st = translate_jet(
        jet_sql, [this](std::string_view t) { return table_schema(t); }, engine_->dialect());
    if (st.kind != JetStatement::Kind::sql) {
        execute(jet_sql);
        return std::make_unique<ResultSet>(std::vector<ResultSet::Column>{});
    }
    return engine_->fetch(st.sql, st.money_results, original);
}

void TGlAdoCn_mod::execute_native(const std::string& sql) {
    if (!engine_) throw SqlError(kBrakPolaczenia, sql);
    WaitNotice notice(*this);
    engine_->run(sql, sql);
    schemas_.clear();
}

void TGlAdoCn_mod::begin_write() {
    if (!engine_) throw SqlError(kBrakPolaczenia);
    WaitNotice notice(*this);
    engine_->begin_write();
}

WriteTransaction::WriteTransaction(TGlAdoCn_mod& cn) : cn_(cn) {
    // Inside a caller's transaction the caller's commit decides.
    if (cn_.in_transaction()) {
        open_ = false;
        return;
    }
    cn_.begin_write();
}

WriteTransaction::~WriteTransaction() {
    if (!open_) return;
    try {
        cn_.execute_native("ROLLBACK");
    } catch (const SqlError&) {
        // Nothing left to undo (the connection closed meanwhile).
    }
}

void WriteTransaction::commit() {
    if (!open_) return;
    cn_.execute_native("COMMIT");
    open_ = false;
}

}  // namespace zlx
