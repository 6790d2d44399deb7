/*
 * Finds the panels' nodes by path, hides their groups at set-up and shows them when ShowZoomLevel
 * gets a level it knows. Values are pulled: the match board and the countdown ask SysPluginHunter
 * once a second through repeating calls, while the player panel reads the fleet's position in
 * OnFrame. SetUp has to run first, since the setters write to the nodes it finds; a node that was
 * not found is skipped. Clicks play a sound, then show a message, open the position search or
 * leave the ground.
 */
#include "client/galaxy/map_events/hunter/HunterUIPanels.h"
#include "client/core_bridge/TextId.h"

#include <algorithm>

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/events/HunterManager.h"
#include "client/galaxy/map_events/hunter/HunterUIBuffList.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(HunterUIPlayerInfo);
REGISTER_COMPONENT(HunterUIBattleInfo);
REGISTER_COMPONENT(HunterUIEventInfo);
REGISTER_COMPONENT(HunterUIMapInfo);

namespace {

constexpr TextId kBoostsListed{955000020}, kWarningsShowHere{955000021}, kToYourTroop{955000022}, kLeaving{955000023},
    kFleetHuntsOn{955000057};

constexpr TextId kPosition{100001001};
constexpr TextId kMatchEnds{976000001}, kMatchOver{976000002};

/// Zoom levels 1 to 4 are the hunting ground's; the nearest shows every button.
bool KnownZoom(int level) {
    return level >= 1 && level <= 4;
}

void Click() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
}

template <class Owner>
void HookClick(const Ref<Node>& button, Owner* owner, void (Owner::*method)()) {
    // A missing node, or one without a Button, is passed over, so callers can hand in the result
    // of Find unchecked.
    if (const Ref<ui::Button> found = button ? button->GetComponent<ui::Button>() : nullptr) {
        found->onClick.Set({owner, method});
    }
}

}  // namespace

// The player's panel

void HunterUIPlayerInfo::SetUp() {
    InitPlayer();
    InitBuff();
}

void HunterUIPlayerInfo::InitPlayer() {
    // The assignment inside the condition is intended: the member is stored and tested at once.
    // The group stays hidden until ShowZoomLevel or ShowPlayerObj brings it up.
    if ((m_PlayerObj = Find("Player"))) m_PlayerObj->SetActive(false);
    // The check on m_IconLordObj keeps a second SetUp from cloning another portrait under the same
    // root. If the prefab does not load, m_LordHead stays empty and SetLordHead does nothing.
    if ((m_AvatarRoot = Find("Player/AvatarRoot")) && !m_IconLordObj) {
        if ((m_IconLordPrefabObj = LoadPart(ICON_LORD_PREFAB_PATH))) {
            m_IconLordObj = m_IconLordPrefabObj->Clone(m_AvatarRoot);
            PlaceUnder(m_IconLordObj, nullptr);
            m_LordHead = m_IconLordObj->FindInChildren<Lord_Head>(true);
        }
    }
    m_MightLabel = Find<ui::Label>("Player/Might/MightLabel");
    m_PosLabel = Find<ui::Label>("Player/Pos/PosLabel");
    HookClick(Find("Player/Pos/PosBtn"), this, &HunterUIPlayerInfo::OnClickPosBtn);
}

void HunterUIPlayerInfo::InitBuff() {
    if ((m_BuffObj = Find("Buff"))) m_BuffObj->SetActive(false);
    HookClick(Find("Buff/BuffBtn"), this, &HunterUIPlayerInfo::OnClickBuffBtn);
    // The list finds its own nodes here and is then hidden on its own, so showing the Buff group
    // alone does not open it.
    if ((m_BuffList = Find<HunterUIBuffList>("Buff/BuffList"))) {
        m_BuffList->SetUp();
        m_BuffList->ShowBuffListObj(false);
    }
}

void HunterUIPlayerInfo::ShowPlayerObj(bool show) {
    ShowIfPresent(m_PlayerObj, show);
}

void HunterUIPlayerInfo::ShowBuffObj(bool show) {
    ShowIfPresent(m_BuffObj, show);
}

void HunterUIPlayerInfo::ShowZoomLevel(int level) {
    if (!KnownZoom(level)) return;
    ShowPlayerObj(true);
    ShowBuffObj(true);
}

// Writes the whole panel. OnFrame refreshes only the position, so a new might or portrait appears
// when this or the matching setter runs again.
void HunterUIPlayerInfo::SetPlayerInfo() {
    SetLordHead();
    SetMight(HunterManager::Instance()->GetPlayerCombatPoint());
    SetPos(HunterManager::Instance()->GetPlayerPos());
    SetBuffList();
}

void HunterUIPlayerInfo::RefreshPlayerInfo() {
    SetPos(HunterManager::Instance()->GetPlayerPos());
}

void HunterUIPlayerInfo::OnFrame() {
    // The fleet moves a little at a time: its position is read twice a second.
    constexpr double kRefreshSeconds = 0.5;
    // m_NextRefreshAt starts at 0, so the position is read on the first frame. The next time is
    // counted from now, not from the missed mark, so a long frame causes one read and no catching
    // up.
    if (Time::Real() < m_NextRefreshAt) return;
    m_NextRefreshAt = Time::Real() + kRefreshSeconds;
    RefreshPlayerInfo();
}

void HunterUIPlayerInfo::SetLordHead() {
    if (!m_LordHead) return;
    m_LordHead->SetUp();
    m_LordHead->SetImgHead(PlayerData::id(), SysPluginLord::GetLordID(), false);
    m_LordHead->RefreshAtlas();
}

void HunterUIPlayerInfo::SetMight(int might) {
    SetTextIfPresent(m_MightLabel, Format::ValueFormat(might));
}

void HunterUIPlayerInfo::SetPos(Point point) {
    SetTextIfPresent(m_PosLabel, Format::Text(kPosition, point.x, point.y));
}

void HunterUIPlayerInfo::SetBuffList() {
    if (!m_BuffList) return;
    m_BuffList->InitBuffList();
    m_BuffList->ShowBuffListObj(true);
}

void HunterUIPlayerInfo::OnClickPosBtn() {
    Click();
    HunterManager::ShowPosSearchWindow(true);
}

void HunterUIPlayerInfo::OnClickBuffBtn() {
    Click();
    Msg::Show(kBoostsListed);
    if (m_BuffList) m_BuffList->ShowBuffListObj(true);
}

// The match's board

void HunterUIBattleInfo::SetUp() {
    InitTopBoard();
    InitTimeMsg();
    // Cancelling first keeps a repeated SetUp from leaving two timers running. The first delay is
    // 0, so the board need not wait a second for its first values; the labels are looked up above,
    // before the timer can write to them.
    CancelCall(&HunterUIBattleInfo::RefreshBattleInfo);
    CallRepeating(0, 1, &HunterUIBattleInfo::RefreshBattleInfo);
}

void HunterUIBattleInfo::InitTopBoard() {
    if ((m_TopBoardObj = Find("TopBoard"))) m_TopBoardObj->SetActive(false);
    m_ScoreLabel = Find<ui::Label>("TopBoard/Score/ScoreLabel");
    m_GemLabel = Find<ui::Label>("TopBoard/Gem/GemLabel");
    m_AlivePlayerLabel = Find<ui::Label>("TopBoard/AlivePlayer/AlivePlayerLabel");
    m_DiedPlayerLabel = Find<ui::Label>("TopBoard/DiedPlayer/DiedPlayerLabel");
}

void HunterUIBattleInfo::InitTimeMsg() {
    if ((m_TimeMsgObj = Find("TimeMsg"))) m_TimeMsgObj->SetActive(false);
    m_TimeLeftLabel = Find<ui::Label>("TimeMsg/TimeLeftLabel");
    m_TimeMsgBacking = Find("TimeMsg/Backing");
}

void HunterUIBattleInfo::ShowTopBoardObj(bool show) {
    ShowIfPresent(m_TopBoardObj, show);
}

void HunterUIBattleInfo::ShowTimeMsgObj(bool show) {
    ShowIfPresent(m_TimeMsgObj, show);
}

void HunterUIBattleInfo::ShowZoomLevel(int level) {
    if (!KnownZoom(level)) return;
    ShowTopBoardObj(true);
    ShowTimeMsgObj(true);
}

void HunterUIBattleInfo::SetScore(int value) {
    SetTextIfPresent(m_ScoreLabel, Format::ValueFormat(value));
}

void HunterUIBattleInfo::SetGem(int value) {
    SetTextIfPresent(m_GemLabel, Format::ValueFormat(value));
}

void HunterUIBattleInfo::SetAlivePlayerLabel(int value) {
    SetTextIfPresent(m_AlivePlayerLabel, Format::ValueFormat(value));
}

void HunterUIBattleInfo::SetDiedPlayerLabel(int value) {
    SetTextIfPresent(m_DiedPlayerLabel, Format::ValueFormat(value));
}

void HunterUIBattleInfo::SetTimeLeftLabel(const std::string& text) {
    SetTextIfPresent(m_TimeLeftLabel, text);
    // The backing follows the text, so an empty message leaves no bare plate on the screen.
    ShowIfPresent(m_TimeMsgBacking, !text.empty());
}

// While the match runs this message stays blank, which hides its backing too. The seconds are
// shown by HunterUIMapInfo instead.
void HunterUIBattleInfo::RefreshTimeLeft() {
    SetTimeLeftLabel("");
}

void HunterUIBattleInfo::SetBattleInfo() {
    // The tally is read once and used for all the labels, so score, gems and head counts come from
    // the same moment, as does the result shown at the end.
    const SysPluginHunter::MatchTally tally = SysPluginHunter::GetHunterMatchTally();
    SetScore(tally.score);
    SetGem(tally.gems);
    SetAlivePlayerLabel(tally.alive);
    SetDiedPlayerLabel(tally.fallen);
    // A running match ends here with a blank message; only a finished one goes on to write its
    // result.
    if (!tally.over) return RefreshTimeLeft();
    SetTimeLeftLabel(Format::Text(kMatchOver, Format::ValueFormat(tally.score), Format::ValueFormat(tally.gems)));
}

void HunterUIBattleInfo::RefreshBattleInfo() {
    SetBattleInfo();
}

// The event buttons

void HunterUIEventInfo::SetUp() {
    InitEventInfo();
}

void HunterUIEventInfo::InitEventInfo() {
    // Each tuple holds the address of a member, so the loop stores the found node in the panel
    // itself. A button that is not found gets no handler, and its Show method then has nothing to
    // act on. A further button needs a tuple here and a line in ShowZoomLevel.
    for (auto [button, path, method] :
         {std::tuple{&m_EarlyWarningBtn, "Btns/EarlyWarningBtn", &HunterUIEventInfo::OnClickEarlyWarningBtn},
          std::tuple{&m_CurrTroopBtn, "Btns/CurrTroopBtn", &HunterUIEventInfo::OnClickCurrTroopBtn},
          std::tuple{&m_ExitBtn, "Btns/ExitBtn", &HunterUIEventInfo::OnClickExitBtn}}) {
        if (!(*button = Find(path))) continue;
        (*button)->SetActive(false);
        HookClick(*button, this, method);
    }
}

void HunterUIEventInfo::ShowEarlyWarningBtn(bool show) {
    ShowIfPresent(m_EarlyWarningBtn, show);
}

void HunterUIEventInfo::ShowCurrTroopBtn(bool show) {
    ShowIfPresent(m_CurrTroopBtn, show);
}

void HunterUIEventInfo::ShowExitBtn(bool show) {
    ShowIfPresent(m_ExitBtn, show);
}

void HunterUIEventInfo::ShowZoomLevel(int level) {
    if (!KnownZoom(level)) return;
    // Level 1 shows all three buttons. At level 3 the first two are hidden and only the exit
    // button stays, so the player can leave from every known level.
    ShowEarlyWarningBtn(level == 1);
    ShowCurrTroopBtn(level == 1);
    ShowExitBtn(true);
}

void HunterUIEventInfo::OnClickEarlyWarningBtn() {
    Click();
    Msg::Show(kWarningsShowHere);
}

void HunterUIEventInfo::OnClickCurrTroopBtn() {
    Click();
    Msg::Show(kToYourTroop);
}

void HunterUIEventInfo::OnClickExitBtn() {
    Click();
    Leave();
}

// Being static, this needs no event panel, so other ways out can share it. The fleet is looked up
// before LeaveHuntingGround is called, while the player is still on the ground.
void HunterUIEventInfo::Leave() {
    Msg::Show(kLeaving);
    // The fleet stays in the match: only the rescue boat's Leave takes it out.
    if (HunterManager::GetPlayerFleet()) Msg::Show(kFleetHuntsOn);
    HunterManager::LeaveHuntingGround();
}

// The zone's countdown

void HunterUIMapInfo::SetUp() {
    InitTimeProgress();
    // A repeated SetUp replaces the timer instead of adding one. The timer runs whether or not the
    // group is shown, so the bar already holds a current value when ShowZoomLevel shows it.
    CancelCall(&HunterUIMapInfo::RefreshTimeProgress);
    CallRepeating(0, 1, &HunterUIMapInfo::RefreshTimeProgress);
}

void HunterUIMapInfo::InitTimeProgress() {
    if ((m_TimeProgressObj = Find("TimeProgress"))) m_TimeProgressObj->SetActive(false);
    m_Bar = Find<ui::ProgressBar>("TimeProgress/Bar");
    m_ProgressLabel = Find<ui::Label>("TimeProgress/ProgressLabel");
}

void HunterUIMapInfo::ShowTimeProgressObj(bool show) {
    ShowIfPresent(m_TimeProgressObj, show);
}

void HunterUIMapInfo::ShowZoomLevel(int level) {
    // The tally is asked here too, since a zoom change after the end would otherwise bring back
    // the countdown that RefreshTimeProgress has hidden.
    if (KnownZoom(level)) ShowTimeProgressObj(!SysPluginHunter::GetHunterMatchTally().over);
}

void HunterUIMapInfo::SetProgressBar() {
    if (m_Bar) m_Bar->SetValue(Fill(m_CurrBarTime, m_MatchTime));
}

void HunterUIMapInfo::SetProgressLabel() {
    SetTextIfPresent(m_ProgressLabel, Format::Text(kMatchEnds, Format::ConvertToTimeFormat(m_CurrBarTime)));
}

void HunterUIMapInfo::RefreshTimeProgress() {
    // Once the match is over the board says so, and the countdown has nothing left to count.
    if (SysPluginHunter::GetHunterMatchTally().over) return ShowTimeProgressObj(false);
    // Both members are updated together and before the two setters, which take their values from
    // them.
    SysPluginHunter::GetHunterMatchTime(m_CurrBarTime, m_MatchTime);
    SetProgressBar();
    SetProgressLabel();
}

float HunterUIMapInfo::Fill(int secondsLeft, int seconds) {
    // 90 seconds left of 360 give 0.25. More time left than the length is held at 1 and a negative
    // rest at 0, and a length of 0 gives an empty bar without dividing. The casts matter: as whole
    // numbers, 90 / 360 would be 0.
    return seconds > 0 ? std::clamp(static_cast<float>(secondsLeft) / static_cast<float>(seconds), 0.f, 1.f) : 0.f;
}
