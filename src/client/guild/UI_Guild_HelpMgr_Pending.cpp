/*
 * The help window's members defined here each pass their own qualified name to NotBuilt and do
 * nothing else; PageEnter leaves its two parameters unnamed, so neither the page nor the flag is
 * read.
 */
#include "client/guild/UI_Guild_HelpMgr.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_Guild_HelpMgr);

void UI_Guild_HelpMgr::SetUp() {
    NotBuilt("UI_Guild_HelpMgr::SetUp");
}

void UI_Guild_HelpMgr::PageEnter(eHelpPage, bool) {
    NotBuilt("UI_Guild_HelpMgr::PageEnter");
}

void UI_Guild_HelpMgr::RefreshTransRedPoint() {
    NotBuilt("UI_Guild_HelpMgr::RefreshTransRedPoint");
}

void UI_Guild_HelpMgr::RefreshTabRedPoint() {
    NotBuilt("UI_Guild_HelpMgr::RefreshTabRedPoint");
}

void UI_Guild_HelpMgr::ClearRedPointBySelf() {
    NotBuilt("UI_Guild_HelpMgr::ClearRedPointBySelf");
}
