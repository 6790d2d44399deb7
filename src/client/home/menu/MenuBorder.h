#pragma once

#include "platform/scene/Component.h"

/// A volume at the edge of the view. While a collider of the layer "BuildingUI" is inside it, it pushes the home
/// camera so that the menu comes back into view.
class MenuBorder : public engine::Component {
private:
    void OnFixedStep() override;

    Vec3 Offset;
    float speed = 25;

    FIELDS(Offset, speed);
};
