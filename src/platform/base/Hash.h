#pragma once

// Checksums and text encodings of bytes. None of these hashes resists an attacker.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Hash128 {
    uint64_t high = 0;
    uint64_t low = 0;

    static Hash128 Of(std::string_view bytes);
    /// From 32 hexadecimal digits; zero for anything else.
    static Hash128 Parse(std::string_view hex);
    /// 32 lower-case hexadecimal digits.
    std::string ToString() const;
    auto operator<=>(const Hash128&) const = default;
};

/// The same on every machine and in every run, so it may seed a generator or be stored.
uint64_t Hash64(std::string_view bytes);
uint32_t Crc32(std::string_view bytes);
/// The id of a text that is written only as its wording, in a table or a template: 1,000,000,000 and up, from an
/// FNV-1a hash of the bytes, so that it is the same on every machine and for every reader of the wording.
uint32_t WordingId(std::string_view wording);
/// The 16 bytes of the MD5 digest, which services outside the game sign their requests with.
std::string Md5(std::string_view bytes);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace engine
