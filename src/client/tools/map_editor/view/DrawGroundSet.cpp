/*
 * Builds flat rectangles from two opposite corners and pulses the tint of the one used for
 * dragging. SetUp hides the template, makes the drag rectangle from it and publishes the instance
 * that the static CreateMesh needs. Refresh reshapes that one node through CreateMesh, Clear hides
 * it, and OnFrame fades it while it is visible. The coordinate helpers are independent of this
 * state and put a drag in any direction into low and high corners.
 */
#include "client/tools/map_editor/view/DrawGroundSet.h"

#include <cmath>

#include "platform/base/Checked.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshView.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT_AS("DrawGroundSet", SV_MapEditor::DrawGroundSet);

namespace SV_MapEditor {

void DrawGroundSet::SetUp() {
    // Until this is set, CreateMesh returns null, so SetUp has to run before other code asks for
    // rectangles.
    _Instance = this;
    m_TargetCloneObj = Child("DrawGroundSetMeshClone");
    m_TargetCloneObj->SetActive(false);
    m_TargetCloneMesh = m_TargetCloneObj->GetComponent<engine::MeshView>()->SharedMesh();
    m_DrawGroundSetObj = m_TargetCloneObj->Clone(GetNode());
    m_DrawGroundSetObj->SetName("DrawGroundSetMesh");
    m_DrawGroundSetObj->SetLocalPosition({});
    m_DrawGroundSetObj->SetActive(true);
    const Ref<engine::MeshView> view = m_DrawGroundSetObj->GetComponent<engine::MeshView>();
    m_DrawGrouneSetMat = view->OwnMaterial();
    // Read once, before OnFrame starts writing the same property; read later, it could pick up a
    // half-faded tint as the base.
    m_MeshColor = m_DrawGrouneSetMat->GetColor("_TintColor");
}

void DrawGroundSet::Refresh(Vec3 startPos, Vec3 endPos) {
    m_DrawGroundSetObj = CreateMesh(m_DrawGroundSetObj, startPos, endPos);
}

void DrawGroundSet::Clear() {
    // Hidden, not destroyed: the next Refresh reuses the node, and CreateMesh switches it on
    // again.
    if (IsShown()) m_DrawGroundSetObj->SetActive(false);
}

// Equal coordinates count as rising, and a NaN gives 1, which means no swap. From (5, 2) to (1, 6)
// x falls and y rises, so the result is 4.
int DrawGroundSet::GetDrawQuadrant(Vec2 startCoord, Vec2 endCoord) {
    if (std::isnan(startCoord.x) || std::isnan(startCoord.y) || std::isnan(endCoord.x) || std::isnan(endCoord.y))
        return 1;
    const bool xRises = startCoord.x <= endCoord.x;
    const bool yRises = startCoord.y <= endCoord.y;
    if (xRises) return yRises ? 1 : 2;
    return yRises ? 4 : 3;
}

// Swaps just the axes that run backwards: (5, 2) to (1, 6) is quadrant 4, so x is swapped, giving
// (1, 2) and (5, 6).
std::array<Vec2, 2> DrawGroundSet::GetDrawStartAndEndCoordFloat(Vec2 startCoord, Vec2 endCoord, bool addOneCoord) {
    Vec2 low = startCoord, high = endCoord;
    switch (GetDrawQuadrant(startCoord, endCoord)) {
        case 2: std::swap(low.y, high.y); break;
        case 3: std::swap(low, high); break;
        case 4: std::swap(low.x, high.x); break;
        default: break;
    }
    if (addOneCoord) {
        // Tested after the swap, so the upper corner is the one that grows: (3, 3) to (3, 7)
        // becomes (3, 3) to (4, 7).
        if (low.x == high.x) high.x += 1;
        if (low.y == high.y) high.y += 1;
    }
    return {low, high};
}

std::array<Point, 2> DrawGroundSet::GetDrawStartAndEndCoord(Vec2 startCoord, Vec2 endCoord, bool addOneCoord) {
    const auto [low, high] = GetDrawStartAndEndCoordFloat(startCoord, endCoord, addOneCoord);
    // Floors before converting, so negative coordinates go to the cell below: -0.5 becomes -1, not
    // 0.
    return {Point(engine::ToInt(std::floor(low.x)), engine::ToInt(std::floor(low.y))),
            Point(engine::ToInt(std::floor(high.x)), engine::ToInt(std::floor(high.y)))};
}

Ref<Node> DrawGroundSet::CreateMesh(Ref<Node> inputMeshObj, Vec3 startPos, Vec3 endPos) {
    if (!_Instance || !_Instance->m_TargetCloneObj) return nullptr;
    Ref<Node> node = inputMeshObj ? inputMeshObj : _Instance->m_TargetCloneObj->Clone();
    // The corners are written into the mesh as world points, so the node must sit at the origin,
    // unturned and at scale 1; a leftover offset would shift the rectangle.
    node->SetPosition({});
    node->SetRotation(Quat::Identity());
    node->SetLocalScale(1);
    if (!node->IsActive()) node->SetActive(true);
    std::vector<engine::Vertex> vertices(4);
    vertices[0].position = endPos;
    vertices[1].position = startPos;
    vertices[2].position = {startPos.x, endPos.y, endPos.z};
    vertices[3].position = {endPos.x, endPos.y, startPos.z};
    const Vec2 uvs[] = {{1, 1}, {0, 0}, {0, 1}, {1, 0}};
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i].uv = uvs[i];
    // Two triangles sharing the diagonal between vertices 0 and 1, the end and start points. A new
    // mesh is made on each call, so the template's own mesh is left as it was.
    const auto mesh = MakeShared<engine::Mesh>(std::move(vertices), std::vector<uint32_t>{0, 2, 1, 0, 1, 3});
    mesh->ComputeNormals();
    node->GetComponent<engine::MeshView>()->SetMesh(mesh);
    return node;
}

Ref<Node> DrawGroundSet::CreateMesh(Ref<Node> inputMeshObj, Vec3 startPos, Vec3 endPos, Color color) {
    const Ref<Node> node = CreateMesh(inputMeshObj, startPos, endPos);
    if (node) node->GetComponent<engine::MeshView>()->OwnMaterial()->SetColor("_TintColor", color);
    return node;
}

void DrawGroundSet::OnFrame() {
    if (!m_DrawGroundSetObj || !m_DrawGroundSetObj->IsActiveInHierarchy() || !m_DrawGrouneSetMat) return;
    const float delta = Time::Delta();
    if (m_IsTweenForward) {
        // The timer runs between 0 and COLOR_TWEEN_TIME and turns round at each end, clamped so
        // that a long frame cannot push t outside 0 to 1. At 0.75 s t is 0.5, so a base alpha of 1
        // is drawn as 0.6.
        m_ColorTweenTimer += delta;
        if (m_ColorTweenTimer > COLOR_TWEEN_TIME) m_ColorTweenTimer = COLOR_TWEEN_TIME, m_IsTweenForward = false;
    } else {
        m_ColorTweenTimer -= delta;
        if (m_ColorTweenTimer < 0) m_ColorTweenTimer = 0, m_IsTweenForward = true;
    }
    const float t = m_ColorTweenTimer / COLOR_TWEEN_TIME;
    Color faded = m_MeshColor;
    faded.a = 0.2f;
    m_DrawGrouneSetMat->SetColor("_TintColor", Color::Lerp(m_MeshColor, faded, t));
}

}  // namespace SV_MapEditor
