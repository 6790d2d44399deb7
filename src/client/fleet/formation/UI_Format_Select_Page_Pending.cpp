/*
 * Gives the page's three methods bodies that only pass their names to NotBuilt; the callback, type
 * and slot count are ignored.
 */
#include "client/fleet/formation/UI_Format_Select_Page.h"
#include "platform/base/NotBuilt.h"

void UI_Format_Select_Page::RegisterDone_CB(Action<const TroopInfo&>) {
    NotBuilt("UI_Format_Select_Page::RegisterDone_CB");
}

void UI_Format_Select_Page::SetEnterType(Format_Enter_Type) {
    NotBuilt("UI_Format_Select_Page::SetEnterType");
}

void UI_Format_Select_Page::OpenSelectPageFromRally(int) {
    NotBuilt("UI_Format_Select_Page::OpenSelectPageFromRally");
}
