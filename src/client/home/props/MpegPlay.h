#pragma once

#include "platform/scene/Component.h"

/// A screen in the scene: a tap on its collider plays the timeline of its node from the beginning.
class MpegPlay : public engine::Component {
private:
    void OnFrame() override;
};
