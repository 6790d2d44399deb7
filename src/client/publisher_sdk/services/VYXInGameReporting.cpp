/*
 * Turns a player complaint or a game rating into a signed form post and gives the service's answer
 * to the caller's callback. Both kinds of report start from CommonFields, add their own entries to
 * the same sorted map and hand it to Post. Post derives the signature from that map through
 * SignatureText and GetMd5Hash, adds it as one more field, sends the form and reads the JSON
 * answer. The map's name order decides the signed text, so the order in which fields are filled in
 * does not matter.
 */
#include "client/publisher_sdk/services/VYXInGameReporting.h"

#include "client/core_bridge/Debuger.h"
#include "client/publisher_sdk/PublisherSettings.h"
#include "client/publisher_sdk/wrappers/VYXSDK.h"
#include "client/publisher_sdk/wrappers/VYXSession.h"
#include "platform/base/Hash.h"
#include "platform/base/RecordJson.h"
#include "platform/net/Url.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(VYXInGameReporting);

namespace {

constexpr const char* kDefaultType = "1";

}  // namespace

Ref<VYXInGameReporting> VYXInGameReporting::shareInstance() {
    static Ref<VYXInGameReporting> instance;
    if (instance) return instance;
    instance =
        Node::Create("VYXInGameReporting", VYXSDK::shareInstance()->GetNode())->AddComponent<VYXInGameReporting>();
    return instance;
}

void VYXInGameReporting::ReportComplain(const std::string& targetId, const std::string& targetNickname,
                                        const std::string& content, RequestCallback callback) {
    ReportComplain(targetId, targetNickname, content, kDefaultType, std::move(callback));
}

// The sender goes out as the decimal digits of mCharID under `nickname`, while the target is given
// by both its id and its nickname text.
void VYXInGameReporting::ReportComplain(const std::string& targetId, const std::string& targetNickname,
                                        const std::string& content, const std::string& typeId,
                                        RequestCallback callback) {
    std::map<std::string, std::string> fields = CommonFields(typeId, content);
    fields["nickname"] = std::to_string(VYXSDK::shareInstance()->mCharID);
    fields["target_vyxid"] = targetId;
    fields["target_nickname"] = targetNickname;
    Start(Post("/complain/do", std::move(fields), std::move(callback)));
}

void VYXInGameReporting::ReportScore(const std::string& content, int star, RequestCallback callback) {
    ReportScore(content, star, kDefaultType, std::move(callback));
}

void VYXInGameReporting::ReportScore(const std::string& content, int star, const std::string& typeId,
                                     RequestCallback callback) {
    std::map<std::string, std::string> fields = CommonFields(typeId, content);
    fields["star"] = std::to_string(star);
    Start(Post("/score/do", std::move(fields), std::move(callback)));
}

// The timestamp is read here, in milliseconds, so each report carries the moment it was put
// together.
std::map<std::string, std::string> VYXInGameReporting::CommonFields(const std::string& typeId,
                                                                    const std::string& content) {
    return {{"game_id", VYXSDK::getGameId()},
            {"vyxid", VYXSession::currentSession().getVYXId()},
            {"timestamp", std::to_string(Time::UnixMilliseconds())},
            {"type_id", typeId},
            {"content", content}};
}

std::string VYXInGameReporting::GetMd5Hash(const std::string& text) {
    return engine::ToHex(engine::Md5(text));
}

std::string VYXInGameReporting::UrlEncode(const std::string& text) {
    return engine::UrlEncode(text);
}

// An escaped byte grows to three characters and a kept one stays at one: "/" becomes "%2F" and
// gives true, "a" stays "a" and gives false.
bool VYXInGameReporting::IsReverseChar(char letter) {
    return UrlEncode(std::string(1, letter)).size() > 1;
}

// Takes a byte that UrlEncode escapes: 0x2F becomes "%2F", and cutting off the percent sign leaves
// "2F".
std::string VYXInGameReporting::ByteToHex(unsigned char byte) {
    return UrlEncode(std::string(1, static_cast<char>(byte))).substr(1);
}

// With b = "x y" and a = "1" the result is "a=1&b=x%20y". Names are written as they are; an empty
// map gives an empty text.
std::string VYXInGameReporting::SignatureText(const std::map<std::string, std::string>& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += '&';
        text += name + "=" + UrlEncode(value);
    }
    return text;
}

// The arguments are taken by value because the coroutine is suspended while the request runs, when
// the caller's own strings may be gone. Each way out calls the callback once.
Task VYXInGameReporting::Post(std::string path, std::map<std::string, std::string> fields, RequestCallback callback) {
    const std::string& host = PublisherSettings::Get().reportHost;
    if (host.empty()) {
        Debuger::LogWarning("[VYXInGameReporting] This build has no report service");
        callback(false, std::nullopt);
        co_return;
    }
    const std::string signed_ = SignatureText(fields);
    const std::string sign = GetMd5Hash(signed_);
    Debuger::Log("param: " + signed_);
    Debuger::Log("sign: " + sign);
    // Added only after the text was signed, so the signature does not cover itself. The form below
    // receives the plain values, not the encoded ones of the signed text.
    fields["sign"] = sign;
    engine::WebForm form;
    for (const auto& [name, value] : fields) form.AddField(name, value);
    engine::WebRequest request = engine::WebRequest::Post(host + path, form);
    co_await request.Finished();
    if (!request.Succeeded()) {
        Debuger::LogWarning("Send Error: " + request.Error());
        callback(false, std::nullopt);
        co_return;
    }
    // Declared outside the try block so that the success callback runs outside it too; an
    // exception from the callback is then not taken for an unreadable answer.
    Maybe<WebRequestReturn> reply;
    try {
        reply = engine::ParseJsonAs<WebRequestReturn>(request.Text(), "report answer");
    } catch (const engine::ParseError& error) {
        Debuger::LogWarning(fmt::format("[VYXInGameReporting] The answer is no report: {}", error.what()));
        callback(false, std::nullopt);
        co_return;
    }
    // True means only that an answer arrived and was parsed. The service may still have refused
    // the report, which shows in the reply's error code.
    callback(true, reply);
    Debuger::Log("Received: " + request.Text());
}
