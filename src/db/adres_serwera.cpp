#include "db/adres_serwera.h"

#include <algorithm>
#include <cctype>

namespace zlx {

namespace {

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

bool is_server_address(std::string_view address) {
    return address.rfind("postgresql://", 0) == 0 || address.rfind("postgres://", 0) == 0;
}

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

std::string adres_do_pokazania(std::string_view address) {
    return is_server_address(address) ? rozdziel_haslo(address).adres : std::string(address);
}

}  // namespace zlx
