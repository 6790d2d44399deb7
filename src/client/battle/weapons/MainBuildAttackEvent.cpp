/*
 * Hides the parent of its node when EventLaserEnd is called, and leaves a node without a parent
 * alone.
 */
#include "client/battle/weapons/MainBuildAttackEvent.h"

#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(MainBuildAttackEvent, {"EventLaserEnd", &MainBuildAttackEvent::EventLaserEnd});

void MainBuildAttackEvent::EventLaserEnd() {
    engine::Log::Debug("EventShipEnter");
    if (const Ref<Node> parent = GetNode()->Parent()) parent->SetActive(false);
}
