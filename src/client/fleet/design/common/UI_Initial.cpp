/*
 * Applies one visibility flag to the listed nodes, first with false at start.
 */
#include "client/fleet/design/common/UI_Initial.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Initial);

void UI_Initial::ActiveObjects(bool show) {
    for (const Ref<Node>& object : InitObjects) {
        if (object) object->SetActive(show);
    }
}
