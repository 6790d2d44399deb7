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
};
