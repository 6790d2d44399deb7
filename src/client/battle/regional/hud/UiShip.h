#pragma once

#include "client/battle/regional/records/ActionData.h"
#include "platform/scene/Component.h"

class BattleObject;

namespace ui {
class ProgressBar;
}

/// The head-up bar over a ship or station of the regional battle: its hull and shield, kept over the unit on screen.
class UiShip : public engine::Component {
public:
    /// Finds the bars "HP" and "Shield" and colours the hull's bar by the unit's side.
    void SetUp(Ref<BattleObject> owner);
    /// The hull's bar red for an enemy, blue for any other side; the shield's keeps its colour.
    void SetHpBarColor(FriendType friendType);
    /// The node that the bar stays over.
    void SetAnchor(Ref<Node> anchor) { m_Anchor = std::move(anchor); }
    void ReflashHp(int hp, int shield);
    /// Whether the unit is on screen, from the last frame.
    bool IsSeen() const { return m_Seen; }

    int TotalHp = 0;
    int TotalShield = 0;
    int FleetId = 0;
    int Id = 0;

protected:
    void OnLateFrame() override;

private:
    Ref<BattleObject> m_Owner;
    Ref<Node> m_Anchor;
    Ref<ui::ProgressBar> m_Hp;
    Ref<ui::ProgressBar> m_Shield;
    bool m_Seen = false;
};
