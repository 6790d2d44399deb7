/*
 * Puts building models on their points in the home scene and takes them off again. LoadBuildingObj
 * is the central path: under a guard it runs PlaceBuilding, which empties the place and rebuilds
 * it from the core's slot, build and effect rows. Removal with reload, background loading and the
 * full refresh all come back to it. The tasks add the waits for tweens and particles.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/MyHome.h"
#include "client/home/slots/BuildingData.h"
#include "core_api/records/HomeRecords.h"
#include "platform/render/effects/Particles.h"
#include "platform/scene/Scene.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

constexpr std::string_view kUpgradeEffect = "EnvironmentHome/Prefeb/FX/UpgradeFX";

bool HasUpgradeEffect(int area) {
    return area == MyHome::kCenterArea || area == MyHome::kMilitaryArea || area == MyHome::kPlantArea;
}

/// Plays the first tweener of a kind on the point or its model, and gives its length.
template <class T>
float PlayRemovalTween(const Ref<Node>& point) {
    const Ref<T> tweener = point->FindInChildren<T>();
    // A missing tweener counts as zero seconds, so the caller's wait is not lengthened.
    if (!tweener) return 0;
    tweener->Replay();
    return std::max(tweener->duration, 0.0f);
}

// Logs and yields the empty result at once, so a failing lookup can be left in a single return.
std::nullopt_t Fail(std::string_view message) {
    Debuger::LogError(message);
    return std::nullopt;
}

}  // namespace

// The third argument has no effect. The row stays empty unless PlaceBuilding runs to its end,
// while the effect depends only on bShowEff and the point.
Maybe<BuildData> MyHome::LoadBuildingObj(int area, int slot, bool, bool bShowEff) {
    Maybe<BuildData> row;
    engine::Guard(fmt::format("loading the building {},{}", area, slot), this,
                  [&] { row = PlaceBuilding(area, slot); });
    const Ref<Node> point = GetPointObj(area, slot);
    if (bShowEff && point) Start(BuildingUpgradeEffect(point, area, slot));
    return row;
}

Maybe<BuildData> MyHome::TutorialLoadBuildingObj(int Area, int SlotNum, bool bUpgrade, bool bShowEff) {
    return LoadBuildingObj(Area, SlotNum, bUpgrade, bShowEff);
}

// Rebuilds every model of one place, which can be two for the shield. Old models go before the
// lookups, so a failed lookup leaves the place without a model.
Maybe<BuildData> MyHome::PlaceBuilding(int area, int slot) {
    const std::vector<Ref<BuildingData>> buildings = BuildingsAt({area, slot});
    if (buildings.empty()) return std::nullopt;
    for (const Ref<BuildingData>& building : buildings) {
        building->SetAreaSlot(area, slot);
        building->ClearModel();
    }

    const Maybe<BuildSlotInfo> info = SysPluginHome::GetBuildSlotInfo(area, slot);
    // No slot info is the normal state of an empty slot and shows it as such, whereas an info with
    // data_id 0 is logged as an error.
    if (!info) {
        for (const Ref<BuildingData>& building : buildings) building->ShowEmpty();
        return std::nullopt;
    }
    if (info->data_id == 0) return Fail(fmt::format("LoadBuildingObj data_id = 0 {},{}", area, slot));
    const Maybe<BuildData> row = SysPluginHome::GetBuildData(info->data_id);
    if (!row) return Fail(fmt::format("NO DATA:{}", info->data_id));
    const Maybe<BuildEffectData> look = SysPluginHome::GetBuildEffectData(row->m_BuildEffectID);
    if (!look) return Fail(fmt::format("NO EFFECT:{}", row->m_BuildEffectID));

    for (const Ref<BuildingData>& building : buildings) {
        if (!building->ShowBuilding(*row, *look)) return std::nullopt;
    }
    return row;
}

// Adds a preview model for the given row without clearing what stands there.
Ref<Node> MyHome::ShowBuildingObj(int Area, int Slot, const BuildData& BuildTable, Ref<Node>& BaseObj) {
    const Ref<Node> point = GetPointObj(Area, Slot);
    if (!point) return nullptr;
    // Taken before MakeModel receives the point, so the preview cannot be mistaken for the earlier
    // child. BaseObj keeps its value when the point has no children.
    if (point->ChildCount() > 0) BaseObj = point->ChildAt(0);
    const BuildEffectData look = *SysPluginHome::GetBuildEffectData(BuildTable.m_BuildEffectID);
    const Ref<Node> preview = BuildingData::MakeModel(look, point);
    if (!preview) {
        Debuger::LogError(fmt::format("Load Building Prefab Fail!!{},{},{}", BuildTable.m_ID,
                                      std::string(look.m_IdlePrefab), GetBuildingPointName(Area, Slot, false)));
    }
    return preview;
}

// Gives false when nothing stands on the slot. With the camera not running the model goes at once,
// otherwise the removal tweens play first and the work finishes in a task after this returns true.
bool MyHome::RemoveBuildingObj(int Area, int Slot, bool bLoadNewBuilding) {
    const Ref<BuildingData> building = BuildingAt(Area, Slot);
    if (!building || !StandingRow(Area, Slot)) return false;
    if (!m_Camera->IsRunning()) {
        building->ClearModel();
        if (bLoadNewBuilding) LoadBuildingObj(Area, Slot, false, false);
        return true;
    }
    const Ref<Node> point = building->GetNode();
    // Both tweens start together, so the longer one sets the wait: 0.3 and 0.5 seconds give 0.5.
    const float seconds = std::max(PlayRemovalTween<ui::TweenPosition>(point), PlayRemovalTween<ui::TweenScale>(point));
    Start(DelayRemoveLoadBuilding(point, Area, Slot, seconds, bLoadNewBuilding));
    return true;
}

Task MyHome::DelayRemoveLoadBuilding(Ref<Node> point, int area, int slot, float time, bool bLoadNewBuilding) {
    co_await Wait::Seconds(time);
    point->DestroyChildren();
    if (bLoadNewBuilding) LoadBuildingObj(area, slot, false, false);
}

Task MyHome::ChangeLoopBuilding(Ref<Node> point, int Area, int Slot, float time) {
    co_await DelayRemoveLoadBuilding(point, Area, Slot, time, true);
}

Task MyHome::LoadBuildingBackGround(int Area, int Slot, Ref<engine::Scene>) {
    LoadBuildingObj(Area, Slot, false, false);
    co_return;
}

// Reloads every slot of every area, then refreshes each area's state.
void MyHome::UpdateFromSequence() {
    engine::Guard("BlockSceneFinish", this, [&] {
        for (int area = 1; area <= DefAreaMax; ++area) {
            const int slots = SysPluginHome::GetBuildAreaData(area)->m_AreaBuildLimit;
            for (int slot = 1; slot <= slots; ++slot) LoadBuildingObj(area, slot, false, false);
            RefreshBuildingStateByArea(area);
        }
        // Set inside the guarded block, so an exception in the loop leaves it unset.
        bInit = true;
    });
}

// Plays the upgrade particles beside the point, only in the three areas that have them.
Task MyHome::BuildingUpgradeEffect(Ref<Node> PointObj, int Area, int) {
    const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(kUpgradeEffect);
    if (!source || !HasUpgradeEffect(Area)) co_return;
    const Ref<Node> effect = source->Clone(PointObj->Child("../UpgradeEff"));
    const Ref<engine::Particles> particles = effect->GetComponent<engine::Particles>();
    particles->Play();
    // Waits twice the particle duration, so 1.5 gives 3 seconds. The effect is tested again
    // afterwards because it may have been destroyed meanwhile.
    co_await Wait::Seconds(2 * particles->duration);
    if (effect) effect->Destroy();
}

Task MyHome::WaitBuildingUpgradeGrow(Ref<BuildingData> sc, float t) {
    Debuger::Log(fmt::format("WaitBuildingUpgradeGrow: {},{}", sc->GetNode()->Name(), t));
    co_await Wait::Seconds(t);
    sc->AddGrowTween(0);
}
