#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Grid;
class ScrollView;
}  // namespace ui

/// The drop-rate page of a recruitment pool: every captain, then every item, that one draw can give, two to a row,
/// each with its chance to three decimals. The back key closes it.
class UI_SV_CrestLottery_ItemPage : public engine::Component {
public:
    /// One entry of the pool: a captain type or an item, and its chance in millionths of a percent.
    struct Entry {
        int id = 0;
        int rate = 0;
    };

    void SetUp();
    void Show(int id);
    void Close();
    /// The chance of each weight in millionths of a percent; all 0 with no weight above 0.
    static std::vector<int> Rates(const std::vector<int>& weights);
    /// "25.000%" for 25,000,000.
    static std::string RateText(int rate);

private:
    void InitList(int id);
    void SetHeroData(const Ref<Node>& anchor, const Ref<Node>& side, const Entry& entry);
    void SetItemData(const Ref<Node>& anchor, const Ref<Node>& side, const Entry& entry);

    Ref<ui::ScrollView> ScrollView;
    Ref<ui::Grid> Grid;
    Ref<Node> CloneObject;
};
