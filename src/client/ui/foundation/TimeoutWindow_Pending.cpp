/*
 * Both methods only pass their names to NotBuilt.
 */
#include "client/ui/foundation/TimeoutWindow.h"
#include "platform/base/NotBuilt.h"

void TimeoutWindow::Pop(bool) {
    NotBuilt("TimeoutWindow::Pop");
}

void TimeoutWindow::Close() {
    NotBuilt("TimeoutWindow::Close");
}
