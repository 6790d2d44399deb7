#pragma once

#include "platform/base/Ref.h"

class GalaxyMarchController;

/// Opens the object pop-ups of the hunter map.
class MapObjectPopupUIManager {
public:
    static void OpenPopupUI(Ref<GalaxyMarchController> marchCtrl);
};
