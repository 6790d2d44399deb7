#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Label;
}  // namespace ui
class BuildingData;

/// The pop-up over the daily reward's building while the next order counts down: when the day starts over, what
/// the current order holds with its multiplier, and how many orders until the next multiplied one. The pop-up
/// manager makes it once and refreshes it each time it shows it.
class UI_DailyRewardDescription : public engine::Component {
public:
    void SetData() {}
    void UpdateData();
    void Close();

private:
    void OnCreated() override;
    void SetItemIcon(const Ref<Node>& icon, int row);

    Ref<BuildingData> m_BuildingData;
    Ref<ui::Label> m_LabelTitle;
    Ref<ui::Label> m_LabelDescription;
    Ref<ui::Label> m_LabelTime;
    Ref<ui::Label> m_LabelMultiple;
    Ref<Node> m_Multiple;
    Ref<Node> m_Icon1;
    Ref<Node> m_Icon2;
};
