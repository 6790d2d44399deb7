#pragma once

#include <string>
#include <vector>

#include "client/content/pooling/ObjectPoolBase.h"
#include "platform/base/Math.h"

namespace engine {
class Line;
}
namespace ui {
class Tweener;
}

/// How effect templates are classed; nothing reads these.
struct GalaxyGameEffectEnums {
    enum class GameEffectType { NULL_ = 0, NORMAL = 1, SKILL = 2 };
    enum class GameEffectPrefabType { NULL_ = 0, SINGLE = 1, COMPLEX = 2, GROUP = 3 };
    enum class SkillEffectType { LASER = 0, MISSILE = 1 };
};

/// A component of a projectile or hit template. The system starts such a template with `Set`; launchers and bullets
/// spawn their parts by template name from "Effect/Prefabs/big_map/{0}" and start them the same way.
class GalaxyGameEffectBase : public ObjectPoolBase {
public:
    static constexpr const char* BIG_MAP_EFFECT_PATH = "Effect/Prefabs/big_map/{0}";

    void SetUp() override {}
    virtual void Set(Vec3 targetPos, Ref<Node> cameraTransform, Ref<Node> rootTransform, Ref<Node> startTransform,
                     float duration) = 0;
    virtual void SetOffset(Vec3 /*startPosOffset*/, Vec3 /*targetPosOffset*/) {}
    virtual void OnHit() {}
    virtual void Spawn() {}
    virtual void Despawn() { OnRecovery(); }

    /// Gives the camera to every look-at part below the node.
    static void SetLookAtCtrl(Ref<Node> thisTransform, Ref<Node> cameraTransform);
    /// Back to the pool, once.
    void OnRecovery();
    bool IsPlaying() const { return m_IsPlay; }

protected:
    /// Keeps where a launcher or bullet aims and starts it playing.
    void Aim(Vec3 targetPos, Ref<Node> cameraTransform, Ref<Node> rootTransform, Ref<Node> startTransform);

    Ref<Node> m_CameraTransform;
    /// What its parts are put under.
    Ref<Node> m_RootTransform;
    /// What it flies from.
    Ref<Node> m_StartTransform;
    Vec3 m_TargetPos;
    bool m_IsPlay = false;

    /// A pooled part by its template's name put into `pathPattern`, under the root, shown.
    static Ref<Node> TakePart(const std::string& pathPattern, const Ref<Node>& prefab, const Ref<Node>& root);
    static std::vector<Ref<ui::Tweener>> RestartTweens(const Ref<Node>& node, std::vector<Ref<ui::Tweener>>& cache);
};

/// Fires missiles at a target, one after its delay and one more every period, until its duration has passed.
class GalaxyGameEffectMissileCtrl : public GalaxyGameEffectBase {
public:
    void Set(Vec3 targetPos, Ref<Node> cameraTransform, Ref<Node> rootTransform, Ref<Node> startTransform,
             float duration) override;
    void Spawn() override;
    void Despawn() override;

    int m_EmissionCount = 1;
    float m_EmissionFrequency = 1;
    float m_DelayTime = 0;
    bool m_IsRandomEmissionPoint = false;
    Vec3 m_RandomEmissionRange;
    std::vector<Vec3> m_EmissionPoints;
    bool m_IsRandomFallingPoint = false;
    Vec3 m_RandomFallingRange;
    std::vector<Vec3> m_FallingPoints;
    Vec3 m_EmissionDirection = Vec3::One();
    float m_GizmosLength = 1000;
    std::string Bullet_PATH = BIG_MAP_EFFECT_PATH;
    Ref<Node> m_BulletPrefabObj;

    int FiredCount() const { return m_CurrCount; }

private:
    void OnUpdate() override;

    bool m_IsDelay = true;
    float m_Duration = 0;
    float m_CurrDuration = 0;
    float m_CurrEmissionTime = 0;
    int m_CurrCount = 0;
    float m_CurrDelayTime = 0;

    FIELDS(m_EmissionCount, m_EmissionFrequency, m_DelayTime, m_IsRandomEmissionPoint, m_RandomEmissionRange,
           m_EmissionPoints, m_IsRandomFallingPoint, m_RandomFallingRange, m_FallingPoints, m_EmissionDirection,
           m_GizmosLength, Bullet_PATH, m_BulletPrefabObj);
};

/// A missile that flies an arc from its launch point to the landing point and then shows its hit.
class GalaxyGameEffectMissileBullet : public GalaxyGameEffectBase {
public:
    void Set(Vec3 targetPos, Ref<Node> cameraTransform, Ref<Node> rootTransform, Ref<Node> startTransform,
             float duration) override;
    void SetOffset(Vec3 startPosOffset, Vec3 targetPosOffset) override;
    void OnHit() override;
    void Despawn() override;
    /// The point of the arc at t, from 0 to 1.
    static Vec3 DetectBezierPoint(Vec3 start, Vec3 control, Vec3 end, float t);

    float m_BezierWeight = 0.5f;
    float m_BezierHeight = 50;
    float m_DespawnDelay = 1;
    std::string Hit_PATH = BIG_MAP_EFFECT_PATH;
    Ref<Node> m_HitPrefabObj;

    bool IsHit() const { return m_IsHit; }

private:
    void OnUpdate() override;

    Vec3 m_StartPos;
    Vec3 m_OffsetTargetPos;
    Vec3 m_StartPosOffset;
    Vec3 m_TargetPosOffset;
    bool m_IsHit = false;
    float m_DespawnTime = 0;
    float m_Duration = 0;
    float m_CurrDuration = 0;
    std::vector<Ref<ui::Tweener>> m_TweenerArr;
    Ref<GalaxyGameEffectBase> m_EffectBase;

    FIELDS(m_BezierWeight, m_BezierHeight, m_DespawnDelay, Hit_PATH, m_HitPrefabObj);
};

/// Fires beams at a target: one at once and one more every period, until its count is reached.
class GalaxyGameEffectLaserCtrl : public GalaxyGameEffectBase {
public:
    void SetUp() override;
    void Set(Vec3 targetPos, Ref<Node> cameraTransform, Ref<Node> rootTransform, Ref<Node> startTransform,
             float duration) override;
    void Spawn() override;
    void Despawn() override;

    int m_EmissionCount = 1;
    float m_EmissionFrequency = 1;
    std::vector<Vec3> m_EmissionPoints;
    std::vector<Vec3> m_FallingPoints;
    std::string Bullet_PATH = BIG_MAP_EFFECT_PATH;
    Ref<Node> m_BulletPrefabObj;

    int FiredCount() const { return m_CurrCount; }

private:
    void OnUpdate() override;

    Ref<Node> m_TestTargetTransform;
    float m_CurrEmissionTime = 0;
    int m_CurrCount = 0;

    FIELDS(m_EmissionCount, m_EmissionFrequency, m_EmissionPoints, m_FallingPoints, Bullet_PATH, m_BulletPrefabObj);
};

/// A beam from its launcher to the landing point, which strikes at once and thins away over its duration.
class GalaxyGameEffectLaserBullet : public GalaxyGameEffectBase {
public:
    void Set(Vec3 targetPos, Ref<Node> cameraTransform, Ref<Node> rootTransform, Ref<Node> startTransform,
             float duration) override;
    void SetOffset(Vec3 startPosOffset, Vec3 targetPosOffset) override;
    void OnHit() override;
    void Despawn() override;

    Ref<engine::Line> g_LineRenderer;
    float m_Width = 1;
    float m_Duration = 0.5f;
    std::string Hit_PATH = BIG_MAP_EFFECT_PATH;
    Ref<Node> m_HitPrefabObj;

private:
    void OnUpdate() override;

    Vec3 m_StartPos;
    Vec3 m_OffsetTargetPos;
    Vec3 m_StartPosOffset;
    Vec3 m_TargetPosOffset;
    Vec3 HitPos;
    Ref<GalaxyGameEffectBase> m_EffectBase;
    float m_CurrDuration = 0;

    FIELDS(g_LineRenderer, m_Width, m_Duration, Hit_PATH, m_HitPrefabObj);
};

/// A hit effect held where it struck for its duration.
class GalaxyGameEffectHitCtrl : public GalaxyGameEffectBase {
public:
    void Set(Vec3 targetPos, Ref<Node> cameraTransform, Ref<Node> rootTransform, Ref<Node> startTransform,
             float duration) override;

    float m_Duration = 1;

private:
    void OnUpdate() override;

    float m_CurrTime = 0;
    std::vector<Ref<ui::Tweener>> m_TweenerArr;

    FIELDS(m_Duration);
};

/// Marks a template that plays by itself, looping; it returns itself to its pool by its own means.
class GalaxyGameEffectPlayLoop : public GalaxyGameEffectBase {
public:
    void Set(Vec3, Ref<Node>, Ref<Node>, Ref<Node>, float) override {}
    void Despawn() override {}
};

/// Marks a template that plays by itself once.
class GalaxyGameEffectPlayOnes : public GalaxyGameEffectBase {
public:
    void Set(Vec3, Ref<Node>, Ref<Node>, Ref<Node>, float) override {}
    void Despawn() override {}
};
