#include "db/zrzut_serwera.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "core/child_process.h"
#include "core/text.h"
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
std::string bez_procentow(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

AdresBezHasla rozdziel_haslo(std::string_view adres) {
    AdresBezHasla out;
    const std::size_t scheme = adres.find("://");
    if (scheme == std::string_view::npos) {
        out.adres = adres;
        return out;
    }
    const std::size_t start = scheme + 3;
    const std::size_t end = std::min(adres.find_first_of("/?", start), adres.size());
    std::string_view authority = adres.substr(start, end - start);
    std::string_view query = adres.substr(end);
    out.adres = adres.substr(0, start);
    // user:password@host
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        const std::string_view user_info = authority.substr(0, at);
        const std::size_t colon = user_info.find(':');
        if (colon != std::string_view::npos) out.haslo = bez_procentow(user_info.substr(colon + 1));
        const std::string_view user = user_info.substr(0, colon);
        if (!user.empty()) out.adres += std::string(user) + "@";
        authority = authority.substr(at + 1);
    }
    out.adres += authority;
    // ...?password=...&...
    const std::size_t q = query.find('?');
    out.adres += query.substr(0, q);
    if (q == std::string_view::npos) return out;
    std::string params;
    for (std::string_view rest = query.substr(q + 1); !rest.empty();) {
        const std::size_t amp = rest.find('&');
        const std::string_view param = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        if (param.starts_with("password=")) {
            out.haslo = bez_procentow(param.substr(9));
            continue;
        }
        params += (params.empty() ? "?" : "&") + std::string(param);
    }
    out.adres += params;
    return out;
}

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
