#include <span>
#include <string_view>

#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"

#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace {

/// The flow's table holds no scene of a higher id.
constexpr int kSceneIdsBelow = 4000;

/// The parts of the HUD that belong to one scene's layout only: the button that leads to the other scene, and the
/// map's search.
struct OwnPart {
    std::string_view path;
    std::string_view what;
};
constexpr OwnPart kMapsOwn[] = {{"Main/Bottom/Home/Btn", "its Home button"}, {"Main/Left/Search", "its Search"}};
constexpr OwnPart kBasesOwn[] = {{"Main/Bottom/Galaxy/Btn", "its Galaxy button"}};

bool SceneChanging(FlowMgr& flow) {
    if (flow.IsBigLoading()) return true;
    for (int id = 0; id < kSceneIdsBelow; ++id) {
        const FlowMgr::SceneNameHolder* entry = flow.GetSceneData(id);
        if (entry && entry->status != FlowMgr::Status::None && entry->status != FlowMgr::Status::Complete) return true;
    }
    return false;
}

/// What the HUD shows of the other scene's layout over the base or the map, while it shows over one and no scene is
/// on its way: the base's way to the map over the map, or the map's way home or search over the base.
Maybe<std::string> LayoutOfTheOtherScene() {
    const Ref<FlowMgr> flow = FlowMgr::instance;
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!flow || !hud || !flow->MainSceneHasHud() || !hud->GetNode()->IsActiveInHierarchy()) return {};
    const int scene = FlowMgr::GetCurrSceneIdx();
    const FlowMgr::SceneNameHolder* main = flow->GetSceneData(scene);
    if (!main || main->status != FlowMgr::Status::Complete || SceneChanging(*flow)) return {};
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

}  // namespace

void Driver::ExpectHudLayoutOfTheScene() {
    // The layout follows the scene in the frame that its load completes; a fade may show the last one a moment.
    constexpr double kLongestOther = 1;
    const Maybe<std::string> other = LayoutOfTheOtherScene();
    if (!other) {
        m_Standing.otherLayout.Reset();
        return;
    }
    if (!m_Standing.otherLayout) m_Standing.otherLayout = Standing{Time::Real(), m_Move};
    const double stood = Time::Real() - m_Standing.otherLayout->since;
    if (stood <= kLongestOther) return;
    const int move = m_Standing.otherLayout->move;
    Fail(fmt::format("{}{}, for {:.1f} s", *other, move > 0 ? fmt::format(", since move {}", move) : std::string(),
                     stood));
}
