/*
 * Declares a component that takes amounts by resource type, and effects with a start position and
 * type.
 */
#pragma once

#include "platform/scene/Component.h"

/// Flies collected resources to the HUD.
class UI_AddResEffectCtrl : public engine::Component {
public:
    void SetUp();
    void SetAddResNum(int resType, int amount);
    void ShowEffect(Ref<Node> effect, Vec3 position, int resType);
    void ShowTrail(Ref<Node> trail, Vec3 position, int resType);
};
