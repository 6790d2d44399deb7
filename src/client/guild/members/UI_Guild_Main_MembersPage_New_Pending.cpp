/*
 * Registers the guild's member tab as a component and has set-up, entry and leaving each hand
 * their own name to NotBuilt, touching no list or listener.
 */
#include "client/guild/members/UI_Guild_Main_MembersPage_New.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Guild_Main_MembersPage_New);

void UI_Guild_Main_MembersPage_New::SetUp(Ref<UI_TitleController>) {
    NotBuilt("UI_Guild_Main_MembersPage_New::SetUp");
}

void UI_Guild_Main_MembersPage_New::PageEnter() {
    NotBuilt("UI_Guild_Main_MembersPage_New::PageEnter");
}

void UI_Guild_Main_MembersPage_New::PageLeave() {
    NotBuilt("UI_Guild_Main_MembersPage_New::PageLeave");
}
