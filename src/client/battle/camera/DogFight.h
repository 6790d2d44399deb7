#pragma once

#include <vector>

#include "platform/scene/Component.h"

class DogFightManager;

/// A meeting point of a dogfight, and the radius inside which its fighters turn freely.
class DogFightGroup : public engine::Component {
public:
    float sphereRadius = 1000;

private:
    FIELDS(sphereRadius);
};

/// How one ship flies in a dogfight; a ship without its own gets these.
class DogFightInfo : public engine::Component {
public:
    float CircleRadius = 1;
    /// The chance, each frame, of a new goal inside the meeting sphere.
    float TurnChance = 0.05f;
    /// Ships nearer than this push each other away.
    float minDistance = 800;
    float rotationSpeed = 1;
    /// World units a second, before the speed factor.
    float moveSpeed = 300;

private:
    FIELDS(CircleRadius, TurnChance, minDistance, rotationSpeed, moveSpeed);
};

/// A frigate out of its slot: it circles the meeting point that it shares with the ship it fights, keeping clear of
/// the other fighters, or patrols a ring of wander points. It moves only with a target and a meeting point.
class DogFight : public engine::Component {
public:
    static constexpr float kWanderReach = 1500;
    static constexpr float kSteer = 3000;

    void SetDogFightManager(const Ref<DogFightManager>& dfMgr) { dfMgr_ = dfMgr; }
    void StartWanderMode(std::vector<Ref<Node>> wanderPt, bool isClockwise);
    void ResetTrackingTargetPos();
    Ref<Node> GetCurrentWanderPt_() const;
    Ref<Node> GetNextWanderPt_() const;
    Ref<Node> GetPrevWanderPt_() const;
    /// A steering query kept beside the movement, which does not consult it.
    Vec3 GetDesiredVelocity();
    bool IsWandering() const { return isWanderMode_; }
    Vec3 TrackingPoint() const { return trackingTargetPos_; }
    float SpeedFactor() const { return weights_; }

    Ref<Node> attackTarget;
    Ref<DogFightInfo> dogFightInfo;
    Ref<DogFightGroup> dogFightGroup;

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnFrame() override;
    Vec3 Avoidance() const;
    void Wander(Vec3 avoid, float delta);
    void Fight(Vec3 avoid, float delta);
    void TurnTowards(Vec3 point, float fraction);

    Vec3 trackingTargetPos_;
    bool isWanderMode_ = false;
    std::vector<Ref<Node>> wanderPt_;
    int currentIndex_ = 0;
    Vec3 velocity_;
    Vec3 desiredVelocity_;
    float weights_ = 0;
    Ref<DogFightManager> dfMgr_;
    bool isClockwise_ = false;
    /// The slot's pose and its model's, which the ship takes back when it leaves the dogfight.
    Quat m_RestRotation = Quat::Identity();
    Quat m_ModelRestRotation = Quat::Identity();
    bool m_HasRest = false;
};
