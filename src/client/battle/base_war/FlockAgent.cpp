/*
 * Steers single ships towards a target while keeping them clear of each other and close to their
 * group. Enabled agents enter a shared list and their group's list, and leave both when disabled.
 * UpdatePos does one frame of movement: it works out how far to hold back for a slower ship, moves
 * with separation and cohesion added, then turns and adjusts the speed for the next frame.
 * Separation looks at all enabled agents, cohesion and alignment only at the group.
 */
#include "client/battle/base_war/FlockAgent.h"

#include <algorithm>
#include <cmath>

#include "client/battle/base_war/FlockGroup.h"
#include "client/battle/stellar_war/StellarWarShipCtrl.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(FlockAgent);

namespace {

/// Nearer than this to its target, a ship that keeps its distance brakes.
constexpr float kKeepDistanceSqr = 250'000;
// A squared distance, 50 units, compared with LengthSquared to spare a square root; the two ranges
// below are plain distances.
constexpr float kAlignRangeSqr = 2'500;
constexpr float kCohesionRange = 100;
constexpr float kArriveRange = 30;
constexpr float kSeparationWeight = 0.25f;
constexpr float kCohesionWeight = 0.5f;
constexpr float kTurnSeconds = 0.5f;

/// Turns a unit direction towards another by at most that many radians.
Vec3 TurnTowards(Vec3 from, Vec3 to, float maxRadians) {
    if (to == Vec3{}) return from;
    if (from == Vec3{}) return to;
    // Angle gives degrees, while the limit is in radians.
    const float angle = Vec3::Angle(from, to) * engine::math::kDegToRad;
    if (angle <= maxRadians || angle <= 0) return to * from.Length();
    // The fraction is the share of the angle allowed: 0.25 of a 1 radian gap turns a quarter of
    // the way. The check above keeps the divisor above zero.
    return Vec3::Slerp(from, to * from.Length(), maxRadians / angle);
}

}  // namespace

std::vector<Ref<FlockAgent>>& FlockAgent::TotalAgent() {
    static std::vector<Ref<FlockAgent>> agents;
    return agents;
}

void FlockAgent::OnCreated() {
    TmpTransform = GetNode();
    ShipCtrl = GetComponent<StellarWarShipCtrl>();
    LimitStartSqr = LimitStart * LimitStart;
    LimitEndSqr = LimitEnd * LimitEnd;
    // computeSeparation reads only the square, so a later change to Range must update RangeSqr as
    // well.
    RangeSqr = Range * Range;
}

void FlockAgent::OnEnabled() {
    TotalAgent().push_back(this);
    // The search keeps an agent that is already in its group's list from being entered twice.
    if (InGroup && std::ranges::find(InGroup->m_Agents, Ref<FlockAgent>(this)) == InGroup->m_Agents.end())
        InGroup->m_Agents.push_back(this);
}

void FlockAgent::OnDisabled() {
    std::erase(TotalAgent(), Ref<FlockAgent>(this));
    std::erase_if(TotalAgent(), [](const Ref<FlockAgent>& agent) { return !agent; });
    if (InGroup) std::erase(InGroup->m_Agents, Ref<FlockAgent>(this));
}

void FlockAgent::UpdatePos() {
    const float dt = engine::Time::Delta();
    const Ref<Node> self = GetNode();
    const Vec3 position = self->Position();
    const Vec3 to = TargetPos - position;
    const float distanceSqr = to.LengthSquared();
    const Vec3 dir = to.Normalized();

    float wait = 1;
    if (WaitAgent && WaitAgent.Get() != this) {
        WaitAgentToTarget = Vec3::Distance(WaitAgent->GetNode()->Position(), WaitAgent->TargetPos);
        CurAgentToTarget = Vec3::Distance(position, TargetPos);
        // Only a ship nearer its target than the awaited one slows down. With limits of 100 and
        // 200, a lead of 150 gives a factor of 0.5, and 200 or more stops its forward motion.
        if (WaitAgentToTarget > CurAgentToTarget) {
            const float lead = WaitAgentToTarget - CurAgentToTarget;
            wait = 1 - engine::math::Clamp01(engine::math::InverseLerp(LimitStart, LimitEnd, lead));
        }
    }

    Vec3 forward = self->Forward();
    // Without a traced group the ship keeps its place and only its heading and speed change.
    if (InGroup && InGroup->m_TraceGroup) {
        Vec3 next = position + forward * (curspeed * wait * dt);
        next += computeSeparation(*this, InGroup.Get()) * (kSeparationWeight * Speed * dt);
        next += computeCohesion(*this, InGroup.Get()) * (kCohesionWeight * Speed * dt);
        // The height always comes from the group, so any vertical part of the steering is dropped.
        self->SetPosition({next.x, static_cast<float>(InGroup->BaseHeight), next.z});
    }

    forward = TurnTowards(forward, dir, RotLimit * dt);
    if (forward != Vec3{}) self->SetRotation(Quat::LookRotation(forward));

    if (IsKeepDistance && distanceSqr < kKeepDistanceSqr) {
        curspeed -= Speed * dt;
    } else {
        // The dot product is 1 when heading straight at the target and negative when facing away,
        // so a ship speeds up as it lines up and slows while it has to turn round.
        curspeed += addspeed * Vec3::Dot(forward.Normalized(), dir) * dt;
    }
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    curspeed = std::clamp(curspeed, 0.f, std::max(Speed, 0.f));
}

namespace {

/// Where every enabled agent stood when the frame's first separation was asked for: each ship keeps clear of the
/// others as they stood then, which spares a frame of N ships N x N look-ups of their places.
const std::vector<std::pair<const FlockAgent*, Vec3>>& AgentPlaces() {
    static std::vector<std::pair<const FlockAgent*, Vec3>> places;
    static int frame = -1;
    // Refilled once per frame, so an agent enabled after that is not seen until the next frame.
    // The stored pointers serve only to tell agents apart and are never followed.
    if (frame != engine::Time::FrameCount()) {
        frame = engine::Time::FrameCount();
        places.clear();
        for (const Ref<FlockAgent>& agent : FlockAgent::TotalAgent()) {
            if (agent) places.emplace_back(agent.Get(), agent->GetNode()->Position());
        }
    }
    return places;
}

}  // namespace

Vec3 FlockAgent::computeSeparation(const FlockAgent& myagent, const FlockGroup*) const {
    const Vec3 own = myagent.GetNode()->Position();
    const Vec3 forward = myagent.GetNode()->Forward();
    Vec3 sum;
    int count = 0;
    for (const auto& [other, place] : AgentPlaces()) {
        if (other == &myagent) continue;
        const Vec3 v = place - own;
        if (v.LengthSquared() >= myagent.RangeSqr) continue;
        ++count;
        // The cosine of the bearing: a neighbour abeam (0) weighs 1, one dead ahead (1) weighs 2,
        // and one at -0.5 or below weighs 0.3.
        const float ahead = Vec3::Dot(forward, v.Normalized());
        // Neighbours ahead weigh up to twice, those behind little.
        sum += ahead > -0.5f ? v * (ahead + 1) : v * 0.3f;
    }
    if (count == 0) return {};
    // The negative divisor turns the mean offset to the neighbours into a direction away from
    // them.
    return (sum / -static_cast<float>(count)).Normalized();
}

Vec3 FlockAgent::computeCohesion(const FlockAgent& myagent, const FlockGroup* group) const {
    if (!group) return {};
    const Vec3 own = myagent.GetNode()->LocalPosition();
    Vec3 sum;
    int count = 0;
    for (const Ref<FlockAgent>& other : group->m_Agents) {
        if (!other || other.Get() == &myagent) continue;
        const Vec3 at = other->GetNode()->LocalPosition();
        // Mates already within range exert no pull: of two at 60 and 140, only the one at 140
        // counts towards the centre.
        if (Vec3::Distance(at, own) <= kCohesionRange) continue;
        sum += at;
        ++count;
    }
    if (count == 0) return {};
    return (sum / static_cast<float>(count) - own).Normalized();
}

Vec3 FlockAgent::computeAlignment(const FlockAgent& myAgent, const FlockGroup* group) const {
    if (!group) return {};
    const Vec3 own = myAgent.GetNode()->Position();
    Vec3 sum;
    for (const Ref<FlockAgent>& other : group->m_Agents) {
        if (!other || other->Group != myAgent.Group) continue;
        // The agent itself is not skipped, so if it is in the list with no near mates, its own
        // heading comes back.
        if ((other->GetNode()->Position() - own).LengthSquared() < kAlignRangeSqr) sum += other->GetNode()->Forward();
    }
    return sum.Normalized();
}

Vec3 FlockAgent::Arrive(Vec3 targetPos) const {
    const Vec3 to = targetPos - GetNode()->Position();
    const float distance = to.Length();
    if (distance <= kArriveRange) return {};
    // The wanted speed falls off near the target: at distance 90 it is 30, provided Speed is at
    // least that.
    return to.Normalized() * std::min(distance / 3, Speed) - GetNode()->Forward();
}

void FlockAgent::TurnTo(Vec3 direction) {
    // A turn still running is stopped first, or two tweens would set the same rotation.
    m_Turn.Kill();
    m_Turn = engine::Tween::Rotate(GetNode(), Quat::Euler(direction), kTurnSeconds);
}

void FlockAgent::SaveTransform() {
    pos = GetNode()->Position();
    rot = GetNode()->Rotation();
}

void FlockAgent::RestoreTransform() {
    // Only place and rotation come back; curspeed stays as it is.
    GetNode()->SetPosition(pos);
    GetNode()->SetRotation(rot);
}

void FlockAgent::SetDefaultSpeedSetting(int shipType) {
    // Higher types are slower: type 1 gets 120 and 90, type 3 gets 60 and 30.
    Speed = static_cast<float>(30 * (5 - shipType));
    addspeed = static_cast<float>(30 * (4 - shipType));
}
