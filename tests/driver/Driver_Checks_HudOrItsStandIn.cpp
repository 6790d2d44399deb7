#include <ranges>

#include "client/core_bridge/SysPluginNet.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/system/MessageBoard.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/UIManager.h"

#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace {

/// The flow's table holds no scene of a higher id.
constexpr int kSceneIdsBelow = 4000;

/// The entries of the flow's table that hold a scene, loaded or on its way.
std::vector<const FlowMgr::SceneNameHolder*> FlowScenes() {
    std::vector<const FlowMgr::SceneNameHolder*> scenes;
    for (int id = 0; id < kSceneIdsBelow && FlowMgr::instance; ++id) {
        const FlowMgr::SceneNameHolder* entry = FlowMgr::instance->GetSceneData(id);
        if (entry && entry->status != FlowMgr::Status::None) scenes.push_back(entry);
    }
    return scenes;
}

/// The scenes besides the main scene in which something that is not the HUD shows to touch, by name: a page, a
/// window, a pop-up, the tutorial's overlay, the hunt's panels, the troops' list, a loading screen.
std::set<std::string> ScenesShownOver(const Ref<engine::Scene>& main) {
    std::set<std::string> shown;
    const Ref<Node> hud = MainUIMgr::instance ? MainUIMgr::instance->GetNode() : nullptr;
    for (const Ref<Node>& node : ActiveNodes()) {
        if (!TakesTouches(node) || !IsShown(node) || node->GetScene() == main) continue;
        if ((hud && node->IsWithin(hud)) || node->FindInParents<MessageBoard>()) continue;
        shown.insert(node->GetScene() ? node->GetScene()->Name() : node->Path());
    }
    return shown;
}

/// How the base or the map shows, when it shows with nothing of the interface over it: neither the HUD nor a page,
/// window, pop-up, the veil over an awaited answer, a loading screen or a tutorial's layer in its place. The HUD is
/// rightly away over a scene loaded alone or a battle's replay, which are no base or map, while a scene loads, while
/// a ghost is placed (its page stands in for the HUD, and the checks of
/// the interface watch it) and while the connection is being made again.
Maybe<std::string> BareMainScene() {
    const Ref<FlowMgr> flow = FlowMgr::instance;
    if (!flow || !flow->MainSceneHasHud()) return {};
    const FlowMgr::SceneNameHolder* main = flow->GetSceneData(FlowMgr::GetCurrSceneIdx());
    if (!main || main->status != FlowMgr::Status::Complete || !main->scene) return {};
    const std::vector<const FlowMgr::SceneNameHolder*> scenes = FlowScenes();
    if (std::ranges::any_of(scenes, [](const auto* entry) { return entry->status != FlowMgr::Status::Complete; }))
        return {};
    if (flow->IsBigLoading()) return {};
    if (MainUIMgr::instance && MainUIMgr::instance->GetNode()->IsActiveInHierarchy()) return {};
    const Ref<Node> overlay = TutorialFlowMgr::rootObj;
    if (TutorialFlowMgr::Instance().RestsBackKey() || (overlay && overlay->IsActiveInHierarchy())) return {};
    if (TimeoutManager::Instance().IsTimeoutActing() || SysPluginNet::AnswersAreLost()) return {};
    const Shared<GameTouch::GalaxyTouch>& touch = GameTouch::GalaxyTouch::instance;
    if (touch && touch->CheckInDragObjectMode()) return {};
    UIManager& stack = UIManager::Instance();
    for (int i = 0; i < stack.Count(); ++i) {
        if (const Ref<Node> window = stack.GetUI(i); window && window->IsActiveInHierarchy()) return {};
    }
    if (!ScenesShownOver(main->scene).empty()) return {};
    // What stays open with nothing shown says most of how it came so.
    std::vector<std::string> open;
    for (const FlowMgr::SceneNameHolder* entry : scenes) {
        if (entry->kind == FlowMgr::SceneNameHolder::Kind::Page || entry->kind == FlowMgr::SceneNameHolder::Kind::OnTop)
            open.push_back(fmt::format("{}{}", entry->path, entry->bCloseMainUI ? " (which hides the HUD)" : ""));
    }
    return fmt::format(
        "{} shows with neither its HUD nor a page, window, pop-up, veil, loading screen or tutorial "
        "layer in its place; {}",
        main->num == Scene::Home ? "the base" : "the galaxy map",
        open.empty() ? "no page is open" : "open with nothing shown: " + engine::Join(open, ", "));
}

}  // namespace

void Driver::ExpectHudOrItsStandIn() {
    // The HUD fades out over a few frames as a page comes, and a page's scene fades in as it opens.
    constexpr double kLongestBare = 1.5;
    const Maybe<std::string> bare = BareMainScene();
    if (const Maybe<std::string> stood = StoodLongerThan(m_Standing.hudless, static_cast<bool>(bare), kLongestBare))
        Fail(*bare + *stood);
}
