/*
 * Fills a window from one of three sources: a web address, a page file that comes with the
 * application, or a text passed in. The first two run through OpenWebView into the web frame,
 * whose handlers put a loading notice, the page's text or an error notice in the scrolling label.
 * ShowDocument writes to that label directly, so it first stops and hides the frame.
 */
#include "client/content/UIWebView.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/ui/foundation/UIManager.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/WebFrame.h"
#include "platform/net/Url.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIWebView, {"CloseWebView", &UIWebView::CloseWebView}, {"OpenInBrowser", &UIWebView::OpenInBrowser});

namespace {

constexpr TextId kLoadingPage{990400001};
constexpr TextId kPageUnavailable{990400002};
constexpr std::string_view kPageExtension = ".html";

}  // namespace

void UIWebView::OnCreated() {
    webViewObject = Node::Create("WebViewObject", GetNode())->AddComponent<engine::WebFrame>();
    webViewObject->SetHandlers({.started = {this, &UIWebView::OnPageStarted},
                                .loaded = {this, &UIWebView::OnPageLoaded},
                                .error = {this, &UIWebView::OnPageError}});
    // Kept before ShowDocument can overwrite the label, so that OpenWebView can put it back.
    webTitle = Child<ui::Label>("Page/Bar/Title")->Text();
    _instance = this;
}

void UIWebView::OnEnabled() {
    UIManager::Instance().AddUI(GetNode(), {this, &UIWebView::CloseWebView});
}

void UIWebView::StartURL(std::string newUrl) {
    Start(OpenWebView(std::move(newUrl)));
}

void UIWebView::ShowDocument(const std::string& title, const std::string& text) {
    Url.clear();
    webViewObject->StopAllTasks();
    webViewObject->SetVisible(false);
    Child("Page/Bar/Browser")->SetActive(false);
    Child<ui::Label>("Page/Bar/Title")->SetText(title);
    ShowText(text);
}

Task UIWebView::OpenWebView(std::string newUrl) {
    Url = std::move(newUrl);
    const bool onTheWeb = Url.starts_with("http");
    Child<ui::Label>("Page/Bar/Title")->SetText(webTitle);
    Child("Page/Bar/Browser")->SetActive(onTheWeb);
    webViewObject->SetMargins({1, 50, 1, 1});
    webViewObject->SetVisible(true);
    if (onTheWeb) {
        webViewObject->Load(engine::Replace(Url, " ", "%20"));
    } else {
        LoadLocalPage();
    }
    co_return;
}

// A page's picture and script share its name, and are copied with it if they exist.
void UIWebView::LoadLocalPage() {
    webViewObject->StopAllTasks();
    // The name is joined to two folders below, so a path that could lead out of them is refused,
    // as is a name without the extension that the stem is cut from.
    if (!Url.ends_with(kPageExtension) || !engine::IsSafeRelativePath(Url)) return OnPageError("no page name: " + Url);
    const std::string stem = Url.substr(0, Url.size() - kPageExtension.size());
    try {
        for (const std::string& name : {stem + ".jpg", stem + ".js", Url}) {
            const engine::Path source = engine::StreamingFolder() / name;
            // For "rules.html" the names are "rules.jpg", "rules.js" and the page itself. The page
            // is read without asking whether it exists, so its absence raises the error that shows
            // the notice.
            if (name == Url || engine::FileExists(source))
                engine::WriteFile(engine::DataFolder() / name, engine::ReadFile(source));
        }
    } catch (const engine::FileError& error) {
        return OnPageError(error.what());
    }
    webViewObject->Load(engine::FileUrl(engine::DataFolder() / Url));
}

void UIWebView::CloseWebView() {
    UIManager::Instance().RemoveUI(GetNode(), false);
    if (webViewObject) webViewObject->SetVisible(false);
    SetActive(false);
    // Comes last, when the window is already off the interface's list and inactive, so that the
    // callback may open it again.
    OnCloseAction.CallOnce();
}

void UIWebView::OpenInBrowser() {
    // Takes the address from the frame, not from Url, which stays as it was requested.
    engine::Device::OpenUrl(webViewObject->Url());
}

// Addresses are logged without their query, which may hold the player's access key.
void UIWebView::OnPageStarted(const std::string& address) {
    engine::Log::Debug("CallOnStarted[{0}]", address.substr(0, address.find('?')));
    ShowText(SysPlugin::Sys_GetTextData(kLoadingPage));
}

void UIWebView::OnPageLoaded(const std::string& address) {
    engine::Log::Debug("CallOnLoaded[{0}]", address.substr(0, address.find('?')));
    ShowText(webViewObject->PageText());
}

// Serves the frame's failures as well as those of LoadLocalPage. The cause goes to the log only;
// the player sees a fixed text.
void UIWebView::OnPageError(const std::string& error) {
    engine::Log::Warning("CallOnError[{0}]", error);
    ShowText(SysPlugin::Sys_GetTextData(kPageUnavailable));
}

void UIWebView::ShowText(const std::string& text) {
    Child<ui::Label>("Page/Sheet/Scroll/Text")->SetText(text);
    Child<ui::ScrollView>("Page/Sheet/Scroll")->ResetPosition();
}
