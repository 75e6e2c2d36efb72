#pragma once

// The white list's digest: s = lowercase hex of SHA-512(s), repeated a given number of times.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zlx {

// Returns the 128 hex digits after the rounds. Throws std::runtime_error when the hashing fails.
std::string skrot_wykazu(std::string_view tekst, unsigned transformacje);

// Returns the first 8 bytes of a digest written as 128 hex digits (either letter case), or nothing when
// the text is not such a digest.
std::optional<std::uint64_t> prefiks_skrotu(std::string_view hex);

}  // namespace zlx
