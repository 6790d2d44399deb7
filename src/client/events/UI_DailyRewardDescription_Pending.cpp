/*
 * Each of the pop-up's three methods hands its own qualified name to NotBuilt and does nothing
 * else besides.
 */
#include "client/events/UI_DailyRewardDescription.h"
#include "platform/base/NotBuilt.h"

void UI_DailyRewardDescription::SetData() {
    NotBuilt("UI_DailyRewardDescription::SetData");
}

void UI_DailyRewardDescription::UpdateData() {
    NotBuilt("UI_DailyRewardDescription::UpdateData");
}

void UI_DailyRewardDescription::Close() {
    NotBuilt("UI_DailyRewardDescription::Close");
}
