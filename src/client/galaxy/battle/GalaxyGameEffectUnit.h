#pragma once

#include <string>
#include <string_view>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/galaxy/battle/GalaxyFormationEffectManager.h"
#include "platform/base/Math.h"

class GalaxyEffectController;

/// The battle effects of one march formation. It holds at most one normal attack and one hit of each kind, which loop
/// until `StopGameEffect`, and spawns skill effects that end by themselves. Effect names are templates under
/// "Effect/Prefabs/"; every effect is spawned as its child.
class GalaxyGameEffectUnit : public OverridableSceneBehaviour {
public:
    static constexpr const char* EFFECT_FOLDER_PATH = "Effect/Prefabs/";

    void SetUp();
    void SetCameraTransform(Ref<Node> cameraTransform) { m_CacheCameraTransform = cameraTransform; }
    void SetTargetPos(Vec3 pos) { m_TargetPos = pos; }
    void PlayNormalAtk(std::string_view effectName);
    /// When one is held it only moves.
    void PlaySelfNormalHit(Vec3 pos, std::string_view effectName);
    void PlayTargetNormalHit(Vec3 pos, std::string_view effectName);
    void PlaySkill(Vec3 spawnPos, std::string_view effectName);
    /// Recovers the held effects and every skill effect still in flight below it.
    void StopGameEffect();

    Ref<GalaxyEffectController> NormalAtk() const { return m_NormalAtkCtrl; }
    Ref<GalaxyEffectController> SelfNormalHit() const { return m_SelfNormalHitCtrl; }
    Ref<GalaxyEffectController> TargetNormalHit() const { return m_TargetNormalHitCtrl; }

private:
    Ref<GalaxyEffectController> Spawn(std::string_view effectName, GalaxyFormationEffectManager::EffectType effectType);
    void PlayHeldHit(Ref<GalaxyEffectController>& held, Vec3 pos, std::string_view effectName);
    static bool IsRunning(const Ref<GalaxyEffectController>& effect);
    static void Recover(Ref<GalaxyEffectController>& effect);

    Ref<Node> m_CacheCameraTransform;
    Ref<Node> m_CacheCurrTransform;
    Vec3 m_TargetPos;
    Ref<GalaxyEffectController> m_NormalAtkCtrl;
    Ref<GalaxyEffectController> m_TargetNormalHitCtrl;
    Ref<GalaxyEffectController> m_SelfNormalHitCtrl;
};
