#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class MeshView;
}

/// A ripple on a shield, on a flat mesh in front of the ship: the red of every vertex colour is how far it has spread,
/// which its shader reads; a ripple runs from `expandStartAmount` to 1 and then says so.
class ShieldPlaneController : public engine::Component {
public:
    void RegisterOnComplete(Action<> call) { OnComplete_ = std::move(call); }
    void OnHit();
    bool IsPlaying() const { return isPlay_; }
    float Amount() const { return color_.r; }

    float expandStartAmount = 0;
    float duration = 1;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnFrame() override;
    void Spread(float amount) { color_.r = amount; }

    Ref<engine::MeshView> meshFilter_;
    Color color_{0, 0, 0, 1};
    engine::Tween tweener_;
    bool isPlay_ = false;
    Action<> OnComplete_;

    FIELDS(expandStartAmount, duration);
};
