#pragma once

#include "platform/scene/Component.h"

/// Hides a short-lived effect `animTime` seconds after it was shown.
class GalaxyObjAnimCounter : public engine::Component {
public:
    void ResetAnimTime() { _animCnt = animTime; }

    float animTime = 1;

private:
    void OnEnabled() override { ResetAnimTime(); }
    void OnFrame() override;

    float _animCnt = 0;

    FIELDS(animTime);
};
