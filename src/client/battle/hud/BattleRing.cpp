/*
 * Keeps a skill ring on the floor beneath its caster and, when there is a look target, a second
 * ring beneath that, joined by lines. Positions are set anew every frame, rings before lines,
 * because each line starts where its node now stands.
 */
#include "client/battle/hud/BattleRing.h"

#include "client/battle/units/BattleUtil.h"
#include "client/battle/weapons/Weapon.h"
#include "platform/render/effects/Line.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BattleRing);

namespace {

Ref<engine::Line> LineAt(const Ref<Node>& root, std::string_view path) {
    const Ref<Node> node = root->Find(path);
    return node ? node->GetComponent<engine::Line>() : nullptr;
}

/// A line from its node's place to `to`, drawn in the world, which is where the ends are known.
void Span(const Ref<engine::Line>& line, Vec3 to) {
    if (!line) return;
    line->worldSpace = true;
    line->points = {line->GetNode()->Position(), to};
}

}  // namespace

void BattleRing::OnStarted() {
    const Ref<Node> self = GetNode();
    m_renderer = LineAt(self, "line");
    m_AtkLine = LineAt(self, "line_atk");
    m_EndLine = LineAt(self, "end/line");
    m_Arrow = self->Find("md_skill_ring_01/arrow");
    m_TargetRing = self->Find("end");
    // Without a look target by now, the arrow has no direction to show and is hidden.
    if (!m_LookTarget && m_Arrow) m_Arrow->SetActive(false);
}

void BattleRing::OnFrame() {
    if (!m_Target) return;
    const Vec3 caster = m_Target->Position();
    if (m_Energy) m_Energy->SetPosition(caster);
    const Ref<Node> self = GetNode();
    // Only x and z follow the caster, so the ring stays on the floor when the caster is higher up.
    self->SetPosition({caster.x, kFloor, caster.z});
    const Vec3 ring = self->Position();
    const Vec3 target = m_LookTarget ? m_LookTarget->Position() : Vec3();
    if (m_LookTarget) {
        // The arrow points from the target through the ring, the way the skill came.
        if (m_Arrow) {
            const Vec3 away = ring - target;
            if (away.Length() > 0) m_Arrow->SetRotation(Quat::LookRotation(away, Vec3::Up()));
        }
        if (m_TargetRing) m_TargetRing->SetPosition({target.x, kFloor, target.z});
    }
    Span(m_renderer, caster);
    // The zero vector used for a missing target must not reach the lines below.
    if (!m_LookTarget) return;
    if (m_EndLine) Span(m_EndLine, target);
    Span(m_AtkLine, {target.x, kFloor, target.z});
}

void BattleRing::SetEnergy(const Ref<Node>& Energy) {
    if (!Energy) return;
    m_Energy = Energy;
    // Turns the effect's forward axis upwards before its timed return to the weapon pool is
    // scheduled.
    m_Energy->SetRotation(Quat::FromTo(Vec3::Forward(), Vec3::Up()));
    BattleUtil::SceneObjectRecycle(Weapon::PoolName, m_Energy, kEnergySeconds);
}
