/*
 * Registers the management page's component under the same name, while its SetUp, PageEnter and
 * PageLeave do no more than pass their names to NotBuilt.
 */
#include "client/guild/windows/UI_Guild_Main_ManagePage.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Guild_Main_ManagePage);

void UI_Guild_Main_ManagePage::SetUp(Ref<UI_TitleController>) {
    NotBuilt("UI_Guild_Main_ManagePage::SetUp");
}

void UI_Guild_Main_ManagePage::PageLeave() {
    NotBuilt("UI_Guild_Main_ManagePage::PageLeave");
}

void UI_Guild_Main_ManagePage::PageEnter() {
    NotBuilt("UI_Guild_Main_ManagePage::PageEnter");
}
