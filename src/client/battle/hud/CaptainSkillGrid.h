#pragma once

#include <map>
#include <span>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Material;
}

/// The grid on the battle floor, whose material draws a zone around each ship while a captain skill is cast from it:
/// the zone grows to its ship's size as the skill begins and shrinks away as it ends.
class CaptainSkillGrid : public engine::Component {
public:
    enum eSize { SMALL, MEDIUM, LARGE };
    /// How long a zone takes to grow or to shrink.
    static constexpr float kZoneSeconds = 0.5f;

    /// New empty lists; the material and the plane from the child "Plane" (or the first mesh below).
    void SetUp();
    void SetSizeValue(eSize size, float value);
    void AddSamplingPoint(const Ref<Node>& samplingPoint, eSize size);
    /// One zone for each sampling point, all closed; from now on they follow their ships.
    void InitShaderPoints();
    void ExpandSkillZone(const Ref<Node>& samplingPoint);
    void RevokeSkillZone(const Ref<Node>& samplingPoint);
    /// The zone's current size, 0 when it is closed; for a point that is none, 0.
    float ZoneOf(const Ref<Node>& samplingPoint) const;
    /// What the floor's material was last given as `_Points`: each open zone's place on the plane and its size, at
    /// most kShaderZones of them; `_PointCount` says how many.
    std::span<const Vec4> OpenZones() const;

    /// The length of the material's `_Points`.
    static constexpr size_t kShaderZones = 32;

private:
    void OnFrame() override;
    int GetSamplingPointID_(const Ref<Node>& samplingPoint) const;
    void ShipPosToShaderPos_();
    void SetZone(int index, float size);

    Ref<engine::Material> mat_;
    Ref<Node> mesh_;
    std::vector<Ref<Node>> samplingPointList_;
    std::vector<float> samplingPointSizeList_;
    std::map<eSize, float> sizeMap_;
    std::vector<Vec4> shaderPoints_;
    std::vector<Vec4> openZones_;
    bool isInitialized_ = false;
};
