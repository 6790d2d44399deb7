/*
 * Defines five members of UI_RazeruRera that only pass their own names to NotBuilt;
 * WindowTitleCode has a value-initialised return, 0, after that call.
 */
#include "client/events/UI_RazeruRera.h"
#include "platform/base/NotBuilt.h"

void UI_RazeruRera::SetUpWindowTitleCode() {
    NotBuilt("UI_RazeruRera::SetUpWindowTitleCode");
}

int UI_RazeruRera::WindowTitleCode() const {
    NotBuilt("UI_RazeruRera::WindowTitleCode");
    return {};
}

void UI_RazeruRera::DoGetReward(int, bool, bool) {
    NotBuilt("UI_RazeruRera::DoGetReward");
}

void UI_RazeruRera::ShowPage() {
    NotBuilt("UI_RazeruRera::ShowPage");
}

void UI_RazeruRera::CloseUI() {
    NotBuilt("UI_RazeruRera::CloseUI");
}
