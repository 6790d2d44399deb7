/*
 * Passes the sphere setter's name to NotBuilt and changes no collider.
 */
#include "client/galaxy/touch/GalaxyCollider.h"
#include "platform/base/NotBuilt.h"

void GalaxyCollider::SetSphereCollider(float) {
    NotBuilt("GalaxyCollider::SetSphereCollider");
}
