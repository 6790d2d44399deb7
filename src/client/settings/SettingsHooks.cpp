// What this folder does for the folders below it, set as the library loads (docs/architecture.md, "Hooks").

#include "client/hud/FeatureCalls.h"
#include "client/settings/AccountBindWindow.h"
#include "client/settings/PrivacyWindow.h"
#include "client/settings/UI_IconWindow.h"
#include "client/settings/UI_LanguageWindow.h"
#include "client/settings/UI_SysSetting_Main.h"
#include "client/ui/foundation/PopWindowManager.h"

namespace {

using M = PopWindowManager;

// The hooks are set by the initialiser of this constant: the lambda runs once, and its result only
// gives the constant a value.
[[maybe_unused]] const bool kHooked = [] {
    FeatureCalls::Hooks().openSettings = [](int depth) { UI_SysSetting_Main::LoadSysSettingMainScene(depth); };
    M::HostAt<&M::languageWindow, &UI_LanguageWindow::OnClose, &UI_LanguageWindow::SetUp>(13, "LanguageWindow");
    M::HostAt<&M::guildIconWindow, &UI_IconWindow::Close, &UI_IconWindow::SetUp>(14, "GuildIconWindow");
    M::HostAt<&M::privacyWindow, &PrivacyWindow::OnClose, &PrivacyWindow::SetUp>(24, "PrivacyWindow");
    M::HostAt<&M::accountBindWindow, &AccountBindWindow::OnClose, &AccountBindWindow::SetUp>(29, "AccountBindWindow");
    M::FeatureHooks& windows = M::Hooks();
    windows.languageWindow = [](M& manager, LangInfo& language, Action<> closed, Action<const LangInfo&> confirmed,
                                LanguageWindowType type, bool showAfterConfirm) {
        // The callbacks and the flag are in place before PopUp, so a close or confirm that comes
        // during that call already finds them.
        const Ref<UI_LanguageWindow> window = manager.languageWindow;
        window->RegisterOnClose(std::move(closed));
        window->RegisterOnConfirm(std::move(confirmed));
        window->bShowWindowAfterConfirm = showAfterConfirm;
        window->PopUp(language, type);
    };
    windows.privacyWindow = [](M& manager, const std::string& title, const std::string& content,
                               const std::string& agree, Action<> confirmed, bool delayPlus) {
        const Ref<PrivacyWindow> window = manager.privacyWindow;
        // When the window is not hosted the request ends here, without confirmed being called.
        if (!M::IsHosted(window)) return;
        // SetUp goes before OpenUI, which fills only the parts that SetUp has found. It can run at
        // each request, because it skips the parts it already holds.
        window->SetUp();
        window->OpenUI(title, content, agree, std::move(confirmed), delayPlus);
        M::ShowOnTop(window);
    };
    windows.privacyWindowShown = [](const M& manager) {
        // A null pointer counts as not shown, so the question may be asked before there is a
        // window.
        return manager.privacyWindow && manager.privacyWindow->IsActive();
    };
    windows.closePrivacyWindow = [](M& manager) {
        if (manager.privacyWindow) manager.privacyWindow->OnClose();
    };
    windows.accountBindWindow = [](M& manager) {
        const Ref<AccountBindWindow> window = manager.accountBindWindow;
        // As with the privacy window, a request without a hosted window does nothing, and SetUp
        // precedes OpenUI.
        if (!M::IsHosted(window)) return;
        window->SetUp();
        window->OpenUI();
    };
    return true;
}();

}  // namespace
