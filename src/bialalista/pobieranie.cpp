/*
 * Downloads an address with libcurl into a sibling file whose name ends in ".czesc", and renames
 * it to the target only after a successful transfer and a clean close. Transfer is shared by the
 * write callback, which appends the bytes to the open file, and the progress callback, which
 * passes counts to the caller's function and records a cancel. After curl_easy_perform the outcome
 * is sorted in order: success, cancel (false), HTTP error with its status, libcurl error with its
 * message, then a failure to write or rename.
 */
#include "bialalista/pobieranie.h"

#include <curl/curl.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "bialalista/wykaz.h"

namespace zlx {

namespace {

struct Transfer {
    std::FILE* plik = nullptr;
    const PostepPobierania* postep = nullptr;
    bool przerwano = false;
};

std::size_t pisz(char* dane, std::size_t rozmiar, std::size_t ile, void* cel) {
    // fwrite counts items, so the count is multiplied by the item size to give bytes. A short
    // write returns less than libcurl passed, and libcurl then aborts the transfer with a write
    // error.
    return std::fwrite(dane, rozmiar, ile, static_cast<Transfer*>(cel)->plik) * rozmiar;
}

int postep_curl(void* cel, curl_off_t wszystkie, curl_off_t pobrane, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(cel);
    // An empty callback never cancels. Returning non-zero makes libcurl abort, and przerwano lets
    // pobierz_plik tell that abort apart from a failure.
    if (!*t->postep ||
        (*t->postep)(static_cast<std::uint64_t>(pobrane), static_cast<std::uint64_t>(wszystkie)))
        return 0;
    t->przerwano = true;
    return 1;
}

// libcurl's global set-up is not safe to run from two threads at once: done once, before any transfer.
void przygotuj_curl() {
    // A static local is initialised once and thread-safely. A failed result is kept too, so every
    // later call throws the same error.
    static const CURLcode wynik = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (wynik != CURLE_OK)
        throw BladPobierania("Nie można przygotować pobierania: " + std::string(curl_easy_strerror(wynik)));
}

}  // namespace

std::string adres_wykazu(TDateTime dzien) {
    return "https://plikplaski.mf.gov.pl/pliki/" + dzien_rrrrmmdd(dzien) + ".7z";
}

bool pobierz_plik(const std::string& adres, const std::string& plik, const PostepPobierania& postep) {
    przygotuj_curl();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) throw BladPobierania("Nie można przygotować pobierania");
    const std::string czesc = plik + ".czesc";
    std::error_code ec;
    // Errors here are ignored; fopen below reports a directory that could not be made.
    std::filesystem::create_directories(std::filesystem::path(plik).parent_path(), ec);
    Transfer t;
    t.postep = &postep;
    t.plik = std::fopen(czesc.c_str(), "wb");
    if (!t.plik) throw BladPobierania("Nie można utworzyć pliku " + czesc);
    // Starts empty, so when libcurl writes no detail the message falls back to curl_easy_strerror.
    char blad[CURL_ERROR_SIZE] = "";
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, adres.c_str());
    // A redirect may not lead away from HTTPS.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    // Makes an HTTP status of 400 or above fail with CURLE_HTTP_RETURNED_ERROR instead of saving
    // the error page as the file.
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 30L);
    // A stalled server ends the download rather than hanging it: under 1 byte/s for a minute.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, pisz);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, postep_curl);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    // libcurl calls the progress function only when NOPROGRESS is 0.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, blad);
    const CURLcode wynik = curl_easy_perform(c);
    // The file is closed before renaming; a failed fclose can mean buffered data was never
    // written, so that also counts as failure.
    const bool zamkniety = std::fclose(t.plik) == 0;
    if (wynik == CURLE_OK && zamkniety) {
        std::filesystem::rename(czesc, plik, ec);
        if (!ec) return true;
    }
    // Every failed path removes the part file, including a failed rename after a good transfer.
    std::filesystem::remove(czesc, ec);
    // Checked before the error codes, because a cancel also makes curl_easy_perform return an
    // error.
    if (t.przerwano) return false;
    if (wynik == CURLE_HTTP_RETURNED_ERROR) {
        long kod = 0;
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &kod);
        throw BladPobierania("Serwer nie wydał pliku " + adres + " (HTTP " + std::to_string(kod) +
                             (kod == 404 ? "): wykazu na ten dzień jeszcze nie opublikowano" : ")"));
    }
    if (wynik != CURLE_OK)
        throw BladPobierania("Nie udało się pobrać " + adres + ": " +
                             (*blad ? std::string(blad) : std::string(curl_easy_strerror(wynik))));
    // Reached only when the transfer succeeded but the close or the rename failed.
    throw BladPobierania("Nie można zapisać pliku " + plik);
}

}  // namespace zlx
