#pragma once

#include "client/core_bridge/records/MapObjectData.h"
#include "platform/base/Ref.h"

class GalaxyMarchController;

/// Opens the object pop-ups of the hunter map.
class MapObjectPopupUIManager {
public:
    static void OpenPopupUI(Ref<GalaxyMarchController> marchCtrl);
    /// False when the object has no pop-up of its own.
    static bool OpenPopupUI(const MapObjectData& data);
    static void ClosePopupUI();
};
