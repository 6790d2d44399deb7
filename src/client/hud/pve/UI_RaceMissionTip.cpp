/*
 * Keeps the race tip in step with the active race quest and turns taps into requests.
 * RefreshCurrTip reads the quest afresh, sets texts and colours, and leaves behind currQuestID and
 * the marker, on which OnClickTip and CheckDoMission later rely. A leg runs from CheckDoMission
 * through DoRace, by way of a cost window where one is due, to SendLeg. The answers come to static
 * callbacks that hold no tip and ask MainUIMgr to refresh the current one.
 */
#include "client/hud/pve/UI_RaceMissionTip.h"
#include "client/core_bridge/TextId.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/SequenceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UI_RaceMissionTip);

namespace {

constexpr TextId kRaceInBattle{955000001};

constexpr TextId kTitle{901027}, kValueOfMax{100002003}, kCostLine{900711}, kShort{102001002};
// DoRace reads a quest row's two condition values as cost and resource type only under the first
// number; DoRaceCallback stays silent only for the second.
constexpr int kRaceCostCondition = 1502, kLegSent = 53;
constexpr Color kAmber = Color::Bytes(255, 180, 0, 255);

// Null while there is no SysPlugin, so the caller tests the result before claiming.
Ref<SyspluginQuest> Quests() {
    return SysPlugin::instance ? SysPlugin::instance->Quest : nullptr;
}

}  // namespace

void UI_RaceMissionTip::OnCreated() {
    FindObjs();
    if (SysPlugin::instance && SysPlugin::instance->PVE) {
        // The callback is static and carries no tip, so a late notice cannot reach a destroyed
        // one.
        SysPlugin::instance->PVE->RegistRaceStateChangeNotify(
            Action<>::Ownerless(&UI_RaceMissionTip::UpdateRaceCallback));
    }
}

void UI_RaceMissionTip::OnDestroyed() {
    if (SysPlugin::instance && SysPlugin::instance->PVE) SysPlugin::instance->PVE->RegistRaceStateChangeNotify(nullptr);
    DestroyMarker();
}

// Runs on creation and again on each refresh. An empty labelTitle also means that the click is not
// hooked yet, so once the label is found the handler is not assigned again.
void UI_RaceMissionTip::FindObjs() {
    if (!labelTitle) {
        labelTitle = Find<ui::Label>("Label_Item");
        ui::Listen(GetNode()).click = {this, &UI_RaceMissionTip::OnClickTip};
    }
    FindOnce(labelProgress, GetNode(), "Label_Time");
    FindOnce(icon, GetNode(), "Sprite_Base/Sprite");
}

void UI_RaceMissionTip::DestroyMarker() {
    if (currRaceTarget) currRaceTarget->Destroy();
    // The reference itself is the test for a marker in HasMarker, CheckDoMission and
    // RefreshCurrTip, so it must not outlive the node.
    currRaceTarget = nullptr;
}

void UI_RaceMissionTip::RefreshCurrTip() {
    FindObjs();
    // Without the galaxy nothing changes: the tip keeps its last quest, texts and marker.
    if (!FlowMgr::Hooks().galaxyUp()) return;
    const FeatureCalls& calls = FeatureCalls::Hooks();
    const Maybe<QuestInfo> quest = SysPluginPVE::GetActivePveRaceQuest();
    // No active race: the id falls back to 0, and with the marker gone CheckDoMission refuses a
    // tap on any cell.
    if (!quest) {
        currQuestID = 0;
        if (MainUIMgr::instance) MainUIMgr::instance->RaceMission_Show(false);
        DestroyMarker();
        return;
    }
    const auto colour = [this](Color color) {
        if (labelTitle) labelTitle->SetColor(color);
        if (labelProgress) labelProgress->SetColor(color);
        if (icon) icon->SetColor(color);
    };
    if (quest->GetState() == QuestInfo::STATE_COUNTING) {
        // A marker lasts through refreshes of one quest and is replaced when the id changes: going
        // from quest 7 to quest 8 destroys it, and the next line makes another.
        if (quest->m_ID != currQuestID) DestroyMarker();
        if (!currRaceTarget) currRaceTarget = calls.generateRaceTarget(currTargetX, currTargetY);
        colour(Color::White());
    } else if (quest->GetState() == QuestInfo::STATE_REWARD) {
        // A finished race has no target to tap, so only the amber claim is left.
        DestroyMarker();
        colour(kAmber);
    }
    // Placed on every refresh, not just when made, so a marker that is kept follows the player to
    // another map.
    if (const Maybe<UserMapInfo> base = calls.galaxyPlayerPos(); currRaceTarget && base) {
        currRaceTarget->SetPosition(
            calls.galaxyCoordToPos(base->map_id, static_cast<float>(currTargetX), static_cast<float>(currTargetY)));
    }
    // Stored only after the comparison above; set earlier, the ids would always match and the
    // former quest's marker would stay.
    currQuestID = quest->m_ID;
    SetTextIfPresent(labelTitle, Format::GetTextData(kTitle));
    SetTextIfPresent(labelProgress, Format::Text(kValueOfMax, quest->m_Count, quest->m_Goal));
    if (MainUIMgr::instance) MainUIMgr::instance->RaceMission_Show(true);
}

// Needs a marker, the player's own map and the exact cell, and refuses while a race sequence
// exists. True means that the tap was used, even if DoRace has so far only opened the cost window.
bool UI_RaceMissionTip::CheckDoMission(int mapID, int x, int y) {
    const Maybe<UserMapInfo> base = FeatureCalls::Hooks().galaxyPlayerPos();
    if (SysPluginSequence::GetSequenceData(SequenceType::PVE_RACE) || !currRaceTarget || !base ||
        base->map_id != mapID || x != currTargetX || y != currTargetY) {
        return false;
    }
    DoRace();
    return true;
}

// Both ways out of DoRace end here. Being static, it can be called from the window's action
// without keeping the tip alive.
void UI_RaceMissionTip::SendLeg() {
    SentOrTold(SysPluginPVE::DoPveRaceQuest(CoreCallback<&UI_RaceMissionTip::DoRaceCallback>));
}

// Asks before a leg only if the quest's condition is the cost condition. With values 300 and 4 the
// window names 300 of resource type 4; any other condition, a missing row or resource, or no
// window manager sends the leg at once.
void UI_RaceMissionTip::DoRace() {
    const Maybe<QuestInfo> active = SysPluginPVE::GetActivePveRaceQuest();
    const Maybe<QuestData> row =
        active ? Maybe<QuestData>(DataTableManager::GetQuestData(static_cast<uint32_t>(active->m_ID)).ToQuestData())
               : Maybe<QuestData>{};
    const Maybe<ResTypeData> resource = row && row->m_ConditionID == kRaceCostCondition
                                            ? SysPluginData::GetResourceTypeData(row->m_ConditionValue2)
                                            : Maybe<ResTypeData>{};
    if (!row || !resource || !PopWindowManager::instance) {
        SendLeg();
        return;
    }
    const int cost = row->m_ConditionValue1, resourceType = row->m_ConditionValue2;
    PopWindowManager::instance->ShowCheckWindow(
        PopWindowType::DoubleCheck, Format::Text(TextId{row->m_NameID}, 0, cost, resourceType),
        {Format::Text(kCostLine, Format::ValueFormat(cost), Format::GetTextData(TextId{resource->m_NameID}))},
        Action<>::Ownerless([cost, resourceType] {
            // The balance is read when the action runs, not when the window opens, since it may
            // change in between. Holding exactly the cost is enough: with a cost of 300, 300 sends
            // the leg and 299 shows the notice.
            if (SysPluginResource::Instance()->GetResourceValue(resourceType) < cost) {
                Msg::Show(kShort);
                return;
            }
            SendLeg();
        }));
}

// Three outcomes, tested in this order: a finished race is claimed, a running one gives a notice,
// and otherwise the map turns to the target and the stage opens. The quest's state is read anew,
// as the tip may be older than it.
void UI_RaceMissionTip::OnClickTip() {
    const Maybe<QuestInfo> active = SysPluginPVE::GetActivePveRaceQuest();
    if (active && active->GetState() == QuestInfo::STATE_REWARD) {
        SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
        if (const Ref<SyspluginQuest> quests = Quests()) {
            SentOrTold(quests->QuestReward(
                active->m_ID, SyspluginQuest::RewardCallback::Ownerless(&UI_RaceMissionTip::QuestRewardCallback)));
        }
        return;
    }
    if (SysPluginSequence::GetSequenceData(SequenceType::PVE_RACE)) {
        Msg::Show(kRaceInBattle);
        return;
    }
    // This part goes by the quest last shown, whereas the claim above uses the one just read.
    const Maybe<PveStageData> stage = SyspluginQuest::GetStageDataByQuestId(currQuestID);
    if (!stage) return;
    int x = 0, y = 0;
    SysPluginPVE::GetObjectPosByQuestDataID(currQuestID, x, y);
    const FeatureCalls& calls = FeatureCalls::Hooks();
    // Both coordinates at 0 count as no position: the view then stays where it is, but the stage
    // still opens.
    if (const Maybe<UserMapInfo> view = calls.galaxyView(); (x > 0 || y > 0) && view)
        calls.changeGalaxyView(UserMapInfo(view->map_id, x, y), true);
    if (MainUIMgr::instance) MainUIMgr::instance->ShowPVERaceStage(stage->m_ZoneID, stage->m_GroupID);
}

// The refresh comes last and also follows an empty answer, so the tip shows the quest as it stands
// after the claim. At least two numbers are needed, as one item and its count make a pair.
void UI_RaceMissionTip::QuestRewardCallback(int, std::span<const int> gained) {
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!hud) return;
    // What the answer gave, in pairs of item and count: the HUD's mission has moved on with it, and its drop is the
    // next quest's. A refused claim gives nothing, and shows nothing.
    if (gained.size() >= 2 && PopWindowManager::instance)
        PopWindowManager::instance->ui_GetReward->GetRewardOfPairs(gained);
    hud->RaceMission_RefreshCurrent();
}

void UI_RaceMissionTip::DoRaceCallback(int errorCode) {
    if (errorCode != kLegSent) SysPlugin::ShowResultCode(errorCode, {});
    // Refreshes after a failure too, so the tip never rests on the assumption that the leg was
    // accepted.
    if (MainUIMgr::instance) MainUIMgr::instance->RaceMission_RefreshCurrent();
}

void UI_RaceMissionTip::UpdateRaceCallback() {
    if (MainUIMgr::instance) MainUIMgr::instance->RaceMission_RefreshCurrent();
}
