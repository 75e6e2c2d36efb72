/*
 * Implements zlecenix-cli copy by passing source, target and --replace to kopiuj_baze. It prints
 * one line per table as it goes, and turns the copy's own exceptions into messages on stderr with
 * status 1.
 */
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/stderr_messages.h"
#include "core/settings.h"
#include "db/adres_serwera.h"
#include "db/kopia_bazy.h"

namespace zlx::cli {

// Copies the whole database (by default the current one) to another file or server database.
int run_copy(const Args& args) {
    const std::string target = option_value(args, "--to");
    if (target.empty()) {
        std::cerr << "użycie: zlecenix-cli copy --to CEL [--from ŹRÓDŁO] [--replace]\n";
        return 2;
    }
    std::string source = option_value(args, "--from");
    // Without --from, the current database is the source.
    if (source.empty()) source = sciezka_bazy();
    StderrMessages messages;
    try {
        kopiuj_baze(source, target, messages, has_flag(args, "--replace"),
                    [](const std::string& table, std::size_t rows) {
                        std::cout << table << "\t" << rows << std::endl;
                    });
        std::cout << "Skopiowano do: " << adres_do_pokazania(target) << "\n";
        return 0;
    } catch (const CelZawieraZlecenia& e) {
        std::cerr << e.what() << " (--replace zastępuje jej dane danymi źródła)\n";
    } catch (const BladKopii& e) {
        std::cerr << e.what() << "\n";
    }
    return 1;
}

}  // namespace zlx::cli
