#pragma once

#include "platform/render/Drawable.h"
#include "platform/scene/Node.h"

/// Colours a war mark: the "_Color" of its shared material, which every mark that shares it shows, or the mark's own
/// colour when it is drawn by its pattern.
inline void TintMark(const Ref<Node>& mark, Color colour) {
    const Ref<engine::Drawable> drawable = mark ? mark->GetComponent<engine::Drawable>() : nullptr;
    if (!drawable) return;
    if (drawable->HasMaterials())
        drawable->SharedMaterial()->SetColor("_Color", colour);
    else
        drawable->color = colour;
}
