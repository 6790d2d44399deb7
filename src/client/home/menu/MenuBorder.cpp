/*
 * On each fixed step, compares this node's collider bounds with those of the colliders on the menu
 * layer and moves the home camera by Offset times speed.
 */
#include "client/home/menu/MenuBorder.h"

#include <algorithm>

#include "client/hud/touch/LinkHomeTouch.h"
#include "platform/base/Math.h"
#include "platform/physics/Collider.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Layers.h"

REGISTER_COMPONENT(MenuBorder);

void MenuBorder::OnFixedStep() {
    if (!LinkHomeTouch::instance) return;
    const engine::Bounds volume = GetComponent<engine::Collider>()->WorldBounds();
    const int menuLayer = engine::LayerNamed("BuildingUI");
    // The search ends at the first hit, so several overlapping menu colliders still cause one move
    // per step.
    const bool touchesMenu = std::ranges::any_of(engine::Collider::All(), [&](const engine::Collider* other) {
        return other->GetNode()->Layer() == menuLayer && volume.Intersects(other->WorldBounds());
    });
    if (touchesMenu) LinkHomeTouch::instance->m_GameTouchHome->CameraMove({}, Offset * speed);
}
