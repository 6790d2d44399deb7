#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/Fields.h"
#include "platform/base/Json.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

/// What the report service answers.
struct WebRequestReturn {
    struct Error {
        /// 0 is success.
        int code = 0;
        std::string message;

        FIELDS(code, message);
    };

    std::vector<engine::Json> data;
    Error error;

    FIELDS(data, error);
};

/// Sends player reports and ratings to the publisher's report service as signed form posts, and hands the answer
/// back. A post that fails, or whose answer cannot be read, answers false with no reply. Nothing is retried.
class VYXInGameReporting : public engine::Component {
public:
    using RequestCallback = Action<bool, Maybe<WebRequestReturn>>;

    /// Made on first use, beside the SDK's persistent object.
    static Ref<VYXInGameReporting> shareInstance();

    /// Reports a player. The type is "1" unless given.
    void ReportComplain(const std::string& targetId, const std::string& targetNickname, const std::string& content,
                        RequestCallback callback);
    void ReportComplain(const std::string& targetId, const std::string& targetNickname, const std::string& content,
                        const std::string& typeId, RequestCallback callback);
    /// Rates the game.
    void ReportScore(const std::string& content, int star, RequestCallback callback);
    void ReportScore(const std::string& content, int star, const std::string& typeId, RequestCallback callback);

    /// 32 lower-case hexadecimal digits of the text's bytes.
    static std::string GetMd5Hash(const std::string& text);
    /// Keeps ASCII letters, digits and "-._~"; every other byte becomes "%" and two upper-case digits.
    static std::string UrlEncode(const std::string& text);
    /// Whether the character must be encoded.
    static bool IsReverseChar(char letter);
    static std::string ByteToHex(unsigned char byte);
    /// "name=value&..." of the fields in the order of their names, each value URL-encoded: what is signed.
    static std::string SignatureText(const std::map<std::string, std::string>& fields);

private:
    Task Post(std::string path, std::map<std::string, std::string> fields, RequestCallback callback);
    static std::map<std::string, std::string> CommonFields(const std::string& typeId, const std::string& content);
};
