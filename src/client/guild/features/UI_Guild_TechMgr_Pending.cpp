/*
 * Registers the technology scene component with a SetUp and PageEnter that only report themselves
 * through NotBuilt.
 */
#include "client/guild/features/UI_Guild_TechMgr.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Guild_TechMgr);

void UI_Guild_TechMgr::SetUp() {
    NotBuilt("UI_Guild_TechMgr::SetUp");
}

void UI_Guild_TechMgr::PageEnter(int) {
    NotBuilt("UI_Guild_TechMgr::PageEnter");
}
