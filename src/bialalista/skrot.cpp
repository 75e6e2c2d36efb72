/*
 * Each round hashes the current text with SHA-512 and replaces it with the digest's 128 lowercase
 * hex characters. skrot_wykazu runs one chain through OpenSSL's EVP interface with a cached
 * algorithm object. skroty_wykazu runs many chains: one after another through po_kolei, or, when
 * built with ZLX_IPSEC_MB, in lockstep through the multi-buffer manager, submitting every chain's
 * job for a round and flushing before the next round. prefiks_skrotu turns a hex digest into the
 * 64-bit prefix used for list lookups.
 */
#include "bialalista/skrot.h"

#include <openssl/evp.h>

#ifdef ZLX_IPSEC_MB
#include <intel-ipsec-mb.h>
#endif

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
    // Initialised once, thread-safely; if the fetch fails the pointer stays null and every call
    // throws.
    static const std::unique_ptr<EVP_MD, MdFree> md(EVP_MD_fetch(nullptr, "SHA512", nullptr));
    if (!md) throw std::runtime_error("brak funkcji skrótu SHA-512 w bibliotece OpenSSL");
    return md.get();
}

// -1 marks a character that is not hex, and prefiks_skrotu rejects the text on it.
int cyfra_hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes a 64-byte digest as 128 lowercase hex digits over s.
void na_hex(const unsigned char* skrot, std::string& s) {
    static constexpr char kHex[] = "0123456789abcdef";
    // The first round grows a short input to 128 characters; later rounds resize to the same
    // length and do not reallocate.
    s.resize(128);
    for (std::size_t j = 0; j < 64; ++j) {
        s[2 * j] = kHex[skrot[j] >> 4];
        s[2 * j + 1] = kHex[skrot[j] & 15];
    }
}

std::vector<std::string> po_kolei(const std::vector<std::string>& teksty, unsigned transformacje) {
    std::vector<std::string> out;
    out.reserve(teksty.size());
    for (const std::string& t : teksty)
        out.push_back(skrot_wykazu(t, transformacje));
    return out;
}

}  // namespace

std::string skrot_wykazu(std::string_view tekst, unsigned transformacje) {
    const std::unique_ptr<EVP_MD_CTX, CtxFree> ctx(EVP_MD_CTX_new());
    std::array<unsigned char, EVP_MAX_MD_SIZE> skrot{};
    std::string s(tekst);
    // A check input is 8 + 10 + 26 = 44 characters, so this reserve lets the first round's resize
    // to 128 reuse the buffer.
    s.reserve(128);
    // Zero rounds returns the text unchanged.
    for (unsigned i = 0; i < transformacje; ++i) {
        unsigned dlugosc = 0;
        // The context is checked inside the loop, so zero rounds never throws even if allocation
        // failed. The length check guarantees na_hex reads exactly 64 bytes.
        if (!ctx || EVP_DigestInit_ex2(ctx.get(), sha512(), nullptr) != 1 ||
            EVP_DigestUpdate(ctx.get(), s.data(), s.size()) != 1 ||
            EVP_DigestFinal_ex(ctx.get(), skrot.data(), &dlugosc) != 1 || dlugosc != 64)
            throw std::runtime_error("błąd obliczania skrótu SHA-512");
        // The next round hashes this hex text, not the raw digest bytes.
        na_hex(skrot.data(), s);
    }
    return s;
}

#ifdef ZLX_IPSEC_MB

namespace {

struct MgrFree {
    void operator()(IMB_MGR* m) const { free_mb_mgr(m); }
};

}  // namespace

std::vector<std::string> skroty_wykazu(const std::vector<std::string>& teksty, unsigned transformacje) {
    // One chain alone runs faster through libcrypto than through a single vector lane.
    if (teksty.size() < 2) return po_kolei(teksty, transformacje);
    const std::unique_ptr<IMB_MGR, MgrFree> mgr(alloc_mb_mgr(0));
    if (!mgr) throw std::runtime_error("błąd obliczania skrótu SHA-512");
    IMB_ARCH arch{};
    // Chooses the fastest implementation the processor supports; arch receives which one was
    // chosen.
    init_mb_mgr_auto(mgr.get(), &arch);
    std::vector<std::string> s = teksty;
    std::vector<std::array<unsigned char, 64>> skroty(s.size());
    // Chains advance in lockstep: each job's src points into s[i], which na_hex rewrites only
    // after the flush, so no round reads a half-written text.
    for (unsigned r = 0; r < transformacje; ++r) {
        std::size_t gotowe = 0;
        // SUBMIT may return null or an earlier job that has finished, so completions are counted
        // rather than matched to i.
        const auto odbierz = [&](IMB_JOB* job) {
            if (!job) return;
            if (job->status != IMB_STATUS_COMPLETED)
                throw std::runtime_error("błąd obliczania skrótu SHA-512");
            ++gotowe;
        };
        for (std::size_t i = 0; i < s.size(); ++i) {
            IMB_JOB* job = IMB_GET_NEXT_JOB(mgr.get());
            job->cipher_direction = IMB_DIR_ENCRYPT;
            job->chain_order = IMB_ORDER_HASH_CIPHER;
            job->cipher_mode = IMB_CIPHER_NULL;
            job->hash_alg = IMB_AUTH_SHA_512;
            job->src = reinterpret_cast<const std::uint8_t*>(s[i].data());
            job->dst = nullptr;
            job->cipher_start_src_offset_in_bytes = 0;
            job->msg_len_to_cipher_in_bytes = 0;
            job->hash_start_src_offset_in_bytes = 0;
            job->msg_len_to_hash_in_bytes = s[i].size();
            job->auth_tag_output = skroty[i].data();
            job->auth_tag_output_len_in_bytes = 64;
            odbierz(IMB_SUBMIT_JOB(mgr.get()));
        }
        // Drains the jobs still waiting in vector lanes after the last submit.
        while (IMB_JOB* job = IMB_FLUSH_JOB(mgr.get()))
            odbierz(job);
        // Fewer completions than chains means a job never came back, so the round's results cannot
        // be trusted.
        if (gotowe != s.size()) throw std::runtime_error("błąd obliczania skrótu SHA-512");
        for (std::size_t i = 0; i < s.size(); ++i)
            na_hex(skroty[i].data(), s[i]);
    }
    return s;
}

#else

std::vector<std::string> skroty_wykazu(const std::vector<std::string>& teksty, unsigned transformacje) {
    return po_kolei(teksty, transformacje);
}

#endif

std::optional<std::uint64_t> prefiks_skrotu(std::string_view hex) {
    // Example: a digest starting "0123456789abcdef" gives 0x0123456789abcdef. All 128 characters
    // must still be hex digits, even though only the first 16 are kept.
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
