/*
 * Fetches a page as a task and reduces its HTML to plain text. `Load` starts `Fetch`, which
 * reports through the handlers and passes the answer to `HtmlToText`; that makes one forward pass,
 * copying letters and turning tags into line breaks.
 */
#include "platform/device/WebFrame.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"
#include "platform/net/WebRequest.h"

namespace engine {
namespace {

class HtmlReader {
public:
    // `m_At` indexes both `m_Html` and `m_Lower`, so `ToLower` must keep every byte in its place.
    explicit HtmlReader(std::string_view html) : m_Html(html), m_Lower(ToLower(html)) {}

    std::string Read() {
        while (m_At < m_Html.size()) {
            const char letter = m_Html[m_At++];
            if (letter == '<') {
                ReadTag();
            } else if (letter == '&') {
                utf8::Append(m_Text, ReadEntity());
            } else if (kWhiteSpace.find(letter) == kWhiteSpace.npos) {
                m_Text += letter;
            } else if (!m_Text.ends_with(' ') && !m_Text.ends_with('\n')) {
                m_Text += ' ';
            }
        }
        return std::string(Trim(m_Text));
    }

private:
    // When `end` is not found, `m_At` lands beyond the text, which ends the loop in `Read`.
    void SkipPast(std::string_view end) { m_At = std::min(m_Lower.find(end, m_At), m_Lower.size()) + end.size(); }

    void BreakLines(size_t count) {
        // Widens the break at the end of the text instead of adding to it: "One " with a count of
        // 2 becomes "One\n\n", and a following count of 1 leaves both breaks.
        const size_t end = TrimEnd(m_Text).size();
        const size_t present = std::count(m_Text.begin() + end, m_Text.end(), '\n');
        m_Text.replace(end, m_Text.npos, std::max(count, present), '\n');
    }

    void ReadTag() {
        static const std::set<std::string> kUnseen{"head", "script", "style"};
        static const std::set<std::string> kLines{"br", "div", "li", "tr"};
        static const std::set<std::string> kParagraphs{"p", "h1", "h2", "h3", "h4", "ul", "ol", "table"};
        if (m_Html.substr(m_At).starts_with("!--")) return SkipPast("-->");
        const bool closing = m_Html.substr(m_At).starts_with('/');
        m_At += closing;
        const std::string name = m_Lower.substr(m_At, m_Lower.find_first_of(" \t\r\n/>", m_At) - m_At);
        // Jumps over the content too, so that a '<' inside a script is not taken for a tag.
        if (!closing && kUnseen.contains(name)) SkipPast("</" + name);
        SkipPast(">");
        if (kLines.contains(name)) BreakLines(1);
        if (kParagraphs.contains(name)) BreakLines(2);
        if (!closing && name == "li") m_Text += "• ";
    }

    char32_t ReadEntity() {
        static const std::map<std::string_view, char32_t> kNamed{
            {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", ' '}, {"copy", U'©'}};
        // Looks for the ';' only within 10 bytes, so a bare '&' in running text stays an '&'. For
        // "&#65;" the length is 3, the code is 65, and `m_At` moves on by 4.
        const size_t length = m_Html.substr(m_At, 10).find(';');
        if (length == m_Html.npos) return '&';
        const std::string_view name = std::string_view(m_Lower).substr(m_At, length);
        std::optional<uint64_t> code;
        if (kNamed.contains(name)) code = kNamed.at(name);
        if (name.starts_with('#'))
            code = name.starts_with("#x") ? TryParseHex(name.substr(2)) : TryParse<uint64_t>(name.substr(1));
        if (code) m_At += length + 1;
        return static_cast<char32_t>(code.value_or('&'));
    }

    std::string_view m_Html;
    std::string m_Lower;
    size_t m_At = 0;
    std::string m_Text;
};

}  // namespace

std::string HtmlToText(std::string_view html) {
    return HtmlReader(html).Read();
}

void WebFrame::Load(std::string url) {
    // The old fetch must stop first, or its answer could replace the new page's text.
    StopAllTasks();
    m_Url = std::move(url);
    m_PageText.clear();
    Start(Fetch());
}

Task WebFrame::Fetch() {
    m_Handlers.started(m_Url);
    WebRequest request = WebRequest::Get(m_Url);
    co_await request.Finished();
    if (request.Succeeded()) {
        // Set before `loaded` is called, so the handler can already read `PageText`.
        m_PageText = HtmlToText(request.Text());
        m_Handlers.loaded(m_Url);
    } else {
        (request.IsHttpError() && m_Handlers.httpError ? m_Handlers.httpError : m_Handlers.error)(request.Error());
    }
}

}  // namespace engine
