/*
 * SetUp does nothing here but pass its name to NotBuilt.
 */
#include "client/home/warnings/UI_EarlyWarning.h"
#include "platform/base/NotBuilt.h"

void UI_EarlyWarning::SetUp() {
    NotBuilt("UI_EarlyWarning::SetUp");
}
