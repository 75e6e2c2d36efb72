#include <stdlib.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/stderr_messages.h"
#include "core/folder.h"
#include "db/adres_serwera.h"
#include "db/kopia_bazy.h"
#include "db/mdb_file.h"
#include "db/mdb_import.h"

namespace zlx::cli {

namespace {

// A new folder in the system's temporary folder, removed with all it holds at the end.
class TemporaryFolder {
  public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zlecenix-import-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Nie można utworzyć folderu tymczasowego " + pattern);
        path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

void print_tables(const std::vector<std::pair<std::string, std::size_t>>& tables) {
    for (const auto& [table, rows] : tables)
        std::cout << table << "\t" << rows << "\n";
}

// The import goes into a temporary file first, and only a database of the older version brought to the
// current version is copied from there to the server; nothing else reaches the server.
int import_to_server(const std::string& mdb, const std::string& target, bool replace, DbMessages& messages) {
    TemporaryFolder tmp;
    RaportImportu r = importuj_baze_access(mdb, tmp.file("przDB.sqlite"), messages);
    print_tables(r.tabele);
    std::cout << "Wersja bazy: " << r.wersja_przed << " -> " << r.wersja_po << "\n";
    const std::string file = r.sciezka;
    r.sciezka = adres_do_pokazania(target);
    if (std::string why = blad_importu(r, mdb); !why.empty()) {
        std::cerr << why << "\nNa serwer nie skopiowano niczego.\n";
        return 1;
    }
    try {
        kopiuj_baze(file, target, messages, replace);
    } catch (const CelZawieraZlecenia& e) {
        std::cerr << e.what() << " (--replace zastępuje jej dane)\n";
        return 1;
    }
    std::cout << "Zaimportowano do: " << adres_do_pokazania(target) << "\n";
    return 0;
}

}  // namespace

// Imports an Access file of the older version into a new database (default: data/przDB.sqlite) or a
// server database. Into a file, any Access file is imported whole; one that holds no database of the
// older version, or whose upgrade stops short of the current version, ends with the reason on stderr
// and a non-zero status.
int run_import_mdb(const Args& args) {
    if (args.empty() || args[0].rfind("--", 0) == 0) {
        std::cerr << "użycie: zlecenix-cli import-mdb PLIK.mdb [--to ŚCIEŻKA|ADRES] [--replace]\n";
        return 2;
    }
    std::string target = option_value(args, "--to");
    if (target.empty()) target = program_file("data/przDB.sqlite");
    StderrMessages messages;
    try {
        if (is_server_address(target))
            return import_to_server(args[0], target, has_flag(args, "--replace"), messages);
        RaportImportu r = importuj_baze_access(args[0], target, messages);
        std::cout << "Zaimportowano do: " << r.sciezka << "\n";
        print_tables(r.tabele);
        std::cout << "Wersja bazy: " << r.wersja_przed << " -> " << r.wersja_po << "\n";
        // The file stays imported whole; a script must still learn it is no usable database.
        if (std::string why = blad_importu(r, args[0]); !why.empty()) {
            std::cerr << why << "\n";
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}

}  // namespace zlx::cli
