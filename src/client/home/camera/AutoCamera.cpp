/*
 * Moves the home camera by tweening position, rotation and field of view together. SetUp must run
 * first to fill the viewpoint tables. A visit remembers the pose it left in `m_OrgCam`, and
 * ReturnTo flies back and drops it. Every move goes through SetTweenData, which stops the one
 * before, so at most one tween of this class drives the camera. FollowJob leaves a building in
 * `m_Job`, which KeepingJobInView uses up when it works out the final pose.
 */
#include "client/home/camera/AutoCamera.h"

#include <string_view>
#include <utility>

#include "client/core_bridge/Debuger.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/home/camera/AutoCamera.h"
#include "client/home/camera/HomeCamSetting.h"
#include "client/home/slots/BuildingData.h"
#include "client/hud/touch/GameTouchHome.h"
#include "client/hud/touch/LinkHomeTouch.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "platform/animation/Ease.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(AutoCamera);

namespace {

constexpr std::string_view kUnusedViewpoint = "03_build_shield_02_FOV60";
constexpr std::string_view kFovMark = "FOV";
// One entry for each child of the tutorial camera node, in child order; GoBuildingNew_Tutorial
// takes the same index.
constexpr int kTutorialFovs[] = {60, 60, 30, 60, 50, 45, 40, 50};
constexpr float kInfoFov = 45;
/// The lowest that the job's timer may stand on the way back, as a share of the view's height: the chat strip and the
/// bottom buttons cover what lies below.
constexpr float kLowestJobTimer = 0.18f;

/// Where a building's timer stands: its progress point, or the building itself.
Ref<Node> TimerPointOf(const Ref<Node>& building) {
    const Ref<BuildingData> slot = building ? building->GetComponent<BuildingData>() : nullptr;
    const Ref<Node> point = slot ? slot->GetBuildingProgressPointObj() : nullptr;
    return point ? point : building;
}

}  // namespace

void AutoCamera::SetUp() {
    instance = this;
    m_OrgCam.Reset();
    if (!MyHome::instance) return Debuger::LogError("MyHome is null");

    // A viewpoint is named like "04_build_technology_FOV40".
    for (const Ref<Node>& node : MyHome::instance->m_BuildingCameraPosObj->Children()) {
        const std::string_view name = node->Name();
        if (name == kUnusedViewpoint) continue;
        // For "04_build_technology_FOV40" the first two characters give position 4, and the text
        // after "FOV" gives a field of view of 40.
        const HomePlace place = HomePlace::OfPosition(engine::Parse<int>(name.substr(0, 2)));
        m_TargetList[{place.area, place.slot}] = {
            node, engine::Parse<int>(name.substr(name.find(kFovMark) + kFovMark.size()))};
    }
    for (const int fov : kTutorialFovs) {
        const int index = static_cast<int>(m_TutorialTargetList.size());
        m_TutorialTargetList.push_back({MyHome::instance->m_TutorialCameraPosObj->ChildAt(index), fov});
    }
}

AutoCamera::Pose AutoCamera::CurrentPose() const {
    return {GetNode()->Position(), GetNode()->Euler(), GetComponent<engine::Camera>()->fieldOfView};
}

bool AutoCamera::SetOrgCamInfo() {
    // A visit that starts during a flight back remembers where that flight was heading, not the
    // point in mid-air it had reached. `m_Returning` outlives an arrival, hence the test of
    // `m_Move` as well.
    if (!m_OrgCam) m_OrgCam = m_Returning && m_Move ? *m_Returning : CurrentPose();
    return false;
}

void AutoCamera::GoBuilding(AlignType type, int AreaNum, int SlotNum) {
    if (type == AlignType::NewInfoPos) GoBuildingNew(type, AreaNum, SlotNum);
}

void AutoCamera::GoBuildingNew(AlignType type, int AreaNum, int SlotNum) {
    // An unknown area and slot yields an empty viewpoint, which Step2 ignores because its node is
    // null.
    const Viewpoint view = m_TargetList[{AreaNum, SlotNum}];
    GoBuildingNew_Step2(type, view.node, view.fov);
}

void AutoCamera::GoBuildingNew_Tutorial(int index) {
    const Viewpoint view = m_TutorialTargetList.at(index);
    GoBuildingNew_Step2(AlignType::Center, view.node, view.fov);
}

void AutoCamera::GoBuildingNew_Step2(AlignType, Ref<Node> Trans, int Fov) {
    if (!Trans) return;
    // A job started before this visit is not the one that the way back keeps in view.
    m_Job = nullptr;
    SetOrgCamInfo();
    m_IsInBuild = true;
    SetTweenData(TweenTime, CurrentPose(), {Trans->Position(), Trans->Euler(), static_cast<float>(Fov)});
}

void AutoCamera::GoBuilding(Ref<Node>, AlignType type, Ref<Node> CustomTarget) {
    const Ref<Node> focusNode = CustomTarget ? CustomTarget : target;
    if (type == AlignType::NewInfoPos || !focusNode) return;
    SetOrgCamInfo();

    const Vec3 focus = focusNode->Position();
    const bool showsInfo = type == AlignType::InfoPos || type == AlignType::AutoInfoPos;
    Pose to = *m_OrgCam;
    // A focus at x 50, z 30 puts the camera at x 25.73, z 73.23 with its height kept, or for the
    // other types at x 39.5, y 67, z 49.93.
    to.position = showsInfo || type == AlignType::WorkstationSlot
                      ? Vec3{focus.x - 24.27f, to.position.y, focus.z + 43.23f}
                      : Vec3{focus.x - 10.5f, 67, focus.z + 19.93f};
    if (showsInfo) {
        to.angles.x = HomeCamSetting::instance->Angle_Max;
        to.fov = kInfoFov;
    }
    SetTweenData(TweenTime, *m_OrgCam, to);
    // For the info types the remembered pose survives arrival, because TweenFinish, which drops
    // it, is not attached.
    if (type == AlignType::Center || type == AlignType::WorkstationSlot) SetupOnFinishedEvent();
}

void AutoCamera::RevertTweenNew() {
    // Clearing the flag here makes a second call do nothing until another visit begins.
    if (!std::exchange(m_IsInBuild, false)) return;
    ReturnTo(KeepingJobInView(m_OrgCam.Or(CurrentPose())));
}

void AutoCamera::FollowJob(Ref<Node> building) {
    m_Job = building;
    // A visit's way back keeps the job in view; the opening tutorial shows its jobs with views of its own.
    if (m_IsInBuild || m_Move || TutorialFlowMgr::Instance().IsInAnyTutorial()) return;
    const Pose now = CurrentPose();
    const Pose to = KeepingJobInView(now);
    // An unchanged position means the timer is already high enough, so no move starts.
    if (to.position != now.position) ReturnTo(to);
}

AutoCamera::Pose AutoCamera::KeepingJobInView(Pose pose) {
    const Ref<Node> point = TimerPointOf(std::exchange(m_Job, nullptr));
    if (!point || TutorialFlowMgr::Instance().IsInAnyTutorial()) return pose;
    const Pose now = CurrentPose();
    const Ref<engine::Camera> camera = GetComponent<engine::Camera>();
    // The camera is put at the wanted pose for a moment so that its own projection can be asked,
    // then put back before returning.
    const auto place = [this, &camera](const Pose& at) {
        GetNode()->SetPosition(at.position);
        GetNode()->SetRotation(Quat::Euler(at.angles));
        camera->fieldOfView = at.fov;
    };
    place(pose);
    const Vec3 anchor = point->Position();
    const Vec3 seen = camera->WorldToViewport(anchor);
    // A point behind the camera has a negative z, and its height in the view would mean nothing.
    if (seen.z > 0 && seen.y < kLowestJobTimer) {
        // Slide the pose over the ground, so that the timer stands where the ray through the lowest place meets its
        // height.
        const engine::Ray ray = camera->ViewportRay({seen.x, kLowestJobTimer});
        // A ray that does not point down gives no usable meeting point with the ground, so the
        // pose stays.
        if (ray.direction.y < 0) {
            // From height 80 to an anchor at 5 with a direction y of -0.5, the ray meets after 150
            // units. If it meets at x 12 and the anchor is at x 10, the pose shifts by -2; height
            // and angles stay, so the ray shifts equally.
            const Vec3 meets = ray.PointAt((anchor.y - ray.origin.y) / ray.direction.y);
            pose.position += Vec3{anchor.x - meets.x, 0, anchor.z - meets.z};
        }
    }
    place(now);
    return pose;
}

void AutoCamera::EndTutorialTween() {
    m_IsInBuild = false;
    ReturnTo({{3.57995f, 83.42f, 76.9f}, {45.80667f, 180, 0}, 65});
    // Set after ReturnTo, because SetTweenData inside it clears the flag and would report the
    // ending at once.
    m_EndsTutorial = true;
}

void AutoCamera::OnDestroyed() {
    if (std::exchange(m_EndsTutorial, false)) TutorialFlowMgr::Instance().EndingShown();
}

void AutoCamera::ReturnTo(const Pose& pose) {
    SetTweenData(TweenTime, CurrentPose(), pose);
    SetupOnFinishedEvent();
    // Has to follow SetTweenData, which resets `m_Returning`.
    m_Returning = pose;
    m_OrgCam.Reset();
}

void AutoCamera::SetTweenData(float time, const Pose& from, const Pose& to) {
    // Both poses are captured by value, since the tween runs after the caller's poses are gone.
    const auto show = [this, from, to](float t) {
        GetNode()->SetPosition(Vec3::Lerp(from.position, to.position, t));
        GetNode()->SetRotation(Quat::Slerp(Quat::Euler(from.angles), Quat::Euler(to.angles), t));
        GetComponent<engine::Camera>()->fieldOfView = std::lerp(from.fov, to.fov, t);
    };
    // Whatever else was moving the camera gives way.
    if (std::exchange(m_EndsTutorial, false)) TutorialFlowMgr::Instance().EndingShown();
    engine::Tweens::Kill(GetNode());
    m_Move.Kill();
    m_Returning.Reset();
    m_Move = engine::Tween::Value(0.0f, 1.0f, time, {this, show}).Eased(engine::Ease::InOutSine).RealTime();
}

void AutoCamera::SetupOnFinishedEvent() {
    m_Move.OnComplete({this, &AutoCamera::TweenFinish});
}

void AutoCamera::TweenFinish() {
    // Cleared so that a later move or the destruction does not report this ending again.
    m_EndsTutorial = false;
    TutorialFlowMgr::Instance().EndingShown();
    if (LinkHomeTouch::instance) LinkHomeTouch::instance->m_GameTouchHome->BlockForceMove(false);
    if (MyHome::instance) MyHome::instance->RefreshMyHomeInfo();
    m_OrgCam.Reset();
}
