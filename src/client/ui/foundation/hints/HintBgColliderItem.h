#pragma once

#include "platform/scene/Component.h"

/// Closes the shared hint when its child "BgBtn" is tapped.
class HintBgColliderItem : public engine::Component {
public:
    void SetUp();

private:
    void OnClickBgBtn();
};
