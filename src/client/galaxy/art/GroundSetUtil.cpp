/*
 * Builds the flat plane that marks one ground-set rectangle by scaling and shifting a shared unit
 * mesh, then giving it a material chosen by density.
 */
#include "client/galaxy/art/GroundSetUtil.h"

#include <fmt/format.h>

#include "platform/assets/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"
#include "platform/scene/Node.h"

namespace {

constexpr int kTintedDensities = 6;

/// The unit plane: BASE_WIDTH by BASE_HEIGHT units on the ground, facing up.
Shared<engine::Mesh> UnitPlane() {
    // Built on the first call and shared by all planes, which differ only in transform and
    // material.
    static const Shared<engine::Mesh> kPlane = [] {
        constexpr float hx = GroundSetUtil::BASE_WIDTH / 2.0f, hz = GroundSetUtil::BASE_HEIGHT / 2.0f;
        std::vector<engine::Vertex> vertices(4);
        // Listed clockwise as seen from above; the two triangles in the index list share the
        // diagonal from corner 0 to corner 2.
        const Vec3 corners[] = {{-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz}};
        const Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        for (size_t i = 0; i < 4; ++i) vertices[i] = {corners[i], Vec3::Up(), uvs[i]};
        return MakeShared<engine::Mesh>(std::move(vertices), std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    }();
    return kPlane;
}

}  // namespace

// Cells count towards negative x and z, so the centre is negated and then moved by half a cell
// scale. For x from 2 to 6 the centre cell is 4, which gives 20 - 4 * 400 = -1580.
Ref<Node> GroundSetUtil::CreateGroundSet(int id, int resourceDensity, Ref<Node> parent, Point left_top,
                                         Point right_bottom) {
    const Ref<Node> plane = Node::Create(fmt::format("GroundSet_{}", id), parent);
    const Ref<engine::MeshView> view = plane->AddComponent<engine::MeshView>();
    view->SetMesh(UnitPlane());
    const Ref<engine::BoxCollider> collider = plane->AddComponent<engine::BoxCollider>();
    collider->SetEnabled(false);
    constexpr float kScaleX = static_cast<float>(GRID_WIDTH) / BASE_WIDTH;
    constexpr float kScaleZ = static_cast<float>(GRID_HEIGHT) / BASE_HEIGHT;
    // One cell scales the plane by 400 / 10 = 40, so three cells give 120, or 1200 units. A height
    // scale of 0 loses nothing, as each vertex lies at height 0.
    plane->SetLocalScale({static_cast<float>(right_bottom.x - left_top.x) * kScaleX, 0,
                          static_cast<float>(right_bottom.y - left_top.y) * kScaleZ});
    // The halved sums are whole numbers, as the ground sets lay them.
    plane->SetLocalPosition({kScaleX * 0.5f - static_cast<float>((right_bottom.x + left_top.x) / 2 * GRID_WIDTH), 0,
                             kScaleZ * 0.5f - static_cast<float>((left_top.y + right_bottom.y) / 2 * GRID_HEIGHT)});
    if (resourceDensity < kTintedDensities)
        if (const auto tint = engine::LoadBuiltIn<engine::Material>(
                fmt::format("bigmap/Materials/Mat_groundset_{}", resourceDensity)))
            view->SetMaterial(tint);
    return plane;
}
