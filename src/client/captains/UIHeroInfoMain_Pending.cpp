/*
 * Gives SetUp a body that only passes its name to NotBuilt.
 */
#include "client/captains/UIHeroInfoMain.h"
#include "platform/base/NotBuilt.h"

void UIHeroInfoMain::SetUp() {
    NotBuilt("UIHeroInfoMain::SetUp");
}
