/*
 * Collects the parts of a form and encodes them as one request body. Fields and files share one
 * list, which keeps their order, and a single file switches the whole form to multipart.
 */
#include "platform/net/WebForm.h"

#include "platform/base/Hash.h"
#include "platform/base/Strings.h"
#include "platform/net/Url.h"

namespace engine {

void WebForm::AddField(std::string name, std::string value) {
    m_Parts.push_back({std::move(name), std::move(value), {}, {}});
}

void WebForm::AddFile(std::string name, std::string bytes, std::string fileName, std::string contentType) {
    m_Parts.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
    m_HasFile = true;
}

WebBody WebForm::Encode() const {
    if (m_HasFile) return EncodeMultipart();
    std::vector<std::string> pairs;
    for (const Part& part : m_Parts) pairs.push_back(UrlEncode(part.name) + "=" + UrlEncode(part.bytes));
    return {"application/x-www-form-urlencoded", Join(pairs, "&")};
}

WebBody WebForm::EncodeMultipart() const {
    // Derived from the parts, so that none of them holds it.
    std::string boundary;
    // Each round hashes the previous hash with the next content, so the last value depends on the
    // contents of all the parts.
    for (const Part& part : m_Parts) boundary = Hash128::Of(boundary + part.bytes).ToString();

    // Quotes and line breaks in a name are percent-encoded, so they cannot end the quoted value or
    // the header line.
    const auto quoted = [](const std::string& name) { return '"' + UrlEncode(name, " []") + '"'; };
    std::string bytes;
    for (const Part& part : m_Parts) {
        bytes += "--" + boundary + "\r\nContent-Disposition: form-data; name=" + quoted(part.name);
        // The content type, not the file name, marks a file: with an empty one, the part is
        // written as a plain field.
        if (!part.contentType.empty()) {
            bytes += "; filename=" + quoted(part.fileName) + "\r\nContent-Type: " + part.contentType;
        }
        bytes += "\r\n\r\n" + part.bytes + "\r\n";
    }
    return {"multipart/form-data; boundary=" + boundary, bytes + "--" + boundary + "--\r\n"};
}

}  // namespace engine
