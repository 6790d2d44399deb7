/*
 * ShowPage is a single call to NotBuilt that ignores the depth.
 */
#include "client/pve/UI_ForceList.h"
#include "platform/base/NotBuilt.h"

void UI_ForceList::ShowPage(int) {
    NotBuilt("UI_ForceList::ShowPage");
}
