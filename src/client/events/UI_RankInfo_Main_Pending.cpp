/*
 * Defines InitObj as a bare call to NotBuilt with its name.
 */
#include "client/events/UI_RankInfo_Main.h"
#include "platform/base/NotBuilt.h"

void UI_RankInfo_Main::InitObj() {
    NotBuilt("UI_RankInfo_Main::InitObj");
}
