#pragma once

#include <cstdint>
#include <vector>

#include "client/content/pooling/ObjectPoolBase.h"
#include "platform/base/Math.h"
#include "platform/base/Random.h"
#include "platform/render/Drawable.h"

/// The behaviour on every ship model of a march formation. The formation tells it each frame where its slot is; the
/// ship closes in at its own pace (faster the further behind it is), turns, stretches its booster flame with the way
/// still to go, lets its visible mesh drift about its anchor, and jolts sideways and back when hit.
///
/// A model with drifting on has a child "mesh"; its booster is the child "booster" of that. Its turning rate and drift
/// come from a generator of its own, which the formation seeds from its fleet, so that a fleet posed or not changes
/// nothing of another's.
class GalaxyShipUnitController : public ObjectPoolBase {
public:
    void SetUp() override;
    /// Each time the formation takes it from the pool; also seeds its generator and picks a new turning rate.
    void SetData(int shipDataID, int shipUnitID, int shipSpeed, bool scaleBooster, uint64_t driftSeed);
    /// The world pose of the node that a formation's ships stand under, read once a frame for all of them: what
    /// the node's own world setters and getters would work out through it, so the same to the bit.
    struct ParentPose {
        const Node* parent = nullptr;
        Quat rotation;
        Quat inverseRotation;
        engine::Mat4 worldToLocal;
    };
    static ParentPose PoseOf(const Node& parent);
    /// With a pose, for a ship under that pose's node, without walking up its ancestors.
    void RefreshPosAndRot(int movingType, Vec3 targetPos, float moveSpeed, Quat troopRot,
                          const ParentPose* pose = nullptr);
    void RefreshBooster(Vec3 targetPos);
    void RefreshShipMeshRandomSmoothDamp();
    /// A jolt away from or towards the reference.
    void AddHitForce(Ref<Node> refCenterTransform);
    /// Clears the jolt and goes back to the pool, its models shown.
    void RecoveryObject();
    /// Switches its models on or off, so that the cameras pass over a ship that no camera could show.
    void ShowModels(bool shown);
    /// How far from its node's place, in its parent's space, the boxes of its models may reach, whatever way its
    /// mesh drifts and its booster stretches.
    float Reach() const;
    bool ModelsShown() const { return m_ModelsShown; }
    /// The layers of its models, as bits.
    uint32_t ModelLayers() const { return m_ModelLayers; }

    int ShipDataID() const { return m_ShipDataID; }
    int UnitID() const { return m_UnitID; }
    int ShipSpeed() const { return m_ShipSpeed; }
    Vec3 TargetLocalPos() const { return m_TargetLocalPos; }
    bool IsPlayHitMovement() const { return m_IsPlayHitMovement; }
    bool IsPlayBackMovement() const { return m_IsPlayBackMovement; }
    Ref<Node> MeshObj() const { return m_MeshObj; }
    Ref<Node> BoosterObj() const { return m_BoosterObj; }

private:
    void PickDriftTarget();
    void MeasureReach();
    /// One smoothing step of the mesh towards the goal; the distance left afterwards.
    float SmoothMeshTowards(Vec3 goal, float smoothTime);
    static float FrameTime();

    engine::Random m_Drift;
    int m_ShipDataID = 0;
    int m_UnitID = 0;
    int m_ShipSpeed = 0;
    bool m_BoosterAvailable = true;
    bool m_WanderAnim = true;
    float m_RandomSpeed = 0;
    float m_TableShipMoveSpeed = 0;
    float m_TableShipRotateSpeed = 0;
    Vec3 m_FromeLocalPos;
    Vec3 m_TargetLocalPos;
    float m_SmoothTime = 0.5f;
    float m_ArrivalRange = 0.02f;
    float m_RandomTargetRange = 0.6f;
    bool m_IsPlayHitMovement = false;
    bool m_IsPlayBackMovement = false;
    Ref<Node> m_MeshObj;
    Ref<Node> m_BoosterObj;
    Vec3 m_BoosterScale;
    bool m_ScaleBooster = false;
    /// What it draws, and whether ShowModels left it on.
    std::vector<Ref<engine::Drawable>> m_Models;
    bool m_ModelsShown = true;
    /// How far from the middle of its mesh (or of its node, without one) its models' boxes reach, in that space.
    float m_ModelReach = 0;
    uint32_t m_ModelLayers = 0;

    FIELDS(m_BoosterAvailable, m_WanderAnim, m_SmoothTime, m_ArrivalRange, m_RandomTargetRange);
};
