/*
 * Takes a picture of one model by itself. DrawPortrait sets up a short-lived stage with a
 * ModelView and a camera, Frame aims the camera, and the image is read back once the stage is
 * gone. Framing takes two steps: the model's box is measured through a fixed lens, then the view
 * is turned and narrowed to fit it.
 */
#include "platform/render/model/ModelPortrait.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/effects/Bloom.h"
#include "platform/render/model/ModelView.h"

namespace engine {
namespace {

constexpr float kFieldOfView = 24;
/// The share of the picture that the model fills.
constexpr float kFill = 0.88f;

/// The model's box as the camera sees it, in viewport units.
Rect SeenArea(const Camera& camera, const ModelShape& shape) {
    Vec2 min = Vec2::One() * math::kInfinity, max = -min;
    for (const ModelShape::Piece& piece : shape.pieces) {
        for (const Vec3 corner : piece.corners) {
            const Vec2 point = camera.WorldToViewport(piece.placement.TransformPoint(corner)).XY();
            min = Vec2::Min(min, point);
            max = Vec2::Max(max, point);
        }
    }
    // With no pieces the box stays inside out; this size makes Frame's factor 1, so the lens keeps
    // its angle.
    return min.x < max.x ? Rect::MinMax(min, max) : Rect(0, 0, kFill, kFill);
}

void Frame(Camera& camera, const ModelShape& shape, const PortraitSettings& settings) {
    const Ref<Node> node = camera.GetNode();
    const float distance = std::max(shape.solidBounds.extents.Length(), 0.01f) * 5;
    camera.fieldOfView = kFieldOfView;
    camera.nearClip = distance / 4;
    camera.farClip = distance * 4;
    node->SetEuler({settings.pitch, 180 - settings.yaw, 0});
    node->SetPosition(shape.solidBounds.center - node->Forward() * distance);
    const Rect seen = SeenArea(camera, shape);
    // Has to come before the lens changes, since the centre is in the units of the view that
    // SeenArea measured.
    node->LookAt(camera.ViewportToWorld(Vec3(seen.Center(), distance)), node->Up());
    // If the longer side spans 0.44 of the view, 24 degrees become 12 and it fills about 0.88, as
    // size nearly follows the angle when angles are small.
    camera.fieldOfView *= std::max(seen.width, seen.height) / kFill;
}

}  // namespace

Image DrawPortrait(Ref<Model> model, const PortraitSettings& settings) {
    Graphics::Start();
    const ModelShape& shape = model->Shape(settings.colors);
    const Ref<Node> stage = Node::Create("Portrait");
    stage->SetLayer(LayerNamed("Portrait"));
    const Ref<ModelView> view = stage->AddComponent<ModelView>();
    view->SetSource(model);
    view->SetColors(settings.colors);

    RenderTexture picture(settings.width, settings.height);
    const Ref<Camera> camera = Node::Create("Camera", stage)->AddComponent<Camera>();
    camera->target = &picture;
    camera->layerMask = MaskOf(stage->Layer());
    camera->clear = settings.backdrop ? ClearMode::Backdrop : ClearMode::Color;
    camera->background = Color::Clear();
    camera->AddComponent<Bloom>();
    Frame(*camera, shape, settings);
    Graphics::DrawCamera(*camera);
    // The camera points at `picture`, so it goes before that leaves scope.
    stage->DestroyNow();
    return picture.Read();
}

}  // namespace engine
