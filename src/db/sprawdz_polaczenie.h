#pragma once

// Tells the user, before a database address is saved, what the program will find there: a file path
// or a PostgreSQL server address (postgresql://user@host:port/dbname). Nothing at the address is
// changed by the check. Decisions are taken from libpq's and SQLite's status codes and from catalog
// queries, never from the engines' message texts, which are translated on some machines.

#include <string>

namespace zlx {

enum class StanBazy {
    zly_adres,            // the server address cannot be read
    serwer_nieosiagalny,  // no server answers at the address
    serwer_odrzuca,       // the server answers but takes no connections now (starting, stopping)
    logowanie_odrzucone,  // the server refuses the login itself
    brak_dostepu,         // the database exists, but this login may not connect to it
    brak_bazy,            // no such database on the server (it can be created)
    brak_pliku,           // no such file
    nie_baza,             // a folder, or a file that is no SQLite database
    baza_access,          // the older version's Access file (it has to be imported)
    obca_baza,            // tables, but none of this program's
    pusta_baza,           // no tables at all; the program prepares it at its first connection
    pusty_plik,           // an SQLite file without tables away from the default path: not prepared
    baza_programu,        // a database of this program; see wersja
    blad,                 // anything else; the message carries the engine's text
};

struct WynikSprawdzenia {
    StanBazy stan = StanBazy::blad;
    // What the user is told, in Polish.
    std::string komunikat;
    // baza_programu: ver_nbint of row 1 of tb_verdb; 0 when the table or the row is missing.
    int wersja = 0;
};

// Checks a file path or a server address (as zlx::is_server_address tells them apart).
WynikSprawdzenia sprawdz_polaczenie(const std::string& address);

struct ZalozenieBazy {
    bool zalozona = false;
    std::string komunikat;  // Polish; says why when nothing was created
};

// Creates the database that the server address names (UTF-8, from template0), through the server's
// maintenance database "postgres" with the same login. The new database has no tables; the program
// prepares it when it first connects.
ZalozenieBazy utworz_baze_serwera(const std::string& address);

}  // namespace zlx
