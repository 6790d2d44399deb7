#include "client/galaxy/marches/GalaxyFormationController.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "platform/base/NotBuilt.h"

const MarchObjectData& GalaxyMarchController::GetMarchObjectData() const {
    NotBuilt("GalaxyMarchController::GetMarchObjectData");
    static const MarchObjectData none;
    return none;
}

Vec3 GalaxyMarchController::GetMarchPosition() const {
    NotBuilt("GalaxyMarchController::GetMarchPosition");
    return {};
}

Ref<GalaxyFormationController> GalaxyMarchController::GetFormationCtrl() const {
    NotBuilt("GalaxyMarchController::GetFormationCtrl");
    return {};
}
