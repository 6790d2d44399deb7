#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace engine {

/// The frame of an embedded web page. No browser engine is linked, so it fetches the page and offers its text for the
/// window to show; a page's scripts do not run.
class WebFrame final : public Component {
public:
    struct Handlers {
        /// Each is given the address, or for an error its text.
        Action<std::string> started{};
        Action<std::string> loaded{};
        /// No answer came; also an error status, when `httpError` is not set.
        Action<std::string> error{};
        Action<std::string> httpError{};
    };

    /// In screen pixels.
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    void SetHandlers(Handlers handlers) { m_Handlers = std::move(handlers); }
    const Margins& GetMargins() const { return m_Margins; }
    void SetMargins(Margins margins) { m_Margins = margins; }
    bool IsVisible() const { return m_Visible; }
    void SetVisible(bool visible) { m_Visible = visible; }

    /// An HTTP(S) or "file://" address. Abandons a load that is under way.
    void Load(std::string url);
    const std::string& Url() const { return m_Url; }
    /// Empty until the page has loaded.
    const std::string& PageText() const { return m_PageText; }

private:
    Task Fetch();

    Handlers m_Handlers;
    Margins m_Margins;
    std::string m_Url;
    std::string m_PageText;
    bool m_Visible = false;
};

/// What a reader sees of an HTML page, with a line for each block.
std::string HtmlToText(std::string_view html);

}  // namespace engine
