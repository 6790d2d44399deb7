#pragma once

#include <string>
#include <vector>

namespace engine {

/// The bytes of a request and their media type.
struct WebBody {
    std::string contentType;
    std::string bytes;
};

/// The fields of a form post, in order.
class WebForm {
public:
    void AddField(std::string name, std::string value);
    void AddFile(std::string name, std::string bytes, std::string fileName,
                 std::string contentType = "application/octet-stream");

    /// Multipart when it holds a file, else URL-encoded.
    WebBody Encode() const;

private:
    struct Part {
        std::string name;
        std::string bytes;
        std::string fileName;
        /// Empty for a plain field.
        std::string contentType;
    };

    WebBody EncodeMultipart() const;

    std::vector<Part> m_Parts;
    bool m_HasFile = false;
};

}  // namespace engine
