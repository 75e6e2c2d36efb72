#pragma once

// Copies a whole database, every table and every row, from one address to another (an SQLite file or
// a server address on either side), so an office can move its file to a server and back. Everything
// goes through the connection's own statements, so both engines are reached the one way.
//
// The source must be at the current schema version; an older one is refused (the copy never changes
// its source, and the program brings a database up to date when it opens it). The target is an empty
// database (a new file, or a server database without tables), which gets the current schema first, or
// a database of this program at the current version; one that already holds orders is refused unless
// its rows are to be replaced. Tables the target lacks are made as the source declares them; a column
// the target lacks is an error. The target is written in one transaction, so a failed copy leaves it
// as it was (a new file is not left behind).

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "db/db_messages.h"
#include "db/gl_ado_cn.h"

namespace zlx {

class BladKopii : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The target holds orders and replacing them was not asked for.
class CelZawieraZlecenia : public BladKopii {
  public:
    using BladKopii::BladKopii;
};

// Called once a table is copied, with its name and row count.
using PostepKopii = std::function<void(const std::string& tabela, std::size_t wiersze)>;

// Copies the database at zrodlo into the one at cel; returns every table copied with its row count, in
// the order copied. zastap allows a target that holds orders: its rows are replaced. Connection
// failures go to messages as well. Throws BladKopii with the reason in Polish.
std::vector<std::pair<std::string, std::size_t>> kopiuj_baze(const std::string& zrodlo,
                                                             const std::string& cel, DbMessages& messages,
                                                             bool zastap = false,
                                                             const PostepKopii& postep = {});

}  // namespace zlx
