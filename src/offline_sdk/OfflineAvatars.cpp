#include <map>
#include <string>

#include "offline_sdk/OfflineSdk.h"
#include "platform/base/Files.h"
#include "platform/base/Hash.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "platform/net/Url.h"
#include "platform/net/WebRequest.h"

namespace offline {
namespace {

constexpr int kGameId = 1060020252;
constexpr size_t kLargestPicture = 2 * 1024 * 1024;
constexpr const char* kFolder = "avatars";

/// One part of a multipart form: its field name, the file name when it is a file, and its bytes.
struct FormPart {
    std::string fileName;
    std::string bytes;
};

std::string Quoted(std::string_view header, std::string_view key) {
    const std::string mark = std::string(key) + "=\"";
    const size_t start = header.find(mark);
    if (start == std::string_view::npos) return {};
    const size_t end = header.find('"', start + mark.size());
    if (end == std::string_view::npos) return {};
    return engine::UrlDecode(std::string(header.substr(start + mark.size(), end - start - mark.size())));
}

/// The parts by field name; a form that is not multipart has none.
std::map<std::string, FormPart> ReadMultipart(const engine::WebBody& body) {
    std::map<std::string, FormPart> parts;
    const size_t at = body.contentType.find("boundary=");
    if (!body.contentType.starts_with("multipart/form-data") || at == std::string::npos) return parts;
    const std::string boundary = "--" + body.contentType.substr(at + 9);
    size_t start = body.bytes.find(boundary);
    while (start != std::string::npos) {
        start += boundary.size();
        if (body.bytes.compare(start, 2, "--") == 0) break;
        const size_t headersEnd = body.bytes.find("\r\n\r\n", start);
        const size_t next = body.bytes.find(boundary, start);
        if (headersEnd == std::string::npos || next == std::string::npos || headersEnd > next) break;
        const std::string_view headers(body.bytes.data() + start, headersEnd - start);
        const size_t contentStart = headersEnd + 4;
        // Each part's bytes end with a line break before the next boundary.
        const size_t contentEnd = next >= contentStart + 2 ? next - 2 : contentStart;
        parts[Quoted(headers, "name")] = {Quoted(headers, "filename"),
                                          body.bytes.substr(contentStart, contentEnd - contentStart)};
        start = next;
    }
    return parts;
}

/// The salt of the upload signature, from the same settings the game reads; empty when they cannot be read.
std::string Salt() {
    const std::optional<std::string> text =
        engine::TryReadFile(engine::StreamingFolder() / "Config/publisher_sdk.json");
    if (!text) return {};
    try {
        const engine::Json settings = engine::ParseJson(*text, "publisher_sdk.json");
        const engine::Json* salt = settings.Find("avatarUploadSalt");
        return salt ? salt->AsString() : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

engine::LocalAnswer Refuse(int status, const std::string& why) {
    return {status, "upload unsuccess: " + why};
}

/// A picture kept by an upload, by the last step of its path; a name that was never posted is not found.
engine::LocalAnswer Fetch(const std::string& path) {
    const std::string name = engine::Path(path).filename().string();
    if (!engine::IsSafeRelativePath(name) || name.empty() || name == ".") return {404, "no such picture"};
    const std::optional<std::string> bytes = engine::TryReadFile(engine::DataFolder() / kFolder / name);
    if (!bytes) return {404, "no such picture"};
    return {200, *bytes};
}

engine::LocalAnswer Answer(const std::string& path, const engine::WebBody& body) {
    if (path.starts_with("/storage/protracted/")) return Fetch(path);
    if (!path.starts_with("/upload")) return Refuse(404, "no such service");
    std::map<std::string, FormPart> form = ReadMultipart(body);
    const auto field = [&](const char* name) { return form.contains(name) ? form.at(name).bytes : std::string(); };
    const auto file = form.find("video");
    if (file == form.end() || file->second.fileName.empty() || file->second.bytes.empty()) {
        return Refuse(400, "no picture");
    }
    if (file->second.bytes.size() > kLargestPicture) return Refuse(413, "the picture is too large");
    const std::string& name = file->second.fileName;
    if (field("g_id") != std::to_string(kGameId)) return Refuse(400, "unknown game");
    const std::string salt = Salt();
    if (salt.empty() || field("sign") != engine::ToHex(engine::Md5(field("g_id") + name + salt))) {
        return Refuse(403, "the signature does not match");
    }
    // The name comes from outside: only its last step is kept, so that it cannot reach out of the folder.
    const std::string stored = engine::Path(name).filename().string();
    if (!engine::IsSafeRelativePath(stored) || stored == ".") return Refuse(400, "no file name");
    engine::WriteFile(engine::DataFolder() / kFolder / stored, file->second.bytes);
    return {200, "upload success"};
}

}  // namespace

void ServeAvatars() {
    engine::ServeLocally("avatar", &Answer);
}

}  // namespace offline
