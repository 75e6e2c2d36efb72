#include "bialalista/skrot.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace zlx {

namespace {

struct MdFree {
    void operator()(EVP_MD* md) const { EVP_MD_free(md); }
};
struct CtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// Fetched once: an implicit fetch on every round costs more than the hashing of short texts.
const EVP_MD* sha512() {
    static const std::unique_ptr<EVP_MD, MdFree> md(EVP_MD_fetch(nullptr, "SHA512", nullptr));
    if (!md) throw std::runtime_error("brak funkcji skrótu SHA-512 w bibliotece OpenSSL");
    return md.get();
}

int cyfra_hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string skrot_wykazu(std::string_view tekst, unsigned transformacje) {
    static constexpr char kHex[] = "0123456789abcdef";
    const std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
    std::array<unsigned char, EVP_MAX_MD_SIZE> skrot{};
    std::string s(tekst);
    s.reserve(128);
    for (unsigned i = 0; i < transformacje; ++i) {
        unsigned dlugosc = 0;
        if (!ctx || EVP_DigestInit_ex2(ctx.get(), sha512(), nullptr) != 1 ||
            EVP_DigestUpdate(ctx.get(), s.data(), s.size()) != 1 ||
            EVP_DigestFinal_ex(ctx.get(), skrot.data(), &dlugosc) != 1 || dlugosc != 64)
            throw std::runtime_error("błąd obliczania skrótu SHA-512");
        s.resize(128);
        for (std::size_t j = 0; j < 64; ++j) {
            s[2 * j] = kHex[skrot[j] >> 4];
            s[2 * j + 1] = kHex[skrot[j] & 15];
        }
    }
    return s;
}

std::optional<std::uint64_t> prefiks_skrotu(std::string_view hex) {
    if (hex.size() != 128) return std::nullopt;
    std::uint64_t prefiks = 0;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        const int cyfra = cyfra_hex(hex[i]);
        if (cyfra < 0) return std::nullopt;
        if (i < 16) prefiks = prefiks << 4 | static_cast<std::uint64_t>(cyfra);
    }
    return prefiks;
}

}  // namespace zlx
