#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

/// The window that offers the buildings for an empty slot.
class UI_Home_BuildingSelect : public engine::Component {
public:
    static inline Ref<UI_Home_BuildingSelect> instance;
    void SceneFinish(Ref<engine::Scene> scene, bool isNormal, int area, int slot);
};
