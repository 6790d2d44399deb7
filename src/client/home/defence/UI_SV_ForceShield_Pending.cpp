/*
 * StateUpdate does nothing here but pass its own qualified name to NotBuilt.
 */
#include "client/home/defence/UI_SV_ForceShield.h"
#include "platform/base/NotBuilt.h"

void UI_SV_ForceShield::StateUpdate() {
    NotBuilt("UI_SV_ForceShield::StateUpdate");
}
