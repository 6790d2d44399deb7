/*
 * Keeps one bubble per anchor of the home base and decides, by polling the game's state, whether
 * it shows, how it looks and what a tap does. SetUp must run first, since it fills the map of
 * bubbles, keyed by area and slot, and leaves them hidden. RefreshAllBubble then asks the kinds of
 * bubble in order of urgency for each place; the first that applies dresses the bubble, and the
 * rest are not asked. A tap runs the action stored by that dressing, so it acts on what was true
 * at the last refresh.
 */
#include "client/home/bubbles/BubbleManager.h"
#include "client/core_bridge/facades/economy/SysPluginStore.h"

#include <algorithm>
#include <array>

#include "client/content/loading/ResourcesLoader.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/home/SysPluginStation.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/guild/GuildManager.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/home/bubbles/BubbleManager.h"
#include "client/home/bubbles/UIBubble.h"
#include "client/home/services/CommerceMgr.h"
#include "client/home/services/DailyRewardMgr.h"
#include "client/home/slots/BuildingData.h"
#include "client/home/stations/WorkstationManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Format.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BubbleManager);

namespace {

constexpr int shipFixAreaID = MyHome::kMilitaryArea;
constexpr std::array shipFixSlotIDs{3, 7, 8, 9};
constexpr HomePlace kResearchCenter{1, 8};
constexpr HomePlace kOfficersClub{1, 5};
constexpr HomePlace kShipPort{1, 3};
constexpr HomePlace kMerchantDock{1, 9};
// Plants stand in runs of four consecutive slots per resource, and the bubble's material is worked
// out from this.
constexpr int kPlantsPerResource = 4;

constexpr std::string_view kHelpLook = "mat_MissionBubbles_ShakeHands_01";
constexpr std::string_view kAlertLook = "mat_MissionBubbles_ExclamationMark_01";
constexpr std::string_view kMerchantLook = "mat_MissionBubbles_finish_01";
constexpr std::string_view kGiftLook = "mat_MissionBubbles_Gift";

// These two are keys for GetModulusValue; the thresholds themselves are the values it returns.
constexpr int kOutputPercentConstant = 209;
constexpr int kTutorialOutputConstant = 2309;
constexpr int kStepAwaitOutput = 10;
constexpr int kStepCollect = 11;
constexpr int kTutorialStation = 31;
constexpr int kMerchantFlag = 2;
constexpr TextId kHelpAsked{208050011};

constexpr std::pair<int, std::string_view> kAreaRoots[] = {
    {MyHome::kCenterArea, "Center"}, {MyHome::kMilitaryArea, "Right"}, {MyHome::kPlantArea, "Left"}};

// Slot numbers repeat between areas: slot 1 belongs to 01_build_center1, 22_build_ship1 and
// 31_build_res1_01. A slot therefore names a place only together with the area, which comes from
// the root the anchor hangs under.
constexpr std::pair<std::string_view, int> kAnchorSlots[] = {
    {"01_build_center1", 1},     {"02_build_defense", 7},     {"03_build_shield_01", 13},  {"03_build_shield_02", 16},
    {"04_build_technology", 8},  {"05_build_safe", 12},       {"06_build_alliance", 4},    {"07_build_construct", 6},
    {"08_build_shop", 11},       {"09_build_monument", 10},   {"10_build_trader", 9},      {"11_build_transport", 2},
    {"12_build_hero", 5},        {"13_build_port", 3},        {"14_build_billboard", 15},  {"15_build_reward", 14},
    {"21_build_detect", 6},      {"22_build_ship1", 1},       {"23_build_ship2", 5},       {"24_build_ship3", 4},
    {"25_build_ship4", 2},       {"26_build_repairer_01", 3}, {"27_build_repairer_02", 7}, {"28_build_repairer_03", 8},
    {"29_build_repairer_04", 9}, {"31_build_res1_01", 1},     {"32_build_res1_02", 2},     {"33_build_res1_03", 3},
    {"34_build_res1_04", 4},     {"35_build_res2_01", 5},     {"36_build_res2_02", 6},     {"37_build_res2_03", 7},
    {"38_build_res2_04", 8},     {"39_build_res3_01", 9},     {"40_build_res3_02", 10},    {"41_build_res3_03", 11},
    {"42_build_res3_04", 12},    {"43_build_res4_01", 13},    {"44_build_res4_02", 14},    {"45_build_res4_03", 15},
    {"46_build_res4_04", 16},
};

bool IsBuiltAt(HomePlace place, int area, int slot) {
    return place == HomePlace{area, slot} && place.IsBuilt();
}

bool IsRepairDock(int area, int slot) {
    return area == shipFixAreaID && std::ranges::count(shipFixSlotIDs, slot) > 0 && HomePlace{area, slot}.IsBuilt();
}

Maybe<SequenceData> StationAt(HomePlace place) {
    for (int i = 0, count = SysPluginStation::GetStationCount(); i < count; ++i) {
        const Maybe<SequenceData> station = SysPluginStation::GetStationSlotInfoByIndex(i);
        // A missing entry is logged and passed over, so the stations after it are still searched.
        if (!station) Debuger::Log("SequenceData is null");
        if (station && HomePlace::OfJob(station->id) == place) return station;
    }
    return {};
}

/// Not capped at the capacity.
float OutputOf(const SequenceData& station, float capacity) {
    // A job without a duration counts as full, which also keeps the division below from dividing
    // by zero.
    if (station.total_time <= 0) return capacity;
    // The job's time is its end, so the start is worked out backwards. With an end at 10000 and a
    // total of 3600 the start is 6400; at 8200 the elapsed 1800 gives half the capacity, and at
    // 11800 the result is one and a half times the capacity.
    const uint32_t start = station.time - station.total_time;
    // Taking the later of the two times gives zero before the start; the unsigned subtraction
    // would otherwise wrap to a huge value.
    const uint32_t elapsed = std::max(SysPlugin::GetServerTime(), start) - start;
    return static_cast<float>(elapsed) / static_cast<float>(station.total_time) * capacity;
}

/// The tutorial, which waits for the first output, moves on from here.
bool IsWorthCollecting(HomePlace place, float output, float capacity) {
    // Not a pure test: at the waiting step it also advances the tutorial, so asking whether the
    // bubble shows can change the tutorial's state.
    TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    // The tutorial waits for the workstation that it had built, not for the base's other plants.
    const bool tutorialStation = place == HomePlace::OfPosition(kTutorialStation);
    if ((tutorial.currID != kStepAwaitOutput && tutorial.currID != kStepCollect) || !tutorialStation) {
        // The constant is a percentage of the capacity. If it were 5, a plant holding 2000 would
        // need more than 100 before its bubble shows.
        return output > capacity * SysPluginData::GetModulusValue(kOutputPercentConstant) * 0.01f;
    }
    // Here the constant is an absolute amount, independent of the plant's capacity.
    const bool enough = output > SysPluginData::GetModulusValue(kTutorialOutputConstant);
    // Once the collecting step is current this no longer holds, so later refreshes do not finish
    // the waiting step again.
    if (enough && tutorial.currID == kStepAwaitOutput) {
        tutorial.SendServerFinishTutorial(kStepAwaitOutput);
        tutorial.LoadTutorialScene(kStepCollect, false);
    }
    return enough;
}

Maybe<SequenceData> JobNeedingHelp(int seqType) {
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(seqType);
    // Empty both when no job runs in the queue and when help cannot be added to it, so callers
    // need a single test.
    return job && BubbleManager::IsCanAddHelp(seqType, job->id) ? job : Maybe<SequenceData>();
}

// Both arguments are resource types to look up, not amounts: one holds the draws left, the other
// the server time from which a draw is free. The time is widened to 64 bits for the comparison,
// and the draw opens at that exact second.
bool HasFreeDraw(int drawsLeft, int availableAt) {
    const Ref<SysPluginResource> resources = SysPluginResource::Instance();
    return resources->GetResourceValue(drawsLeft) != 0 &&
           int64_t{SysPlugin::GetServerTime()} >= resources->GetResourceValue(availableAt);
}

/// The anchors take their places from the scene, so that the base's layout is written down once.
void MoveOverBuilding(Ref<Node> anchor, int area, int slot) {
    const Ref<BuildingData> building = MyHome::instance ? MyHome::instance->BuildingAt(area, slot) : nullptr;
    // Without a home scene or a building on the slot, the anchor stays where it was.
    if (building) anchor->SetPosition(building->GetNode()->Position());
}

}  // namespace

void BubbleManager::SetUp(Ref<engine::Camera> camera) {
    GuildManager::Instance().RegisterOnAddHelpComplet(&OnAddHelpComplet);
    // AddBubble keeps a bubble already in the map, so the map must be emptied first or a second
    // SetUp would go on using the earlier bubbles.
    m_BuildingBubbleCsMap.clear();
    const Ref<Node> anchors =
        ResourcesLoader::Instance()->GetAssetObject<Node>(BUILDING_BUBBLES_REF_PATH)->Clone({}, Quat::Identity());
    for (const auto& [area, rootName] : kAreaRoots) {
        const Ref<Node> root = anchors->Find(rootName);
        if (!root) continue;
        for (const Ref<Node>& anchor : root->Children()) AddBubble(area, anchor, camera);
    }
}

void BubbleManager::AddBubble(int area, Ref<Node> anchor, Ref<engine::Camera> camera) {
    // The lookup creates an empty entry that is filled through the reference. If two anchors of an
    // area give the same slot, the first keeps the place; names missing from the table all give
    // slot 0 and so share one entry.
    Ref<UIBubble>& bubble = m_BuildingBubbleCsMap[{area, BubbleRefNameToSlot(anchor->Name())}];
    if (bubble) return;
    bubble =
        ResourcesLoader::Instance()->GetAssetObject<Node>(BUBBLE_PREFAB_PATH)->Clone(anchor)->GetComponent<UIBubble>();
    bubble->SetActive(false);
    // Must follow the cloning and come before any dressing: it finds the mesh that SetMaterial
    // changes, and records the rest position under the anchor.
    bubble->SetUp();
    bubble->Face(camera);
}

int BubbleManager::BubbleRefNameToSlot(std::string_view name) {
    for (const auto& [anchor, slot] : kAnchorSlots) {
        if (anchor == name) return slot;
    }
    return 0;
}

Ref<UIBubble> BubbleManager::GetBubbleByAreaAndSlot(int area, int slot) const {
    const auto found = m_BuildingBubbleCsMap.find({area, slot});
    return found == m_BuildingBubbleCsMap.end() ? nullptr : found->second;
}

void BubbleManager::RefreshAllBubble() {
    for (const auto& [place, bubble] : m_BuildingBubbleCsMap) {
        const auto [area, slot] = place;
        const bool shown = HasReasonToShow(area, slot);
        // The anchor is moved rather than the bubble, whose own offset from its anchor is thereby
        // kept.
        if (shown) MoveOverBuilding(bubble->GetNode()->Parent(), area, slot);
        bubble->SetActive(shown);
    }
}

bool BubbleManager::HasReasonToShow(int area, int slot) {
    // The order is the priority, and evaluation stops at the first kind that applies. Moving a
    // kind changes which bubble wins when several apply, as each dresses the same bubble. The
    // gather test stands first, so it runs for each place refreshed, and the tutorial's progress
    // relies on that.
    return ShowStationGatherBubble(area, slot) || ShowGuildHelpBubble(area, slot) ||
           ShowHeroFreeLotteryBubble(area, slot) || ShowShipWaitFixBubble(area, slot) || ShowRallyBubble(area, slot) ||
           ShowCommerceBubble(area, slot) || ShowDailyRewardBubble(area, slot);
}

void BubbleManager::Dress(int area, int slot, std::string_view material, Action<> onTap) const {
    const Ref<UIBubble> bubble = GetBubbleByAreaAndSlot(area, slot);
    // A place without a bubble is passed over quietly; the calling test still reports that its
    // kind applies.
    if (!bubble) return;
    bubble->SetMaterial(material);
    bubble->SetClickEvent(std::move(onTap));
}

bool BubbleManager::ShowStationGatherBubble(int area, int slot) {
    const Maybe<SequenceData> station = StationAt({area, slot});
    if (!station) return false;
    // The station's value is the id of an item, and that item's m_Value2 is the plant's capacity.
    const Maybe<ItemData> item = SysPluginData::GetItemData(static_cast<int>(station->value));
    if (!item) {
        Debuger::Log(engine::Concat("ItemData is null : ", station->value));
        return false;
    }

    // Slots 1 to 4 give resource 1, 5 to 8 give 2, and so on. A finished plant on slot 6 gives (6
    // - 1) / 4 + 1 = 2 and the material mat_MissionBubbles_Resource02_Full.
    const int resType = (slot - 1) / kPlantsPerResource + 1;
    const bool full = SysPlugin::GetServerTime() > station->time;
    // Dressed before the output is judged. If the output is too small, a later kind dresses the
    // bubble anew, or the refresh hides it.
    Dress(area, slot, engine::Concat("mat_MissionBubbles_Resource0", resType, full ? "_Full" : ""),
          {this, [area, slot] { OnClickGatherBubble(area, slot); }});
    const auto capacity = static_cast<float>(item->m_Value2);
    return IsWorthCollecting({area, slot}, OutputOf(*station, capacity), capacity);
}

bool BubbleManager::ShowGuildHelpBubble(int area, int slot) {
    // The bubble goes while its ask waits for the answer, and comes back if the ask is refused.
    if (!GuildManager::Instance().IsSelfGuildInfoExist() || HelpAwaited()) return false;
    int buildQueue = 0;
    const Maybe<SequenceData> build = SysPluginSequence::GetBuildSequenceData(area, slot, buildQueue);
    Maybe<SequenceData> research;
    Maybe<SequenceData> repair;
    // The building's own job comes first. Research and repair are looked up only when that job is
    // absent or cannot be helped, so at most one helpable job reaches the tap.
    if (!build || !IsCanAddHelp(buildQueue, build->id)) {
        if (HomePlace{area, slot} == kResearchCenter) research = JobNeedingHelp(SequenceType::TECH);
        if (IsRepairDock(area, slot)) repair = JobNeedingHelp(SequenceType::SHIP_FIX);
        if (!research && !repair) return false;
    }
    // The jobs are captured by value, because the tap comes long after these locals are gone. The
    // refresh after the ask takes the help bubbles away at once, since HelpAwaited then holds.
    Dress(area, slot, kHelpLook, {this, [=, this] {
                                      OnClickGuildHelpBubble(build, research, repair);
                                      RefreshAllBubble();
                                  }});
    return true;
}

bool BubbleManager::ShowHeroFreeLotteryBubble(int area, int slot) {
    const bool applies =
        IsBuiltAt(kOfficersClub, area, slot) && (IsCanSliveHeroFreeLottery() || IsCanGoldHeroFreeLottery());
    if (applies) Dress(area, slot, kAlertLook, &OnClickHeroFreeLotteryBubble);
    return applies;
}

bool BubbleManager::ShowShipWaitFixBubble(int area, int slot) {
    // The waiting ship is not tied to a dock, so one such ship raises this alert over each built
    // dock that has nothing more urgent to show.
    const bool applies = IsRepairDock(area, slot) && SysPluginShip::HasShipWaitingForFix();
    if (applies) Dress(area, slot, kAlertLook, &OnClickShipWaitFixBubble);
    return applies;
}

bool BubbleManager::ShowRallyBubble(int area, int slot) {
    const bool applies = HomePlace{area, slot} == kShipPort && !RallyInfoMgr::Instance().CheckHaveReadAllRallyInfo();
    if (applies) Dress(area, slot, kAlertLook, &OnClickGuildRallyBubble);
    return applies;
}

bool BubbleManager::ShowCommerceBubble(int area, int slot) {
    const bool applies = IsBuiltAt(kMerchantDock, area, slot) && DataTableManager::GetLevelFlagData(kMerchantFlag) &&
                         SysPluginStore::GamePlayerIsOpenMerchant() && CommerceMgr::Instance().IsMerchantPresent();
    if (applies) Dress(area, slot, kMerchantLook, &OnClickCommerceBubble);
    return applies;
}

bool BubbleManager::ShowDailyRewardBubble(int area, int slot) {
    const bool applies = HomePlace{area, slot} == DailyRewardMgr::kPlace && DailyRewardMgr::Instance().IsReady();
    if (applies) Dress(area, slot, kGiftLook, &OnClickDailyRewardBubble);
    return applies;
}

bool BubbleManager::HelpAwaited() const {
    // The flag is not cleared when the answer arrives; the end of the command wait is what makes
    // this false again.
    return m_HelpAsked && SysPluginNet::CommandUnderWay();
}

bool BubbleManager::IsCanAddHelp(int seqType, int seqId) {
    return SysPluginGuild::CanAddHelp(seqType, seqId);
}

bool BubbleManager::IsCanSliveHeroFreeLottery() {
    return HasFreeDraw(ResourceType::MERITLOTTERY_FREE, ResourceType::MERITLOTTERY_FREE_CD);
}

bool BubbleManager::IsCanGoldHeroFreeLottery() {
    return HasFreeDraw(ResourceType::MERITLOTTERY_GOLD_FREE, ResourceType::MERITLOTTERY_GOLD_FREE_RESET);
}

void BubbleManager::OnClickGatherBubble(int area, int slot) {
    SoundMgr::SoundPlay(SoundMgr::Gain);
    WorkstationManager::Instance().GatherAllStation(area, slot);
}

void BubbleManager::OnClickGuildHelpBubble(const Maybe<SequenceData>& build, const Maybe<SequenceData>& research,
                                           const Maybe<SequenceData>& repair) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // One ask at a time, under the command wait: a second tap while it waits asks nothing more.
    if (HelpAwaited()) return;
    int queue = 0;
    int job = 0;
    // The research or the repair is offered only when the building's own job cannot be helped.
    if (research) {
        queue = SequenceType::TECH;
        job = research->id;
    } else if (repair) {
        queue = SequenceType::SHIP_FIX;
        job = repair->id;
    } else if (build) {
        const HomePlace place = HomePlace::OfJob(build->id);
        // The queue was not kept from the dressing, so it is looked up again. If the building's
        // job has ended meanwhile, job stays 0 and nothing is asked.
        if (SysPluginSequence::GetBuildSequenceData(place.area, place.slot, queue)) job = build->id;
    }
    // Keeps whether the ask was really sent; after a failed one HelpAwaited stays false and the
    // bubble can be tapped again.
    if (job) m_HelpAsked = GuildManager::AddHelpWaiting(queue, job);
}

void BubbleManager::OnClickHeroFreeLotteryBubble() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (MyHome::instance) MyHome::instance->OpenHeroClubScene();
}

void BubbleManager::OnClickShipWaitFixBubble() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (MyHome::instance) MyHome::instance->OpenFactoryRepairScene();
}

void BubbleManager::OnClickGuildRallyBubble() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (MyHome::instance && FlowMgr::instance) FlowMgr::instance->ShowRallyInfoScene();
}

void BubbleManager::OnClickCommerceBubble() {
    if (FlowMgr::instance) FlowMgr::instance->ShowCommerceScene();
}

void BubbleManager::OnClickDailyRewardBubble() {
    // The two instances are tested separately, so the reward window can open even without a home
    // scene.
    if (MyHome::instance) MyHome::instance->ClearSelSlot();
    if (MainUIMgr::instance) MainUIMgr::instance->ShowDailyReward();
}

void BubbleManager::OnAddHelpComplet(int64_t result, int64_t targetPlayerId) {
    // Failures, and answers that concern another player, pass without a message.
    if (result == kResultSuccess && targetPlayerId == SysPluginPlayer::GetUserID()) Msg::Show(kHelpAsked);
}
