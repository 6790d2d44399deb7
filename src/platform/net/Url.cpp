#include "platform/net/Url.h"

#include "platform/base/Format.h"

namespace engine {

std::string UrlEncode(std::string_view text, std::string_view keep) {
    constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string encoded;
    for (const char letter : text) {
        if (kPlain.find(letter) != kPlain.npos || keep.find(letter) != keep.npos) {
            encoded += letter;
        } else {
            // The cast keeps bytes above 127 from turning negative where char is signed.
            encoded += Compose("%{0:X2}", static_cast<uint8_t>(letter));
        }
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        // An escape needs two characters after the "%"; a cut-off one, as in "a%2", is copied as
        // it stands.
        const auto byte = text[at] == '%' && at + 2 < text.size() ? TryParseHex(text.substr(at + 1, 2)) : std::nullopt;
        decoded += byte ? static_cast<char>(*byte) : text[at];
        if (byte) at += 2;
    }
    return decoded;
}

std::string FileUrl(const Path& path) {
    return "file://" + UrlEncode(std::filesystem::absolute(path).string(), "/");
}

}  // namespace engine
