#pragma once

#include <string>
#include <string_view>

/// Hexadecimal MD5 digests of texts, and their check.
class MD5Creater {
public:
    /// Asks for the lower-case form.
    struct Lower {};

    /// 32 upper-case hexadecimal digits of the digest of the text's UTF-8 bytes.
    static std::string GetMD5Hash(std::string_view inputString);
    /// The same in lower case.
    static std::string GetMD5Hash(Lower, std::string_view input);
    /// Whether `hash` is the digest of `input`, in either case.
    static bool CheckMD5Hash(Lower, std::string_view input, std::string_view hash);
};
