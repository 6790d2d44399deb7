/*
 * Moves ship groups as flocks: a group hands its agents a target point, and the agents' own steps
 * carry them there. On its frame a group first runs its trace tick if it traces another group,
 * then recentres its marker on its living ships, then pushes groups apart. The trace tick is a
 * callback swapped together with MState: the KEEP tick chases the traced group, while the PASS and
 * FORCE ticks watch for arrival and return the group to KEEP. Groups find one another through the
 * static list that enabling and disabling maintain.
 */
#include "client/battle/base_war/FlockGroup.h"

#include <algorithm>

#include "client/battle/base_war/FlockAgent.h"
#include "client/battle/stellar_war/StellarWarShipCtrl.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(FlockGroup);
REGISTER_COMPONENT(FlockTestMain);

namespace {

constexpr float kTraceInterval = 0.5f;
constexpr float kRepulsionRange = 150;
constexpr float kBackToKeepRange = 200;
constexpr float kPassBeyond = 400;
constexpr float kTouchRange = 50;

}  // namespace

std::vector<Ref<FlockGroup>>& FlockGroup::TotalGroup() {
    static std::vector<Ref<FlockGroup>> groups;
    return groups;
}

void FlockGroup::OnCreated() {
    if (m_Agents.empty()) m_Agents = GetNode()->FindAllInChildren<FlockAgent>();
    for (const Ref<FlockAgent>& agent : m_Agents) agent->InGroup = this;
    SetWaitAgent();
    Update1 = IntervalUpdate(kTraceInterval, {this, &FlockGroup::TraceGroupUpdateKeep});
}

void FlockGroup::OnEnabled() {
    TotalGroup().push_back(this);
}

void FlockGroup::OnDisabled() {
    std::erase(TotalGroup(), Ref<FlockGroup>(this));
    // Also drops references that have become null, so the list does not gather entries of groups
    // that no longer exist.
    std::erase_if(TotalGroup(), [](const Ref<FlockGroup>& group) { return !group; });
}

void FlockGroup::OnFrame() {
    // The tick needs a traced group in all three states, so the arrival checks of PASS and FORCE
    // run only while m_TraceGroup is set.
    if (m_TraceGroup) Update1.Update();
    UpdateMarker();
    PushApart();
}

void FlockGroup::UpdateMarker() {
    if (!m_GroupHint) return;
    Vec3 sum;
    int count = 0;
    for (const Ref<FlockAgent>& agent : m_Agents) {
        // An agent without a ship control counts as living. If none is left, the marker keeps its
        // last place instead of dividing by zero.
        if (!agent || (agent->ShipCtrl && agent->ShipCtrl->m_Dead)) continue;
        sum += agent->GetNode()->Position();
        ++count;
    }
    if (count > 0) m_GroupHint->SetPosition(sum / static_cast<float>(count));
}

void FlockGroup::PushApart() {
    // Each group's step runs the whole pass: only groups later in the list push an earlier one.
    const std::vector<Ref<FlockGroup>> groups = TotalGroup();
    const float dt = engine::Time::Delta();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Ref<FlockGroup>& group = groups[i];
        if (!group || !group->m_GroupHint) continue;
        const Vec3 at = group->m_GroupHint->Position();
        Vec3 sum;
        int count = 0;
        for (std::size_t j = i + 1; j < groups.size(); ++j) {
            const Ref<FlockGroup>& other = groups[j];
            if (!other || !other->m_GroupHint) continue;
            const Vec3 away = other->m_GroupHint->Position() - at;
            const float distance = away.Length();
            if (distance > kRepulsionRange) continue;
            // The weight falls linearly with distance: 0.8 at 30 units, 0 at 150. As the sum is
            // normalized below, weights decide only the direction, so a nearer group turns the
            // push more than a farther one.
            sum += away * ((kRepulsionRange - distance) / kRepulsionRange);
            ++count;
        }
        if (count == 0) continue;
        // The negative divisor turns the sum away from the neighbours, and dropping y keeps ships
        // at their height. One pass shifts a group by one unit per second of frame time.
        const Vec3 push = (Vec3{sum.x, 0, sum.z} / -static_cast<float>(count)).Normalized() * dt;
        for (const Ref<FlockAgent>& agent : group->m_Agents) {
            if (agent) agent->GetNode()->SetPosition(agent->GetNode()->Position() + push);
        }
    }
}

Vec3 FlockGroup::MarkerPosition() const {
    return m_GroupHint ? m_GroupHint->Position() : GetNode()->Position();
}

void FlockGroup::MoveTo(Vec3 targetPos) {
    if (IsStatic) return;
    // Read before the root moves: afterwards a marker below the root would have moved along, and a
    // group without a marker would report the new place.
    const Vec3 marker = MarkerPosition();
    const Vec3 target{targetPos.x, static_cast<float>(BaseHeight), targetPos.z};
    for (const Ref<FlockAgent>& agent : m_Agents) {
        if (!agent) continue;
        agent->TargetPos = target;
        agent->SaveTransform();
    }
    // Only the group's root moves; the ships and the marker stay where they are.
    GetNode()->SetPosition(target);
    for (const Ref<FlockAgent>& agent : m_Agents) {
        if (agent) agent->RestoreTransform();
    }
    if (m_GroupHint) m_GroupHint->SetPosition(marker);
    SetWaitAgent();
    for (const Ref<FlockAgent>& agent : m_Agents) {
        if (!agent) continue;
        agent->WaitAgent = WaitAgent;
        agent->WaitAgentT = WaitAgent ? WaitAgent->GetNode() : nullptr;
    }
}

// Picks the active agent with the lowest Speed; on a tie the first one wins, so speeds 30, 20, 20
// give the second agent. With no active agent the former choice stays.
void FlockGroup::SetWaitAgent() {
    float slowest = 99999;
    Ref<FlockAgent> found;
    for (const Ref<FlockAgent>& agent : m_Agents) {
        if (!agent || !agent->GetNode()->IsActive() || agent->Speed >= slowest) continue;
        slowest = agent->Speed;
        found = agent;
    }
    if (found) WaitAgent = found;
}

void FlockGroup::SetKeepDistance(bool keep) {
    for (const Ref<FlockAgent>& agent : m_Agents) {
        if (agent && agent->GetNode()->IsActive()) agent->IsKeepDistance = keep;
    }
}

void FlockGroup::SetStateKeepDistance() {
    if (MState == MoveState::KEEP) return;
    SetKeepDistance(true);
    Update1.m_Action = {this, &FlockGroup::TraceGroupUpdateKeep};
    MState = MoveState::KEEP;
}

void FlockGroup::SetStateForceLeave(Vec3 pos) {
    // A group already fleeing ignores further calls, so repeated alarms do not change its
    // destination halfway.
    if (MState == MoveState::FORCE) return;
    SetKeepDistance(false);
    Update1.m_Action = {this, &FlockGroup::TraceGroupUpdateForce};
    const Vec3 point{pos.x, static_cast<float>(BaseHeight), pos.z};
    MoveTo(point);
    TargetPos = point;
    MState = MoveState::FORCE;
}

void FlockGroup::SetStatePass() {
    if (MState == MoveState::PASS) return;
    SetKeepDistance(false);
    Update1.m_Action = {this, &FlockGroup::TraceGroupUpdatePass};
    if (m_TraceGroup && m_TraceGroup->GetNode()->ChildCount() > 0 && GetNode()->ChildCount() > 0) {
        const Vec3 traced = m_TraceGroup->GetNode()->ChildAt(0)->Position();
        const Vec3 own = GetNode()->ChildAt(0)->Position();
        // Aims beyond the traced group on the line between the two first children: from x = 0 with
        // the traced one at x = 100, the target is x = 500.
        TargetPos = traced + (traced - own).Normalized() * kPassBeyond;
        MoveTo(TargetPos);
    }
    MState = MoveState::PASS;
}

void FlockGroup::TraceGroupUpdateKeep() {
    if (m_TraceGroup) MoveTo(m_TraceGroup->MarkerPosition());
}

void FlockGroup::TraceGroupUpdatePass() {
    // A pass along a static group is not ended here, so the group does not turn back to chase it.
    if (m_TraceGroup && !m_TraceGroup->IsStatic && Vec3::Distance(TargetPos, MarkerPosition()) < kBackToKeepRange)
        SetStateKeepDistance();
}

void FlockGroup::TraceGroupUpdateForce() {
    if (Vec3::Distance(TargetPos, MarkerPosition()) < kBackToKeepRange) SetStateKeepDistance();
}

bool FlockGroup::IsTouch(Vec3 TouchPos) const {
    return Vec3::Distance(MarkerPosition(), TouchPos) < kTouchRange;
}

void FlockTestMain::OnFrame() {
    if (!engine::Input::Pressed(engine::MouseButton::Left)) return;
    const Ref<engine::Camera> camera = engine::Camera::Main();
    Vec3 point;
    if (camera) {
        const engine::Ray ray = camera->ScreenRay(engine::Input::Pointer());
        if (const auto along = engine::Plane(Vec3::Up(), Vec3{}).Hit(ray)) point = ray.origin + ray.direction * *along;
    }
    engine::Log::Info("{}", "[FlockTestMain] " + std::to_string(point.x) + ", " + std::to_string(point.z));
    OnTap(point);
}

void FlockTestMain::OnTap(Vec3 point) {
    for (const Ref<FlockGroup>& group : m_Parents) {
        if (!group || !group->IsTouch(point)) continue;
        // Cleared before the new selection is set, so tapping the selected group again leaves it
        // selected.
        if (m_SelectGroup) m_SelectGroup->IsSelect = false;
        m_SelectGroup = group;
        group->IsSelect = true;
        return;
    }
    if (m_SelectGroup) m_SelectGroup->MoveTo(point);
}
