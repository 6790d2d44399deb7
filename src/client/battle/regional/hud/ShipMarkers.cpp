/*
 * Paints the battle scene's ship markers in their side's colours, stretches the lock line between
 * two units and turns nodes towards the camera. A marker or line collects its parts in SetUp,
 * which has to run before SetFriendType, as that paints only what was collected. The lock line
 * starts following with SetLockTarget and from then on is laid out again in each late frame.
 */
#include "client/battle/regional/hud/ShipMarkers.h"

#include "client/battle/VertexColor.h"
#include "client/battle/regional/util/ColorData.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/touch/GalaxyLookAtCtrl.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/effects/Line.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(LockOn);
REGISTER_COMPONENT(WeaponRange);
REGISTER_COMPONENT(LookAtCtrl);
REGISTER_COMPONENT(LocationIcon);
REGISTER_COMPONENT(LockOnLine);

namespace {

/// Both ends of the line lie this far below the units they join, in the plane of their rings.
constexpr Vec3 kBelowUnit{0, -100, 0};
/// The length over which a line's texture shows at the scale its material gives.
constexpr float kTextureLength = 1000;

// Keeps values of FriendType other than these three away from ColorData::ColorOf.
bool IsSide(FriendType side) {
    return side == FriendType::Self || side == FriendType::Enemy || side == FriendType::Ally;
}

/// The line's two colours take the side's red, green and blue, or white for no side; their alphas stay.
void PaintLine(engine::Line& line, const Ref<ColorData>& colors, FriendType side) {
    // A line without a ColorData turns white too, whereas a vertex-coloured part without one keeps
    // its colour.
    const Color rgb = IsSide(side) && colors ? colors->ColorOf(side) : Color::White();
    line.startColor = {rgb.r, rgb.g, rgb.b, line.startColor.a};
    line.endColor = {rgb.r, rgb.g, rgb.b, line.endColor.a};
}

}  // namespace

// The vertex-coloured markers

void SideColoredMarker::SetUp() {
    vertexColorCtrls_ = GetNode()->FindAllInChildren<VertexColor>(true);
    // The two lists run in parallel, so this one is emptied and refilled together with the other.
    // A part without a ColorData adds a null, which keeps the indices matched.
    vertexColorDatas_.clear();
    for (const Ref<VertexColor>& part : vertexColorCtrls_) {
        part->SetUp();
        vertexColorDatas_.push_back(part->GetComponent<ColorData>());
    }
    // The tweens are collected on the first SetUp only, while the coloured parts are looked up
    // again on each call.
    if (!std::exchange(tweenersCollected_, true)) tweeners_ = GetNode()->FindAllInChildren<ui::Tweener>(true);
}

void SideColoredMarker::SetFriendType(FriendType friendType) {
    if (!IsSide(friendType)) return;
    for (size_t i = 0; i < vertexColorCtrls_.size() && i < vertexColorDatas_.size(); ++i) {
        if (vertexColorCtrls_[i] && vertexColorDatas_[i])
            vertexColorCtrls_[i]->SetColor(vertexColorDatas_[i]->ColorOf(friendType));
    }
}

// Before the first SetUp the list is empty, so a marker enabled earlier replays nothing.
void SideColoredMarker::OnEnabled() {
    for (const Ref<ui::Tweener>& tween : tweeners_) {
        if (tween) tween->Replay();
    }
}

// The location icon

void LocationIcon::SetUp() {
    SideColoredMarker::SetUp();
    lineRender_ = GetNode()->FindInChildren<engine::Line>(true);
    lineRenderColorData_ = lineRender_ ? lineRender_->GetComponent<ColorData>() : nullptr;
}

// The base method is not virtual: a call through a SideColoredMarker reference paints the parts
// but leaves the line as it is. For a value that is no side, the parts keep their colours and the
// line turns white.
void LocationIcon::SetFriendType(FriendType friendType) {
    SideColoredMarker::SetFriendType(friendType);
    if (lineRender_) PaintLine(*lineRender_, lineRenderColorData_, friendType);
}

void LocationIcon::SetHeight(float height) {
    if (!lineRender_) return;
    // A line with fewer than two points is filled up first, so that index 1 exists. Only that
    // second point is then moved.
    if (lineRender_->points.size() < 2) lineRender_->points.resize(2);
    lineRender_->points[1] = {0, height, 0};
}

// The lock line

void LockOnLine::SetUp() {
    lineRenderer_ = GetNode()->FindInChildren<engine::Line>(true);
    lineRenderColorData_ = lineRenderer_ ? lineRenderer_->GetComponent<ColorData>() : nullptr;
}

void LockOnLine::SetFriendType(FriendType friendType) {
    if (lineRenderer_) PaintLine(*lineRenderer_, lineRenderColorData_, friendType);
}

void LockOnLine::SetLockTarget(Ref<Node> startTransform, Ref<Node> targetTransform) {
    startTransform_ = std::move(startTransform);
    targetTransform_ = std::move(targetTransform);
    isPlay_ = true;
    if (!lineRenderer_) return;
    // FollowEnds_ writes the nodes' world positions into the points, so the line must not read
    // them as relative to its own node.
    lineRenderer_->worldSpace = true;
    // The line keeps copies of its materials, whose texture scale it changes with its length.
    if (originalMats_.empty() && lineRenderer_->HasMaterials()) {
        for (int i = 0; i < lineRenderer_->MaterialCount(); ++i)
            originalMats_.push_back(lineRenderer_->SharedMaterial(i));
        for (int i = 0; i < lineRenderer_->MaterialCount(); ++i)
            lineRendererMats_.push_back(lineRenderer_->OwnMaterial(i));
        // Originals, copies and scales share one index; FollowEnds_ relies on there being a scale
        // for each copy.
        originalScales_.resize(originalMats_.size());
    }
    for (size_t i = 0; i < originalMats_.size(); ++i) {
        if (!originalMats_[i] || !lineRendererMats_[i]) continue;
        // Each new target starts again from the originals. The base scale is read from them and
        // not from the copies, whose scale already holds the last line's length and would be
        // multiplied a second time.
        lineRendererMats_[i]->CopyFrom(*originalMats_[i]);
        originalScales_[i] = originalMats_[i]->TextureScale("_MainTex");
    }
    // Places the line at once, so it does not show between the previous ends until the next late
    // frame.
    FollowEnds_();
}

void LockOnLine::OnLateFrame() {
    if (isPlay_) FollowEnds_();
}

void LockOnLine::FollowEnds_() {
    // An end whose node is gone is not updated, so the line stays drawn to the last position
    // stored here.
    if (startTransform_) startPos_ = startTransform_->Position() + kBelowUnit;
    if (targetTransform_) targetPos_ = targetTransform_->Position() + kBelowUnit + lineAlignmentOffset;
    if (!lineRenderer_) return;
    lineRenderer_->points = {startPos_, targetPos_};
    const float length = Vec3::Distance(startPos_, targetPos_);
    for (size_t i = 0; i < lineRendererMats_.size(); ++i) {
        if (!lineRendererMats_[i]) continue;
        const Vec2 own = originalScales_[i];
        lineRendererMats_[i]->SetTextureScale("_MainTex", {length / kTextureLength * own.x, own.y});
    }
}

// Facing the camera

void LookAtCtrl::OnEnabled() {
    // A camera once chosen is kept, even if the marker is hidden and shown again. When none was
    // found, the next enabling tries again.
    if (m_Camera) return;
    m_Camera = GalaxyMain::instance ? GalaxyMain::instance->GetGalaxyCamera() : engine::Camera::Main();
}

void LookAtCtrl::OnFrame() {
    if (m_Camera) GalaxyLookAtCtrl::Face(GetNode(), m_Camera->GetNode()->Position());
}
