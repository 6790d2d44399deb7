/*
 * Each of these pop-up calls only hands its name to NotBuilt; the one for a map object also
 * returns false, so its caller sees that nothing opened.
 */
#include "client/galaxy/map_events/MapObjectPopupUIManager.h"
#include "platform/base/NotBuilt.h"

void MapObjectPopupUIManager::OpenPopupUI(Ref<GalaxyMarchController>) {
    NotBuilt("MapObjectPopupUIManager::OpenPopupUI");
}

bool MapObjectPopupUIManager::OpenPopupUI(const MapObjectData&) {
    NotBuilt("MapObjectPopupUIManager::OpenPopupUI");
    return false;
}

void MapObjectPopupUIManager::ClosePopupUI() {
    NotBuilt("MapObjectPopupUIManager::ClosePopupUI");
}
