#pragma once

#include "platform/scene/Component.h"

// Markers in the timelines of the older captain page: a timeline that switches its marker's node off tells the page
// that its entrance or exit has run out.

/// In the captain figure's timelines.
class HeroCustomTrackNotify : public engine::Component {
private:
    void OnDisabled() override;
};

/// In the force background's timelines.
class BGCustomTrackNotify : public engine::Component {
private:
    void OnDisabled() override;
};
