#pragma once

#include <vector>

#include "platform/scene/Component.h"

/// The anchors of a ship model in the battle replay: where its guns fire from, where it is hit, where its shield, bar
/// and buffs sit, and how big it counts. A model is recognised as one by this component.
class ShipSpecPoint : public engine::Component {
public:
    enum PointType { BULLET, LASER, MISSILE, SHIPBORNE, HIT };

    /// The fire points of that kind on the side that faces `target`; never empty.
    std::vector<Ref<Node>> GetFirePoint(PointType type, const Ref<Node>& target);
    /// The hit points on the side that faces `attacker`; never empty.
    std::vector<Ref<Node>> GetHitPoint(const Ref<Node>& attacker);
    /// The shield point, or the model itself.
    Ref<Node> GetShieldPoint() const;
    /// Fills the lists from the children "fire_pt/<kind>/L|R", "hit_pt/L|R", "ui_pt" and "shield_pt".
    void AutoSearch();

    Ref<Node> m_MainShipMesh;
    Ref<Node> m_WeaponGateRoot;
    float m_ShipScale = 1;
    std::vector<Ref<Node>> m_CannonPointLeft;
    std::vector<Ref<Node>> m_CannonPointRight;
    std::vector<Ref<Node>> m_MissilePointLeft;
    std::vector<Ref<Node>> m_MissilePointRight;
    std::vector<Ref<Node>> m_LaserPointLeft;
    std::vector<Ref<Node>> m_LaserPointRight;
    std::vector<Ref<Node>> m_AirplanePointLeft;
    std::vector<Ref<Node>> m_AirplanePointRight;
    std::vector<Ref<Node>> m_HitPointLeft;
    std::vector<Ref<Node>> m_HitPointRight;
    Ref<Node> m_ShieldPoint;
    Ref<Node> m_BattleUI;
    Ref<Node> m_BuffTransform;
    /// Whether the lists are taken from the model's children when the model wakes.
    bool autoSearch = true;

protected:
    void OnCreated() override;

private:
    void FillPoint(const Ref<Node>& parent, std::vector<Ref<Node>>& left, std::vector<Ref<Node>>& right);
    void VerifyTransformList(std::vector<Ref<Node>>& list);
    bool FacesRight(const Ref<Node>& other) const;

    FIELDS(m_MainShipMesh, m_WeaponGateRoot, m_ShipScale, m_ShieldPoint, m_BattleUI, m_BuffTransform, autoSearch);
};
