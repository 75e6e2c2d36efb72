#pragma once

// A server database's dump for its archive: pg_dump's custom format, read back with pg_restore before
// it counts as made. Both run as child processes, given the address as one argument.

#include <string>

namespace zlx {

// Writes the dump of the server database at the address into the file and reads it back: it must
// list the data of every table of the program. Returns the database's name as the dump records it.
// Throws ArchiveError (db/archive.h) with the reason in Polish, also when pg_dump or pg_restore is not
// installed.
std::string zrzuc_baze_serwera(const std::string& adres, const std::string& plik);

}  // namespace zlx
