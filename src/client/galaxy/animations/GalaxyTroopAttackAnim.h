#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Particles;
}
namespace ui {
class TweenPosition;
class TweenRotation;
class TweenScale;
}  // namespace ui

/// Carries a march's ship models along the slots of an attack animation until the march starts to move, then puts
/// them back and goes, with its animation. The slots are the "ship_root" children of the animation's direct
/// children, in their order; ships beyond the slots stay where they are.
class GalaxyTroopAttackAnim : public engine::Component {
public:
    static constexpr const char* SHIP_SLOT_NAME = "ship_root";

    /// Takes the animation object, which it owns from now on, and destroys the one it held.
    void Play(Ref<ui::TweenPosition> marchTween, std::vector<Ref<Node>> ships, Ref<Node> animObj);
    void ReTween();
    /// Lets the ships go as they are, and recycles.
    void Stop();
    Ref<Node> GetAnimObj() const { return currAnimObj; }
    void InitObjs();
    /// Destroys the animation and this component.
    void RecycleObj();

    const std::vector<Ref<Node>>& ShipSlots() const { return listShipSlot; }

private:
    void OnFrame() override;
    void OnDestroyed() override;

    Ref<ui::TweenPosition> currTweenPos;
    std::vector<Ref<Node>> currListTransform;
    Ref<Node> currAnimObj;
    std::vector<Ref<Node>> listShipSlot;
    std::vector<Ref<ui::TweenPosition>> listPos;
    std::vector<Ref<ui::TweenRotation>> listRot;
    std::vector<Ref<ui::TweenScale>> listScale;
    std::vector<Ref<engine::Particles>> listParticle;
    bool m_ListsGathered = false;
};
