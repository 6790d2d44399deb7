#pragma once

#include <string_view>

#include "client/core_bridge/TextId.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

namespace ui {
class Label;
}
struct BuffData;

/// A row of the upgrade window: one bonus of the building, or its combat power, and what the next level adds.
class BuildingBuffItem : public engine::Component {
public:
    void SetUp();

    /// The bonus is a percentage when `format` ends in "%". `isEmpty`: nothing is built yet.
    void SetNormalBuffData(const BuffData& data, float current, float next, std::string_view format, bool isEmpty,
                           bool isMaxLv);
    void SetPowerBuffData(int current, int next, bool isEmpty, bool isMaxLv);
    void SetAgeBuffData(TextId currentAge, TextId nextAge);

private:
    void ShowChange(TextId title, double current, double next, std::string_view unit, bool isEmpty, bool isMaxLv);

    Ref<Node> m_NormalBuffObj;
    Ref<ui::Label> m_NormalBuffTitle;
    Ref<ui::Label> m_NormalBuffInfo;
    Ref<Node> m_AgeBuffObj;
};
