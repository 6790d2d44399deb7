/*
 * Lets settings pages open an address or a game text in one reusable web-view window, which
 * ShownWebView makes or finds again before either call fills it, and set up their text buttons in
 * one step.
 */
#include "client/settings/help/SettingPageParts.h"

#include "client/content/UIWebView.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "platform/ui/Root.h"
#include "platform/ui/controls/Button.h"

namespace {

Ref<UIWebView> ShownWebView(Ref<Node>& window, const Ref<Node>& from) {
    if (!window) {
        const Ref<Node> prefab = ResourcesLoader::Instance()->GetAssetObject<Node>("Prefabs/WebViewWindow");
        // The caller's window is still null here, so the next call tries the prefab again.
        if (!prefab || !from) return nullptr;
        const Ref<ui::Root> root = from->FindInParents<ui::Root>();
        // With no interface root above it, the window goes beside `from`, under the same parent.
        window = prefab->Clone(root ? root->GetNode() : from->Parent());
        PlaceUnder(window, nullptr);
    }
    // Done for a reused window too, which may have been hidden since.
    window->SetActive(true);
    return window->FindInChildren<UIWebView>(true);
}

}  // namespace

void OpenInWebView(Ref<Node>& window, const Ref<Node>& from, const std::string& url) {
    if (const Ref<UIWebView> view = ShownWebView(window, from)) view->StartURL(url);
}

void ShowInWebView(Ref<Node>& window, const Ref<Node>& from, TextId title, TextId text) {
    if (const Ref<UIWebView> view = ShownWebView(window, from))
        view->ShowDocument(Format::GetTextData(title), Format::GetTextData(text));
}

Ref<SingleLineButton> BindTextButton(const Ref<Node>& object, ButtonEnum::eStatus look, TextId caption,
                                     Action<> click) {
    const Ref<SingleLineButton> button = object ? object->Find<SingleLineButton>("SingleLineButton") : nullptr;
    if (!button) return nullptr;
    button->SetUp();
    button->SetMode(ButtonEnum::TEXT);
    button->SetStatus(look);
    button->SetCenterText(Format::GetTextData(caption));
    // Without a tap component the button still gets its look and caption and is returned; only the
    // click is dropped.
    if (const Ref<ui::Button> tap = button->GetComponent<ui::Button>()) {
        tap->onClick.Set(std::move(click));
    }
    return button;
}
