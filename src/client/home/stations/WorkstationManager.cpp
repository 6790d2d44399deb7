/*
 * Sends collection requests for the resource plants and, when the reply arrives, plays a burst and
 * a trail at each plant and one summed gain on the HUD. SetUp has to run first, because it fills
 * the two arrays that the effects are taken from. Replies enter through the static
 * OnGatherStationResp, which reaches the object through Instance and calls ShowResGatherEffect
 * once per pair. Without a home scene or HUD the effects are skipped.
 */
#include "client/home/stations/WorkstationManager.h"
#include "client/hud/gains/UI_AddResEffectCtrl.h"

#include <string>
#include <string_view>
#include <vector>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/home/SysPluginStation.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/home/overlays/BuildingOverlay.h"
#include "client/home/slots/BuildingData.h"
#include "client/home/stations/WorkstationManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"

namespace {

Ref<Node> LoadEffect(int resType, std::string_view kind) {
    // Resource type 2 with the kind "cube" gives Effect/Prefabs/fx_resource_02_cube.
    const std::string path = engine::Concat("Effect/Prefabs/fx_resource_0", resType, "_", kind);
    // Loaded once for each sign-in, so it has to outlast scene changes.
    ResourcesLoader::Instance()->AddDontDestoryKey(path);
    const Ref<Node> effect = ResourcesLoader::Instance()->GetAssetObject<Node>(path);
    effect->SetActive(false);
    return effect;
}

// Resource types count from 1 and the array from 0, so 1 maps to index 0 and 4 to index 3, while 0
// or 5 gives nullptr.
Ref<Node> EffectFor(std::span<const Ref<Node>> effects, int resType) {
    return resType >= 1 && resType <= engine::Count(effects) ? effects[resType - 1] : nullptr;
}

void ReportMissing(const auto&... parts) {
    Debuger::Log(engine::Concat("[ShowResGatherEffect] ", parts..., " is null."));
}

/// Empty, after a log line, when the scene lacks it.
Ref<Node> FindPoint(MyHome& home, int area, int slot) {
    const std::string name = home.GetBuildingPointName(area, slot, false);
    const Ref<Node> root = home.GetBlockSceneRootObj(area);
    const Ref<Node> point = root && !name.empty() ? root->Find(name) : nullptr;
    // The tests follow the order of the lookups, so the log names the first one that failed.
    if (name.empty()) {
        ReportMissing("area = ", area, " slot = ", slot, " BuildingPointName");
    } else if (!root) {
        ReportMissing("area = ", area, " Sceneobj");
    } else if (!point) {
        ReportMissing("BuildingPointName = ", name, " pointTr");
    }
    return point;
}

}  // namespace

WorkstationManager& WorkstationManager::Instance() {
    static WorkstationManager instance_;
    return instance_;
}

void WorkstationManager::SetUp() {
    for (int i = 0; i < engine::Count(fx_res_cube); ++i) fx_res_cube[i] = LoadEffect(i + 1, "cube");
    for (int i = 0; i < engine::Count(fx_res_trail); ++i) fx_res_trail[i] = LoadEffect(i + 1, "trail");
}

void WorkstationManager::GatherStation(int area, int slot) {
    SentOrTold(SysPluginStation::GatherStation(area, slot, false, CoreCallback<&OnGatherStationResp>));
}

void WorkstationManager::GatherAllStation(int area, int slot) {
    SentOrTold(SysPluginStation::GatherStation(area, slot, true, CoreCallback<&OnGatherStationResp>));
}

void WorkstationManager::OnGatherStationResp(int result, int resType, std::span<const int> harvest) {
    if (result != kResultSuccess) return SysPlugin::ShowResultCode(result);
    if (harvest.empty()) return;

    // A span does not own its numbers, so the loop works on a copy that the effect calls cannot
    // disturb.
    const std::vector<int> pairs(harvest.begin(), harvest.end());
    int total = 0;
    // Testing i + 1 skips a trailing id that has no amount. With {7, 100, 9, 50} the places of
    // jobs 7 and 9 each get an effect and the total becomes 150.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const HomePlace place = HomePlace::OfJob(pairs[i]);
        Instance().ShowResGatherEffect(place.area, place.slot, resType);
        total += pairs[i + 1];
    }
    // The sound plays even when there is no HUD to show the total.
    SoundMgr::SoundPlay(SoundMgr::Gain);
    if (!MainUIMgr::instance) return;
    if (const auto effects = MainUIMgr::instance->GetAddResEffectCtrl()) effects->SetAddResNum(resType, total);
}

void WorkstationManager::ShowResGatherEffect(int area, int slot, int resType) {
    const Ref<MyHome> home = MyHome::instance;
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!home || !hud) return;
    const Ref<Node> point = FindPoint(*home, area, slot);
    if (!point) return;

    // Everything is looked up and tested before the first effect starts, so a missing part cannot
    // leave a burst without its trail.
    const Ref<UI_AddResEffectCtrl> effects = hud->GetAddResEffectCtrl();
    const Ref<Node> burst = GetGatherCubeEffect(resType);
    const Ref<Node> trail = GetGatherTrailEffect(resType);
    if (!effects) return ReportMissing("addResEffectCtrl");
    if (!burst) return ReportMissing("resType = ", resType, " gatherEffect");
    if (!trail) return ReportMissing("resType = ", resType, " trailEffect");
    if (!home->GetMainCamera()) return ReportMissing("MyHome.instance.GetMainCamera");
    if (!hud->GetMainUICamera()) return ReportMissing("MainUIMgr.instance.GetMainUICamera");

    effects->SetUp();
    effects->ShowEffect(point, burst, point->Position(), resType);
    // The burst uses the point's scene position, the trail the HUD point worked out from it.
    effects->ShowTrail(trail, BuildingOverlay::HudPointOver(point->Position()), resType);
}

Maybe<SequenceData> WorkstationManager::GetStationSequenceData(int slotId) {
    return SysPluginStation::GetStationSlotInfo(slotId);
}

Ref<Node> WorkstationManager::GetGatherCubeEffect(int resType) const {
    return EffectFor(fx_res_cube, resType);
}

Ref<Node> WorkstationManager::GetGatherTrailEffect(int resType) const {
    return EffectFor(fx_res_trail, resType);
}
