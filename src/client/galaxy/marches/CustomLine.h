#pragma once

#include <span>
#include <string>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Mesh;
class MeshView;
}  // namespace engine

/// A march line made of meshes between two points, with a dot at each end. Its vertices are coloured from a list and
/// its texture repeats as often as the line is stretched. The objects are made on the first layout and reused.
///
/// A line template is a root whose first child's first child holds the mesh; at scale 1 it is `LINE_UNIT_LENGTH`
/// long along its local y. The half display shows two pieces of that length, one at each end, the second fading
/// where the first is opaque.
class CustomLine : public engine::Component {
public:
    static constexpr const char* DEFAULT_LINE_PATH = "bigmap/Prefabs/march_line_1";
    static constexpr const char* DEFAULT_POINT_PATH = "bigmap/Prefabs/march_spot_2";
    static constexpr float LINE_UNIT_LENGTH = 466;
    static constexpr float LINE_WIDTH_SCALE = 0.0932f;

    void Init();
    /// Points are in the space of the line's parent. An empty template path keeps the one in use.
    void SetPosition(Vec3 from, Vec3 to, std::span<const Color> colors, bool halfDisplay,
                     const std::string& lineTemplate = {}, const std::string& pointTemplate = {});
    /// Stretches the texture coordinates of the node's mesh by its world scale against the reference; a coordinate of
    /// 0 stays 0.
    static void SetUV(const Ref<Node>& node, Vec3 referenceScale);

    Ref<Node> LineObject() const { return lineObj; }
    Ref<Node> SubLineObject() const { return subLineObj; }
    Ref<Node> StartPointObject() const { return lineStartPointObj; }
    Ref<Node> EndPointObject() const { return lineEndPointObj; }

    float distance_Disappear = 5;

private:
    static engine::Mesh* OwnMeshOf(const Ref<engine::MeshView>& view);
    static void Paint(const Ref<engine::MeshView>& view, std::span<const Color> colors, bool complementAlpha,
                      bool opaque);
    static Ref<Node> MeshNodeOf(const Ref<Node>& line);

    std::string origLineObject = DEFAULT_LINE_PATH;
    std::string origLineEndPointObject = DEFAULT_POINT_PATH;
    Ref<Node> lineObj;
    Ref<Node> subLineObj;
    Ref<Node> pointObj;
    Ref<Node> subPointObj;
    Ref<Node> lineStartPointObj;
    Ref<Node> lineEndPointObj;
    Ref<engine::MeshView> lineMesh;
    Ref<engine::MeshView> subLineMesh;
    Ref<engine::MeshView> lineStartPointMesh;
    Ref<engine::MeshView> lineEndPointMesh;
    Vec3 pointOrigScale = Vec3::One();

    FIELDS(origLineObject, origLineEndPointObject, distance_Disappear);
};
