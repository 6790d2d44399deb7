#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace engine {
class WebFrame;
}

/// The window "Prefabs/WebViewWindow", which shows a web page or one of the application's own over the interface.
class UIWebView : public engine::Component {
public:
    /// The one created last.
    static inline Ref<UIWebView> _instance;

    /// An HTTP(S) address, or the name of an ".html" file within the application's copy of the content.
    void StartURL(std::string newUrl);
    /// One of the game's own documents under its name, read with no connection.
    void ShowDocument(const std::string& title, const std::string& text);
    Task OpenWebView(std::string newUrl);
    /// For the next close only.
    void RegisterOnCloseAct(Action<> Act) { OnCloseAction = std::move(Act); }
    void CloseWebView();
    /// For pages that need more than their text.
    void OpenInBrowser();

    std::string Url;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void LoadLocalPage();
    void OnPageStarted(const std::string& address);
    void OnPageLoaded(const std::string& address);
    void OnPageError(const std::string& error);
    void ShowText(const std::string& text);

    Ref<engine::WebFrame> webViewObject;
    Action<> OnCloseAction;
    /// A web page's title, which a document's name replaces while it shows.
    std::string webTitle;
};
