/*
 * Turns the core's PvE quest, stage and battle queue into the tip's look, and a tap into a battle,
 * a claim or a move of the map. RefreshData copies all three into members when a mission changes;
 * OnFrame then draws the countdown from that copy, and taps act on it. bPrevInBattle carries over
 * from one refresh to the next whether a battle was running, so that its end can be announced.
 */
#include "client/hud/pve/UI_PVEMissionTip.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/SequenceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UI_PVEMissionTip);

namespace {

constexpr TextId kReady{901010}, kBattleOver{900710}, kInBattle{201020007};
constexpr Color kAmber = Color::Bytes(255, 180, 0, 255), kBattleIcon = Color::Bytes(255, 198, 0, 255);

Ref<SyspluginQuest> Quests() {
    return SysPlugin::instance ? SysPlugin::instance->Quest : nullptr;
}

}  // namespace

// Of 60 seconds with 45 left, 15 have passed. With 70 left the difference is -10 and the result 0.
// Only this lower end is held.
float UI_PVEMissionTip::Elapsed(int total, double left) {
    return std::max(0.f, static_cast<float>(total - left));
}

// Only listens. The tip stays unfilled until a mission changes or RefreshData is called.
void UI_PVEMissionTip::OnCreated() {
    if (const Ref<SyspluginQuest> quests = Quests())
        quests->RegistMissionStateChangeNotify({this, &UI_PVEMissionTip::OnMissionChange});
}

// The registration points at this object, so it has to go before the object does.
void UI_PVEMissionTip::OnDestroyed() {
    if (const Ref<SyspluginQuest> quests = Quests())
        quests->RemoveMissionStateChangeNotify({this, &UI_PVEMissionTip::OnMissionChange});
}

// Called at every refresh; bInit keeps the click from being wired more than once.
void UI_PVEMissionTip::FindObjs() {
    FindOnce(labelTitle, GetNode(), "Label_Item");
    FindOnce(labelSub, GetNode(), "Label_Time");
    FindOnce(iconPVE, GetNode(), "Sprite_Base/Sprite");
    FindOnce(progress, GetNode(), "Sprite_Base/Slider");
    if (!bInit) {
        bInit = true;
        ui::Listen(GetNode()).click = {this, &UI_PVEMissionTip::OnClickTip};
    }
}

int UI_PVEMissionTip::GetCurrent() const {
    return currQuestData ? currQuestData->m_ID : 0;
}

// A running quest comes first; failing that, the next stage is shown as if its quest were
// counting. With neither, the quest and state read earlier stay in place, so the blank tip below
// is for when no quest data has been had.
void UI_PVEMissionTip::RefreshData() {
    FindObjs();
    currSeqData = SysPluginSequence::GetSequenceData(SequenceType::PVE);
    if (const Maybe<QuestInfo> active = SysPluginPVE::GetActivePveQuest()) {
        currState = active->GetState();
        currQuestData = SyspluginQuest::GetQuestData(active->m_ID);
    } else if (const Maybe<PveStageData> next = SysPluginPVE::GetNextPveQuestStageData()) {
        currState = QuestInfo::STATE_COUNTING;
        currQuestData = SyspluginQuest::GetQuestData(next->m_QuestID);
    }
    if (!currQuestData) {
        SetTextIfPresent(labelTitle, "");
        SetTextIfPresent(labelSub, "");
        // Cleared here too, so that a quest turning up later does not announce the end of a
        // battle.
        bPrevInBattle = false;
        return;
    }
    currStageData = SyspluginQuest::GetStageDataByQuestId(currQuestData->m_ID);
    const std::string stageName = currStageData ? Format::GetTextData(TextId{currStageData->m_StageName}) : "";
    // Sets words, colours and icon together, so no state inherits a colour from the one before.
    // Missing widgets are passed over.
    const auto show = [this](std::string_view title, std::string_view sub, Color labels, std::string_view sprite,
                             Color iconColor) {
        SetTextIfPresent(labelTitle, title);
        SetTextIfPresent(labelSub, sub);
        if (labelTitle) labelTitle->SetColor(labels);
        if (labelSub) labelSub->SetColor(labels);
        if (iconPVE) {
            iconPVE->SetSprite(sprite);
            iconPVE->SetColor(iconColor);
        }
    };
    // A battle in the queue outranks the quest's state. The second line is left empty because
    // OnFrame writes the countdown there, and the early return keeps bPrevInBattle set.
    if (currSeqData) {
        show(stageName, "", kAmber, "icon_900406", kBattleIcon);
        bPrevInBattle = true;
        return;
    }
    if (currState == QuestInfo::STATE_COMPLETE) {
        show("", "", kAmber, "icon_900404", kAmber);
    } else if (currState == QuestInfo::STATE_REWARD) {
        show(stageName, Format::GetTextData(kReady), kAmber, "icon_900404", kAmber);
    } else {
        // Told once: the refresh that finds the battle gone and the quest still counting shows it,
        // and the flag is cleared below.
        if (bPrevInBattle) Msg::Show(kBattleOver);
        show(stageName, "", Color::White(), "icon_900406", Color::White());
        if (progress) progress->SetValue(0);
    }
    bPrevInBattle = false;
}

double UI_PVEMissionTip::SecondsLeft() const {
    return SequenceTimer::instance && currSeqData
               ? SequenceTimer::instance->GetTimerCount(SequenceType::PVE, currSeqData->id)
               : -1;
}

void UI_PVEMissionTip::OnFrame() {
    if (!progress || !labelSub) return;
    // Also keeps a total of zero from becoming a divisor. The label is left alone here, so it
    // keeps what RefreshData wrote.
    if (!currSeqData || !SequenceTimer::instance || currSeqData->total_time <= 0) {
        progress->SetValue(0);
        return;
    }
    // Holds the time passed, not the time left. Of 120 seconds with 90 left it is 30: the bar
    // stands at 0.25 and the label counts 90.
    remainTime = Elapsed(currSeqData->total_time, SecondsLeft());
    progress->SetValue(remainTime / static_cast<float>(currSeqData->total_time));
    labelSub->SetText(Format::Fill(
        "{0} {1}", Format::GetTextData(kInBattle),
        Format::SecondsFormat_WithString(static_cast<int>(static_cast<float>(currSeqData->total_time) - remainTime))));
}

void UI_PVEMissionTip::OnClickTip() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (!currQuestData) return;
    // Asks the queue itself and not the copy in currSeqData, so a battle begun since the last
    // refresh is played too.
    if (SysPluginSequence::GetSequenceData(SequenceType::PVE)) {
        PlayBattle();
        return;
    }
    if (currState == QuestInfo::STATE_COMPLETE) return;
    if (currState == QuestInfo::STATE_REWARD) {
        if (const Ref<SyspluginQuest> quests = Quests()) {
            SentOrTold(quests->QuestReward(currQuestData->m_ID, SyspluginQuest::RewardCallback::Ownerless(
                                                                    &UI_PVEMissionTip::QuestRewardCallback)));
        }
        // Leaves even when no claim could be sent, so a finished quest never falls through to
        // moving the map.
        return;
    }
    int x = 0, y = 0;
    SysPluginPVE::GetObjectPosByQuestDataID(currQuestData->m_ID, x, y);
    const FeatureCalls& calls = FeatureCalls::Hooks();
    const Maybe<UserMapInfo> view = calls.galaxyView();
    // Both coordinates start at 0, so a lookup that sets neither ends here. One of them may be
    // below 1: (0, 5) still counts as a place.
    if ((x < 1 && y < 1) || !view) return;
    const UserMapInfo target(view->map_id, x, y);
    calls.changeGalaxyView(target, true);
    // With the outpost already in view the tip leads on to its menu, where turning the view would change nothing.
    if (view->map_x == x && view->map_y == y) calls.showGalaxyObjectMenu(target);
}

void UI_PVEMissionTip::QuestRewardCallback(int, std::span<const int> gained) {
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!hud) return;
    // What the answer gave, in pairs of item and count: the HUD's mission has moved on with it, and its drop is the
    // next quest's. A refused claim gives nothing, and shows nothing.
    if (gained.size() >= 2 && PopWindowManager::instance) {
        SoundMgr::SoundPlay(SoundMgr::Reward);
        PopWindowManager::instance->ui_GetReward->GetRewardOfPairs(gained);
    }
    // Outside the test above, so the HUD's mission is refreshed after a refused claim as well.
    hud->PVEMission_RefreshCurrent();
}

// Collects the player's PvE troops, the stage's fleet, the result and the starting second, and
// hands them over before the battle view opens. Without a quest or a stage it does nothing.
void UI_PVEMissionTip::PlayBattle() {
    if (!currQuestData || !currStageData) return;
    std::vector<TroopInfoPlugin> troops;
    const int troopCount = SysPluginShip::GetTroopTypeCount(TroopType::PVE);
    for (int index = 0; index < troopCount; ++index) {
        TroopInfoPlugin troop;
        SysPluginShip::GetTroopByIndex(TroopType::PVE, index, troop);
        troops.push_back(troop);
    }
    // The row lookup below takes an index but no fleet, so this call, which names the fleet, has
    // to come first.
    const int rows = SysPluginData::GetFleetDataGroupCount(currStageData->m_FleetID);
    if (rows < 1) return;
    std::vector<FleetData> enemy;
    for (int index = 0; index < rows; ++index) {
        const Maybe<FleetData> row = SysPluginData::GetFleetDataGroupByIndex(index);
        // One missing row calls off the battle; it is not shown against part of a fleet.
        if (!row) return;
        enemy.push_back(*row);
    }
    // Before the tip has read the queue, the battle starts from its beginning.
    const int startSec = currSeqData ? static_cast<int>(Elapsed(currSeqData->total_time, SecondsLeft())) : 0;
    bool won = false;
    SysPluginPVE::GetPveBattleResult(won);
    // The lists are locals and end with this method, so their pointers hold only until it returns.
    // A battle of 60 seconds with 20 left starts at second 40.
    FeatureCalls::Hooks().pveBattleData(&troops, &enemy, won, startSec);
    if (MainUIMgr::instance) MainUIMgr::instance->ShowMainBattle();
}
