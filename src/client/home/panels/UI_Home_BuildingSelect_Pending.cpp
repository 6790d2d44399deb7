/*
 * Gives SceneFinish a body that only calls NotBuilt with its name.
 */
#include "client/home/panels/UI_Home_BuildingSelect.h"
#include "platform/base/NotBuilt.h"

void UI_Home_BuildingSelect::SceneFinish(Ref<engine::Scene>, bool, int, int) {
    NotBuilt("UI_Home_BuildingSelect::SceneFinish");
}
