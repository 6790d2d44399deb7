/*
 * Drifts a node between random points around origPos, and turns and rolls it to suit its travel.
 * OnFrame drives it: when the timer runs out, ChooseTarget draws a point and MoveTo either starts
 * a tween towards it or begins a braking spell. Turn and Bank follow up in each frame, but only
 * while the drawable is seen. prevShipPos links the frames, as the heading comes from the
 * difference between it and the present position. GroupSetting shifts the origin through
 * RelocateOriPos.
 */
#include "client/battle/units/ShipRandomMove.h"

#include <cmath>
#include <utility>

#include "client/battle/camera/CameraControl.h"
#include "client/battle/hud/GameReadyStep.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/Drawable.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(ShipRandomMove);

namespace {

constexpr int kDraws = 10;
constexpr float kFarEnough = 1500;
constexpr float kBrakeSeconds = 1.5f;
constexpr float kRestingMove = 5;

// Maps 0 to 360 onto -180 to 180, so 350 becomes -10 and small tilts either way compare as small
// numbers.
float Signed(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

void ShipRandomMove::OnCreated() {
    const Ref<Node> node = GetNode();
    origPos = node->LocalPosition();
    origRot = node->LocalEuler();
    nextMoveTime = static_cast<float>(engine::Random::Global().Range(3, 10));
    movingSpeed *= node->LocalScale().x;
    minDistToRot *= node->LocalScale().x;
    if (const Ref<engine::BoxCollider> box = GetComponent<engine::BoxCollider>()) {
        const Vec3 scale = node->LocalScale();
        movingRestrictMin = (box->center - box->size) * scale / 2;
        movingRestrictMax = (box->center + box->size) * scale / 2;
        // The collider only lends its box as the bounds of the drift.
        box->SetEnabled(false);
    }
    prevShipPos = node->Position();
}

void ShipRandomMove::OnDisabled() {
    ResetStep();
}

void ShipRandomMove::RelocateOriPos(Vec3 newLocalPos) {
    origPos = newLocalPos;
    // A counter above nextMoveTime is what makes OnFrame choose a new target.
    timeCntForPath = nextMoveTime + 1;
    Stop();
    ResetStep();
}

void ShipRandomMove::Stop() {
    tp.Kill();
    // With prevShipPos equal to the position, Relevel finds no travel and takes its second branch:
    // pitch and roll go to 0 and the yaw stays.
    prevShipPos = GetNode()->Position();
    Relevel();
}

void ShipRandomMove::GetSelfRender() {
    // The old drawable is let go first, so that its sight events no longer change bVisible once
    // another one is followed.
    if (thisRender) {
        thisRender->StopListeningToSight({this, &ShipRandomMove::OnBecameVisible},
                                         {this, &ShipRandomMove::OnBecameInvisible});
    }
    thisRender = GetNode()->FindInChildren<engine::Drawable>();
    bVisible = thisRender && thisRender->IsSeen();
    if (!thisRender) return;
    thisRender->ListenToSight({this, &ShipRandomMove::OnBecameVisible}, {this, &ShipRandomMove::OnBecameInvisible});
}

void ShipRandomMove::OnBecameVisible() {
    // A ship comes into view level, whatever its turning left it at when it went out.
    const bool wasVisible = std::exchange(bVisible, true);
    if (!wasVisible && IsRunning()) Relevel();
}

void ShipRandomMove::OnFrame() {
    if (!GameReadyStep::bReadyOK) return;
    const float delta = Time::Delta();
    timeCntForPath += delta;
    if (timeCntForPath > nextMoveTime) {
        timeCntForPath = 0;
        const Ref<CameraControl> camera = CameraControl::Instance;
        // While the skill rig is active no target is drawn, yet the timer has restarted, so the
        // next try comes a whole nextMoveTime later.
        if (!(camera && camera->IsSkillRigActive())) ChooseTarget();
    }
    if (bVisible && thisRender) {
        Turn(delta);
        Bank(delta);
    }
    // Written last, because Turn needs the position of the frame before; set earlier, it would
    // make the travel zero.
    prevShipPos = GetNode()->Position();
}

void ShipRandomMove::ChooseTarget() {
    const Ref<Node> node = GetNode();
    Vec3 target;
    engine::Random& random = engine::Random::Global();
    for (int draw = 0; draw < kDraws; ++draw) {
        const Vec3 offset{random.Range(movingRestrictMin.x, movingRestrictMax.x),
                          random.Range(movingRestrictMin.y, movingRestrictMax.y),
                          random.Range(movingRestrictMin.z, movingRestrictMax.z)};
        target = origPos + node->LocalRotation() * offset;
        // A near point is drawn again, up to ten times in all; if none is far enough, the last one
        // is used.
        if (Vec3::Distance(target, node->LocalPosition()) > kFarEnough) break;
    }
    // The time follows from the distance, so 3000 at a speed of 600 takes 5. A speed of 0 would
    // divide by zero and gets the fixed time instead.
    deltaTime = movingSpeed > 0 ? Vec3::Distance(target, node->LocalPosition()) / movingSpeed : kRestingMove;
    ResetStep();
    nextMoveTime = kRestingMove;
    MoveTo(target, deltaTime);
}

void ShipRandomMove::MoveTo(Vec3 target, float seconds) {
    const Ref<Node> node = GetNode();
    newPos = target;
    const Vec3 here = node->LocalPosition();
    if (newPos.x >= here.x) {
        // It only drifts one way along its row; otherwise it settles and tries again.
        forceStopPos = node->Position();
        const float moved = Vec3::Distance(prevShipPos, forceStopPos);
        // Without travel since the last frame there is nothing to divide by, and the full 1.5
        // applies. nextMoveTime takes the same value, so the next draw waits for it.
        forceStopTime = nextMoveTime =
            moved > 0 ? std::min(kBrakeSeconds, Vec3::Distance(newPos, forceStopPos) / moved) : kBrakeSeconds;
        return;
    }
    tp.Kill();
    tp = engine::Tween::MoveLocal(node, newPos, seconds).Eased(engine::Ease::InOutSine);
    nextMoveTime = seconds;
    if (std::abs(newPos.z - here.z) > minDistToRot) {
        bRotateLeft = newPos.z < here.z;
        // The roll builds up during the first 60% of the move, 3 seconds of 5; after that Bank
        // brings it back.
        rotateLeftTime = seconds * 0.6f;
    }
}

void ShipRandomMove::Relevel() {
    forceStopTime = 0;
    rotateLeftTime = 0;
    const Ref<Node> node = GetNode();
    // Points from the present position back to the last one, against the travel, as in Turn.
    const Vec3 along = prevShipPos - node->Position();
    if (along.Length() > 0.001f) {
        const Vec3 look = Quat::LookRotation(along).ToEuler();
        node->SetEuler({look.x, look.y, origRot.z});
    } else {
        node->SetEuler({0, node->Euler().y, 0});
    }
}

void ShipRandomMove::Turn(float delta) {
    const Ref<Node> node = GetNode();
    if (forceStopTime > 0) {
        forceStopTime -= delta;
        // Halves the node's distance to the stop point: with the point at 0 and the node at 8,
        // both end at 4.
        forceStopPos = (forceStopPos + node->Position()) / 2;
        node->SetPosition(forceStopPos);
        return;
    }
    const Vec3 along = prevShipPos - node->Position();
    if (along.Length() < 0.001f) return;
    const Quat look = Quat::LookRotation(along);
    if (tp.IsPlaying()) {
        const Vec3 turned = Quat::Slerp(node->Rotation(), look, delta * rotateXYSpeed).ToEuler();
        // Only pitch and yaw follow the travel here; the roll is kept because Bank controls it.
        node->SetEuler({turned.x, turned.y, node->Euler().z});
        return;
    }
    const Vec3 now = node->Euler();
    const Vec3 wanted = look.ToEuler();
    if (std::abs(Signed(now.x) - Signed(wanted.x)) > 5 || std::abs(Signed(now.y) - Signed(wanted.y)) > 10)
        node->SetRotation(Quat::Slerp(node->Rotation(), look, delta * rotateXYSpeed));
}

void ShipRandomMove::Bank(float delta) {
    const Ref<Node> node = GetNode();
    const float z = Signed(node->LocalEuler().z);
    if (rotateLeftTime > 0) {
        if (z > origRot.z - maxRotateDegree && z < origRot.z + maxRotateDegree)
            node->Rotate({0, 0, delta * rotateZSpeed * (bRotateLeft ? -1.0f : 1.0f)});
        rotateLeftTime = std::max(0.0f, rotateLeftTime - delta);
    } else if (const float off = z - Signed(origRot.z); std::abs(off) > 0.01f) {
        // The step is capped at what is left, so the roll does not overshoot: 0.3 off with a step
        // of 0.5 turns back just 0.3.
        node->Rotate({0, 0, -std::copysign(std::min(std::abs(off), delta * rotateZSpeed), off)});
    }
}
