/*
 * Gives five of the window's methods bodies that only pass their names to NotBuilt and store
 * nothing. UIFormatInfoMain.cpp defines the same methods, so one program can link just one of the
 * two.
 */
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "platform/base/NotBuilt.h"

void UIFormatInfoMain::SetUp() {
    NotBuilt("UIFormatInfoMain::SetUp");
}

void UIFormatInfoMain::SetFreeGoInfo(Shared<FreeGoInfo>) {
    NotBuilt("UIFormatInfoMain::SetFreeGoInfo");
}

void UIFormatInfoMain::SetRallyInfo(int64_t, RallyTimeType) {
    NotBuilt("UIFormatInfoMain::SetRallyInfo");
}

void UIFormatInfoMain::SetRallyInfo(const RallyInfo&) {
    NotBuilt("UIFormatInfoMain::SetRallyInfo");
}

void UIFormatInfoMain::SetReinforceInfo(Shared<ReinforceInfo>) {
    NotBuilt("UIFormatInfoMain::SetReinforceInfo");
}
