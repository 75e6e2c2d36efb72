#pragma once

// The white list's digest: s = lowercase hex of SHA-512(s), repeated a given number of times.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zlx {

// Returns the 128 hex digits after the rounds. Throws std::runtime_error when the hashing fails.
std::string skrot_wykazu(std::string_view tekst, unsigned transformacje);

// The same for many texts at once, in their order. Where the multi-buffer library is built in, the chains
// go through SHA-512 side by side in the processor's vector lanes (several times faster than one by one);
// otherwise one by one.
std::vector<std::string> skroty_wykazu(const std::vector<std::string>& teksty, unsigned transformacje);

// Returns the first 8 bytes of a digest written as 128 hex digits (either letter case), or nothing when
// the text is not such a digest.
std::optional<std::uint64_t> prefiks_skrotu(std::string_view hex);

}  // namespace zlx
