#pragma once

#include <array>

#include "core_api/records/ActivityRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class ScrollView;
class Table;
}  // namespace ui

/// The prizes of a special activity's ranking: one row per rank range with its title and the drop group's icons,
/// and a tab per prize group. While shown it is on the window stack, over the ranking.
class UI_SV_Activity_RankPrize : public engine::Component {
public:
    void SetUp();
    void SetDataID(int activityID);
    void SetRewardList(int group);
    void CloseUI();
    /// The title of the row at a place in the table, and its colour.
    static std::string TitleOf(int rowIndex, const RankingReward& row);
    static Color ColourOf(int rowIndex);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ResetTab(int index);
    void SetTab(int index, int group);
    void OnSelectTab(int index, int group);
    void SetRewardData(const Ref<Node>& row, const RankingReward& prize, int rowIndex);

    std::array<Ref<Node>, 2> Obj_Tab{};
    Ref<Node> CloneUnit;
    Ref<ui::ScrollView> ScrollView;
    Ref<ui::Table> Table;
};
