#include <map>
#include <string>
#include <vector>

#include "offline_sdk/OfflineSdk.h"
#include "platform/base/Files.h"
#include "platform/base/Hash.h"
#include "platform/base/Json.h"
#include "platform/base/RecordJson.h"
#include "platform/base/Strings.h"
#include "platform/net/Url.h"
#include "platform/net/WebRequest.h"

namespace offline {
namespace {

constexpr const char* kFileName = "reports.json";
constexpr int kFiled = 0;
constexpr int kIncomplete = 1;
constexpr int kBadSignature = 2;
constexpr int kUnknownPath = 404;

/// One complaint or rating, as the report service keeps it.
struct FiledReport {
    int id = 0;
    std::string kind;
    std::string from;
    std::string target;
    std::string targetName;
    std::string typeId;
    std::string content;
    std::string star;
    FIELDS(id, kind, from, target, targetName, typeId, content, star);
};

std::map<std::string, std::string> ReadForm(const std::string& bytes) {
    std::map<std::string, std::string> fields;
    for (const std::string& pair : engine::Split(bytes, '&')) {
        const size_t equals = pair.find('=');
        if (equals == std::string::npos) continue;
        fields[engine::UrlDecode(pair.substr(0, equals))] = engine::UrlDecode(pair.substr(equals + 1));
    }
    return fields;
}

/// The signature that the game makes: MD5 of every other field as "name=value" in name order.
bool IsSigned(std::map<std::string, std::string> fields) {
    const auto sign = fields.find("sign");
    if (sign == fields.end()) return false;
    const std::string given = sign->second;
    fields.erase(sign);
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += '&';
        text += name + "=" + engine::UrlEncode(value);
    }
    return engine::ToHex(engine::Md5(text)) == given;
}

std::string Reply(int code, std::string message, const std::vector<int>& ids = {}) {
    std::string data;
    for (const int id : ids) data += (data.empty() ? "" : ",") + std::string("{\"id\":") + std::to_string(id) + "}";
    return "{\"data\":[" + data + "],\"error\":{\"code\":" + std::to_string(code) +
           ",\"message\":" + engine::WriteJson(engine::Json(std::string_view(message))) + "}}";
}

/// Files one report in the data folder, after the ones before it, and gives its number.
int File(FiledReport report) {
    const engine::Path path = engine::DataFolder() / kFileName;
    std::vector<FiledReport> filed;
    if (const std::optional<std::string> bytes = engine::TryReadFile(path)) {
        try {
            filed = engine::ParseJsonAs<std::vector<FiledReport>>(*bytes, kFileName);
        } catch (const engine::ParseError&) {
            engine::SetAside(path);
        }
    }
    report.id = static_cast<int>(filed.size()) + 1;
    filed.push_back(std::move(report));
    engine::WriteFile(path, engine::WriteJson(engine::ToJson(filed), engine::JsonLayout::Indented));
    return filed.back().id;
}

engine::LocalAnswer Answer(const std::string& path, const engine::WebBody& body) {
    const bool complaint = path.starts_with("/complain/do");
    if (!complaint && !path.starts_with("/score/do")) return {kUnknownPath, Reply(kUnknownPath, "no such service")};
    std::map<std::string, std::string> fields = ReadForm(body.bytes);
    if (!IsSigned(fields)) return {200, Reply(kBadSignature, "the signature does not match")};
    const auto field = [&](const char* name) { return fields.contains(name) ? fields.at(name) : std::string(); };
    FiledReport report{.kind = complaint ? "complaint" : "score",
                       .from = field("vyxid"),
                       .target = field("target_vyxid"),
                       .targetName = field("target_nickname"),
                       .typeId = field("type_id"),
                       .content = field("content"),
                       .star = field("star")};
    if (report.content.empty() || (complaint && report.target.empty()) || (!complaint && report.star.empty()))
        return {200, Reply(kIncomplete, "a field is missing")};
    return {200, Reply(kFiled, "", {File(std::move(report))})};
}

}  // namespace

void ServeReports() {
    engine::ServeLocally("report", &Answer);
}

}  // namespace offline
