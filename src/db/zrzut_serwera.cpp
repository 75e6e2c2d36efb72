#include "db/zrzut_serwera.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "core/child_process.h"
#include "core/text.h"
#include "db/adres_serwera.h"
#include "db/archive.h"
#include "db/schema.h"

namespace zlx {

namespace {

os::ProgramResult uruchom(const std::vector<std::string>& argv, const std::vector<std::string>& env = {}) {
    try {
        return os::run_program(argv, env);
    } catch (const os::ProgramNotFound&) {
        throw ArchiveError(
            "Nie znaleziono programu " + argv[0] +
            " - archiwum bazy na serwerze wymaga narzędzi PostgreSQL (pakiet postgresql-client)");
    } catch (const std::runtime_error& e) {
        throw ArchiveError("Nie można uruchomić programu " + argv[0] + ": " + e.what());
    }
}

// The program's own words for why it failed, or its exit status when it said nothing.
std::string powod(const os::ProgramResult& r) {
    const std::string err = trim(r.err);
    return err.empty() ? "kod wyjścia " + std::to_string(r.status) : err;
}

// The tables whose data the listing names ("3345; 0 16386 TABLE DATA public kartoteka zlx"), and the
// database's name from its head (";     dbname: biuro").
struct Spis {
    std::vector<std::string> dane;
    std::string baza;
};

Spis czytaj_spis(const std::string& listing) {
    Spis spis;
    std::istringstream in(listing);
    std::string line;
    while (std::getline(in, line)) {
        if (std::size_t p = line.find("dbname: "); line.rfind(";", 0) == 0 && p != std::string::npos) {
            spis.baza = trim(line.substr(p + 8));
            continue;
        }
        const std::size_t p = line.find(" TABLE DATA ");
        if (p == std::string::npos) continue;
        std::istringstream words(line.substr(p + 12));
        std::string schema, table;
        if (words >> schema >> table) spis.dane.push_back(table);
    }
    return spis;
}

// Decodes %XX escapes, as the address's parts are written.
}  // namespace

std::string zrzuc_baze_serwera(const std::string& adres, const std::string& plik) {
    // The password goes through the environment, not the command line every user may read;
    // --no-password: a missing one fails at once instead of waiting for a prompt nobody sees.
    const AdresBezHasla a = rozdziel_haslo(adres);
    std::vector<std::string> env;
    if (!a.haslo.empty()) env.push_back("PGPASSWORD=" + a.haslo);
    const os::ProgramResult dump = uruchom(
        {"pg_dump", "--format=custom", "--no-password", "--file=" + plik, "--dbname=" + a.adres}, env);
    if (dump.status != 0) throw ArchiveError("pg_dump nie zapisał bazy z serwera: " + powod(dump));

    const os::ProgramResult list = uruchom({"pg_restore", "--list", plik});
    if (list.status != 0) throw ArchiveError("Zrzut bazy nie daje się odczytać (pg_restore): " + powod(list));
    const Spis spis = czytaj_spis(list.out);
    for (const BiezacaTabela& t : biezace_tabele()) {
        const std::string name = lower_pl(t.schemat.name);
        bool found = false;
        for (const std::string& d : spis.dane)
            found = found || d == name;
        if (!found) throw ArchiveError("Zrzut bazy nie zawiera danych tabeli " + name);
    }
    // The name becomes a file name in the zip: no folders in it.
    std::string baza = spis.baza.empty() ? "baza" : spis.baza;
    for (char& c : baza)
        if (c == '/' || c == '\\') c = '_';
    return baza;
}

}  // namespace zlx
