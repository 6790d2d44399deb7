/*
 * Registers the invitation window's component, while its SetUp and PageEnter only pass their names
 * to NotBuilt.
 */
#include "client/guild/windows/UI_Guild_InviteMgr.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Guild_InviteMgr);

void UI_Guild_InviteMgr::SetUp() {
    NotBuilt("UI_Guild_InviteMgr::SetUp");
}

void UI_Guild_InviteMgr::PageEnter(UIKind) {
    NotBuilt("UI_Guild_InviteMgr::PageEnter");
}
