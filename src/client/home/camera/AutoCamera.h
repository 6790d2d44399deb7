#pragma once

#include <map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

/// Flies the home camera to the viewpoint of a building or of a tutorial step, and back to where the player had it.
class AutoCamera : public engine::Component {
public:
    enum class AlignType { Center, InfoPos, AutoInfoPos, WorkstationSlot, NewInfoPos, Max };

    static inline Ref<AutoCamera> instance;

    /// Reads the viewpoints that MyHome holds.
    void SetUp();
    /// Remembers the camera's pose, unless one is remembered already.
    bool SetOrgCamInfo();

    /// Only NewInfoPos moves the camera.
    void GoBuilding(AlignType type, int AreaNum, int SlotNum);
    /// Slides sideways to `CustomTarget`, or else to `target`.
    void GoBuilding(Ref<Node> obj, AlignType type, Ref<Node> CustomTarget);
    void GoBuildingNew(AlignType type, int AreaNum, int SlotNum);
    void GoBuildingNew_Step2(AlignType type, Ref<Node> Trans, int Fov);
    void GoBuildingNew_Tutorial(int index);
    /// Back from a building to the remembered pose; the home scene is refreshed on arrival. A job just started there
    /// keeps its timer above the chat strip, the pose sliding over the ground as far as it must.
    void RevertTweenNew();
    /// A build or upgrade has begun at `building`: its timer is kept above the chat strip, at once or on the way back.
    void FollowJob(Ref<Node> building);
    void EndTutorialTween();
    bool IsInBuild() const { return m_IsInBuild; }
    void OnDestroyed() override;

    /// The point of the building that was last upgraded or cancelled.
    Ref<Node> target;
    float TweenTime = 0.5f;

private:
    struct Pose {
        Vec3 position;
        Vec3 angles;
        float fov = 0;
    };
    struct Viewpoint {
        Ref<Node> node;
        int fov = 0;
    };

    Pose CurrentPose() const;
    /// `pose`, moved so that the timer of `m_Job` stands above the chat strip; takes `m_Job`.
    Pose KeepingJobInView(Pose pose);
    void SetTweenData(float time, const Pose& from, const Pose& to);
    void ReturnTo(const Pose& pose);
    void SetupOnFinishedEvent();
    void TweenFinish();

    /// By area and slot.
    std::map<std::pair<int, int>, Viewpoint> m_TargetList;
    std::vector<Viewpoint> m_TutorialTargetList;
    Maybe<Pose> m_OrgCam;
    /// Where the running move leads, when it is a way back.
    Maybe<Pose> m_Returning;
    engine::Tween m_Move;
    bool m_IsInBuild = false;
    /// The building whose job began during this visit to a building, or just now.
    Ref<Node> m_Job;
    /// The running move is the opening tutorial's ending, which is over however the move ends.
    bool m_EndsTutorial = false;

    FIELDS(TweenTime);
};
