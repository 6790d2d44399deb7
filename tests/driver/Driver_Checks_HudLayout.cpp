#include <span>
#include <string_view>

#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/tutorial/TutorialFlowMgr.h"

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace {

/// The parts of the HUD that belong to one scene's layout only: the button that leads to the other scene, and the
/// map's search.
struct OwnPart {
    std::string_view path;
    std::string_view what;
};
constexpr OwnPart kMapsOwn[] = {{"Main/Bottom/Home/Btn", "its Home button"}, {"Main/Left/Search", "its Search"}};
constexpr OwnPart kBasesOwn[] = {{"Main/Bottom/Galaxy/Btn", "its Galaxy button"}};

/// What the HUD shows of the other scene's layout over the base or the map, while it shows over one and no scene is
/// on its way: the base's way to the map over the map, or the map's way home or search over the base.
Maybe<std::string> LayoutOfTheOtherScene() {
    const Ref<FlowMgr> flow = FlowMgr::instance;
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!flow || !hud || !flow->MainSceneHasHud() || !hud->GetNode()->IsActiveInHierarchy()) return {};
    const int scene = FlowMgr::GetCurrSceneIdx();
    const FlowMgr::SceneNameHolder* main = flow->GetSceneData(scene);
    if (!main || main->status != FlowMgr::Status::Complete || checks::SceneChanging(*flow)) return {};
    const bool atHome = scene == Scene::Home;
    for (const auto& [path, what] : atHome ? std::span<const OwnPart>(kMapsOwn) : std::span<const OwnPart>(kBasesOwn)) {
        const Ref<Node> part = engine::FindOptional(hud->GetNode(), path);
        if (part && IsShown(part)) {
            return fmt::format("the HUD shows the {} layout over the {}: {} ({})", atHome ? "galaxy map's" : "base's",
                               atHome ? "base" : "galaxy map", what, part->Path());
        }
    }
    return {};
}

/// The groups of the HUD that one of the base's or the map's layouts shows; the placement's, which leaves the ghost's
/// page alone over the map, shows none.
constexpr std::string_view kGroups[] = {"Main/Player", "Main/Resources", "Main/Bottom", "Main/Left", "Main/Right"};

std::string PageName(FlowMgr& flow, int scene) {
    const FlowMgr::SceneNameHolder* entry = flow.GetSceneData(scene);
    return entry ? fmt::format("{} ({})", entry->path, scene) : fmt::format("layout {}", scene);
}

/// How the HUD over the base or the map is laid out for a page while none is open (nor the troop panel's list), none
/// loads and no tutorial step holds the screen: a page's layout, as the mail's that hides every group, or every group
/// hidden under the scene's.
Maybe<std::string> LaidOutForAPage(FlowMgr& flow, MainUIMgr& hud) {
    if (!flow.MainSceneHasHud() || !hud.GetNode()->IsActiveInHierarchy()) return {};
    const FlowMgr::SceneNameHolder* main = flow.GetSceneData(FlowMgr::GetCurrSceneIdx());
    if (!main || main->status != FlowMgr::Status::Complete || checks::SceneChanging(flow) || flow.PendingLoads() > 0)
        return {};
    if (FlowMgr::GetCurrUIIdx() != -1 || checks::ChoosingATroop() || TutorialFlowMgr::Instance().RestsBackKey())
        return {};
    if (!hud.LaidOutForTheScene())
        return fmt::format("the HUD is laid out for the page {}", PageName(flow, hud.currentFlow));
    if (hud.currentFlow == MainUIMgr::kPlacementFlow) return {};
    for (const std::string_view group : kGroups) {
        const Ref<Node> part = engine::FindOptional(hud.GetNode(), group);
        if (part && IsShown(part)) return {};
    }
    return fmt::format("every group of the HUD is hidden under its layout {}", hud.currentFlow);
}

}  // namespace

Maybe<std::string> Driver::StoodLongerThan(Maybe<Standing>& standing, bool holds, double longest) {
    if (!holds) {
        standing.Reset();
        return {};
    }
    if (!standing) standing = Standing{Time::Real(), m_Move};
    const double stood = Time::Real() - standing->since;
    if (stood <= longest) return {};
    const int move = standing->move;
    return fmt::format("{}, for {:.1f} s", move > 0 ? fmt::format(", since move {}", move) : std::string(), stood);
}

void Driver::ExpectHudLayoutOfTheScene() {
    // The layout follows the scene in the frame that its load completes; a fade may show the last one a moment.
    constexpr double kLongestOther = 1;
    const Maybe<std::string> other = LayoutOfTheOtherScene();
    if (const Maybe<std::string> stood =
            StoodLongerThan(m_Standing.otherLayout, static_cast<bool>(other), kLongestOther))
        Fail(*other + *stood);
}

void Driver::ExpectHudLaidOutForTheScene() {
    // The last page to go gives the HUD the scene's layout in the frame that it closes; a fade may lag a moment.
    constexpr double kLongestPages = 1;
    const Ref<FlowMgr> flow = FlowMgr::instance;
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!flow || !hud) return;
    if (const int open = FlowMgr::GetCurrUIIdx(); open != -1) m_LastPageOpen = open;
    const Maybe<std::string> laidOut = LaidOutForAPage(*flow, *hud);
    if (const Maybe<std::string> stood =
            StoodLongerThan(m_Standing.pagesLayout, static_cast<bool>(laidOut), kLongestPages)) {
        Fail(fmt::format("{} over the {} with no page open; the last page to close was {}{}", *laidOut,
                         FlowMgr::GetCurrSceneIdx() == Scene::Home ? "base" : "galaxy map",
                         m_LastPageOpen == -1 ? std::string("none seen") : PageName(*flow, m_LastPageOpen), *stood));
    }
}
