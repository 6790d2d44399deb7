#include "platform/base/Hash.h"

#include <fmt/format.h>
#include <xxhash.h>
#include <zlib.h>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

Hash128 Hash128::Of(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return {hash.high64, hash.low64};
}

Hash128 Hash128::Parse(std::string_view hex) {
    if (hex.size() != 32) return {};
    const std::optional<uint64_t> high = TryParseHex(hex.substr(0, 16));
    const std::optional<uint64_t> low = TryParseHex(hex.substr(16));
    return high && low ? Hash128{*high, *low} : Hash128{};
}

std::string Hash128::ToString() const {
    return fmt::format("{:016x}{:016x}", high, low);
}

uint64_t Hash64(std::string_view bytes) {
    return XXH3_64bits(bytes.data(), bytes.size());
}

uint32_t Crc32(std::string_view bytes) {
    return static_cast<uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToBase64(std::string_view bytes) {
    std::string text;
    uint32_t bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) text += kBase64[bits >> (count - 6) & 63];
    }
    if (count > 0) text += kBase64[bits << (6 - count) & 63];
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (const char letter : TrimEnd(Trim(text), "=")) {
        const size_t value = kBase64.find(letter);
        if (value == kBase64.npos) return std::nullopt;
        bits = bits << 6 | value;
        if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
    }
    if (count == 6) return std::nullopt;
    return bytes;
}

}  // namespace engine
