#pragma once

#include <array>
#include <vector>

#include "client/events/special/UI_SV_ActivityTypeBase.h"

class UI_SV_ActivityType15_Content;
namespace ui {
class Sprite;
}  // namespace ui

/// The page of a score event of the whole galaxy: the player's points, the player's and the guild's ranks, the first
/// prize of the ranking, and four chests that open once the guild's score reaches their thresholds. Built at its
/// first showing.
class UI_SV_ActivityType15 : public UI_SV_ActivityTypeBase {
public:
    enum EBoxState { CanNotOpen = 0, CanOpen = 1, Open = 2 };
    static constexpr int kBoxes = 4;
    static inline Ref<UI_SV_ActivityType15> _instance;

    void EnterPage(const ActivityData& aData) override;
    void ExitPage() override;
    void RefreshRedPoint() override {}
    /// The player's points again; the chests follow the guild's score, which the ranking's answers bring.
    void RefreshContent() override;

    void GenerateMyRankInfo_(int sortType, int target);
    void SetBox(uint32_t score);
    void ShowGuildPoints(int64_t points);
    /// The ranking button: the window shows its ranking panel for this event.
    void OnClickRankInfo(Ref<Node> = nullptr);
    static void GetActivityType15ItemCallback(int activityID, int result, int index);
    /// Thresholds the guild's score reaches whose chest is not open.
    static int GetRewardRedPoint(int aActivityID);
    const std::vector<Ref<UI_SV_ActivityType15_Content>>& Boxes() const { return m_boxList; }

private:
    void OnEnabled() override;
    void OnFrame() override;
    void SetUp();
    void GetRankDetailData();
    void ShowOwnPoints();

    std::vector<Ref<UI_SV_ActivityType15_Content>> m_boxList;
    Ref<ui::Label> LabelRemainTime, LabelPersonalPoint, LabelPersonalRank, LabelGuildRank;
    /// The guild's points, which open the chests.
    Ref<ui::Label> LabelGuildPoint;
    uint32_t m_GuildPointCache = 0;
    bool m_Built = false;
};

/// One chest of the galaxy's score event.
class UI_SV_ActivityType15_Content : public engine::Component {
public:
    static inline int _ActivityID = 0;
    static constexpr std::array<std::string_view, 4> kSpriteNames = {"item_icon_5005", "item_icon_5006",
                                                                     "item_icon_5007", "item_icon_5008"};

    void SetUp(int idx, int score, int dropGroupID);
    void SetItemState(UI_SV_ActivityType15::EBoxState state);
    void ShowHint();
    UI_SV_ActivityType15::EBoxState State() const { return m_State; }

private:
    void OnClickItem();

    Ref<ui::Sprite> SpriteBox;
    Ref<Node> GoReceived, GoTreasureLight;
    UI_SV_ActivityType15::EBoxState m_State = UI_SV_ActivityType15::CanNotOpen;
    int m_Idx = 0, m_Score = 0, m_DropGroupID = 0;
};
