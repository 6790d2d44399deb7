#pragma once

#include <vector>

#include "client/battle/regional/objects/BattleObject.h"
#include "client/battle/regional/objects/MaterialLayers.h"

class LockOnLine;
class UiShip;
namespace engine {
class BoxCollider;
}

/// One ship of a fleet: its model, weapon-range rings, selection and lock markers and location icon; it warps in and
/// out, steers for the cell that the lock action gives it while keeping clear of other ships, and keeps its head-up
/// bar in step with its hit points.
class BattleShip : public BattleObject {
public:
    enum class eAiState : int32_t { WANDER, SEEK, ARRIVE, TRANSITION };

    /// The frame rate that the top speed is worked out for; frames are capped at it.
    static constexpr float kTargetFrameRate = 60;
    /// The top speed of a ship whose modules take no time to deploy.
    static constexpr float kFallbackMoveSpeed = 300;
    static constexpr float kAvoidDistance = 100;

    void SetUp();
    void SetUpAi_() { currentAiState_ = eAiState::TRANSITION; }
    void SetMoveTarget(Vec3 targetPos) { moveTargetPos_ = targetPos; }
    void SetAtkTarget(int fleetId, int shipId) override;
    float GetScaleSize() const { return scaleSize_; }
    Vec3 ColliderSize() const;
    /// The model's box, or none before the model is made or when it has none.
    Ref<engine::BoxCollider> GetCollider() const { return collider_; }
    void CreateUi();
    void SetLocationIconActive(bool active);
    void ShowSelectEffect();
    void HideSelectEffect();
    void StartTransitionIn();
    void StartTransitionOut();
    void TransitionComplete();
    void ShieldBroken();
    void StartBuffEffect(int buffType);
    void HideBuffEffect();
    bool IsBuffActive() const { return isBuffActive_; }
    void UpdateHp(int hp) override;
    void Destory() override;
    Ref<Node> UiRoot();

    eAiState AiState() const { return currentAiState_; }
    float MoveSpeed() const { return moveSpeed_; }
    float RotateSpeed() const { return rotateSpeed_; }
    float Velocity() const { return velocity_; }
    Vec3 MoveTarget() const { return moveTargetPos_; }
    /// Where it steers this frame, after keeping clear of the ships within kAvoidDistance.
    Vec3 SteeringTarget() const;

    std::vector<int> moduleIdList;
    std::vector<int> moduleQualityIdList;
    int shipQuality = 0;
    int targetId = 0;
    int targetFleetId = 0;

protected:
    void OnFrame() override;

private:
    void SetUpShipModel_(const NewShipData& row);
    void SetUpShipSpeed_(const NewShipData& row);
    void SetUpLockOnEffect_();
    void SetUpLocationIcon_(const NewShipData& row);
    void SetUpAtkRange_();
    void UpdateMove_(float dt);
    void UpdateLockEffect_();
    void UpdateUI_();
    /// Attaches the lock line to this ship and its target; from then on the line follows them.
    void AimLockLine_();
    /// Sets up the marker's script of that kind and paints it in this ship's side colours.
    template <class Marker>
    void PaintMarker(const Ref<Node>& marker) const;
    Ref<Node> MakeMarker(std::string_view path, const Ref<Node>& parent);

    Ref<Node> _ui;
    Ref<UiShip> _uiScript;
    Ref<Node> _atkMaxRangeObj;
    Ref<Node> _atkMinRangeObj;
    Ref<Node> _selfLockOnObj;
    Ref<Node> _targetLockOnObj;
    Ref<Node> _LockOnLineObj;
    Ref<LockOnLine> _LockOnLineEffect;
    Ref<Node> _LocationIconObj;
    MaterialLayers materialMap_;
    std::vector<Ref<engine::Drawable>> lodRendererList_;
    float velocity_ = 0;
    float moveSpeed_ = 0;
    float rotateSpeed_ = 0;
    Ref<BattleShip> targetBattleShip_;
    bool isSelect_ = false;
    int maxAtkRange_ = -1;
    int minAtkRange_ = -1;
    bool isBuffActive_ = false;
    Ref<engine::Material> buffMat_;
    float scaleSize_ = 1;
    Vec3 moveTargetPos_;
    Vec3 trackingTargetPos_;
    Quat trackingTargetRot_ = Quat::Identity();
    Vec3 colliderSize_{1, 1, 1};
    Ref<engine::BoxCollider> collider_;
    eAiState currentAiState_ = eAiState::TRANSITION;
    float avoidDistance_ = kAvoidDistance;
    Ref<Node> _uiRoot;
};
