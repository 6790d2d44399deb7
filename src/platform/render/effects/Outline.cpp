/*
 * Keeps each outline in the roster from when it is enabled until it is disabled.
 */
#include "platform/render/effects/Outline.h"

#include "platform/render/Roster.h"
#include "platform/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(Outline);

void Outline::OnEnabled() {
    Roster<Outline>::Add(this);
}

void Outline::OnDisabled() {
    Roster<Outline>::Remove(this);
}

}  // namespace engine
