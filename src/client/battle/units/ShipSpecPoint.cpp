/*
 * Keeps the anchor nodes of a ship model and picks the ones a shot, a hit or the shield should
 * use. The lists come from named child nodes when the model wakes with autoSearch set; each later
 * query chooses the left or right list by where the other unit stands from the main mesh. Where no
 * anchor is found, the model's own node stands in.
 */
#include "client/battle/units/ShipSpecPoint.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"

REGISTER_COMPONENT(ShipSpecPoint);

void ShipSpecPoint::OnCreated() {
    if (autoSearch) AutoSearch();
}

void ShipSpecPoint::AutoSearch() {
    // A model has the points of the weapons it carries, and a shield's and a plate's only where it shows them.
    const engine::OptionalParts optional;
    // Emptied first, so a repeated search does not double the points; entries put in by hand are
    // lost too.
    for (auto* list :
         {&m_CannonPointLeft, &m_CannonPointRight, &m_MissilePointLeft, &m_MissilePointRight, &m_LaserPointLeft,
          &m_LaserPointRight, &m_AirplanePointLeft, &m_AirplanePointRight, &m_HitPointLeft, &m_HitPointRight})
        list->clear();
    if (const Ref<Node> hits = Find("hit_pt")) FillPoint(hits, m_HitPointLeft, m_HitPointRight);
    if (const Ref<Node> fire = Find("fire_pt")) {
        FillPoint(fire->Find("missile"), m_MissilePointLeft, m_MissilePointRight);
        FillPoint(fire->Find("laser"), m_LaserPointLeft, m_LaserPointRight);
        FillPoint(fire->Find("cannon"), m_CannonPointLeft, m_CannonPointRight);
        FillPoint(fire->Find("airplane"), m_AirplanePointLeft, m_AirplanePointRight);
    }
    m_BattleUI = Find("ui_pt");
    m_ShieldPoint = Find("shield_pt");
}

void ShipSpecPoint::FillPoint(const Ref<Node>& parent, std::vector<Ref<Node>>& left, std::vector<Ref<Node>>& right) {
    if (!parent) return;
    const Ref<Node> l = parent->Find("L");
    const Ref<Node> r = parent->Find("R");
    if (!l || !r) {
        // Without both sides every point serves either side.
        for (const Ref<Node>& point : parent->Children()) {
            left.push_back(point);
            right.push_back(point);
        }
        return;
    }
    // A side without children is itself the point: with two nodes under L and none under R, left
    // gets those two and right gets R.
    for (const auto& [side, list] : {std::pair{l, &left}, std::pair{r, &right}}) {
        if (side->ChildCount() == 0) list->push_back(side);
        for (const Ref<Node>& point : side->Children()) list->push_back(point);
    }
}

// Works on the stored list itself: null entries become the model's node, and an empty list gets
// that node as its one entry.
void ShipSpecPoint::VerifyTransformList(std::vector<Ref<Node>>& list) {
    for (Ref<Node>& point : list) {
        if (!point) point = GetNode();
    }
    if (list.empty()) list.push_back(GetNode());
}

// A unit dead ahead gives a dot product of 0 and counts as right. Without a mesh or another unit
// the answer is left.
bool ShipSpecPoint::FacesRight(const Ref<Node>& other) const {
    if (!m_MainShipMesh || !other) return false;
    const Vec3 along = (other->Position() - m_MainShipMesh->Position()).Normalized();
    return Vec3::Dot(along, m_MainShipMesh->Right()) >= 0;
}

std::vector<Ref<Node>> ShipSpecPoint::GetFirePoint(PointType type, const Ref<Node>& target) {
    const bool right = FacesRight(target);
    std::vector<Ref<Node>>* list = nullptr;
    switch (type) {
        case LASER: list = right ? &m_LaserPointRight : &m_LaserPointLeft; break;
        case MISSILE: list = right ? &m_MissilePointRight : &m_MissilePointLeft; break;
        case SHIPBORNE: list = right ? &m_AirplanePointRight : &m_AirplanePointLeft; break;
        // BULLET and HIT land here too and use the cannon points.
        default: list = right ? &m_CannonPointRight : &m_CannonPointLeft; break;
    }
    VerifyTransformList(*list);
    return *list;
}

std::vector<Ref<Node>> ShipSpecPoint::GetHitPoint(const Ref<Node>& attacker) {
    // An empty left list falls through to the right one.
    if (!FacesRight(attacker) && !m_HitPointLeft.empty()) {
        VerifyTransformList(m_HitPointLeft);
        return m_HitPointLeft;
    }
    if (m_HitPointRight.empty()) return {GetNode()};
    VerifyTransformList(m_HitPointRight);
    return m_HitPointRight;
}

Ref<Node> ShipSpecPoint::GetShieldPoint() const {
    return m_ShieldPoint ? m_ShieldPoint : GetNode();
}
