#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

/// The icon of a rally's or a reinforcement's target on the galaxy map.
class UIIconArmy : public engine::Component {
public:
    void SetUp() { m_ArmyIcon = Child<ui::Sprite>("Icon"); }
    void SetDepth(int depth);
    /// An id that is no map object changes nothing.
    void SetArmyIcon(int64_t targetID);

private:
    Ref<ui::Sprite> m_ArmyIcon;
};
