/*
 * Opens the two older profile scenes, finds their pages by child name under "UI Root" and connects
 * them through callbacks. The loaders keep the pages in the class's static references, which the
 * Refresh methods then use to switch between them. Each scene's main page has to be loaded first:
 * its loader clears the references of the scene before, and the loaders after it attach their
 * callbacks to the page it stored. The full page is filled at once, whereas the simple page waits
 * for the core's answer.
 */
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/LordUseOrBuyItemMgr.h"
#include "client/lord/UI_LordInfo_SettingNameWindow.h"
#include "client/lord/pages/UI_LordInfo_CastPage.h"
#include "client/lord/pages/UI_LordInfo_FullPage.h"
#include "client/lord/pages/UI_LordInfo_InformationWindow.h"
#include "client/lord/pages/UI_LordInfo_RenameWindow.h"
#include "client/lord/pages/UI_LordInfo_SimplePage.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/figures/UI_SpineRender.h"
#include "platform/scene/Scene.h"

namespace {

constexpr float kSimplePageWait = 5;

/// The page component of one named child of a loaded scene's root; empty when either is missing.
template <class Page>
Ref<Page> PageAt(const Ref<Node>& root, std::string_view name) {
    const Ref<Node> child = root ? root->Find(name) : nullptr;
    return child ? child->GetComponent<Page>() : nullptr;
}

// Null when no root has that name; the callers then leave the scene unwired.
Ref<Node> UiRootOf(const Ref<engine::Scene>& scene) {
    for (const Ref<Node>& root : scene->Roots()) {
        if (root->Name() == "UI Root") return root;
    }
    return nullptr;
}

}  // namespace

void LordInfoMgr::OpenFullPage() {
    if (!FlowMgr::instance || !FlowMgr::instance->CheckScene(FULL_LORDINFO_SCENE)) return;
    FlowMgr::instance->LoadScene(FULL_LORDINFO_SCENE, nullptr,
                                 Action<Ref<engine::Scene>>::Ownerless([](Ref<engine::Scene> scene) {
                                     const Ref<Node> root = UiRootOf(scene);
                                     if (!root) return;
                                     // Found before the loaders run, because the full page and the
                                     // cast page both take it from here.
                                     Instance().lordSpineRender_ = root->FindInChildren<UI_SpineRender>(true);
                                     // Goes before the other loaders: it clears the window
                                     // references, and the cast page and rename window register
                                     // themselves with the full page it stores.
                                     LoadLordInfoFullPage_(root);
                                     LoadLordInfoCastPage_(root);
                                     LoadLordInfoInformationWindow_(root);
                                     LoadLordInfoRenameWindow_(root);
                                     LoadLordInfoSettingNameWindow_(root);
                                     if (!fullPage_) return;
                                     fullPage_->GetNode()->SetActive(true);
                                     fullPage_->SetUp();
                                 }));
}

void LordInfoMgr::OpenSimplePage(int64_t userId) {
    if (!FlowMgr::instance || !FlowMgr::instance->CheckScene(SIMPLE_LORDINFO_SCENE)) return;
    FlowMgr::instance->LoadScene(
        SIMPLE_LORDINFO_SCENE, nullptr, Action<Ref<engine::Scene>>::Ownerless([userId](Ref<engine::Scene> scene) {
            const Ref<Node> root = UiRootOf(scene);
            if (!root) return;
            // Also starts the wait that the query below relies on.
            LoadLordInfoSimplePage_(root);
            LoadLordInfoInformationWindow_(root);
            if (!simplePage_) return;
            // A query that was not sent brings no answer, so the wait just started is ended here;
            // otherwise OnRespQueryLoadDetail ends it and shows the page.
            if (!SentOrTold(SysPluginLord::QueryLordDetail(userId, CoreCallback<&LordInfoMgr::OnRespQueryLoadDetail>)))
                Instance().detailAsked_.EndLast();
        }));
}

// Only drops references: no node is hidden or closed.
void LordInfoMgr::InitializePageAndWindow() {
    simplePage_ = nullptr;
    fullPage_ = nullptr;
    informationWindow_ = nullptr;
    renameWindow_ = nullptr;
    settingNameWindow_ = nullptr;
}

void LordInfoMgr::LoadLordInfoSimplePage_(Ref<Node> root) {
    const Ref<UI_LordInfo_SimplePage> page = PageAt<UI_LordInfo_SimplePage>(root, "SimplePage");
    if (!page) return;
    // Puts the wait one above the scene's highest panel, so a highest depth of 40 gives 41.
    TimeoutManager::Instance().SetDepth(Format::GetMaxPanelDepth(root) + 1);
    Instance().detailAsked_.Start(kSimplePageWait, false);
    // Clearing has to come before the assignment, or it would drop the page just found.
    InitializePageAndWindow();
    simplePage_ = page;
    page->InitObj();
}

void LordInfoMgr::LoadLordInfoFullPage_(Ref<Node> root) {
    const Ref<UI_LordInfo_FullPage> page = PageAt<UI_LordInfo_FullPage>(root, "FullPage");
    if (!page) return;
    InitializePageAndWindow();
    fullPage_ = page;
    page->InitObj();
    if (Instance().lordSpineRender_) page->InitLordSpineRender(Instance().lordSpineRender_);
}

// Ties the two pages together: the full page gets the callback that opens the cast page, and the
// cast page the one that leads back. Both are handed the same lord figure.
void LordInfoMgr::LoadLordInfoCastPage_(Ref<Node> root) {
    const Ref<UI_LordInfo_CastPage> page = PageAt<UI_LordInfo_CastPage>(root, "CastPage");
    if (!page) return;
    castPage_ = page;
    page->InitObj();
    if (!fullPage_) return;
    fullPage_->RegisterOnRefreshCastPage(Action<>::Ownerless(&RefreshCastPage_));
    if (!Instance().lordSpineRender_) return;
    page->RegisterOnRefreshFullWindow(Action<>::Ownerless(&RefreshFullPage_));
    page->InitLordSpineRender(Instance().lordSpineRender_);
}

// Serves both scenes; SetStatisticsValue refreshes whichever window was registered last.
void LordInfoMgr::LoadLordInfoInformationWindow_(Ref<Node> root) {
    const Ref<UI_LordInfo_InformationWindow> window = PageAt<UI_LordInfo_InformationWindow>(root, "InformationWindow");
    if (!window) return;
    informationWindow_ = window;
    window->InitObj();
}

void LordInfoMgr::LoadLordInfoRenameWindow_(Ref<Node> root) {
    const Ref<UI_LordInfo_RenameWindow> window = PageAt<UI_LordInfo_RenameWindow>(root, "RenameWindow");
    if (!window) return;
    renameWindow_ = window;
    window->InitObj();
    // The full page opens this window through the callback, so it must have been stored already.
    if (fullPage_) fullPage_->RegisterOnSetUpRenameWindow(Action<>::Ownerless(&RefreshRenameWindow_));
    // The chosen card's item comes back through this callback and leads on to the name window.
    window->InitLordUseOrBuyItemMgr(Action<LordInfoChangeItem>::Ownerless(&RefreshSettingNameWindow_));
}

void LordInfoMgr::LoadLordInfoSettingNameWindow_(Ref<Node> root) {
    const Ref<UI_LordInfo_SettingNameWindow> window = PageAt<UI_LordInfo_SettingNameWindow>(root, "SettingNameWindow");
    if (!window) return;
    settingNameWindow_ = window;
    window->InitObj();
    // These two registrations are static, so they belong to the class and not to this window, and
    // can run after the scene's pages were forgotten. RefreshFullPage_ therefore tests each
    // reference by itself.
    UI_LordInfo_SettingNameWindow::RegisterOnRefreshName(Action<>::Ownerless(&RefreshFullPage_));
    UI_LordInfo_SettingNameWindow::RegisterOnRefreshNickName(Action<>::Ownerless(&RefreshFullPage_));
}

void LordInfoMgr::RefreshRenameWindow_() {
    if (!renameWindow_) return;
    renameWindow_->GetNode()->SetActive(true);
    renameWindow_->SetUp();
}

// Brings the full page back with the current name and hides the three that may lie over it.
void LordInfoMgr::RefreshFullPage_() {
    if (fullPage_) {
        fullPage_->RefreshPlayerName();
        fullPage_->GetNode()->SetActive(true);
    }
    if (castPage_) castPage_->GetNode()->SetActive(false);
    if (renameWindow_) renameWindow_->GetNode()->SetActive(false);
    if (settingNameWindow_) settingNameWindow_->GetNode()->SetActive(false);
}

void LordInfoMgr::RefreshCastPage_() {
    // Returns before the full page is hidden, so that without a cast page the player still has a
    // page on screen.
    if (!castPage_) return;
    castPage_->GetNode()->SetActive(true);
    castPage_->SetUp();
    if (fullPage_) fullPage_->GetNode()->SetActive(false);
}

void LordInfoMgr::RefreshSettingNameWindow_(LordInfoChangeItem item) {
    // Once the full page's scene has closed, a card bought elsewhere still leads to a name window.
    if (!settingNameWindow_) return LordUseOrBuyItemMgr::OpenSharedNameWindow(item);
    settingNameWindow_->SetUp(item);
    settingNameWindow_->Show();
    // The full page is set up again as well, behind the name window.
    if (fullPage_) fullPage_->SetUp();
}
