/*
 * Finds the grid's nodes and repeats its two texture layers to match the number of cells.
 */
#include "client/battle/regional/GridCtrl.h"

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GridCtrl);

void GridCtrl::SetUp(Ref<engine::Camera> camera) {
    gridMat_ = Find<engine::Drawable>("Grid");
    orbits_ = Find("Orbits");
    camera_ = std::move(camera);
}

void GridCtrl::SetGrid(int row, int col, int, int) {
    // Kept before the check for the plane, so FineScale answers without one; 4 rows and 6 columns
    // give 20 and 30.
    fineScale_ = {static_cast<float>(row * 5), static_cast<float>(col * 5)};
    if (!gridMat_) return;
    const Ref<engine::Material> material = gridMat_->OwnMaterial();
    material->SetTextureScale("_base_map", fineScale_);
    material->SetTextureScale("_base_map_2", {static_cast<float>(row), static_cast<float>(col)});
}
