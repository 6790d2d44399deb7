#include "client/galaxy/map_events/MapObjectPopupUIManager.h"
#include "platform/base/NotBuilt.h"

void MapObjectPopupUIManager::OpenPopupUI(Ref<GalaxyMarchController>) {
    NotBuilt("MapObjectPopupUIManager::OpenPopupUI");
}
