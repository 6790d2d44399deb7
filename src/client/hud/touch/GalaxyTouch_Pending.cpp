/*
 * Gives OpenDragableObjPopupUI a body that only reports its name through NotBuilt.
 */
#include "client/hud/touch/GalaxyTouch.h"
#include "platform/base/NotBuilt.h"

void GalaxyTouch::OpenDragableObjPopupUI() {
    NotBuilt("GalaxyTouch::OpenDragableObjPopupUI");
}
