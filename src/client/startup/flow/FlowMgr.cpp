#include "client/startup/flow/FlowMgr.h"

#include <algorithm>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/PlayerData.h"
#include "client/startup/flow/HudCalls.h"
#include "client/startup/flow/LoadingCovers.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/startup/system/MessageBoard.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PanelOrder.h"

REGISTER_COMPONENT(FlowMgr);

namespace {

using Kind = FlowMgr::SceneNameHolder::Kind;

constexpr float kOutAnimationSeconds = 0.15f;
constexpr const char* kUnknownScene = "[LoadScene] sceneNameHolder is null";

/// False when the scene's "UI Root" has no animator.
bool TriggerRootAnimator(Ref<engine::Scene> scene, const char* trigger) {
    for (const Ref<Node>& root : scene->Roots()) {
        const Ref<engine::Animator> animator = root->GetComponent<engine::Animator>();
        if (!animator || root->Name() != "UI Root") continue;
        animator->SetTrigger(trigger);
        return true;
    }
    return false;
}

// What follows a page's load may set its panels at depths of its own, as just above the window that asked for it: a
// window that opened meanwhile (a pop-up that comes by itself) would lie over the page, which stands over it on the
// window stack. Set higher, the page counts as it stands for what opens next (MarkOverStacked), and the windows that
// it stacked meanwhile, while it stood under those below it, come over them on the window stack too. Gives the new
// mark.
int KeepOverWhatItOpenedOver(const std::vector<std::pair<Ref<Node>, int>>& stacked, int mark) {
    for (const auto& [root, first] : stacked) {
        const std::vector<Ref<ui::Panel>> panels = root->FindAllInChildren<ui::Panel>(true);
        if (panels.empty() || std::ranges::min(panels, {}, &ui::Panel::Depth)->Depth() >= first) continue;
        mark = std::max(mark, ui::RestackPanels(root, first));
        UIManager::Instance().Raised(root);
    }
    return mark;
}

}  // namespace

void FlowMgr::OnCreated() {
    instance = this;
    PlayerData::SetCurrSceneIdx(0);
    PublishTopUI();
    engine::Scene::Loaded() += {this, &FlowMgr::ForgetReplacedScenes};
}

void FlowMgr::ForgetReplacedScenes(Ref<engine::Scene> scene, engine::LoadMode mode) {
    if (mode != engine::LoadMode::Alone) return;
    if (std::ranges::any_of(SceneList, [&](const SceneNameHolder& entry) { return entry.scene == scene; })) return;
    for (SceneNameHolder& entry : SceneList) {
        if (entry.kind != Kind::Lasting) entry.status = Status::None;
    }
    m_MainSceneReplaced = true;
    m_OpenUI.clear();
    PublishTopUI();
}

// Whichever way a scene change ended, or never began, the frozen picture must not outlast it.
void FlowMgr::OnLateFrame() {
    if (m_Covers->IsScreenSaved() && m_OpenUI.empty() && m_PendingLoads == 0) m_Covers->DropSavedScreen();
}

FlowMgr::SceneNameHolder* FlowMgr::GetSceneData(int sceneIndex) {
    const auto found = std::ranges::find(SceneList, sceneIndex, &SceneNameHolder::num);
    return found == SceneList.end() ? nullptr : &*found;
}

Ref<engine::Scene> FlowMgr::GetScene(int sceneIndex) {
    const SceneNameHolder* entry = GetSceneData(sceneIndex);
    return entry ? entry->scene : nullptr;
}

bool FlowMgr::HasScene(int sceneIndex) {
    const SceneNameHolder* entry = GetSceneData(sceneIndex);
    return entry && engine::Scene::Exists(entry->path);
}

bool FlowMgr::CheckScene(int sceneIndex) {
    if (HasScene(sceneIndex)) return true;
    const SceneNameHolder* entry = GetSceneData(sceneIndex);
    engine::Log::Error("[FlowMgr] The scene {} ({}) cannot be read", sceneIndex, entry ? entry->path : "not listed");
    MessageBoard::SayNotAvailable();
    return false;
}

int FlowMgr::GetCurrSceneIdx() {
    return PlayerData::GetCurrSceneIdx();
}

int FlowMgr::GetCurrUIIdx() {
    return PlayerData::GetCurrUIIdx();
}

bool FlowMgr::IsOverAnotherPage(int sceneIndex) const {
    return std::ranges::any_of(m_OpenUI, [sceneIndex](int open) { return open != sceneIndex; });
}

void FlowMgr::PublishTopUI() const {
    PlayerData::SetCurrUIIdx(m_OpenUI.empty() ? -1 : m_OpenUI.back());
}

void FlowMgr::LoadScene(int sceneIndex, Action<float> progress, SceneCallback loaded, int param1) {
    SceneNameHolder* entry = GetSceneData(sceneIndex);
    if (!entry) return Debuger::LogError(kUnknownScene);
    if (entry->status != Status::None) {
        // An open scene's load will not come again: what was to follow it would be lost without a word. A scene off
        // the window stack (the HUD's, the hunting ground's) is handed over as it stands; a caller for a page that
        // may be open already asks LoadOrRaiseScene. One still loading calls back the first request, of which this
        // is a repeat (two paths to one window in one moment, as a tutorial's step and the tap under it).
        const bool offTheStack = entry->kind == Kind::OnTop || entry->kind == Kind::Lasting;
        if (loaded && entry->status == Status::Complete && offTheStack && entry->scene)
            return loaded.CallOnce(entry->scene);
        if (loaded && entry->status == Status::Complete)
            engine::Log::Error(
                "[FlowMgr] The scene {} ({}) is asked for while it is open: what was to follow its load "
                "is dropped",
                sceneIndex, entry->path);
        return;
    }
    if (!CheckScene(sceneIndex)) return;

    entry->status = Status::Loading;
    if (entry->music != 0) SoundMgr::BackgroundMusicPlay(entry->music);
    if (entry->kind == Kind::Main) BeginMainScene(*entry);
    if (entry->kind == Kind::Page) m_OpenUI.push_back(sceneIndex);
    PublishTopUI();
    CountPendingLoad(+1);

    const auto mode = entry->kind == Kind::Main ? engine::LoadMode::Alone : engine::LoadMode::Additive;
    progress(0);
    entry->scene = engine::Scene::Load(std::string(entry->path), mode, {this, [=, this](Ref<engine::Scene> scene) {
                                                                            progress(1);
                                                                            FinishLoad(sceneIndex, scene, loaded);
                                                                            if (RedPointMgr::instance)
                                                                                RedPointMgr::instance->OnSceneChange(
                                                                                    sceneIndex, param1);
                                                                        }});
    if (entry->kind == Kind::Lasting) entry->scene->MakePersistent();
}

void FlowMgr::LoadOrRaiseScene(int sceneIndex, SceneCallback loaded) {
    SceneNameHolder* entry = GetSceneData(sceneIndex);
    if (!entry || entry->status != Status::Complete || !entry->scene)
        return LoadScene(sceneIndex, nullptr, std::move(loaded));
    if (entry->kind != Kind::Page) return LoadScene(sceneIndex, nullptr, std::move(loaded));
    // Now the top page: the back key and a close of the page under it reach it first.
    std::erase(m_OpenUI, sceneIndex);
    m_OpenUI.push_back(sceneIndex);
    PublishTopUI();
    // Its windows, drawn over all once more, come over the others on the window stack too.
    for (const Ref<Node>& root : entry->scene->Roots()) {
        UIManager::Instance().RaiseStacked(root);
        RefreshDepth(root);
    }
    loaded.CallOnce(entry->scene);
}

void FlowMgr::BeginMainScene(const SceneNameHolder& next) {
    ResourcesLoader::Instance()->ClearAssetBundleCacheObject();
    // The load itself takes these away.
    for (SceneNameHolder& entry : SceneList) {
        if (entry.num != next.num && entry.kind != Kind::Lasting) entry.status = Status::None;
    }
    m_OpenUI.clear();
    m_CurrMaxDepth = MarkOverShownPopUps();
    HideBlackTexture();
    PlayerData::SetCurrSceneIdx(next.num);
    m_MainSceneReplaced = false;
}

// The back key and the HUD's scene buttons rest while anything loads.
void FlowMgr::CountPendingLoad(int change) {
    m_PendingLoads += change;
    UIManager::Instance().EnableEscape = m_PendingLoads == 0;
    HudCalls::Hooks().blockTouch(m_PendingLoads > 0);
}

void FlowMgr::FinishLoad(int sceneIndex, Ref<engine::Scene> scene, SceneCallback loaded) {
    CountPendingLoad(-1);
    SceneNameHolder& entry = *GetSceneData(sceneIndex);
    if (!scene && !entry.scene) Discard(entry);
    // It may have been closed again while it loaded.
    if (!scene || entry.status != Status::Loading || entry.scene != scene) return;

    entry.status = Status::Complete;
    // The frozen picture is of the scene that this one replaced; the pages that a replay opens over itself at once
    // would otherwise keep it over the new scene.
    if (entry.kind == Kind::Main) m_Covers->DropSavedScreen();
    std::vector<std::pair<Ref<Node>, int>> stacked;
    if (entry.kind == Kind::Page) {
        TriggerRootAnimator(scene, "In");
        for (const Ref<Node>& root : scene->Roots()) {
            RefreshDepth(root);
            const std::vector<Ref<ui::Panel>> panels = root->FindAllInChildren<ui::Panel>(true);
            if (!panels.empty()) stacked.emplace_back(root, std::ranges::min(panels, {}, &ui::Panel::Depth)->Depth());
        }
    }
    if (entry.bCloseMainUI) HudCalls::Hooks().show(false, false);
    loaded.CallOnce(scene);
    m_CurrMaxDepth = KeepOverWhatItOpenedOver(stacked, m_CurrMaxDepth);
    HudCalls::Hooks().sceneLoaded();
}

bool FlowMgr::IsLoadingOrLoaded(int sceneIndex) {
    const SceneNameHolder* entry = GetSceneData(sceneIndex);
    return entry && entry->status != Status::None;
}

void FlowMgr::UnLoadScene(int sceneIndex) {
    HudCalls::Hooks().refreshPlayerInfo();
    const SceneNameHolder* entry = GetSceneData(sceneIndex);
    if (!entry) return Debuger::LogError(kUnknownScene);
    if (entry->status == Status::None) return;

    const Ref<engine::Scene> scene = entry->scene;
    if (!scene || !TriggerRootAnimator(scene, "Out")) return UnloadSceneAsync(sceneIndex);
    CallAfter(kOutAnimationSeconds, Action<>(this, [=, this] {
                  if (scene) UnloadSceneAsync(sceneIndex);
              }));
}

void FlowMgr::UnloadSceneAsync(int sceneIndex) {
    SceneNameHolder& entry = *GetSceneData(sceneIndex);
    Discard(entry);
    // A page that set the HUD out for itself, as the mail's composer does, may have been the only one left, opened
    // over a page that has closed since or over nothing: with no page left the HUD has the scene's buttons again.
    if (m_OpenUI.empty() && MainSceneHasHud()) HudCalls::Hooks().lastPageClosed(GetCurrSceneIdx());
    // A page that hid the HUD gives it back only to the base or the map: over a battle's replay, which sent the HUD
    // away itself, it stays away.
    if (!entry.bCloseMainUI || IsHudCovered() || !MainSceneHasHud()) return;
    SetMainUIEnable(true);
    Hooks().showGalaxyUI(true);
    // The scene draws again under the HUD, so its frozen picture goes too, even while a page that leaves the HUD
    // alone, such as the map's tools, stays open.
    if (m_Covers->IsScreenSaved() && m_PendingLoads == 0) m_Covers->DropSavedScreen();
}

void FlowMgr::Discard(SceneNameHolder& entry) {
    engine::Scene::Unload(std::exchange(entry.scene, nullptr));
    entry.status = Status::None;
    std::erase(m_OpenUI, entry.num);
    PublishTopUI();
}

bool FlowMgr::MainSceneHasHud() const {
    const int scene = GetCurrSceneIdx();
    return !m_MainSceneReplaced && (scene == Scene::Home || scene == Scene::Galaxy || scene == Scene::TutorialGalaxy);
}

bool FlowMgr::IsHudCovered() {
    return std::ranges::any_of(m_OpenUI, [this](int open) { return GetSceneData(open)->bCloseMainUI; });
}

void FlowMgr::CloseAllUI(bool bShowMainUI) {
    while (!m_OpenUI.empty()) Discard(*GetSceneData(m_OpenUI.back()));
    m_CurrMaxDepth = MarkOverShownPopUps();
    HideBlackTexture();
    SetMainUIEnable(bShowMainUI);
    HudCalls::Hooks().allClosed(GetCurrSceneIdx(), bShowMainUI && MainSceneHasHud());
    if (PopWindowManager::instance) PopWindowManager::instance->CloseResearchWindow();
    if (GetCurrSceneIdx() == Scene::Home) Hooks().refreshHome();
    if (RedPointMgr::instance) RedPointMgr::instance->Sync();
}

void FlowMgr::CloseUIOver(int sceneIndex) {
    const auto page = std::ranges::find(m_OpenUI, sceneIndex);
    if (page == m_OpenUI.end()) return;
    const std::vector<int> over(std::next(page), m_OpenUI.end());
    for (auto top = over.rbegin(); top != over.rend(); ++top) UnLoadScene(*top);
}

void FlowMgr::UnloadLastingScenes() {
    for (SceneNameHolder& entry : SceneList) {
        if (entry.kind == Kind::Lasting && entry.num != Scene::PopWindow) Discard(entry);
    }
}

// The HUD comes back only where it stands over the scene: a sign-in again or a jump that closes every page over a
// battle's replay or a tester's scene loaded alone leaves it away, as the scene sent it.
void FlowMgr::SetMainUIEnable(bool enable) {
    if (!enable || MainSceneHasHud()) HudCalls::Hooks().show(enable, true);
    // With nothing frozen in its place, the scene goes on drawing.
    if (enable || m_Covers->IsScreenSaved()) SetMainCameraEnable(enable);
}

void FlowMgr::SetMainCameraEnable(bool enable) {
    Hooks().showGalaxyCamera(enable);
}

int FlowMgr::MarkOverShownPopUps() {
    int mark = kBaseDepth;
    const Ref<PopWindowManager> host = PopWindowManager::instance;
    if (!host) return mark;
    const Ref<engine::Scene> popUps = host->GetNode()->GetScene();
    for (const Ref<Node>& entry : UIManager::Instance().Entries()) {
        if (!entry || !entry->IsActiveInHierarchy() || entry->GetScene() != popUps) continue;
        for (const Ref<ui::Panel>& panel : entry->FindAllInChildren<ui::Panel>()) mark = std::max(mark, panel->Depth());
    }
    return mark;
}

namespace {

// The mark, or where higher the top depth of the windows shown on the window stack, apart from the node's own panels: a
// window that took depths of its own above the mark, as the building's info or the count chooser do, stays under what
// opens after it, as it stays under it on the stack. A page covers with the whole of its scene, whose lists may have
// taken depths of their own once it loaded (a guild's member list at a fixed depth), beside the part that it stacked.
int MarkOverStacked(int mark, const Ref<Node>& rootObj, const std::vector<FlowMgr::SceneNameHolder>& scenes) {
    const auto ofAPage = [&](const Ref<Node>& entry) {
        const Ref<engine::Scene> scene = entry->GetScene();
        return std::ranges::any_of(scenes, [&](const FlowMgr::SceneNameHolder& held) {
            return held.kind == Kind::Page && held.scene == scene;
        });
    };
    for (const Ref<Node>& entry : UIManager::Instance().Entries()) {
        if (!entry || !entry->IsActiveInHierarchy()) continue;
        // Of a page, its hidden tabs too: one shown under a window opened meanwhile would lie over the window.
        const bool page = ofAPage(entry);
        for (const Ref<ui::Panel>& panel : (page ? entry->Root() : entry)->FindAllInChildren<ui::Panel>(page)) {
            if (!panel->GetNode()->IsWithin(rootObj)) mark = std::max(mark, panel->Depth());
        }
    }
    return mark;
}

}  // namespace

void FlowMgr::RefreshDepth(Ref<Node> rootObj) {
    if (!instance || !rootObj) return;
    instance->m_CurrMaxDepth =
        ui::RestackPanels(rootObj, MarkOverStacked(instance->m_CurrMaxDepth, rootObj, instance->SceneList) + 1);
    UIManager::Instance().Raised(rootObj);
    TimeoutManager::KeepOver(rootObj);
}

void FlowMgr::RefreshDepthInPlace(Ref<Node> rootObj) {
    if (!instance || !rootObj) return;
    const std::vector<Ref<ui::Panel>> own = rootObj->FindAllInChildren<ui::Panel>(true);
    if (own.empty()) return;
    int top = own.front()->Depth();
    for (const Ref<ui::Panel>& panel : own) top = std::max(top, panel->Depth());
    // Only what the depth mark stacked, and the windows on the stack that took depths of their own above it: the
    // layers that stand at fixed depths above it (the tutorial's overlay, the announcements, the loading screen) stay
    // where they are, and so does the mark that later windows start from.
    const int mark = MarkOverStacked(instance->m_CurrMaxDepth, rootObj, instance->SceneList);
    // The hidden tabs of the pages on the stack come along, as the mark counts them: one shown later would lie under
    // the node that the others now clear.
    std::vector<Ref<ui::Panel>> candidates = ui::Panel::All();
    for (const FlowMgr::SceneNameHolder& held : instance->SceneList) {
        if (held.kind != Kind::Page || !held.scene) continue;
        for (const Ref<Node>& root : held.scene->Roots()) {
            for (const Ref<ui::Panel>& panel : root->FindAllInChildren<ui::Panel>(true)) {
                if (std::ranges::find(candidates, panel) == candidates.end()) candidates.push_back(panel);
            }
        }
    }
    std::vector<Ref<ui::Panel>> over;
    for (const Ref<ui::Panel>& panel : candidates) {
        const int depth = panel->Depth();
        if (depth > top && depth <= mark && !panel->GetNode()->IsWithin(rootObj)) over.push_back(panel);
    }
    // What lies over the node stays over it, a hint among them, so nothing is taken away as RefreshDepth does.
    instance->m_CurrMaxDepth = ui::RestackPanels(rootObj, mark + 1);
    // Every depth between the node's old top and the mark moves up by one amount, so all that lay over the node keeps
    // its order there.
    const int lift = instance->m_CurrMaxDepth - top;
    if (lift <= 0) return;
    for (const Ref<ui::Panel>& panel : over) {
        panel->SetDepth(panel->Depth() + lift);
        instance->m_CurrMaxDepth = std::max(instance->m_CurrMaxDepth, panel->Depth());
    }
}

void FlowMgr::RefreshDepthOnShow(Ref<Node> rootObj) {
    if (rootObj && rootObj->IsActiveInHierarchy())
        RefreshDepthInPlace(rootObj);
    else
        RefreshDepth(rootObj);
}

void FlowMgr::BigLoadingStart() {
    m_BigLoadingComplete = false;
    m_Uncapped.emplace();
    m_Covers->ShowBigLoading();
}

void FlowMgr::BigLoadingEnd() {
    m_Covers->HideBigLoading();
    m_Uncapped.reset();
    m_BigLoadingComplete = true;
    HudCalls::Hooks().initBuffBar();
}

void FlowMgr::SaveScreen() {
    if (UIManager::Instance().Count() == 0) m_Covers->SaveScreen(engine::Camera::Main());
}

Ref<engine::RenderTexture> FlowMgr::LoadingRT() const {
    return m_Covers->SavedScreen();
}

void FlowMgr::ShowBlackTexture() {
    if (m_Covers->Black()->IsActive()) return;
    m_Covers->Black()->SetActive(true);
    RefreshDepth(m_Covers->Black());
}

void FlowMgr::HideBlackTexture() {
    m_Covers->Black()->SetActive(false);
}
