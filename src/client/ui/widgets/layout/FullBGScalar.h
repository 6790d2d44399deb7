#pragma once

#include "platform/scene/Component.h"

/// Sizes a background to cover the screen, whatever its shape, without changing the background's own proportions.
class FullBGScalar : public engine::Component {
private:
    void OnStarted() override;
    void Cover();

    float origWid = 1136;
    float origHei = 640;
    FIELDS(origWid, origHei);
};
