#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

class TweenPlayer;

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace ui {
class Tweener;
}

enum class eTrapType { SHIELD, FRIGATE, CRUISER, BATTLESHIP };

/// The base's trap animation. The animation's cues switch the cameras: the first trap camera, the second (which ends
/// the first phase), then the main camera again (which ends them all).
class TrapEffectCtrl : public engine::Component {
public:
    static constexpr std::string_view kTrapState = "middle_war_start_trap";

    void RegisterOnTrapFirstPhaseComplete(Action<> callback) { OnTrapFirstPhaseComplete_ = std::move(callback); }
    void RegisterOnTrapAllPhaseComplete(Action<> callback) { OnTrapAllPhaseComplete_ = std::move(callback); }
    void PlayEffect();
    void ShowTrapCamera_1();
    void ShowTrapCamera_2();
    void ShowMainCamera();

    Ref<engine::Animator> animator;
    Ref<engine::Camera> mainCamera;
    std::vector<Ref<Node>> trapCameraObjs;
    std::vector<Ref<TweenPlayer>> tweenPlayers;

private:
    void ShowCamera(int index, bool show, bool play);

    Action<> OnTrapFirstPhaseComplete_;
    Action<> OnTrapAllPhaseComplete_;
    FIELDS(animator, mainCamera, trapCameraObjs, tweenPlayers);
};

/// A trap effect that plays for `duration` and goes back to the effect pool.
class TrapCtrl : public engine::Component {
public:
    void RegisterOnComplect(Action<> callback) { OnComplect_ = std::move(callback); }
    void SetUp();
    void Init(Vec3 startPos);

    float duration = 1;

protected:
    void OnFrame() override;

private:
    std::vector<Ref<ui::Tweener>> uiTweener_;
    bool isPlay_ = false;
    float currentTime_ = 0;
    Action<> OnComplect_;
    FIELDS(duration);
};

/// A trap's missile: after `hitDelay` its hits for each trap type, after `duration` back to the effect pool.
class TrapMissileCtrl : public engine::Component {
public:
    void Init(Vec3 startPos, std::vector<eTrapType> trapTypes);
    /// A hook that places nothing.
    void SpawnHit_(const std::string&) {}
    bool IsPlaying() const { return isPlay_; }
    bool HasHit() const { return isPlayHit_; }

    float duration = 1;
    float hitDelay = 0;
    std::vector<std::string> hitPrefabNames;

protected:
    void OnFrame() override;

private:
    bool isPlay_ = false;
    bool isPlayHit_ = false;
    float currentTime_ = 0;
    std::vector<eTrapType> trapTypes_;
    FIELDS(duration, hitDelay, hitPrefabNames);
};
