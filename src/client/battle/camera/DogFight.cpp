/*
 * Steers a fighter each frame by moving a tracking point, turning the ship gradually towards it
 * and pushing the ship along its own nose, which gives curved paths. The tracking point follows
 * either a ring of wander points or a shared meeting point, and nearby ships from the manager's
 * list shift it away. Target, meeting point and flight settings must all be set before the ship
 * moves. Enabling and disabling swap the flight pose for the stored rest pose.
 */
#include "client/battle/camera/DogFight.h"

#include "client/battle/camera/DogFightManager.h"
#include "client/battle/units/ShipSpecPoint.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(DogFight);
REGISTER_COMPONENT(DogFightGroup);
REGISTER_COMPONENT(DogFightInfo);

namespace {

constexpr float kFightSteer = 2500;
constexpr float kWanderBoost = 1.5f;
constexpr float kFastWeight = 1.5f;
constexpr float kSlowWeight = 0.5f;

}  // namespace

void DogFight::OnStarted() {
    ResetTrackingTargetPos();
}

void DogFight::OnEnabled() {
    // The model turns to fly along its slot, which now leads it.
    const Ref<ShipSpecPoint> model = GetNode()->FindInChildren<ShipSpecPoint>();
    // The rest pose is recorded once, before the model is turned below; recording it afterwards
    // would store the flight pose as the rest pose.
    if (!m_HasRest) {
        m_RestRotation = GetNode()->LocalRotation();
        m_ModelRestRotation = model ? model->GetNode()->LocalRotation() : Quat::Identity();
        m_HasRest = true;
    }
    if (model) model->GetNode()->SetLocalRotation(Quat::Identity());
}

void DogFight::OnDisabled() {
    if (!m_HasRest) return;
    GetNode()->SetLocalRotation(m_RestRotation);
    if (const Ref<ShipSpecPoint> model = GetNode()->FindInChildren<ShipSpecPoint>())
        model->GetNode()->SetLocalRotation(m_ModelRestRotation);
}

void DogFight::StartWanderMode(std::vector<Ref<Node>> wanderPt, bool isClockwise) {
    isClockwise_ = isClockwise;
    wanderPt_ = std::move(wanderPt);
    // The reset comes after the ring and direction are stored, since it picks the starting index
    // from them, and before the flag is set, since it clears wander mode.
    ResetTrackingTargetPos();
    isWanderMode_ = true;
}

void DogFight::ResetTrackingTargetPos() {
    trackingTargetPos_ = GetNode()->Position();
    isWanderMode_ = false;
    // Clockwise starts at the first point, the other way at the last: with four points, index 3.
    currentIndex_ = isClockwise_ || wanderPt_.empty() ? 0 : static_cast<int>(wanderPt_.size()) - 1;
}

Ref<Node> DogFight::GetCurrentWanderPt_() const {
    return wanderPt_.empty() ? nullptr : wanderPt_.at(static_cast<size_t>(currentIndex_) % wanderPt_.size());
}

Ref<Node> DogFight::GetNextWanderPt_() const {
    return wanderPt_.empty() ? nullptr : wanderPt_.at(static_cast<size_t>(currentIndex_ + 1) % wanderPt_.size());
}

Ref<Node> DogFight::GetPrevWanderPt_() const {
    if (wanderPt_.empty()) return nullptr;
    const int count = static_cast<int>(wanderPt_.size());
    // Adding the count keeps the index from going negative: from 0 of 4 points, (0 - 1 + 4) % 4
    // gives 3.
    return wanderPt_.at(static_cast<size_t>((currentIndex_ - 1 + count) % count));
}

// Sums one unit vector per ship closer than minDistance, whatever its exact distance. At 800, a
// ship 600 away adds a push of length 1 and one 900 away adds nothing; two on opposite sides
// cancel out.
Vec3 DogFight::Avoidance() const {
    Vec3 away;
    if (!dfMgr_ || !dogFightInfo) return away;
    const Vec3 here = GetNode()->Position();
    for (const Ref<Node>& ship : dfMgr_->GetShipList()) {
        if (!ship || ship == GetNode().Get()) continue;
        const Vec3 apart = here - ship->Position();
        if (apart.Length() < dogFightInfo->minDistance) away += apart.Normalized();
    }
    return away;
}

void DogFight::TurnTowards(Vec3 point, float fraction) {
    const Vec3 towards = point - GetNode()->Position();
    // A point at the ship's own position gives no direction to look in, so the rotation is kept.
    if (towards.Length() <= 0) return;
    GetNode()->SetRotation(Quat::Slerp(GetNode()->Rotation(), Quat::LookRotation(towards.Normalized()), fraction));
}

void DogFight::OnFrame() {
    if (!dogFightGroup || !attackTarget || !dogFightInfo) return;
    const float delta = engine::Time::Delta();
    const Vec3 avoid = Avoidance();
    // Wander mode with an empty ring falls back to fighting around the meeting point.
    isWanderMode_ && !wanderPt_.empty() ? Wander(avoid, delta) : Fight(avoid, delta);
}

void DogFight::Wander(Vec3 avoid, float delta) {
    Ref<Node> goal = GetCurrentWanderPt_();
    if (goal && Vec3::Distance(GetNode()->Position(), goal->Position()) < kWanderReach) {
        const int count = static_cast<int>(wanderPt_.size());
        currentIndex_ = isClockwise_ ? (currentIndex_ + 1) % count : (currentIndex_ - 1 + count) % count;
        goal = GetCurrentWanderPt_();
    }
    if (!goal) return;
    // A push of length 1 shifts the goal by 3000 units, but the tracking point covers at most 3000
    // a second: 60 units in a frame of 0.02 s.
    trackingTargetPos_ = Vec3::MoveTowards(trackingTargetPos_, goal->Position() + avoid * kSteer, kSteer * delta);
    TurnTowards(trackingTargetPos_, delta);
    GetNode()->SetPosition(GetNode()->Position() +
                           GetNode()->Forward() * (dogFightInfo->moveSpeed * delta * kWanderBoost));
}

void DogFight::Fight(Vec3 avoid, float delta) {
    const Vec3 meeting = dogFightGroup->GetNode()->Position();
    const Vec3 here = GetNode()->Position();
    // Keeping clear comes first, then returning to the sphere, then free turns inside it. The
    // avoiding case leaves the speed factor as it was.
    if (avoid.Length() > 0) {
        trackingTargetPos_ = Vec3::MoveTowards(trackingTargetPos_, meeting + avoid * kSteer, kSteer * delta);
    } else if (Vec3::Distance(here, meeting) > dogFightGroup->sphereRadius) {
        trackingTargetPos_ = Vec3::MoveTowards(trackingTargetPos_, meeting, kFightSteer * delta);
        // The factor eases towards 1.5, and the cap on delta stops a long frame from overshooting.
        // From 0.5, a frame of 0.02 s gives 0.52.
        weights_ += (kFastWeight - weights_) * std::min(delta, 1.0f);
    } else {
        engine::Random& random = engine::Random::Global();
        // In frames that miss the chance, the tracking point and speed factor stay unchanged. A
        // hit steps towards the centre or a spot around it, with even odds, and slows the ship
        // towards 0.5.
        if (random.Value() < dogFightInfo->TurnChance) {
            const Vec2 disc = random.InsideCircle();
            const Vec3 goal = random.Value() < 0.5f ? meeting + Vec3(disc.x, disc.y, 0) * kSteer : meeting;
            trackingTargetPos_ = Vec3::MoveTowards(trackingTargetPos_, goal, kFightSteer * delta);
            weights_ += (kSlowWeight - weights_) * std::min(delta, 1.0f);
        }
    }
    TurnTowards(trackingTargetPos_, delta * 0.5f);
    GetNode()->SetPosition(here + GetNode()->Forward() * (dogFightInfo->moveSpeed * weights_ * delta));
}

// Each call moves the stored result on, by at most delta when near the target or turning at
// random, so calling it twice in a frame advances it twice. With a reference unset it returns the
// last value.
Vec3 DogFight::GetDesiredVelocity() {
    if (!dogFightInfo || !attackTarget || !dogFightGroup) return desiredVelocity_;
    const float delta = engine::Time::Delta();
    const Vec3 heading = velocity_.Normalized();
    const Vec3 here = GetNode()->Position();
    const Quat facing = velocity_.Length() > 0 ? Quat::LookRotation(velocity_) : Quat::Identity();
    if (Vec3::Distance(here, attackTarget->Position()) < dogFightInfo->minDistance) {
        desiredVelocity_ =
            Vec3::MoveTowards(desiredVelocity_, heading + (here - attackTarget->Position()).Normalized(), delta);
    } else if (Vec3::Distance(here, dogFightGroup->GetNode()->Position()) > dogFightGroup->sphereRadius) {
        desiredVelocity_ = heading + (dogFightGroup->GetNode()->Position() - here).Normalized();
    } else {
        engine::Random& random = engine::Random::Global();
        if (random.Value() < dogFightInfo->TurnChance) {
            const Vec2 disc = random.InsideCircle();
            const Vec3 force = random.Value() < 0.5f
                                   ? heading + facing * ((attackTarget->Position() - here) * dogFightInfo->CircleRadius)
                                   : heading + facing * (Vec3(disc.x, disc.y, 0) * dogFightInfo->CircleRadius);
            desiredVelocity_ = Vec3::MoveTowards(desiredVelocity_, force, delta);
        }
    }
    return desiredVelocity_;
}
