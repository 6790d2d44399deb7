/*
 * Turns a stellar object's node and fits its laser to a target's distance. Distances are measured
 * from the node's local position, so both methods expect points in its parent's space.
 * SetLaserLength looks up the laser's children itself, so no earlier call is needed.
 */
#include "client/galaxy/animations/GalaxyStellarAnim.h"

#include <algorithm>
#include <cmath>

#include "client/galaxy/GalaxyMain.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(GalaxyStellarAnim);

void GalaxyStellarAnim::InitObjs() {
    if (!laserObj) laserObj = GetNode()->Find("line_1");
    if (!laserEndObj) laserEndObj = GetNode()->Find("fx_energy_1");
}

void GalaxyStellarAnim::SetDirToCenter(Vec3 centerPos) {
    const Vec3 d = (centerPos - GetNode()->LocalPosition()).Normalized();
    // Adding 180 turns the heading away from the centre and makes it 0 to 360, with fmod wrapping
    // 360 to 0. A centre straight along +z gives 180.
    const float yaw = std::fmod(std::atan2(d.x, d.z) * engine::math::kRadToDeg + 180, 360.0f);
    GetNode()->SetRotation(Quat::Euler(0, yaw, 0));
}

void GalaxyStellarAnim::SetLaserLength(Vec3 targetPos, int length) {
    InitObjs();
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy) return;
    const float hexHeight = galaxy->HexHeight();
    if (hexHeight == 0) return;
    const float distance = Vec3::Distance(GetNode()->LocalPosition(), targetPos);
    // The distance in cells beyond the target's own size: distance 50, hexHeight 10 and length 1
    // give 4, so scale.x becomes -1.727 + 4 * 6.327 = 23.581 and the end's z 2.3 - 40 = -37.7.
    const float rest = distance / hexHeight - static_cast<float>(length);
    const auto index = static_cast<size_t>(std::clamp(length - 1, 0, 2));
    if (laserObj) {
        Vec3 scale = laserObj->LocalScale();
        scale.x = std::max(0.0f, VALUE_LINE_LENGTH_MIN.at(index) + rest * VALUE_LINE_LENGTH_UNIT);
        laserObj->SetLocalScale(scale);
    }
    if (laserEndObj) {
        Vec3 position = laserEndObj->LocalPosition();
        position.z = VALUE_ENERGY_POS_MIN.at(index) - rest * hexHeight;
        laserEndObj->SetLocalPosition(position);
    }
}
