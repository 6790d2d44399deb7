/*
 * Takes the frame time off a count and deactivates at zero; enabling or ResetAnimTime refills it.
 */
#include "client/content/utilities/GalaxyObjAnimCounter.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GalaxyObjAnimCounter, {"ResetAnimTime", &GalaxyObjAnimCounter::ResetAnimTime});

void GalaxyObjAnimCounter::OnFrame() {
    _animCnt -= Time::Delta();
    if (_animCnt <= 0) SetActive(false);
}
