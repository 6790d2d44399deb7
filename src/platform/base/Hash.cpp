/*
 * Computes checksums of bytes and turns bytes into hexadecimal or Base64 text, and Base64 back.
 * xxHash and zlib do the work for Hash128::Of, Hash64 and Crc32, while MD5 and the wording ids are
 * worked out here. The functions share no changing state. Where bytes enter the arithmetic here
 * they are read as unsigned, so that those from 0x80 up do not bring in sign bits.
 */
#include "platform/base/Hash.h"

#include <fmt/format.h>
#include <xxhash.h>
#include <zlib.h>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace engine {
namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The left rotation of each of the 64 steps, a row for each round of 16. None is 0 or 32, which
// keeps both shifts in Md5Block defined.
constexpr uint32_t kMd5Shifts[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                     5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                     4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                     6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

/// The integer parts of 2^32 * |sin(i + 1)|.
constexpr uint32_t kMd5Sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

void Md5Block(uint32_t state[4], const unsigned char* block) {
    uint32_t words[16];
    for (int i = 0; i < 16; ++i) {
        // The words are little-endian whatever the machine: bytes 01 02 03 04 give 0x04030201.
        words[i] = uint32_t{block[i * 4]} | uint32_t{block[i * 4 + 1]} << 8 | uint32_t{block[i * 4 + 2]} << 16 |
                   uint32_t{block[i * 4 + 3]} << 24;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t mixed = 0;
        int word = 0;
        if (i < 16) {
            mixed = (b & c) | (~b & d);
            word = i;
        } else if (i < 32) {
            mixed = (d & b) | (~d & c);
            // Each later round takes the 16 words in another order: here steps 16, 17 and 18 read
            // words 1, 6 and 11.
            word = (5 * i + 1) % 16;
        } else if (i < 48) {
            mixed = b ^ c ^ d;
            word = (3 * i + 5) % 16;
        } else {
            mixed = c ^ (b | ~d);
            word = 7 * i % 16;
        }
        const uint32_t sum = a + mixed + kMd5Sines[i] + words[word];
        a = d;
        d = c;
        c = b;
        b += sum << kMd5Shifts[i] | sum >> (32 - kMd5Shifts[i]);
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace

Hash128 Hash128::Of(std::string_view bytes) {
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return {hash.high64, hash.low64};
}

Hash128 Hash128::Parse(std::string_view hex) {
    // Both halves must parse too, or the result is zero, which the caller cannot tell from a text
    // of 32 zeros.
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

uint32_t WordingId(std::string_view wording) {
    constexpr uint32_t kFirstId = 1'000'000'000;
    constexpr uint32_t kIdCount = 1'000'000'000;
    uint32_t hash = 2166136261u;
    for (const unsigned char c : wording) hash = (hash ^ c) * 16777619u;
    // The result lies from 1,000,000,000 to 1,999,999,999, so it also fits a signed 32-bit
    // integer; different wordings may share an id. An empty wording leaves the start value:
    // 2166136261 % 1,000,000,000 gives the id 1,166,136,261.
    return kFirstId + hash % kIdCount;
}

std::string Md5(std::string_view bytes) {
    uint32_t state[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::string padded(bytes);
    padded += '\x80';
    // Leaves room for the 8 length bytes, so that the whole is a multiple of 64: a text of 55
    // bytes is 56 long here and makes one block, one of 56 bytes grows to 120 and makes two.
    padded.resize((padded.size() + 8 + 63) / 64 * 64 - 8, '\0');
    const uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
    for (int i = 0; i < 8; ++i) padded += static_cast<char>(bits >> (8 * i));
    for (size_t at = 0; at < padded.size(); at += 64)
        Md5Block(state, reinterpret_cast<const unsigned char*>(padded.data() + at));
    std::string digest;
    for (const uint32_t word : state) {
        for (int i = 0; i < 4; ++i) digest += static_cast<char>(word >> (8 * i));
    }
    return digest;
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
        // Fewer than 6 bits wait after each byte. For "M" (77) the first letter is 77 >> 2 = 19,
        // 'T'; the 2 bits left are filled up with zeros to 16, 'Q', and the padding gives "TQ==".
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
    // 6 bits left over mean a single letter in the last group, too few for a byte. 2 or 4 left
    // over are the filling of a shorter group and are dropped.
    if (count == 6) return std::nullopt;
    return bytes;
}

}  // namespace engine
