/*
 * Gives part of the march view placeholder bodies: each passes its own qualified name to NotBuilt,
 * and those with a result then return a default value or false. None of them reads or changes the
 * view's fields, so a caller learns nothing about the march from the results.
 */
#include "client/galaxy/marches/GalaxyFormationController.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "platform/base/NotBuilt.h"

const MarchObjectData& GalaxyMarchController::GetMarchObjectData() const {
    NotBuilt("GalaxyMarchController::GetMarchObjectData");
    // The method returns a reference, so the empty record is static: it outlives the call, and all
    // callers get the same object.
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

Vec3 GalaxyMarchController::GetMarchPositionAddOffset() const {
    NotBuilt("GalaxyMarchController::GetMarchPositionAddOffset");
    return {};
}

Ref<Node> GalaxyMarchController::GetMarchCenterTarget() const {
    NotBuilt("GalaxyMarchController::GetMarchCenterTarget");
    return {};
}

bool GalaxyMarchController::IsSelected() const {
    NotBuilt("GalaxyMarchController::IsSelected");
    return false;
}

// The argument is dropped, so IsSelected still answers false afterwards.
void GalaxyMarchController::SetIsSelected(bool) {
    NotBuilt("GalaxyMarchController::SetIsSelected");
}

void GalaxyMarchController::UpdateMarchView() {
    NotBuilt("GalaxyMarchController::UpdateMarchView");
}

void GalaxyMarchController::SetMarchLod(int) {
    NotBuilt("GalaxyMarchController::SetMarchLod");
}

void GalaxyMarchController::RefreshUITroopInfo() {
    NotBuilt("GalaxyMarchController::RefreshUITroopInfo");
}

void GalaxyMarchController::UpdateFormationNow() {
    NotBuilt("GalaxyMarchController::UpdateFormationNow");
}
