/*
 * Lays a textured line between two points out of cloned templates. SetPosition drives it: it has
 * Init make what is missing, then places, turns and scales the nodes, and at the end rewrites
 * texture coordinates and vertex colours. Scaling has to come before SetUV, which reads the node's
 * resulting world scale and compares it with the scale Init noted on the fresh clone.
 */
#include "client/galaxy/marches/CustomLine.h"

#include <algorithm>
#include <cmath>

#include "client/content/loading/ResourcesLoader.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/render/MeshView.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(CustomLine);

namespace {

Ref<Node> MakeFrom(const std::string& path, const Ref<Node>& parent) {
    const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(path);
    if (!source) {
        engine::Log::Error("[CustomLine] There is no template {}", path);
        return nullptr;
    }
    return source->Clone(parent);
}

Ref<engine::MeshView> MeshViewOf(const Ref<Node>& node) {
    return node ? node->FindInChildren<engine::MeshView>(true) : nullptr;
}

void SetY(const Ref<Node>& node, float y) {
    if (!node) return;
    Vec3 scale = node->LocalScale();
    scale.y = y;
    node->SetLocalScale(scale);
}

}  // namespace

Ref<Node> CustomLine::MeshNodeOf(const Ref<Node>& line) {
    if (!line || line->ChildCount() == 0) return nullptr;
    const Ref<Node> first = line->ChildAt(0);
    return first->ChildCount() > 0 ? first->ChildAt(0) : nullptr;
}

void CustomLine::Init() {
    const Ref<Node> parent = GetNode();
    // Each object is made only if it is still missing, so Init can run again after a template
    // failed to load without cloning the others twice.
    if (!lineObj) {
        lineObj = MakeFrom(origLineObject, parent);
        pointObj = MeshNodeOf(lineObj);
        // Taken before SetPosition stretches anything, as SetUV divides by it; read later, it
        // would already contain the stretch. The second piece comes from the same template and
        // shares this value.
        if (pointObj) pointOrigScale = pointObj->WorldScale();
    }
    if (!subLineObj) {
        subLineObj = MakeFrom(origLineObject, parent);
        subPointObj = MeshNodeOf(subLineObj);
    }
    if (!lineEndPointObj) lineEndPointObj = MakeFrom(origLineEndPointObject, parent);
    if (!lineStartPointObj) lineStartPointObj = MakeFrom(origLineEndPointObject, parent);
    lineMesh = MeshViewOf(pointObj);
    subLineMesh = MeshViewOf(subPointObj);
    lineStartPointMesh = MeshViewOf(lineStartPointObj);
    lineEndPointMesh = MeshViewOf(lineEndPointObj);
}

void CustomLine::SetPosition(Vec3 from, Vec3 to, std::span<const Color> colors, bool halfDisplay,
                             const std::string& lineTemplate, const std::string& pointTemplate) {
    if (!lineTemplate.empty()) origLineObject = lineTemplate;
    if (!pointTemplate.empty()) origLineEndPointObject = pointTemplate;
    // The paths above are stored first because Init reads them. If the line template can't be
    // loaded, lineObj stays null, and the next call tries, and logs, again.
    if (!lineObj) Init();
    if (!lineObj) return;

    GetNode()->SetName(fmt::format("({0},{1}) - ({2},{3})", from.x, from.z, to.x, to.z));
    const Vec3 v = from - to;
    const float length = v.Length();
    if (lineEndPointObj) lineEndPointObj->SetLocalPosition(to);
    if (lineStartPointObj) lineStartPointObj->SetLocalPosition(from);

    // atan2 gives -180 to 180 degrees, so adding 270 keeps the sum positive and fmod leaves it in
    // 0 to 360. From (0,0,0) to (100,0,0), v is (-100,0,0): 180 + 270 = 450, which becomes 90.
    // Height counts in the length but not in this angle.
    const float angle = std::fmod(std::atan2(v.z, v.x) * engine::math::kRadToDeg + 270, 360.0f);
    const Quat rotation = Quat::Euler(90, 0, angle);
    const Ref<Node> meshParent = pointObj ? pointObj->Parent() : nullptr;
    if (!halfDisplay) {
        if (subLineObj) subLineObj->SetActive(false);
        lineObj->SetRotation(rotation);
        // A distance of 932 gives a scale of 2. The line is then put at the midpoint, so the
        // template's mesh must be centred on its root.
        SetY(lineObj, length / LINE_UNIT_LENGTH);
        lineObj->SetLocalPosition((from + to) / 2);
        SetY(meshParent, LINE_WIDTH_SCALE);
        SetUV(pointObj, pointOrigScale);
        Paint(lineMesh, colors, false, false);
    } else {
        // The share of the way that half a piece covers; it divides by the length, so the points
        // must differ. At length 932, k is 0.25 and the pieces, centred at 233 and 699, just meet;
        // on a shorter line they overlap.
        const float k = (LINE_UNIT_LENGTH / 2) / length;
        for (const Ref<Node>& line : {lineObj, subLineObj}) {
            if (!line) continue;
            line->SetActive(true);
            line->SetRotation(rotation);
            // Undoes the stretch that an earlier full display may have left on the reused line.
            SetY(line, 1);
            const Ref<Node> mesh = MeshNodeOf(line);
            SetY(mesh ? mesh->Parent() : nullptr, LINE_WIDTH_SCALE);
            SetUV(mesh, pointOrigScale);
        }
        lineObj->SetLocalPosition(from * (1 - k) + to * k);
        if (subLineObj) subLineObj->SetLocalPosition(from * k + to * (1 - k));
        Paint(lineMesh, colors, false, false);
        Paint(subLineMesh, colors, true, false);
    }
    Paint(lineStartPointMesh, colors, false, true);
    Paint(lineEndPointMesh, colors, false, true);
}

void CustomLine::SetUV(const Ref<Node>& node, Vec3 referenceScale) {
    engine::Mesh* mesh = OwnMeshOf(MeshViewOf(node));
    if (!mesh || referenceScale.x == 0 || referenceScale.y == 0) return;
    const Vec3 scale = node->WorldScale();
    for (engine::Vertex& vertex : mesh->EditVertices()) {
        // The ratio replaces the coordinate instead of multiplying it, so repeated layouts don't
        // add up: a ratio of 2 gives 2 each time. A value between 0 and 1 becomes the ratio too,
        // so the mesh should have vertices only at the texture's edges.
        vertex.uv.x = vertex.uv.x == 0 ? 0 : scale.x / referenceScale.x;
        vertex.uv.y = vertex.uv.y == 0 ? 0 : scale.y / referenceScale.y;
    }
}

engine::Mesh* CustomLine::OwnMeshOf(const Ref<engine::MeshView>& view) {
    return view ? &view->OwnMesh() : nullptr;
}

void CustomLine::Paint(const Ref<engine::MeshView>& view, std::span<const Color> colors, bool complementAlpha,
                       bool opaque) {
    engine::Mesh* mesh = OwnMeshOf(view);
    // An empty list has to stop here, as colors.size() - 1 below would wrap round.
    if (!mesh || colors.empty()) return;
    const std::span<engine::Vertex> vertices = mesh->EditVertices();
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Vertices beyond the list take its last colour: with two colours, four vertices get 0, 1,
        // 1, 1.
        Color color = colors[std::min(i, colors.size() - 1)];
        if (opaque) color.a = 1;
        // Turns an alpha of 0.25 into 0.75. It runs after the opaque step, so both flags together
        // would give 0; no caller here sets both.
        if (complementAlpha) color.a = 1 - color.a;
        vertices[i].color = engine::Pixel::From(color);
    }
}
