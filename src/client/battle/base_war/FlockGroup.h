#pragma once

#include <vector>

#include "client/battle/camera/IntervalUpdate.h"
#include "platform/scene/Component.h"

class FlockAgent;

/// A ship group that moves as a flock: it sends its agents to a point, follows the group it traces at 0.5 s ticks,
/// keeps its marker at the centre of its living ships, and pushes apart from the groups near it. The group's control
/// chooses what it traces and when it keeps its distance or flees.
class FlockGroup : public engine::Component {
public:
    enum class MoveState { NONE, PASS, KEEP, FORCE };

    virtual void MoveTo(Vec3 targetPos);
    void SetWaitAgent();
    void SetStateKeepDistance();
    void SetStateForceLeave(Vec3 pos);
    void SetStatePass();
    void TraceGroupUpdateKeep();
    void TraceGroupUpdatePass();
    void TraceGroupUpdateForce();
    bool IsTouch(Vec3 TouchPos) const;
    /// The marker's position, or the group's own without a marker.
    Vec3 MarkerPosition() const;

    /// Every enabled group, in order of enabling.
    static std::vector<Ref<FlockGroup>>& TotalGroup();

    int BaseHeight = 0;
    std::vector<Ref<FlockAgent>> m_Agents;
    Ref<Node> m_GroupHint;
    bool IsSelect = false;
    bool IsStatic = false;
    Ref<FlockGroup> m_TraceGroup;
    Ref<FlockAgent> WaitAgent;
    IntervalUpdate Update1;
    MoveState MState = MoveState::NONE;
    Vec3 TargetPos;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void UpdateMarker();
    void PushApart();
    void SetKeepDistance(bool keep);

    FIELDS(BaseHeight, m_GroupHint, IsStatic);
};

/// The flocking test scene: a tap selects the group under it, a tap elsewhere sends the selected group there.
class FlockTestMain : public engine::Component {
public:
    std::vector<Ref<FlockGroup>> m_Parents;
    Ref<FlockGroup> m_SelectGroup;
    /// The tapped point, for a pointer at that screen position.
    void OnTap(Vec3 point);

protected:
    void OnFrame() override;

private:
    FIELDS(m_Parents);
};
