/*
 * Gathers the enabled lights, the ambient light and the fog into one LightRig for a view. Lights
 * enter the roster when enabled and leave it when disabled, and LightRig::For walks that roster on
 * each call. Ambient and fog are single shared settings, read afresh each time.
 */
#include "platform/render/Light.h"

#include <algorithm>

#include "platform/render/Roster.h"
#include "platform/scene/ComponentType.h"

namespace engine {

REGISTER_COMPONENT(Light);

Ambient& Ambient::Current() {
    static Ambient ambient;
    return ambient;
}

Fog& Fog::Current() {
    static Fog fog;
    return fog;
}

float Fog::Amount(float distance) const {
    if (!enabled) return 0;
    // With the default 40 to 200, a distance of 120 gives 0.5. The floor of 0.001 avoids dividing
    // by zero when both ends meet.
    return math::Clamp((distance - start) / std::max(end - start, 0.001f), 0.0f, 1.0f);
}

void Light::OnEnabled() {
    Roster<Light>::Add(this);
}

void Light::OnDisabled() {
    Roster<Light>::Remove(this);
}

LightRig LightRig::For(const Viewpoint& view, LayerMask layers) {
    constexpr size_t kPointSlot = 2;
    const Vec3 key = view.right * -0.7f + view.up * 0.65f - view.forward * 0.35f;
    const Vec3 fill = view.right * 0.9f - view.up * 0.1f - view.forward * 0.2f;
    // The point slot starts out black, which is what HasPointLight tests.
    LightRig rig{{Vec4(key, 0), Vec4(fill, 0), Vec4(Vec3::Up(), 0)},
                 {Color(0.76f, 0.69f, 0.58f, 0), Color(0.13f, 0.2f, 0.38f, 0), Color::Clear()},
                 {Ambient::Current().ground, Ambient::Current().sky},
                 {}};
    const Fog& fog = Fog::Current();
    rig.fog = {Vec4(fog.color.r, fog.color.g, fog.color.b, fog.enabled ? 1.0f : 0.0f),
               Vec4(fog.start, 1 / std::max(fog.end - fog.start, 0.001f), 0, 0)};
    size_t directional = 0;
    float nearest = math::kInfinity;
    for (const Light* light : Roster<Light>::All()) {
        const Ref<Node> node = light->GetNode();
        if (!(MaskOf(node->Layer()) & layers)) continue;
        const Color color = light->color * light->intensity;
        // Roster order decides which light is key and which is fill; a third directional light
        // fails both tests and is ignored.
        if (light->range <= 0 && directional < kPointSlot) {
            // A light shines along its forward axis, so the direction to it is the reverse.
            rig.places[directional] = {-node->Forward(), 0};
            rig.colors[directional++] = color.WithAlpha(0);
        } else if (const float distance = Vec3::Distance(node->Position(), view.position);
                   light->range > 0 && distance < nearest) {
            nearest = distance;
            rig.places[kPointSlot] = {node->Position(), 1};
            rig.colors[kPointSlot] = color.WithAlpha(1 / (light->range * light->range));
        }
    }
    return rig;
}

}  // namespace engine
