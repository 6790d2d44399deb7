/*
 * Registers the troop details window, whose Show only calls NotBuilt with its own name.
 */
#include "client/mail/report_views/UI_MailTroopDetailsWindow.h"
#include "platform/base/NotBuilt.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_MailTroopDetailsWindow);

void UI_MailTroopDetailsWindow::Show() {
    NotBuilt("UI_MailTroopDetailsWindow::Show");
}
