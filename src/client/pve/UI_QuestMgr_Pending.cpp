/*
 * Defines ShowPage as a call to NotBuilt with the method's name.
 */
#include "client/pve/UI_QuestMgr.h"
#include "platform/base/NotBuilt.h"

void UI_QuestMgr::ShowPage() {
    NotBuilt("UI_QuestMgr::ShowPage");
}
