/*
 * Registers the timeline component with its Play method and optionally plays it when enabled.
 */
#include "platform/animation/Timeline.h"

#include "platform/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(Timeline, {"Play", &Timeline::Play});

void Timeline::OnEnabled() {
    if (playWhenShown) Play();
}

}  // namespace engine
