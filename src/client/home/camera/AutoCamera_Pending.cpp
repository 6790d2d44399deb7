/*
 * Defines three of AutoCamera's moves as stubs, each of which just passes its name to NotBuilt.
 */
#include "client/home/camera/AutoCamera.h"
#include "platform/base/NotBuilt.h"

void AutoCamera::RevertTweenNew() {
    NotBuilt("AutoCamera::RevertTweenNew");
}

void AutoCamera::GoBuildingNew_Tutorial(int) {
    NotBuilt("AutoCamera::GoBuildingNew_Tutorial");
}

void AutoCamera::EndTutorialTween() {
    NotBuilt("AutoCamera::EndTutorialTween");
}
