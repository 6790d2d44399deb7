#pragma once

#include <vector>

#include "platform/render/Drawable.h"
#include "platform/scene/Node.h"

/// The materials of every drawable below a node, kept so that a layer can be laid over them and taken off again.
class MaterialLayers {
public:
    /// Remembers the drawables below `root` and their materials as they are now.
    void Take(const Ref<engine::Node>& root);
    /// Each drawable's own materials, then `layer`; none for no layer.
    void Show(const Ref<engine::Material>& layer);
    bool Layered() const { return m_Layered; }

private:
    struct Kept {
        Ref<engine::Drawable> drawable;
        std::vector<Ref<engine::Material>> materials;
    };
    std::vector<Kept> m_Kept;
    bool m_Layered = false;
};
