#pragma once

#include "platform/scene/Component.h"

class UnitBehavior;

/// Sits on a unit's tap box: a tap on the unit locks the camera on it. The battle's touch control finds it.
class BattleOnUnitClick : public engine::Component {
public:
    void SetUnit(const Ref<UnitBehavior>& unit) { m_Unit = unit; }
    /// A tap that the touch control saw land on this box; `touches` is how many fingers are down.
    void OnTapped(int touches);

private:
    Ref<UnitBehavior> m_Unit;
};
