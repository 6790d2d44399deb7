/*
 * Registers the scene component and has its set-up and main-page calls pass their names to
 * NotBuilt, ignoring their arguments.
 */
#include "client/guild/members/UI_Guild_OthersMainMgr.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Guild_OthersMainMgr);

void UI_Guild_OthersMainMgr::SetUp(int) {
    NotBuilt("UI_Guild_OthersMainMgr::SetUp");
}

void UI_Guild_OthersMainMgr::ShowMainPage(const GuildInfo&) {
    NotBuilt("UI_Guild_OthersMainMgr::ShowMainPage");
}
