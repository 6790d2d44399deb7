#pragma once

/// What a blueprint makes.
struct DrawingType {
    enum UI_DrawingType : int {
        DRAWING_SHIP = 1,
        DRAWING_MODULE = 2,
    };
};

namespace core_api::drawing_state {
/// How far the player is with a blueprint.
enum DrawingState : int {
    LOCKED = 0,
    UNLOCK = 1,
    UNLOCK_READY = 2,
    UPGRADE_READY = 3,
    LV_MAX = 4,
};
}  // namespace core_api::drawing_state
using core_api::drawing_state::DrawingState;
