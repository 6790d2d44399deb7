/*
 * Holds the hull model and the cameras that the design steps steer through Instance. Starting the
 * stage prepares the default design, shows its hull and plays the introduction, whose timers load
 * the hull step and end the motion. PlayMode is the gate between the methods: Play and
 * SwitchCamera start only at 0, MoveCamera advances only at 1, and End or SwitchEnd sets it back
 * to 0. PlayAct keeps the current motion and also decides which views HideObj and ShowObj swap.
 */
#include "client/fleet/design/newest/FactoryScene.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/state/CreateShipStepData.h"
#include "client/ui/widgets/Parts.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"

REGISTER_COMPONENT(FactoryScene, {"MoveCamera", &FactoryScene::MoveCamera},
                   {"SwitchCamera", &FactoryScene::SwitchCamera});

namespace {

constexpr std::string_view kBooster = "fx_ship_01_booster";
// Added once per fixed step, so a new model goes from 0 to 1 in about 50 steps.
constexpr float kDissolveStep = 0.02f;
constexpr float kLastMotionShare = 0.85f;

}  // namespace

Ref<FactoryScene> FactoryScene::Instance() {
    if (!instance) engine::Log::Warning("null PlayAnimator_Factory Instance");
    return instance;
}

void FactoryScene::OnStarted() {
    design::HideHud();
    if (!MainCamera) engine::Log::Warning("MainCamera is empty");
    if (cam_motion_group.empty() || !cam_motion_group.front()) {
        engine::Log::Warning("cam_motion_group is empty");
    } else {
        engine::Log::Info("cam_motion_group is set");
    }
    if (Ship_Pt) ShipObject = Ship_Pt->Find("xl");
    // The place of the model set in the scene is read before that model is destroyed; ChangeMesh
    // puts each later model there.
    if (ShipObject) position = ShipObject->LocalPosition();
    if (design::HubAlive() && ShipObject) ShipObject->DestroyNow();
    // Must precede ChangeMesh, which reads the hull from the design.
    CreateShipStepData::Instance().MakeDefault();
    ChangeMesh();
    PlayBeginning();
}

// The count serves as a delay in seconds, so a missing motion or animator gives a delay of 0.
int FactoryScene::ClipsOf(const Ref<Node>& motion) {
    const Ref<engine::Animator> animator = motion ? motion->FindInChildren<engine::Animator>(true) : nullptr;
    return animator ? animator->ClipCount() : 0;
}

void FactoryScene::ShowEach(const std::vector<Ref<Node>>& nodes, bool shown) {
    for (const Ref<Node>& node : nodes) ShowIfPresent(node, shown);
}

// An index beyond the group is ignored, so a stage may have fewer than four views.
void FactoryScene::ShowView(size_t index, bool shown) {
    if (index < view_motion_group.size()) ShowIfPresent(view_motion_group[index], shown);
}

Ref<Node> FactoryScene::Booster() const {
    return ShipObject ? ShipObject->Find(kBooster) : nullptr;
}

void FactoryScene::ChangeMesh() {
    const int hull = CreateShipStepData::Instance().Step1_Data;
    if (DataID == hull) return;
    // Noted before the lookups, so a hull without a record or a model is not tried again until the
    // choice changes.
    DataID = hull;
    const Maybe<ShipData> row = SysPluginData::GetShipData(hull);
    if (!row) return;
    const Ref<Node> model = LoadPart(row->GetResPathHigh());
    if (ShipObject) ShipObject->DestroyNow();
    // A reference to a destroyed node tests as empty, so ShipObject passes here only when no old
    // model is left.
    if (ShipObject || !model || !Ship_Pt) return;
    ShipObject = model->Clone(Ship_Pt);
    ShipObject->SetName("ShipMesh");
    ShipObject->SetLocalScale(1);
    ShipObject->SetLocalRotation({});
    ShipObject->SetLocalPosition(position);
    // Starts at 0; OnFixedStep raises the value until it reaches 1.
    if (const Ref<engine::Material> body = design::SetDissolve(ShipObject, 0)) ShipMaterial = body;
    ShowIfPresent(Booster(), false);
}

void FactoryScene::OnFixedStep() {
    if (ShipMaterial && ShipMaterial->GetFloat(kDissolve) < 1)
        ShipMaterial->SetFloat(kDissolve, ShipMaterial->GetFloat(kDissolve) + kDissolveStep);
}

void FactoryScene::PlayBeginning() {
    PlayAct = 0;
    if (!cam_motion_group.empty()) ShowIfPresent(cam_motion_group.front(), true);
    Animator_time_length = 0;
    PlayMode = 1;
    // With 3 clips on the first motion, the hull step loads and the introduction ends after 3
    // seconds.
    const float clips = static_cast<float>(ClipsOf(cam_motion_group.empty() ? nullptr : cam_motion_group.front()));
    CallAfter(clips, &FactoryScene::LoadScene);
    CallAfter(clips, &FactoryScene::End);
}

void FactoryScene::LoadScene() {
    // Additive loading keeps the stage alive beneath the step.
    const Ref<engine::Scene> step = engine::Scene::Load(std::string(kHullStep), engine::LoadMode::Additive);
    if (!step || !step->IsLoaded()) engine::Log::Info("DiyShip loaded error");
}

void FactoryScene::End() {
    if (!cam_motion_group.empty()) {
        // An early call from a step cancels the End still waiting on the timer, so it does not run
        // a second time.
        CancelCall(&FactoryScene::End);
        ShowEach(HideObjs, true);
    }
    PlayMode = 0;
    ShowIfPresent(MainCamera, false);
}

void FactoryScene::Play() {
    if (PlayMode != 0 || cam_motion_group.empty()) return;
    PlayAct = 0;
    ShowIfPresent(cam_motion_group.front(), true);
    PlayMode = 1;
}

// With three motions, calls lead from act 0 to 1 and from 1 to 2; reaching the last one schedules
// End.
void FactoryScene::MoveCamera() {
    if (PlayMode != 1 || cam_motion_group.empty()) return;
    const int last = static_cast<int>(cam_motion_group.size()) - 1;
    if (PlayAct < last) {
        ShowIfPresent(cam_motion_group.at(static_cast<size_t>(PlayAct)), false);
        ++PlayAct;
    }
    ShowIfPresent(cam_motion_group.at(static_cast<size_t>(PlayAct)), true);
    if (PlayAct == last) CallAfter(kLastMotionShare * Animator_time_length, &FactoryScene::End);
}

// After the introduction the acts run 1, 2, 1, 2: act 2 is first set to 0 and then raised to 1.
// The old motion is hidden before PlayAct changes, while the index still points at it. Three
// motions are required because the index reaches 2.
void FactoryScene::SwitchCamera() {
    if (PlayMode != 0 || cam_motion_group.size() < 3) return;
    ShowEach(view_motion_group, false);
    ShowIfPresent(cam_motion_group.at(static_cast<size_t>(PlayAct)), false);
    if (PlayAct > 1) PlayAct = 0;
    ++PlayAct;
    PlayMode = 1;
    const Ref<Node> motion = cam_motion_group.at(static_cast<size_t>(PlayAct));
    ShowIfPresent(motion, true);
    CallAfter(static_cast<float>(ClipsOf(motion)), &FactoryScene::SwitchEnd);
}

// Act 2 counts as act 0 here, since inspection views exist for acts 0 and 1 only. Act 0 shows view
// 0 and hides view 2; act 1 shows view 1 and hides view 3. PlayMode stays 1 until SwitchEnd, and
// the booster lights up after the same delay.
void FactoryScene::HideObj(Ref<Node>) {
    PlayMode = 1;
    ShowEach(HideObjs, false);
    ShowEach(cam_motion_group, false);
    if (PlayAct >= 2) PlayAct = 0;
    ShowView(PlayAct == 0 ? 0 : 1, true);
    ShowView(PlayAct == 0 ? 2 : 3, false);
    const float clips = cam_motion_group.empty()
                            ? 0.0f
                            : static_cast<float>(ClipsOf(cam_motion_group.at(static_cast<size_t>(PlayAct))));
    CallAfter(clips, &FactoryScene::SwitchEnd);
    CallAfter(clips, &FactoryScene::ShowEffect);
}

void FactoryScene::ShowEffect() {
    ShowIfPresent(Booster(), true);
}

// Undoes HideObj from the PlayAct it left: act 1 hides view 1 and shows view 3. Any turn given to
// Ship_Pt during inspection is reset.
void FactoryScene::ShowObj() {
    if (Ship_Pt) Ship_Pt->SetLocalRotation({});
    ShowEach(HideObjs, true);
    ShowView(PlayAct == 1 ? 1 : 0, false);
    ShowView(PlayAct == 1 ? 3 : 2, true);
    ShowIfPresent(Booster(), false);
}
