#pragma once

#include "client/hud/gains/UI_AddResEffect.h"
#include "platform/scene/Component.h"

/// Shows where collected resources went: a burst at their source, and a trail to their slot of the resource bar.
class UI_AddResEffectCtrl : public engine::Component {
public:
    void SetUp() { SetActive(true); }
    /// The amount that the slot shows when the next trail arrives.
    void SetAddResNum(int resType, int resNum);
    void ShowEffect(Ref<Node> effect, Vec3 startPos, int resType) { ShowEffect(GetNode(), effect, startPos, resType); }
    void ShowEffect(Ref<Node> parent, Ref<Node> effect, Vec3 startPos, int /*resType*/);
    /// These two do nothing for a target that is missing.
    void ShowTrail(Ref<Node> trail, Vec3 startPos, int resType);
    void ShowTrail(Ref<Node> trail, Vec3 startPos, Ref<UI_AddResEffect> addResEffect);
};
