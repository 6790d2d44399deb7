#pragma once

#include <span>
#include <vector>

#include "client/battle/regional/records/ActionData.h"
#include "platform/scene/Component.h"

class BattleObject;

namespace ui {
class ProgressBar;
}

/// The head-up bar over a ship or station of the regional battle: its hull and shield, kept over the unit on screen.
/// Where ships crowd, a bar that would lie over a nearer one is left out for the frame.
class UiShip : public engine::Component {
public:
    /// Which of these bars' rectangles, nearest the eye first, are shown: each but those that would cover more than a
    /// fifth of their own area of a nearer one shown, so that a crowded column shows bars that can be read.
    static std::vector<bool> Readable(std::span<const Rect> nearestFirst);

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
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    /// Once every bar has been placed in the frame, leaves out those that a nearer one would make unreadable.
    static void ShowReadable();

    Ref<BattleObject> m_Owner;
    Ref<Node> m_Anchor;
    Ref<ui::ProgressBar> m_Hp;
    Ref<ui::ProgressBar> m_Shield;
    bool m_Seen = false;
    /// How far the unit is from the battle's camera, from the last frame.
    float m_Depth = 0;
};
