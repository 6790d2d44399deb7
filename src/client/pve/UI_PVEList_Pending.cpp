/*
 * ShowPage is a single NotBuilt call; a program links either this definition or the one in
 * UI_PVEList.cpp.
 */
#include "client/pve/UI_PVEList.h"
#include "platform/base/NotBuilt.h"

void UI_PVEList::ShowPage() {
    NotBuilt("UI_PVEList::ShowPage");
}
