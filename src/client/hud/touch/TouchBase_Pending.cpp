/*
 * Gives the zoom and movement switch a body that calls NotBuilt with its name.
 */
#include "client/hud/touch/TouchBase.h"
#include "platform/base/NotBuilt.h"

void TouchBase::SwitchZoomAndCamMove(bool) {
    NotBuilt("TouchBase::SwitchZoomAndCamMove");
}
