/*
 * Answers both calls with NotBuilt and ignores the text, page and tab.
 */
#include "client/mail/UI_ChatMgr.h"
#include "platform/base/NotBuilt.h"

void UI_ChatMgr::ShowPage(const std::string&, int) {
    NotBuilt("UI_ChatMgr::ShowPage");
}

void UI_ChatMgr::InitTabLeft(int) {
    NotBuilt("UI_ChatMgr::InitTabLeft");
}
