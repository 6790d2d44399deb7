#pragma once

#include "platform/scene/Component.h"

/// Marks a camera's reach for whoever lays a scene out. It does nothing.
class CameraRange : public engine::Component {
private:
    Ref<Node> CamObj, Near, Far, Left, Right, Top, Bottom, Def;

    FIELDS(CamObj, Near, Far, Left, Right, Top, Bottom, Def);
};
