#pragma once

#include "platform/scene/Component.h"

/// The troop panel of the galaxy map.
class UITroopInfoMain : public engine::Component {
public:
    static inline Ref<UITroopInfoMain> instance;
    void ShowTroopInfoMain(bool show);
    void Tutorial_ForceCleanTroopList();
    void ShowTroopInfoList(int iconTroopType);
};
