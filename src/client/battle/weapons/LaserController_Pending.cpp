/*
 * Answers three of the beam's calls with a NotBuilt report that names the call, and changes
 * nothing.
 */
#include "client/battle/weapons/LaserController.h"
#include "platform/base/NotBuilt.h"

void LaserController::SetFromPosition(Vec3) {
    NotBuilt("LaserController::SetFromPosition");
}

void LaserController::SetToPosition(Vec3) {
    NotBuilt("LaserController::SetToPosition");
}

void LaserController::Fire(bool, bool) {
    NotBuilt("LaserController::Fire");
}
