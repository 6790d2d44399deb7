/*
 * Each entry point of the language window here does nothing but hand its own qualified name to
 * NotBuilt; the arguments stay unnamed and no member is read or set.
 */
#include "client/settings/UI_LanguageWindow.h"
#include "platform/base/NotBuilt.h"

void UI_LanguageWindow::SetUp() {
    NotBuilt("UI_LanguageWindow::SetUp");
}

void UI_LanguageWindow::OnClose() {
    NotBuilt("UI_LanguageWindow::OnClose");
}

void UI_LanguageWindow::PopUp(const LangInfo&, LanguageWindowType) {
    NotBuilt("UI_LanguageWindow::PopUp");
}

void UI_LanguageWindow::RegisterOnClose(Action<>) {
    NotBuilt("UI_LanguageWindow::RegisterOnClose");
}

void UI_LanguageWindow::RegisterOnConfirm(Action<const LangInfo&>) {
    NotBuilt("UI_LanguageWindow::RegisterOnConfirm");
}
