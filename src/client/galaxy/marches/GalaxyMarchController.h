#pragma once

#include "core_api/records/MarchRecords.h"
#include "platform/scene/Component.h"

class GalaxyFormationController;

/// The pooled view of one march on the map.
class GalaxyMarchController : public engine::Component {
public:
    const MarchObjectData& GetMarchObjectData() const;
    Vec3 GetMarchPosition() const;
    Ref<GalaxyFormationController> GetFormationCtrl() const;
    Vec3 GetMarchPositionAddOffset() const;
    /// The node at the fleet's centre, for the camera to follow.
    Ref<Node> GetMarchCenterTarget() const;
    bool IsSelected() const;
    void SetIsSelected(bool selected);
    void UpdateMarchView();
    void SetMarchLod(int zoomLevel);
    void RefreshUITroopInfo();
    void UpdateFormationNow();
};
