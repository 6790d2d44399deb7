#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

/// Paints the vertex colours of the meshes below it.
class VertexColor : public engine::Component {
public:
    void SetUp();
    void SetColor(const Color& color);
};
