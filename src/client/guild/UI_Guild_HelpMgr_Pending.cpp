#include "client/guild/UI_Guild_HelpMgr.h"
#include "platform/base/NotBuilt.h"

void UI_Guild_HelpMgr::RefreshTransRedPoint() {
    NotBuilt("UI_Guild_HelpMgr::RefreshTransRedPoint");
}

void UI_Guild_HelpMgr::RefreshTabRedPoint() {
    NotBuilt("UI_Guild_HelpMgr::RefreshTabRedPoint");
}

void UI_Guild_HelpMgr::ClearRedPointBySelf() {
    NotBuilt("UI_Guild_HelpMgr::ClearRedPointBySelf");
}
