/*
 * Moves a ship on two levels: its node chases a slot in the world, while the mesh below it drifts
 * or jolts in local space. SetUp comes first, since it finds the mesh, booster and models that the
 * other steps use; SetData then seeds the generator behind turning and drift. RefreshPosAndRot
 * ends by stretching the booster, and AddHitForce just sets the goal and flags that
 * RefreshShipMeshRandomSmoothDamp follows. The reach measured in SetUp lets Reach give a bound
 * without visiting the models again.
 */
#include "client/galaxy/marches/GalaxyShipUnitController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/core_bridge/SysPluginData.h"
#include "client/galaxy/marches/GalaxyMarchType.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

namespace {

constexpr int kMoveSpeedModulus = 2562;
constexpr int kRotateSpeedModulus = 2563;
constexpr float kMostRandomTurn = 0.1f;
constexpr float kStopSpeedFactor = 0.1f;
constexpr float kShortestBooster = 0.2f;
constexpr float kLongestBooster = 0.8f;
constexpr float kJoltOutTime = 0.1f;
constexpr float kJoltBackTime = 0.4f;
// A sideways shift of 0 still leaves a jolt 0.2 long, so the way out then ends about half way,
// once less than 0.1 is left.
constexpr float kJoltReached = 0.1f;
constexpr float kJoltSide = 0.2f;
constexpr float kJoltBack = -0.2f;

}  // namespace

float GalaxyShipUnitController::FrameTime() {
    return Time::Delta();
}

void GalaxyShipUnitController::SetUp() {
    m_TableShipMoveSpeed = SysPluginData::GetModulusValue(kMoveSpeedModulus);
    m_TableShipRotateSpeed = SysPluginData::GetModulusValue(kRotateSpeedModulus);
    // The booster is looked for under the mesh, so a model with m_WanderAnim off has no drift, no
    // jolt and no booster stretch.
    if (m_WanderAnim) m_MeshObj = GetNode()->Find<Node>("mesh");
    if (m_BoosterAvailable && m_MeshObj) {
        m_BoosterObj = m_MeshObj->Find<Node>("booster");
        if (m_BoosterObj) m_BoosterScale = m_BoosterObj->LocalScale();
    }
    m_Models = GetNode()->FindAllInChildren<engine::Drawable>(true);
    MeasureReach();
}

// Needs m_BoosterScale already stored: it tries the booster at its present length and at both
// limits, keeps the largest reach, then puts the stored scale back.
void GalaxyShipUnitController::MeasureReach() {
    // The models stand still under the mesh but for the booster's length, and a box's farthest corner from a point
    // is farthest at one end or the other of a stretch along one axis.
    const Node& base = m_MeshObj ? *m_MeshObj : *GetNode();
    m_ModelReach = 0;
    m_ModelLayers = 0;
    const auto measure = [&] {
        const engine::Mat4 toBase = base.WorldToLocal();
        for (const Ref<engine::Drawable>& model : m_Models) {
            if (!model) continue;
            const engine::Bounds box = model->WorldBounds();
            // The three bits of the corner number choose max or min on x, y and z: corner 5
            // (binary 101) is max x, min y, max z.
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 at{corner & 1 ? box.Max().x : box.Min().x, corner & 2 ? box.Max().y : box.Min().y,
                              corner & 4 ? box.Max().z : box.Min().z};
                m_ModelReach = std::max(m_ModelReach, toBase.TransformPoint(at).Length());
            }
        }
    };
    for (const Ref<engine::Drawable>& model : m_Models) {
        if (model) m_ModelLayers |= 1u << static_cast<unsigned>(model->GetNode()->Layer());
    }
    measure();
    if (!m_BoosterObj) return;
    for (const float length : {kShortestBooster, kLongestBooster}) {
        m_BoosterObj->SetLocalScale({m_BoosterScale.x, m_BoosterScale.y, length});
        measure();
    }
    m_BoosterObj->SetLocalScale(m_BoosterScale);
}

// Takes the largest axis of each scale, so the bound holds whichever way the ship is turned. With
// node scale 2, mesh offset 0.5, mesh scale 1 and model reach 3 it gives 2 * (0.5 + 1 * 3) = 7.
// The mesh offset is read on each call because drift and jolts change it.
float GalaxyShipUnitController::Reach() const {
    const auto largest = [](Vec3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); };
    const Node& node = *GetNode();
    if (!m_MeshObj) return largest(node.LocalScale()) * m_ModelReach;
    return largest(node.LocalScale()) *
           (m_MeshObj->LocalPosition().Length() + largest(m_MeshObj->LocalScale()) * m_ModelReach);
}

void GalaxyShipUnitController::SetData(int shipDataID, int shipUnitID, int shipSpeed, bool scaleBooster,
                                       uint64_t driftSeed) {
    m_ShipDataID = shipDataID;
    m_UnitID = shipUnitID;
    m_ShipSpeed = shipSpeed;
    m_ScaleBooster = scaleBooster;
    m_Drift = engine::Random(driftSeed);
    // The first draw after seeding is the turning rate and later ones are drift targets, so
    // another draw in between would change the drift that a seed gives.
    m_RandomSpeed = m_Drift.Range(0.0f, kMostRandomTurn);
}

// A snapshot: once the parent moves or turns, it has to be taken again.
GalaxyShipUnitController::ParentPose GalaxyShipUnitController::PoseOf(const Node& parent) {
    const Quat rotation = parent.Rotation();
    return {.parent = &parent,
            .rotation = rotation,
            .inverseRotation = rotation.Inverse(),
            .worldToLocal = parent.WorldToLocal()};
}

void GalaxyShipUnitController::RefreshPosAndRot(int movingType, Vec3 targetPos, float moveSpeed, Quat troopRot,
                                                const ParentPose* pose) {
    const Ref<Node> ref = GetNode();
    Node& node = *ref;
    // A pose taken from some other node would put the ship in the wrong place, so it is dropped
    // and the node's own world setters are used.
    if (pose && node.Parent().Get() != pose->parent) pose = nullptr;
    // As Node::Rotation, SetRotation and SetPosition work them out, with the parent's pose read once.
    const auto rotation = [&] { return pose ? pose->rotation * node.LocalRotation() : node.Rotation(); };
    const auto setRotation = [&](Quat world) {
        if (pose) {
            node.SetLocalRotation(pose->inverseRotation * world.Normalized());
        } else {
            node.SetRotation(world);
        }
    };
    const auto setPosition = [&](Vec3 world) {
        if (!pose) return node.SetPosition(world);
        if (world != node.Position()) node.SetLocalPosition(pose->worldToLocal.TransformPoint(world));
    };
    const float dt = FrameTime();
    // The gap sets the pace, up to moveSpeed: 10 behind with moveSpeed 4, a table speed of 2 and a
    // frame of 0.02 s gives a step of 0.02 * 4 * 2 = 0.16. A negative moveSpeed counts as 0,
    // because std::clamp needs its upper limit not to be below its lower one.
    const float distance = std::clamp(Vec3::Distance(node.Position(), targetPos), 0.0f, std::max(moveSpeed, 0.0f));
    const float turn = dt * m_TableShipRotateSpeed + m_RandomSpeed;
    if (movingType == GalaxyMarchType::MOVING) {
        // Along its own nose, so that a turning fleet sweeps along arcs.
        setPosition(node.Position() + rotation() * Vec3::Forward() * (dt * distance * m_TableShipMoveSpeed));
        const Vec3 look = targetPos - node.Position();
        // Exactly on the target there is no direction to look in, so the ship keeps its rotation.
        if (look.LengthSquared() > 0) setRotation(Quat::Slerp(rotation(), Quat::LookRotation(look), turn));
    } else {
        // At rest the ship slides straight to its slot at a tenth of the pace, 0.016 in place of
        // 0.16, and turns to the troop's rotation instead of towards the target.
        const float step = dt * distance * m_TableShipMoveSpeed * kStopSpeedFactor;
        setPosition(Vec3::MoveTowards(node.Position(), targetPos, step));
        setRotation(Quat::Slerp(rotation(), troopRot, turn));
    }
    RefreshBooster(targetPos);
}

// The distance left becomes the flame's z scale, held between 0.2 and 0.8: 0.5 away gives 0.5, 3
// away gives 0.8. It runs after the move, so it measures from the ship's new place.
void GalaxyShipUnitController::RefreshBooster(Vec3 targetPos) {
    if (!m_BoosterObj || !m_ScaleBooster) return;
    const float length =
        std::clamp(Vec3::Distance(GetNode()->Position(), targetPos), kShortestBooster, kLongestBooster);
    m_BoosterObj->SetLocalScale({m_BoosterScale.x, m_BoosterScale.y, length});
}

// Needs a mesh, which its callers check or imply by their flags; each compares the returned
// distance with its own limit.
float GalaxyShipUnitController::SmoothMeshTowards(Vec3 goal, float smoothTime) {
    Vec3 velocity;
    const Vec3 at =
        Vec3::SmoothDamp(m_MeshObj->LocalPosition(), goal, velocity, smoothTime, engine::math::kInfinity, FrameTime());
    m_MeshObj->SetLocalPosition(at);
    return Vec3::Distance(at, goal);
}

// A jolt goes before drifting: out to the hit's goal, back to where the mesh was when hit, then
// drifting again.
void GalaxyShipUnitController::RefreshShipMeshRandomSmoothDamp() {
    if (!m_WanderAnim || !m_MeshObj) return;
    if (m_IsPlayHitMovement) {
        if (SmoothMeshTowards(m_TargetLocalPos, kJoltOutTime) < kJoltReached) {
            m_IsPlayHitMovement = false;
            m_IsPlayBackMovement = true;
        }
    } else if (m_IsPlayBackMovement) {
        if (SmoothMeshTowards(m_FromeLocalPos, kJoltBackTime) < kJoltReached) {
            m_IsPlayBackMovement = false;
            // m_TargetLocalPos still holds the jolt's goal here; without a new target the mesh
            // would drift out to it again.
            PickDriftTarget();
        }
    } else if (SmoothMeshTowards(m_TargetLocalPos, m_SmoothTime) <= m_ArrivalRange) {
        PickDriftTarget();
    }
}

void GalaxyShipUnitController::PickDriftTarget() {
    m_TargetLocalPos = m_Drift.InsideSphere() * m_RandomTargetRange;
}

// Uses the drift's own target field, so a hit replaces the drift target. A hit during a jolt
// starts afresh, with the mesh's present place as the one to return to.
void GalaxyShipUnitController::AddHitForce(Ref<Node> refCenterTransform) {
    if (!refCenterTransform || !m_MeshObj) return;
    m_IsPlayHitMovement = true;
    m_IsPlayBackMovement = false;
    m_FromeLocalPos = m_MeshObj->LocalPosition();
    const float dx = (refCenterTransform->Position() - GetNode()->Position()).x;
    const float yaw = refCenterTransform->Euler().y;
    const float sign = yaw > -90 && yaw < 90 ? -1.0f : 1.0f;
    // With the reference 2 further along world x and its yaw at 0, the goal is 2 * -1 * 0.2 = -0.4
    // in x and -0.2 in z from where the mesh is.
    m_TargetLocalPos = m_FromeLocalPos + Vec3(dx * sign * kJoltSide, 0, kJoltBack);
}

void GalaxyShipUnitController::RecoveryObject() {
    // A parked ship is already back; it goes only once.
    if (!GetNode()->IsActive()) return;
    m_IsPlayHitMovement = false;
    m_IsPlayBackMovement = false;
    OnRecoveryObject();
    // Parked, so switching them on only marks them for the next time it is taken.
    ShowModels(true);
}

// Does nothing when the state is unchanged, so it is cheap to call each frame; the models must be
// switched only through here, or the flag no longer matches them.
void GalaxyShipUnitController::ShowModels(bool shown) {
    if (std::exchange(m_ModelsShown, shown) == shown) return;
    for (const Ref<engine::Drawable>& model : m_Models) {
        if (model) model->SetEnabled(shown);
    }
}

REGISTER_COMPONENT(GalaxyShipUnitController);
