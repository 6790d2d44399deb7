#pragma once

#include "platform/ui/ArtStyle.h"
#include "platform/ui/drawing/WidgetMesh.h"

namespace ui {

/// Appends white quads that show `art` in `area`.
void MeshArt(const ArtRegion& art, const ArtStyle& style, Rect area, WidgetMesh& mesh);

}  // namespace ui
