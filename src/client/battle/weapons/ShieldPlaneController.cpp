/*
 * Runs a shield ripple: OnHit starts a tween that moves the red of one shared colour, and OnFrame
 * paints that colour on the whole mesh while the ripple plays.
 */
#include "client/battle/weapons/ShieldPlaneController.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshView.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(ShieldPlaneController);

void ShieldPlaneController::OnEnabled() {
    if (!meshFilter_) meshFilter_ = GetNode()->FindInChildren<engine::MeshView>();
    // A ripple cut off by OnDisabled leaves this flag set, so it is cleared here.
    isPlay_ = false;
    color_.r = expandStartAmount;
}

void ShieldPlaneController::OnHit() {
    color_.r = expandStartAmount;
    isPlay_ = true;
    // Two tweens would both write color_ if a hit came during a ripple.
    tweener_.Kill();
    tweener_ = engine::Tween::Value(expandStartAmount, 1.0f, duration, {this, &ShieldPlaneController::Spread})
                   .OnComplete({this, [this] {
                                    isPlay_ = false;
                                    OnComplete_();
                                }});
}

void ShieldPlaneController::OnFrame() {
    if (!isPlay_ || !meshFilter_ || !meshFilter_->SharedMesh()) return;
    const engine::Pixel painted = engine::Pixel::From(color_);
    for (engine::Vertex& vertex : meshFilter_->OwnMesh().EditVertices()) vertex.color = painted;
}

void ShieldPlaneController::OnDisabled() {
    tweener_.Kill();
}
