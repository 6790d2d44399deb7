/*
 * Both methods only pass their own name to NotBuilt and ignore their arguments.
 */
#include "client/galaxy/map_events/UI_Universe_Page.h"
#include "platform/base/NotBuilt.h"

void UI_Universe_Page::RegisterOpenCam(Action<>) {
    NotBuilt("UI_Universe_Page::RegisterOpenCam");
}

void UI_Universe_Page::Init(bool) {
    NotBuilt("UI_Universe_Page::Init");
}
