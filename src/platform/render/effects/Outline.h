#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// While enabled, draws a border round the opaque meshes and models on its node and below it.
class Outline : public Component {
public:
    Color color = Color::Rgb(0x6FEBFF);
    /// In pixels.
    float width = 2.5f;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    FIELDS(color, width);
};

}  // namespace engine
