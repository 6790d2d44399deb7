#pragma once

#include <string>

#include "core_api/records/MapRecords.h"
#include "platform/scene/Component.h"

class HunterUIBuffList;
class Lord_Head;
namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

// The four panels of the hunter HUD. Each shows its groups at zoom levels 1 to 4 and leaves them at other levels.

/// The player's portrait, might and position, and the buff button with its list.
class HunterUIPlayerInfo : public engine::Component {
public:
    static constexpr std::string_view ICON_LORD_PREFAB_PATH = "UI/IconLord/IconLord";

    void SetUp();
    void InitPlayer();
    void InitBuff();
    void ShowPlayerObj(bool show);
    void ShowBuffObj(bool show);
    void ShowZoomLevel(int level);
    void SetPlayerInfo();
    void SetLordHead();
    void SetMight(int might);
    void SetPos(Point point);
    void SetBuffList();
    /// The values that change on the ground: the fleet's position.
    void RefreshPlayerInfo();
    void OnClickPosBtn();
    void OnClickBuffBtn();

private:
    void OnFrame() override;

    Ref<Node> m_PlayerObj, m_BuffObj, m_AvatarRoot;
    double m_NextRefreshAt = 0;
    Ref<Node> m_IconLordPrefabObj, m_IconLordObj;
    Ref<Lord_Head> m_LordHead;
    Ref<ui::Label> m_MightLabel, m_PosLabel;
    Ref<HunterUIBuffList> m_BuffList;
};

/// The match's board: score, gems, hunters alive and fallen, and the time left.
class HunterUIBattleInfo : public engine::Component {
public:
    void SetUp();
    void InitTopBoard();
    void InitTimeMsg();
    void ShowTopBoardObj(bool show);
    void ShowTimeMsgObj(bool show);
    void ShowZoomLevel(int level);
    void SetScore(int value);
    void SetGem(int value);
    void SetAlivePlayerLabel(int value);
    void SetDiedPlayerLabel(int value);
    void SetTimeLeftLabel(const std::string& text);
    void RefreshTimeLeft();
    /// Writes the core's count of the match into the board; once the match is over, its result takes the time
    /// message's place.
    void SetBattleInfo();
    /// Runs once a second while the HUD is up.
    void RefreshBattleInfo();

private:
    Ref<Node> m_TopBoardObj, m_TimeMsgObj, m_TimeMsgBacking;
    Ref<ui::Label> m_ScoreLabel, m_GemLabel, m_AlivePlayerLabel, m_DiedPlayerLabel, m_TimeLeftLabel;
};

/// The early-warning, current-troop and exit buttons. Exit only takes the hunter HUD away; the core is not told.
class HunterUIEventInfo : public engine::Component {
public:
    void SetUp();
    void InitEventInfo();
    void ShowEarlyWarningBtn(bool show);
    void ShowCurrTroopBtn(bool show);
    void ShowExitBtn(bool show);
    void ShowZoomLevel(int level);
    void OnClickEarlyWarningBtn();
    void OnClickCurrTroopBtn();
    void OnClickExitBtn();
    /// Leaves the ground as Exit does, telling the player that a fleet in the match hunts on.
    static void Leave();

private:
    Ref<Node> m_EarlyWarningBtn, m_CurrTroopBtn, m_ExitBtn;
};

/// The countdown bar of the match: it empties as the match runs out, and its label counts the time left, once a
/// second from the core.
class HunterUIMapInfo : public engine::Component {
public:
    void SetUp();
    void InitTimeProgress();
    void ShowTimeProgressObj(bool show);
    void ShowZoomLevel(int level);
    void SetProgressBar();
    void SetProgressLabel();
    void SetMapInfo() {}
    void RefreshMapInfo() {}
    void RefreshTimeProgress();
    /// The bar's fill for the time left of a match of that length; empty outside a match.
    static float Fill(int secondsLeft, int seconds);

private:
    Ref<Node> m_TimeProgressObj;
    Ref<ui::ProgressBar> m_Bar;
    Ref<ui::Label> m_ProgressLabel;
    int m_CurrBarTime = 0;
    int m_MatchTime = 0;
};
