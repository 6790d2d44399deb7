/*
 * Sends the base's build, upgrade, cancel and removal orders to the core and brings the scene into
 * line with the answers and job notices that come back. Build, upgrade and removal each keep a
 * queue of requests: an order is queued once the core accepts it, and TakeAnswered matches each
 * answer to the oldest entry. Looks are often changed ahead of the answer, and RestoreSlot puts
 * them back when the order is refused or lost. Job notices arrive separately and end in
 * FinishBuildJob or in a refresh of the building states. The answer handlers go through the static
 * instance, because the base may be gone by then.
 */
#include <algorithm>
#include <deque>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/overlays/BuildingNameManager.h"
#include "client/home/overlays/BuildingProgressManager.h"
#include "client/home/slots/BuildingData.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LevelUpAnimManager.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/Callbacks.h"
#include "core_api/enums/BuildType.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/GameStateType.h"
#include "core_api/enums/ObjectType.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/HomeRecords.h"
#include "core_api/records/MarchRecords.h"

namespace {

constexpr TextId kWorkStarted{203060010};
constexpr TextId kBuildNotSent{995000101};
constexpr TextId kLevelReached{203060011};
constexpr TextId kWorkCancelled{102003004};
constexpr int kLevelUpSound = 2004;

/// The waits of the base's orders: an answer that comes after the veil ran out takes away no other part's wait.
TimeoutManager::Waits g_OrdersAwaited;

/// Shows a message that names a building and its level.
void Announce(TextId message, const Maybe<BuildData>& row) {
    if (row) Msg::Show(Format::Text(message, Format::GetTextData(row->m_NameID), row->m_BuildLV));
}

/// The command centre's new level gets the full announcement, any other building a message.
void AnnounceLevel(const Maybe<BuildData>& row) {
    if (row && row->m_BuildType == BuildType::GOVERNMENT_CENTER)
        return LevelUpAnimManager::Instance().ShowCenterAdminLevelUpAnim(*row, LevelUpAnimManager::kDepth);
    Announce(kLevelReached, row);
}

// Passing null clears the camera's target, as a cancelled job does.
void AimCameraAt(Ref<Node> point) {
    if (AutoCamera::instance) AutoCamera::instance->target = point;
}

/// The kinds of job that the building-state refresh puts a countdown bar over a building for.
bool HasProgressBar(int type) {
    // The ship-building kinds are tested as a range, so in the enum the frigate must stay the
    // lowest of them and the battleship the highest.
    return type == SequenceType::BUILD || type == SequenceType::BUILD2 || type == SequenceType::TECH ||
           type == SequenceType::SHIP_FIX ||
           (type >= SequenceType::SHIP_BODY_BUILD_FRIGATE && type <= SequenceType::SHIP_BODY_BUILD_BATTLESHIP);
}

}  // namespace

// Replaces the selection only when both numbers are at least 1, and returns the selection that
// then holds. With {2, 3} selected, (-1, -1) returns {2, 3}, while (1, 8) selects and returns {1,
// 8}.
HomePlace MyHome::SelectIfGiven(int area, int slot) {
    if (area >= 1 && slot >= 1) {
        SelArea = area;
        SelSlotNum = slot;
    }
    return {SelArea, SelSlotNum};
}

/// Gives the request that succeeded. A refusal is shown, and its slot is put back as the core has it.
Maybe<MyHome::Request> MyHome::TakeAnswered(std::deque<Request> MyHome::* pending, int result,
                                            std::string_view handler) {
    Debuger::Log(fmt::format("{}:{}", handler, result));
    // Each queued order started one wait, so the wait is ended before the checks below can return,
    // even when the base is gone.
    g_OrdersAwaited.EndOne();
    const bool succeeded = result == GameResult::BASIC_SUCCESS;
    if (!succeeded) Msg::ShowResult(result);
    // The player may have left the base since, or left and come back.
    if (!instance || ((*instance).*pending).empty()) return std::nullopt;

    // An answer carries only a result code. What it belongs to is known from the order alone: the
    // oldest request of that kind is taken, and copied before it is popped.
    std::deque<Request>& requests = (*instance).*pending;
    const Request request = requests.front();
    requests.pop_front();
    if (succeeded) {
        // Work finished at once has not just begun: its level-up says what it brought.
        if (!request.instant) Announce(kWorkStarted, SysPluginHome::GetBuildData(request.row));
        return request;
    }
    // Only a refused request is put back here; after a success the caller updates the slot itself.
    instance->RestoreSlot(request.place);
    return std::nullopt;
}

void MyHome::AwaitAnswer() {
    // The network-wait veil shows a slow answer as a wait, and keeps a second order from being given meanwhile; the
    // core answers every order, also one that a lost connection took.
    constexpr float kLongestAnswer = 10;
    g_OrdersAwaited.Start(kLongestAnswer, true);
}

// Reloads the slot's model and then refreshes all states, which brings back the bar and working
// looks of a job that the core still has.
void MyHome::RestoreSlot(HomePlace place) {
    LoadBuildingObj(place.area, place.slot, false, false);
    RefreshAllBuildingState();
}

// When the sign-in data is complete, orders still waiting are given up and their slots are shown
// as the core has them. An answer that comes later finds its queue empty, and TakeAnswered then
// changes nothing in the base.
void MyHome::OnGameState(int state) {
    if (state != GameStateType::RESP_DATA_END) return;
    std::vector<HomePlace> lost;
    for (std::deque<Request>* pending : {&m_PendingBuilds, &m_PendingUpgrades, &m_PendingRemovals}) {
        for (const Request& request : *pending) lost.push_back(request.place);
        // The queues are emptied before a slot is restored, so AwaitsBuild no longer reports these
        // places while they are reloaded.
        pending->clear();
    }
    for (const HomePlace& place : lost) RestoreSlot(place);
    EndJobsGoneMeanwhile();
}

void MyHome::EndJobsGoneMeanwhile() {
    // A job that ran out while the connection was down sent the notice of its end to no one: the queues that the
    // sign-in brings are all that tell of it, and a bar left for it would stand at 00:00 for good.
    if (!m_BuildingProgressMgr) return;
    for (const auto& [type, id] : m_BuildingProgressMgr->JobsShown()) {
        // A job that the core still knows keeps its bar.
        if (SysPluginSequence::GetSequenceDataByID(type, id)) continue;
        m_BuildingProgressMgr->RemoveProgress(type, id);
        // Build jobs also need the finished building put in place; for the other kinds the refresh
        // below is enough.
        if (type == SequenceType::BUILD || type == SequenceType::BUILD2) FinishBuildJob(id);
    }
    RefreshAllBuildingState();
}

// True from the moment a build order is queued until its answer arrives or a new sign-in drops it.
bool MyHome::AwaitsBuild(HomePlace place) const {
    return std::ranges::find(m_PendingBuilds, place, &Request::place) != m_PendingBuilds.end();
}

void MyHome::RenewNameLabel(HomePlace place) {
    if (m_BuildingNameMgr) m_BuildingNameMgr->GenerateBuildingNameByAreaAndSlot(place.area, place.slot);
}

// Clears both kinds of work on every building of the place, since RefreshBuildQueue sets bBuild
// and bUpgrade together for one job.
void MyHome::EndWorkLooks(HomePlace place) {
    for (const Ref<BuildingData>& building : BuildingsAt(place)) {
        building->bBuild = building->bUpgrade = false;
        building->WorkClose();
        building->UpgradeClose();
    }
}

/// Takes over the level that the core now has on a slot.
void MyHome::PlayLevelUp(HomePlace place, bool playEffect) {
    const Maybe<BuildData> row = StandingRow(place.area, place.slot);
    // A slot without a standing building has no level to take over.
    if (!row) return;
    for (const Ref<BuildingData>& building : BuildingsAt(place)) {
        building->SetData(*row, SysPluginHome::GetBuildEffectData(row->m_BuildEffectID));
        if (playEffect) Start(BuildingUpgradeEffect(building->GetNode(), place.area, place.slot));
    }
}

// Orders a new building and shows the site before the core has answered. Work that is paid off or
// free counts as instant: it gets the other answer handler, and no building flag or camera follow.
// Only creditfinish is passed to the core; isfree affects just the handling here.
void MyHome::AreaBuilding_Build(int Area, int SlotNum, int BuildID, bool creditfinish, bool isfree) {
    const bool instant = creditfinish || isfree;
    OnRespNotifyCallBack_Int answer = CoreCallback<&MyHome::AreaBuilding_BuildRes>;
    if (instant) answer = CoreCallback<&MyHome::AreaBuilding_CreditBuildRes>;
    if (!SysPluginHome::Home_Build(Area, SlotNum, BuildID, creditfinish, answer)) return Msg::Show(kBuildNotSent);
    // Queued only after the core took the order. An entry without an order behind it would shift
    // every later answer to the wrong request.
    m_PendingBuilds.push_back({{Area, SlotNum}, instant, BuildID});
    AwaitAnswer();

    SelBuildingData = BuildingAt(Area, SlotNum);
    // With no building object at the slot there is nothing to draw, but the order stays queued and
    // its answer is still handled.
    if (!SelBuildingData) return;
    if (AutoCamera::instance && !instant) AutoCamera::instance->FollowJob(SelBuildingData->GetNode());
    SelBuildingData->ClearModel();
    SelBuildingData->WorkShow(Area, SlotNum, BuildID, instant);
    SelBuildingData->bBuild = !instant;
}

// The site was already drawn when the order was given, so a success needs only the refresh that
// adds the countdown bar. A refusal was undone in TakeAnswered.
void MyHome::AreaBuilding_BuildRes(int result) {
    if (TakeAnswered(&MyHome::m_PendingBuilds, result, "AreaBuildRes")) instance->RefreshAllBuildingState();
}

void MyHome::AreaBuilding_CreditBuildRes(int result) {
    const Maybe<Request> request = TakeAnswered(&MyHome::m_PendingBuilds, result, "AreaBuilding_CreditBuildRes");
    if (!request) return;
    AudioManager::Instance().PlayAudio(kLevelUpSound);
    // The building is finished already, so its model replaces the site at once, without waiting
    // for a job notice.
    instance->LoadBuildingObj(request->place.area, request->place.slot, false, true);
    instance->RefreshAllBuildingState();
    instance->RenewNameLabel(request->place);
}

void MyHome::AreaBuilding_Upgrade(int upgradeBuildID, int CustomArea, int CustomSlot, bool CreditFinish, bool isfree) {
    const HomePlace place = SelectIfGiven(CustomArea, CustomSlot);
    // The place was copied above, because this clears the selection it may have come from.
    ClearSelArea();
    if (!SysPluginHome::Home_Upgrade(place.area, place.slot, CreditFinish,
                                     CoreCallback<&MyHome::AreaBuilding_UpgradeRes>))
        return;
    const bool instant = CreditFinish || isfree;
    // The core finds the building by its place. The id is kept only for the message that names the
    // work once it has started.
    m_PendingUpgrades.push_back({place, instant, upgradeBuildID});
    AwaitAnswer();

    const Ref<BuildingData> building = BuildingAt(place.area, place.slot);
    if (!building) return;
    AimCameraAt(building->GetNode());
    if (AutoCamera::instance && !instant) AutoCamera::instance->FollowJob(building->GetNode());
    building->bUpgrade = !instant;
}

void MyHome::AreaBuilding_UpgradeRes(int result) {
    const Maybe<Request> request = TakeAnswered(&MyHome::m_PendingUpgrades, result, "AreaBuilding_UpgradeRes");
    if (!request) return;
    // An instant upgrade has its new level in the core by now, so it is shown and announced here.
    // A timed one gets that in FinishBuildJob when its job ends.
    if (request->instant) {
        AudioManager::Instance().PlayAudio(kLevelUpSound);
        instance->PlayLevelUp(request->place, true);
        AnnounceLevel(StandingRow(request->place.area, request->place.slot));
    }
    instance->RefreshAllBuildingState();
}

// Shows a level-up with sound and camera but without a message. Valid numbers also move the
// selection to that place.
void MyHome::BuildLvUp(int CustomArea, int CustomSlot, bool PlayEffect) {
    const HomePlace place = SelectIfGiven(CustomArea, CustomSlot);
    const Ref<Node> point = GetPointObj(place.area, place.slot);
    if (!point) return;
    AimCameraAt(point);
    AudioManager::Instance().PlayAudio(kLevelUpSound);
    PlayLevelUp(place, PlayEffect);
}

// Takes the job's bar, timer and looks away as soon as the core accepts the order, ahead of the
// answer. There is no request queue here: m_Cancelled remembers a single place until
// AreaBuilding_CancelRes.
void MyHome::AreaBuilding_Cancel(int CustomArea, int CustomSlot) {
    const HomePlace place = SelectIfGiven(CustomArea, CustomSlot);
    if (!GetPointObj(place.area, place.slot)) return;
    ClearSelArea();
    if (!SysPluginHome::Home_Cancel(place.area, place.slot, CoreCallback<&MyHome::AreaBuilding_CancelRes>)) return;

    AimCameraAt(nullptr);
    int queue = 0;
    // The lookup also fills in the queue that holds the job, which the timer is removed by.
    if (const Maybe<SequenceData> job = SysPluginSequence::GetBuildSequenceData(place.area, place.slot, queue)) {
        if (m_BuildingProgressMgr) m_BuildingProgressMgr->RemoveProgressBySeqId(job->id);
        SysPlugin::instance->Timer->RemoveTimerbyIdx(queue, 0);
    }
    EndWorkLooks(place);
    // RefreshBuildQueue skips this place. Without that, a refresh before the answer would draw the
    // job again, as the core may still list it.
    m_Cancelled = place;
    Msg::Show(kWorkCancelled);
}

void MyHome::AreaBuilding_CancelRes(int result) {
    Debuger::Log(fmt::format("AreaBuilding_CancelRes:{}", result));
    if (result != GameResult::BASIC_SUCCESS) Msg::ShowResult(result);
    if (!instance) return;
    // The exchange empties m_Cancelled before RestoreSlot runs, so its refresh no longer skips the
    // place. After a refusal the job, still in its queue, gets its bar and looks back.
    instance->RestoreSlot(std::exchange(instance->m_Cancelled, {}));
    instance->RefreshMyHomeInfo();
}

// The building keeps its looks until the answer arrives, since nothing is changed ahead of it.
void MyHome::AreaBuilding_Remove(int area, int slot, bool bFree) {
    if (!SysPluginHome::Home_Remove(area, slot, bFree, CoreCallback<&MyHome::AreaBuilding_RemoveResp>)) return;
    m_PendingRemovals.push_back({{area, slot}});
    AwaitAnswer();
}

void MyHome::AreaBuilding_RemoveResp(int result) {
    const Maybe<Request> request = TakeAnswered(&MyHome::m_PendingRemovals, result, "AreaBuilding_RemoveResp");
    // A refusal was restored in TakeAnswered, so the slot is reloaded once either way.
    if (request) instance->RestoreSlot(request->place);
}

void MyHome::ComingSoon() {
    Msg::Show(TextId{100000035});
    ClearSelSlot();
}

void MyHome::OnRefresh() {
    RefreshAllBuildingState();
    ProcDamageFX();
}

void MyHome::SeqChangeNotifyResp(int sequence_type, int sequence_id) {
    if (MainUIMgr::instance) MainUIMgr::instance->UpdatePlayerInfo();
    Maybe<SequenceData> job = SysPluginSequence::GetSequenceDataByID(sequence_type, sequence_id);
    if (!m_BuildingProgressMgr) return;
    if (job) m_BuildingProgressMgr->UpdateProgressSeqData(WithSecondsLeft(*job));
    // A job begun or stopped by an answer that came after the page that asked for it had gone reaches the base only
    // here: its bar comes or goes, and its building shows it working or idle, whoever was waiting for the answer.
    if (!HasProgressBar(sequence_type)) return;
    // A bar already shown has just had its time updated, so the full refresh is left out. A new
    // job without a bar, or one that is gone, goes on to the refresh.
    if (job && m_BuildingProgressMgr->ShowsProgress(sequence_type, sequence_id)) return;
    if (!job) m_BuildingProgressMgr->RemoveProgress(sequence_type, sequence_id);
    RefreshAllBuildingState();
}

// Takes the finished jobs as a flat list of three numbers each: type, id and a third that is not
// read. Seven numbers give two jobs, and the last one is ignored.
void MyHome::SeqCompleteNotifyResp(std::span<const int> triples) {
    if (MainUIMgr::instance) MainUIMgr::instance->UpdatePlayerInfo();
    // Outside the home scene only the player info is updated.
    if (FlowMgr::GetCurrSceneIdx() != Scene::Home) return;

    for (; triples.size() >= 3; triples = triples.subspan(3)) {
        const int type = triples[0];
        const int id = triples[1];
        Debuger::Log(fmt::format("[SeqCompleteNotifyResp] : seqID = {}, seqType = {}", id, type));
        if (m_BuildingProgressMgr) m_BuildingProgressMgr->RemoveProgressBySeqId(id);
        // An open menu was filled with the positions under work at the time it opened, and that
        // list has just changed.
        CloseBuildingMenu();

        if (type == SequenceType::BUILD || type == SequenceType::BUILD2) {
            FinishBuildJob(id);
        } else if (type >= SequenceType::SHIP_BODY_BUILD_FRIGATE && type <= SequenceType::SHIP_BODY_BUILD_BATTLESHIP) {
            RefreshBuildingStateByArea(kMilitaryArea);
            SysPlugin::instance->Ship->UIWorking_SquenceDone();
        } else if (type == SequenceType::SHIP_FIX) {
            RefreshBuildingStateByArea(kMilitaryArea);
        }
    }
}

// Turns a finished build job into a standing building, for a job notice or for a job found gone
// after a sign-in. The place is worked out from the job id alone, so this works after the job has
// left the queue.
void MyHome::FinishBuildJob(int jobId) {
    const HomePlace place = HomePlace::OfJob(jobId);
    RenewNameLabel(place);
    if (!place.IsBuilt()) return Debuger::LogError("[SeqCompleteNotifyResp] : buildSlotInfo is null");
    const Maybe<BuildData> row = StandingRow(place.area, place.slot);
    if (!row) return Debuger::LogError("[SeqCompleteNotifyResp] : buildData is null");
    if (!BuildingAt(place.area, place.slot)) return Debuger::LogError("[SeqCompleteNotifyResp] : buildingData is null");

    EndWorkLooks(place);
    // Level 1 means a new building whose model must replace the site; from level 2 on, the model
    // is already there. This comes before PlayLevelUp, which looks the buildings up again and so
    // reaches what was just loaded.
    if (row->m_BuildLV == 1) LoadBuildingObj(place.area, place.slot, false, false);
    PlayLevelUp(place, true);
}

void MyHome::OnRespSequenceChange(int64_t marchID) {
    const Maybe<MarchObjectData> march = SysPluginGalaxy::GetMarchObjectData(marchID);
    // A march the core no longer knows still refreshes the list, so that it can drop out; one of
    // another object type does not.
    if ((march && march->obj_type != ObjectType::TROOP) || !UITroopInfoMain::instance) return;
    Format_Manager::Instance().RefreshSimpleMarchIdForList(marchID);
    UITroopInfoMain::instance->ShowTroopInfoList(TroopInfoEnums::IconTroopType::QUEUE);
}
