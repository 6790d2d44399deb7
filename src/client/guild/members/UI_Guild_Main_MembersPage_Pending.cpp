/*
 * Makes the members page known to the component system; its set-up, entry and leaving pass their
 * own names to NotBuilt and keep no state.
 */
#include "client/guild/members/UI_Guild_Main_MembersPage.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Guild_Main_MembersPage);

void UI_Guild_Main_MembersPage::SetUp(Ref<UI_TitleController>) {
    NotBuilt("UI_Guild_Main_MembersPage::SetUp");
}

void UI_Guild_Main_MembersPage::PageEnter() {
    NotBuilt("UI_Guild_Main_MembersPage::PageEnter");
}

void UI_Guild_Main_MembersPage::PageLeave() {
    NotBuilt("UI_Guild_Main_MembersPage::PageLeave");
}
