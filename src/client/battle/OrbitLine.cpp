/*
 * Draws a ring as a VectorLine on a child node. Set creates the line once and fills it; after that
 * OnLateFrame copies the public settings to it and recomputes the points, so changes to radius,
 * colour or origin show without another Set.
 */
#include "client/battle/OrbitLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Camera.h"
#include "platform/render/effects/VectorLine.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(OrbitLine);

void OrbitLine::OnCreated() {
    if (editorMode) Set();
}

void OrbitLine::Set(Ref<engine::Camera> camera) {
    mainCamera = std::move(camera);
    Set();
}

void OrbitLine::Set() {
    if (!vectorLine_) {
        const Ref<Node> node = Node::Create("OrbitLine", GetNode());
        vectorLine_ = node->AddComponent<engine::VectorLine>();
    }
    vectorLine_->joined = true;
    vectorLine_->width = lineWidth;
    if (lineMaterial) vectorLine_->SetMaterial(lineMaterial);
    UpdateVectorLine_();
    // Needed besides the update above, which skips rings of fewer than four segments; this call
    // gives them their points.
    MakeCircle_();
}

void OrbitLine::OnLateFrame() {
    UpdateVectorLine_();
}

void OrbitLine::UpdateVectorLine_() {
    if (!vectorLine_) return;
    vectorLine_->width = lineWidth;
    vectorLine_->color = lineColor;
    vectorLine_->texture = lineTexture;
    // A ring of fewer than four segments is left where it was made.
    if (linePointCount - 1 >= 4) MakeCircle_();
}

Vec3 OrbitLine::Centre_() const {
    return origin ? origin->Position() : GetNode()->Position();
}

void OrbitLine::MakeCircle_() {
    const int count = std::max(linePointCount, 0);
    // The line keeps its points in its own node's space, so each world position is converted
    // before it is stored.
    const engine::Mat4 toLine = vectorLine_->GetNode()->WorldToLocal();
    const Vec3 centre = Centre_();
    vectorLine_->points.resize(static_cast<std::size_t>(count));
    // The points go once round, the last meeting the first.
    const int segments = std::max(count - 1, 1);
    for (int i = 0; i < count; ++i) {
        // With 5 points there are 4 segments, and the turns are 0, 90, 180, 270 and 360 degrees.
        const float turn = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 world = centre + Vec3(std::cos(turn), 0, std::sin(turn)) * orbitRadius;
        vectorLine_->points[static_cast<std::size_t>(i)] = toLine.TransformPoint(world);
    }
}
