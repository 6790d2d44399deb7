/*
 * Records each drawable's materials as a baseline and rebuilds from it, so a new layer replaces
 * the last. Take must run before Show, and with no layer on, or that layer joins the baseline.
 */
#include "client/battle/regional/objects/MaterialLayers.h"

void MaterialLayers::Take(const Ref<engine::Node>& root) {
    m_Kept.clear();
    m_Layered = false;
    if (!root) return;
    for (const Ref<engine::Drawable>& drawable : root->FindAllInChildren<engine::Drawable>(true)) {
        Kept kept{drawable, {}};
        for (int i = 0; i < drawable->MaterialCount(); ++i) kept.materials.push_back(drawable->SharedMaterial(i));
        m_Kept.push_back(std::move(kept));
    }
}

void MaterialLayers::Show(const Ref<engine::Material>& layer) {
    m_Layered = static_cast<bool>(layer);
    for (const Kept& kept : m_Kept) {
        if (!kept.drawable) continue;
        // Works on a copy, so repeated calls don't pile up layers.
        std::vector<Ref<engine::Material>> materials = kept.materials;
        if (layer) materials.push_back(layer);
        kept.drawable->SetMaterials(std::move(materials));
    }
}
