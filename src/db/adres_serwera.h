#pragma once

// Addresses of server databases: libpq's connection URIs ("postgresql://user:password@host:port/dbname"),
// told apart from file paths, and shown without their password.

#include <string>
#include <string_view>

namespace zlx {

// Tells whether the address names a server database rather than a file.
bool is_server_address(std::string_view address);

// A server address split into the address without its password and the password (decoded; "" when
// the address has none), so the password can reach pg_dump outside its command line.
struct AdresBezHasla {
    std::string adres;
    std::string haslo;
};
AdresBezHasla rozdziel_haslo(std::string_view adres);

// The address as it may be shown or logged: without its password (user:password@ or password=...).
// A file path comes back unchanged.
std::string adres_do_pokazania(std::string_view address);

}  // namespace zlx
