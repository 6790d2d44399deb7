/*
 * Draws the state of the base's buildings from the job queues, the defence data and the damage to
 * the player's planet or base on the map. RefreshAllBuildingState goes through the areas; in each
 * one, running jobs get countdown bars through AddProgress, and BuildingStateEffect chooses
 * between working, idle and alert looks. The refresh reads the core anew each time, so it can be
 * repeated after an order, an answer or a sign-in. Damage effects run apart from it, through
 * ProcDamageFX and a delayed stop.
 */
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/home/overlays/BuildingProgressManager.h"
#include "client/home/props/BuildingWorkState.h"
#include "client/home/props/GoldenManMgr.h"
#include "client/home/slots/BuildingData.h"
#include "client/hud/MainUIMgr.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/HomeRecords.h"
#include "platform/animation/Animator.h"
#include "platform/base/Random.h"

namespace {

// Ties a ship-building queue to the slot of its factory in the military area.
struct Factory {
    int queue;
    int slot;
};
constexpr Factory kFactories[] = {
    {SequenceType::SHIP_BODY_BUILD_FRIGATE, 1},
    {SequenceType::SHIP_BODY_BUILD_CRUISER, 5},
    {SequenceType::SHIP_BODY_BUILD_ANNIHILATOR, 2},
    {SequenceType::SHIP_BODY_BUILD_BATTLESHIP, 4},
};
// These slots share the one SHIP_FIX job, so they all show the same work.
constexpr int kRepairDockSlots[] = {3, 7, 8, 9};

constexpr HomePlace kResearchCentre{1, 8};
constexpr HomePlace kMonument{1, 10};
constexpr HomePlace kForceField{1, 13};
constexpr HomePlace kFirstDock{2, 3};

// The order counts: PlayDamageFX takes smoke as list 0 and fire as list 1 by subtracting kSmoke.
enum DamageMode { kUnharmed, kSmoke, kFire };

void ShowAlert(BuildingWorkState& state, bool shown) {
    shown ? state.ShowIdleEff() : state.HideIdleEff();
}

void ShowWorking(BuildingWorkState& state) {
    state.ShowWorkingEff();
    state.HideIdleEff();
}

/// Sets a trigger of the first animator of the place that a work state belongs to.
void Trigger(const BuildingWorkState& state, const std::string& trigger) {
    // The path leads from the work state's node to its sibling. A place without an animator there
    // is left as it is.
    const Ref<engine::Animator> animator = state.Find<engine::Animator>("../Activity");
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace

// Works on a copy, so the caller's record keeps the time that the core gave. AddProgress and
// GenerateShipFixProgress expect a job that has already been through here.
SequenceData MyHome::WithSecondsLeft(SequenceData job) {
    job.time = SysPlugin::TimeIntMinus(1, static_cast<int>(job.time), -1);
    return job;
}

void MyHome::RefreshAllBuildingState() {
    // While the base is hidden or the overlay is absent nothing is drawn, so another refresh is
    // needed once they are back.
    if (!IsEnabled() || !IsActiveInHierarchy() || !MainUIMgr::instance) return;
    MainUIMgr::instance->UpdatePlayerInfo();
    for (int area = 1; area <= DefAreaMax; ++area) RefreshBuildingStateByArea(area);
    if (GoldenManMgr::instance) GoldenManMgr::instance->CheckState();
}

void MyHome::RefreshBuildingStateByArea(int Area) {
    engine::Guard(fmt::format("the refresh of area {}", Area), this, [&] {
        // Both build queues are read for every area, and RefreshBuildQueue drops a job whose place
        // lies in another one.
        RefreshBuildQueue(SequenceType::BUILD, Area);
        RefreshBuildQueue(SequenceType::BUILD2, Area);
        if (Area == kCenterArea) RefreshCenterArea();
        if (Area == kMilitaryArea) {
            RefreshFactories();
            RefreshRepairDocks();
        }
    });
}

// Shows the one job of a build queue if it belongs to this area. The same queue serves new
// buildings and upgrades; whether something already stands on the slot tells them apart.
void MyHome::RefreshBuildQueue(int type, int area) {
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(type);
    if (!job) return;
    const HomePlace place = HomePlace::OfJob(job->id);
    // A place whose cancel order is unanswered is left alone, or its removed bar would come back.
    if (place.area != area || place == m_Cancelled) return;
    if (!BuildingStateIconSet(area, place.slot, BuildingState::Building, area, 0, std::nullopt, type)) return;

    const Ref<BuildingData> building = BuildingAt(area, place.slot);
    building->SetSquenceID(job->id);
    building->bUpgrade = true;
    if (place.IsBuilt()) {
        building->UpgradeShow(area, place.slot);
    } else if (building->GetState() != BuildingData::State::WORK) {
        building->ClearModel();
        building->WorkShow(area, place.slot, static_cast<int>(job->value), false);
    }
    AddProgress(type, WithSecondsLeft(*job), area, place.slot);
}

void MyHome::RefreshCenterArea() {
    CheckDefTroop();
    CheckDefHPFix();
    // The troop and repair checks above run whatever the limit is. With a limit of 8 the research
    // centre in slot 8 is passed over; from 9 on it is refreshed.
    if (SysPluginHome::GetBuildAreaData(kCenterArea)->m_AreaBuildLimit <= kResearchCentre.slot) return;
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(SequenceType::TECH);
    if (job) AddProgress(SequenceType::TECH, WithSecondsLeft(*job), kCenterArea, kResearchCentre.slot);
    BuildingStateEffect(kCenterArea, kResearchCentre.slot, job, 0);
}

void MyHome::RefreshFactories() {
    for (const auto [queue, slot] : kFactories) {
        const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(queue);
        if (job) AddProgress(queue, WithSecondsLeft(*job), kMilitaryArea, slot);
        // Called without a job too, since an empty one is what returns the factory to its idle
        // looks.
        BuildingStateEffect(kMilitaryArea, slot, job, 0);
    }
}

void MyHome::RefreshRepairDocks() {
    std::array<int, 100> instances{};
    std::array<int, 100> counts{};
    int waiting = 0;
    // Only the number of waiting ships is used here; the two arrays just receive the details that
    // the call fills in.
    SysPluginShip::GetShipToFix(waiting, instances, counts);

    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(SequenceType::SHIP_FIX);
    for (const int slot : kRepairDockSlots) {
        if (job) GenerateShipFixProgress(WithSecondsLeft(*job), kMilitaryArea, slot);
        BuildingStateEffect(kMilitaryArea, slot, job, waiting);
    }
}

void MyHome::GenerateShipFixProgress(const SequenceData& seqData, int area, int slot) {
    // An unbuilt dock gets no bar, although the repair job is common to all docks.
    if (HomePlace{area, slot}.IsBuilt()) AddProgress(SequenceType::SHIP_FIX, seqData, area, slot);
}

void MyHome::AddProgress(int type, const SequenceData& job, int area, int slot) {
    const Ref<BuildingData> building = BuildingAt(area, slot);
    if (building && m_BuildingProgressMgr) m_BuildingProgressMgr->TryAddProgress(type, job, building, area, slot);
}

void MyHome::RemoveHomeProgressBySeqID(int seqID) {
    if (!m_BuildingProgressMgr) return;
    m_BuildingProgressMgr->RemoveProgressBySeqId(seqID);
    // Factories with a running job get their working looks again; those without one are not
    // touched.
    for (const auto [queue, slot] : kFactories) {
        if (const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(queue)) {
            BuildingStateEffect(kMilitaryArea, slot, job, 0);
        }
    }
}

// Returns 1 if the slot has a building object and 0 if not, which RefreshBuildQueue uses to stop
// early. Its only other effect is to set bBuild for the two build queues.
int MyHome::BuildingStateIconSet(int Area, int Slot, BuildingState State, int area, int, const Maybe<SequenceData>&,
                                 int64_t type) {
    const Ref<Node> root = GetBlockSceneRootObj(area);
    const Ref<BuildingData> building =
        root ? root->Find<BuildingData>(GetBuildingPointName(Area, Slot, false)) : nullptr;
    if (!building) return 0;
    if (State == BuildingState::Building && (type == SequenceType::BUILD || type == SequenceType::BUILD2))
        building->bBuild = true;
    return 1;
}

Ref<BuildingWorkState> MyHome::WorkStateAt(int area, int slot) {
    const Ref<BuildingData> building = BuildingAt(area, slot);
    // A table id of 0 gives no work state, so BuildingStateEffect leaves such a slot alone.
    if (!building || building->BuildTableID == 0) return nullptr;
    return building->GetNode()->Parent()->FindInChildren<BuildingWorkState>();
}

// Chooses the looks by job first and place second. What CheckValue means depends on the place: 0
// raises the alert at the monument, while 1 or more raises it at the first dock and the force
// field. Other places ignore it and go idle.
void MyHome::BuildingStateEffect(int Area, int SlotNum, const Maybe<SequenceData>& seqdata, int CheckValue) {
    const Ref<BuildingWorkState> state = WorkStateAt(Area, SlotNum);
    if (!state) return;
    const HomePlace place{Area, SlotNum};
    if (seqdata && place == kFirstDock) {
        // The first dock stands for the whole row, so a repair job shows all built docks at work.
        for (const int slot : kRepairDockSlots) {
            if (const Ref<BuildingWorkState> dock = WorkStateAt(Area, slot)) ShowWorking(*dock);
        }
    } else if (seqdata) {
        ShowWorking(*state);
        Trigger(*state, "Building");
    } else if (place == kFirstDock) {
        state->HideWorkingEff(false);
        ShowAlert(*state, CheckValue >= 1);
    } else if (place == kMonument) {
        ShowAlert(*state, CheckValue < 1);
    } else if (place == kForceField) {
        ShowAlert(*state, CheckValue >= 1);
    } else {
        state->ShowIdleEff();
        Trigger(*state, "Done");
    }
}

void MyHome::CheckDefTroop() {
    SysPluginShip::GetDefTroop(CoreCallback<&MyHome::_GetDefData_Callback>);
}

void MyHome::_GetDefData_Callback(std::span<const int> assignments) {
    // The answer may come after the base has gone. A count of 0 raises the alert over the
    // monument.
    if (instance) instance->BuildingStateEffect(kMonument.area, kMonument.slot, std::nullopt, CountOf(assignments));
}

void MyHome::CheckDefHPFix() {
    const bool canRepair =
        PlayerData::GetDefCenterHP() < PlayerData::GetDefCenterMaxHp() && PlayerData::GetDefCenterFixTimeout() == 0;
    // The bool becomes 1 or 0, so the alert shows only while the centre is damaged and no repair
    // timeout is running.
    BuildingStateEffect(kForceField.area, kForceField.slot, std::nullopt, canRepair);
}

void MyHome::ProcDamageFX() {
    if (List_DamageFX.empty()) return;
    const int64_t player = PlayerData::id();
    if (!SysPluginGalaxy::GetMapPlayerDataByID(player)) return PlayDamageFX(kUnharmed);
    // Fire is asked about before smoke, so a player with both gets the fire.
    if (SysPluginGalaxy::IsPlayer_Fire(player)) return PlayDamageFX(kFire);
    PlayDamageFX(SysPluginGalaxy::IsPlayer_Smoke(player) ? kSmoke : kUnharmed);
}

void MyHome::PlayDamageFX(int mode) {
    if (mode != kSmoke && mode != kFire) return StopDamageFX();
    if (List_DamageFX.empty()) return;
    const std::vector<Ref<Node>>& effects = List_DamageFX.at(mode - kSmoke);
    if (effects.empty()) return;
    // One effect of the list is picked at random. The size itself is the upper bound, so Range
    // must exclude it.
    effects.at(engine::Random::Global().Range(0, static_cast<int>(effects.size())))->SetActive(true);

    const int64_t player = PlayerData::id();
    const int seconds = mode == kFire ? SysPluginGalaxy::GetPlayerBurnLeftTime(player)
                                      : SysPluginGalaxy::GetPlayerSmokeLeftTime(player);
    // The effect goes out by itself when the burn or smoke time is over, without another refresh.
    CallAfter(static_cast<float>(seconds), &MyHome::StopDamageFX);
}

void MyHome::StopDamageFX() {
    for (const std::vector<Ref<Node>>& effects : List_DamageFX) {
        for (const Ref<Node>& effect : effects) {
            if (effect) effect->SetActive(false);
        }
    }
}
