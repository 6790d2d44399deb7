#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class FlockGroup;
class StellarWarShipCtrl;

/// One ship of a flock: it turns towards its target, speeds up or brakes, keeps clear of every other ship and waits
/// for the slowest ship of its group. Its group's control steps it once a frame (`UpdatePos`); nothing else moves it.
class FlockAgent : public engine::Component {
public:
    void UpdatePos();
    /// Unit vectors, or zero when nothing is near enough (or far enough) to count.
    Vec3 computeSeparation(const FlockAgent& myagent, const FlockGroup* group) const;
    Vec3 computeCohesion(const FlockAgent& myagent, const FlockGroup* group) const;
    Vec3 computeAlignment(const FlockAgent& myAgent, const FlockGroup* group) const;
    Vec3 Arrive(Vec3 targetPos) const;
    void TurnTo(Vec3 direction);
    void SaveTransform();
    void RestoreTransform();
    /// Top speed and acceleration of a ship type 0 to 4, the smaller the faster.
    void SetDefaultSpeedSetting(int shipType);

    Vec3 pos;
    Quat rot = Quat::Identity();
    float Speed = 0;
    float curspeed = 0;
    float addspeed = 10;
    int Group = 0;
    Ref<Node> Target;
    Ref<FlockGroup> InGroup;
    Vec3 TargetPos;
    Ref<Node> TmpTransform;
    Ref<StellarWarShipCtrl> ShipCtrl;
    Ref<FlockAgent> WaitAgent;
    Ref<Node> WaitAgentT;
    float LimitStart = 50;
    float LimitEnd = 200;
    float Range = 30;
    bool IsKeepDistance = true;
    float LimitStartSqr = 50;
    float LimitEndSqr = 200;
    float RangeSqr = 30;
    /// Radians a second.
    float RotLimit = 1.5707964f;
    float WaitAgentToTarget = 0;
    float CurAgentToTarget = 0;

    /// Every enabled agent of every group.
    static std::vector<Ref<FlockAgent>>& TotalAgent();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Tween m_Turn;
    FIELDS(Speed, addspeed, Group, LimitStart, LimitEnd, Range, IsKeepDistance, RotLimit);
};
