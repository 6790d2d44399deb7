/*
 * Defines InitObj, Close and SetUp as mere NotBuilt calls with their names, so it cannot link
 * beside their full definitions.
 */
#include "client/lord/UI_LordInfo_SettingNameWindow.h"
#include "platform/base/NotBuilt.h"

void UI_LordInfo_SettingNameWindow::InitObj() {
    NotBuilt("UI_LordInfo_SettingNameWindow::InitObj");
}

void UI_LordInfo_SettingNameWindow::Close() {
    NotBuilt("UI_LordInfo_SettingNameWindow::Close");
}

void UI_LordInfo_SettingNameWindow::SetUp(LordInfoChangeItem) {
    NotBuilt("UI_LordInfo_SettingNameWindow::SetUp");
}
