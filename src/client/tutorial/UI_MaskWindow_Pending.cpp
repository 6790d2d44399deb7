/*
 * Defines a tutorial mask step whose body only hands its own qualified name to `NotBuilt`.
 */
#include "client/tutorial/UI_MaskWindow.h"
#include "platform/base/NotBuilt.h"

void UI_MaskWindow::ShowMask151_Step02() {
    NotBuilt("UI_MaskWindow::ShowMask151_Step02");
}
