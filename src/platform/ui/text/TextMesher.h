#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/drawing/WidgetMesh.h"
#include "platform/ui/text/TextPlacement.h"

namespace ui {

struct TextLook {
    Color color;
    Maybe<Gradient> gradient;
    TextEffect effect = TextEffect::None;
    Color effectColor;
    float effectSize = 0;
};

/// Appends the quads of a text. They lie on whole pixels when the origin does and a unit is `pixelsPerUnit` pixels.
void MeshText(const TextPlacement& text, const TextLook& look, float pixelsPerUnit, WidgetMesh& mesh);

}  // namespace ui
