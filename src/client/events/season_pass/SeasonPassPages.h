#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/content/tables/rows/EventRows.h"
#include "client/pve/UI_QuestMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "platform/scene/Component.h"

struct ItemData;
class UniversalButton;
class UIItemIcon;
class UI_RazeruRera;
namespace ui {
class Grid;
class Label;
class ScrollView;
class ProgressBar;
class Sprite;
class WrapList;
}  // namespace ui

/// The lines of a reward hint of the season pass: "You received" over a line per item.
namespace season_pass_hint {
std::vector<Ref<Node>> Header();
/// One item line; empty when the line's template is missing.
Ref<Node> ItemLine(const ItemData& item, int count);
/// The header and a line per item of a drop group.
std::vector<Ref<Node>> DropGroupLines(int dropGroup);
}  // namespace season_pass_hint

/// What both pages of the season pass share: a closed page is moved far out of view, never hidden, and an opened one
/// comes back into view a moment after it has been filled.
class UI_GP_SeasonPage : public engine::Component {
public:
    void ShowPage(bool bOpen);
    bool IsOpen() const { return m_IsOpen; }

protected:
    virtual void OnOpened() = 0;
    void OnDisabled() override;
    void OnFixedStep() override;
    void FindParts(std::string_view panelPath);

    Ref<ui::ScrollView> m_Panel;
    Ref<ui::WrapList> m_WrapScript;
    /// Taps wait under the veil while the rewards page scrolls to its column, and only then.
    TimeoutManager::Waits m_Scrolling;
    float m_RepositionDelay = 0;
    bool m_IsOpen = false;
    bool m_ListBuilt = false;
};

/// One column of the rewards page: a level's points on the progress line, and its paid and free rewards.
class UI_GP_SeasonReward_WC : public engine::Component {
public:
    enum Track { kPaid, kFree };

    void Setup();
    /// Fills the column with level row `index`; -1 redraws the two rewards of the row it shows.
    void Refresh(int index);
    void OnPointClick();
    void OnGetReward01Clck(const Ref<Node>& tapped);
    void OnGetReward02Clck(const Ref<Node>& tapped);
    void ShowRewardInfo(const Ref<Node>& tapped, int dropGroup, bool paid);

    /// How full the left and the right half of column `i` are; a negative right half is hidden.
    struct LineFill {
        float left = 0, right = 0;
    };
    static LineFill LineFillOf(int i, uint32_t score, uint32_t level, const std::vector<Designer_RazeruReraData>& rows);

    std::array<bool, 2> bShowRewardText{true, true};
    Designer_RazeruReraData GP_Data;
    int CurListIdx = -1;

private:
    void RefreshTrack(Track track);
    void OnTrackTap(Track track, const Ref<Node>& tapped);

    struct TrackParts {
        Ref<Node> lock, taken;
        Ref<UIItemIcon> icon;
        Ref<ui::Label> name;
        Ref<UniversalButton> claim;
        Ref<Node> claimHolder, background;
    };
    std::array<TrackParts, 2> m_Tracks;
    Ref<Node> m_Wid_Point;
    Ref<ui::Label> m_Lbl_Point;
    Ref<ui::Sprite> m_Sp_Left, m_Sp_Right, m_Sp_RightBG;
    bool m_SetUp = false;
};

/// The rewards page: a column per level of the season, scrolled when it opens to the first reward that waits to be
/// collected, or else to the current level.
class UI_GP_SeasonReward : public UI_GP_SeasonPage {
public:
    void RefreshUI();
    /// Redraws the rewards of every column shown, leaving their lines.
    void RefreshCurRewaid();
    void OnUpdateItem(const Ref<Node>& row, int index, int realIndex);
    /// The column that shows level row `index`, if one does.
    Ref<UI_GP_SeasonReward_WC> ColumnOf(int index) const;

private:
    void OnOpened() override;
    static int FirstColumnShown(const UI_RazeruRera& window);
};

/// One row of the challenges page.
class UI_GP_SeasonChallenge_WC : public engine::Component {
public:
    void Setup();
    void Refresh(const UI_QuestMgr::QuestContentData& row, bool bIsUnOpenQuest, uint32_t QuestStartTime);
    void OnClickInfo();
    /// The day and the time in UTC, in the order and with the signs of the player's language ("11/14 22:13",
    /// "14.11. 22:13" in German), whatever the device's culture.
    static std::string StartTimeText(uint32_t seconds);

    UI_QuestMgr::QuestContentData currData;

private:
    Ref<ui::Sprite> m_Sp_BBG, m_Sp_QuestKindBg;
    Ref<ui::Label> m_Lbl_QuestKind, m_Lbl_Description, m_Lbl_Reward, m_Lbl_Progress;
    Ref<ui::ProgressBar> m_Slider;
    Ref<Node> m_Btn_Gift;
};

/// The challenges page: the season's open quests, then those that open later, then those done.
class UI_GP_SeasonChallenge : public UI_GP_SeasonPage {
public:
    void SetupWrapContet();
    uint32_t GetUpOpenQuestStartTime(int questID) const;
    void OnUpdateItem(const Ref<Node>& row, int index, int realIndex);
    const std::vector<UI_QuestMgr::QuestContentData>& Listed() const { return m_QuestDataList; }

private:
    void OnOpened() override;

    std::vector<UI_QuestMgr::QuestContentData> m_QuestDataList, m_UnOpenQuestList, m_CompuleteQuestDataList;
};

/// The season bank: for each of the four resources its most, and what it holds against what it pays.
class UI_GP_Bank : public engine::Component {
public:
    static constexpr std::array<int, 4> kResources = {1, 2, 3, 4};

    void Setup();
    void SetupResInfo(int resourceType, const Ref<Node>& row);
    void OnClickClose();
    /// The bar of a row: full and red once the total reaches the reward, else orange and filled by the share.
    struct Bar {
        float value = 1;
        bool full = true;
    };
    static Bar BarOf(int total, int reward);

private:
    bool m_Found = false;
};
