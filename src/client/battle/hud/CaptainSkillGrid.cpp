/*
 * Keeps one Vec4 for each sampling point, with x and y as its place on the plane and w as the size
 * of its zone. Tweens change w through SetZone, while OnFrame refreshes x and y and hands the open
 * zones to the material. Points, sizes and Vec4s are matched by index alone. The calls must run in
 * the order SetUp, SetSizeValue, AddSamplingPoint, InitShaderPoints, since each uses what the ones
 * before it stored.
 */
#include "client/battle/hud/CaptainSkillGrid.h"

#include <cmath>

#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(CaptainSkillGrid);

namespace {

// The tolerance grows with the values but never drops below 1e-5: around 100 a difference of about
// 0.001 still counts as equal.
bool Near(float a, float b) {
    return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)});
}

}  // namespace

void CaptainSkillGrid::SetUp() {
    samplingPointList_.clear();
    samplingPointSizeList_.clear();
    sizeMap_.clear();
    Ref<engine::Drawable> plane;
    // The mesh of the child "Plane", or else the first below.
    if (const Ref<Node> child = engine::FindOptional(GetNode(), "Plane"))
        plane = child->FindInChildren<engine::Drawable>();
    if (!plane) plane = GetNode()->FindInChildren<engine::Drawable>();
    mesh_ = plane ? plane->GetNode() : nullptr;
    mat_ = plane ? plane->OwnMaterial(0) : nullptr;
}

void CaptainSkillGrid::SetSizeValue(eSize size, float value) {
    // The first value given for a size stands; a second call for the same size changes nothing
    // until SetUp empties the map.
    sizeMap_.try_emplace(size, value);
}

void CaptainSkillGrid::AddSamplingPoint(const Ref<Node>& samplingPoint, eSize size) {
    samplingPointList_.push_back(samplingPoint);
    const auto value = sizeMap_.find(size);
    // The size is copied here, so a value set afterwards doesn't reach this point; a size without
    // a value gives 0.
    samplingPointSizeList_.push_back(value == sizeMap_.end() ? 0 : value->second);
}

// A point added after this call has no zone until the next one, and the index checks below turn it
// away.
void CaptainSkillGrid::InitShaderPoints() {
    shaderPoints_.assign(samplingPointList_.size(), Vec4());
    isInitialized_ = true;
}

int CaptainSkillGrid::GetSamplingPointID_(const Ref<Node>& samplingPoint) const {
    for (size_t i = 0; i < samplingPointList_.size(); ++i) {
        if (samplingPoint && samplingPointList_[i] == samplingPoint.Get()) return static_cast<int>(i);
    }
    return -1;
}

float CaptainSkillGrid::ZoneOf(const Ref<Node>& samplingPoint) const {
    const int index = GetSamplingPointID_(samplingPoint);
    return index < 0 || static_cast<size_t>(index) >= shaderPoints_.size() ? 0 : shaderPoints_[index].w;
}

void CaptainSkillGrid::SetZone(int index, float size) {
    if (index >= 0 && static_cast<size_t>(index) < shaderPoints_.size()) shaderPoints_[index].w = size;
}

void CaptainSkillGrid::ExpandSkillZone(const Ref<Node>& samplingPoint) {
    const int index = GetSamplingPointID_(samplingPoint);
    if (index < 0 || static_cast<size_t>(index) >= shaderPoints_.size()) return;
    // The zone opens at 1 at once and the tween starts from there: for a ship size of 6, w runs
    // from 1 to 6 in half a second.
    SetZone(index, 1);
    engine::Tween::Value(shaderPoints_[index].w, samplingPointSizeList_.at(index), kZoneSeconds,
                         {this, [this, index](float size) { SetZone(index, size); }});
}

void CaptainSkillGrid::RevokeSkillZone(const Ref<Node>& samplingPoint) {
    const int index = GetSamplingPointID_(samplingPoint);
    if (index < 0 || static_cast<size_t>(index) >= shaderPoints_.size()) return;
    // The tween shrinks the zone only to 1; the completion callback then sets 0, which is what
    // takes it out of the open zones.
    engine::Tween::Value(shaderPoints_[index].w, 1.0f, kZoneSeconds,
                         {this, [this, index](float size) { SetZone(index, size); }})
        .OnComplete({this, [this, index] { SetZone(index, 0); }});
}

void CaptainSkillGrid::OnFrame() {
    if (isInitialized_) ShipPosToShaderPos_();
}

void CaptainSkillGrid::ShipPosToShaderPos_() {
    if (!mesh_) return;
    const Vec3 scale = GetNode()->WorldScale();
    // With an uneven scale the plane's local x and y are multiplied by this node's scale: at a
    // scale of (2, 1, 1), a local x of 3 is passed on as 6.
    const bool uniform = Near(scale.x, scale.y) && Near(scale.y, scale.z);
    openZones_.clear();
    for (size_t i = 0; i < samplingPointList_.size() && i < shaderPoints_.size(); ++i) {
        if (!samplingPointList_[i]) continue;
        const Vec3 p = mesh_->ToLocal(samplingPointList_[i]->Position());
        shaderPoints_[i].x = uniform ? p.x : p.x * scale.x;
        shaderPoints_[i].y = uniform ? p.y : p.y * scale.y;
        shaderPoints_[i].z = 0;
        // Zones are taken in the order the points were added, so once kShaderZones are open, later
        // ones are left out for this frame.
        if (shaderPoints_[i].w > 0 && openZones_.size() < kShaderZones) openZones_.push_back(shaderPoints_[i]);
    }
    if (!mat_) return;
    // The floor covers the screen, so its shader visits only the open zones; a zone of size 0 draws nothing anyway.
    mat_->SetFloat("_PointCount", static_cast<float>(openZones_.size()));
    if (!openZones_.empty()) mat_->SetVectors("_Points", openZones_);
}

std::span<const Vec4> CaptainSkillGrid::OpenZones() const {
    return openZones_;
}
