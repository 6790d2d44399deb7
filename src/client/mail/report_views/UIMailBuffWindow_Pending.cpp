/*
 * Registers the buff comparison window, whose Show only calls NotBuilt with its name.
 */
#include "client/mail/report_views/UIMailBuffWindow.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIMailBuffWindow);

void UIMailBuffWindow::Show() {
    NotBuilt("UIMailBuffWindow::Show");
}
