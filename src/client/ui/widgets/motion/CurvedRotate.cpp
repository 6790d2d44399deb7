/*
 * Bends the active rows of a list sideways. A fixed step that finds the node at a new height
 * starts a fresh pass.
 */
#include "client/ui/widgets/motion/CurvedRotate.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(CurvedRotate);

void CurvedRotate::OnFixedStep() {
    if (GetNode()->LocalPosition().y != ViewPositionY) Start(Bend());
}

Task CurvedRotate::Bend() {
    constexpr float kApexX = -119;
    // Noted before the wait, so that later steps at this height start no second pass.
    ViewPositionY = GetNode()->LocalPosition().y;
    co_await Wait::EndOfFrame();
    for (const Ref<Node>& row : GetNode()->Children()) {
        if (!row->IsActive()) continue;
        Vec3 position = row->LocalPosition();
        const float fromMiddle = position.y + ViewPositionY;
        // With radius 500, a row 500 from the middle is at 45 degrees and lands at -119 - 146,
        // about -265.
        position.x = kApexX - radius * (1 - std::cos(std::atan2(std::abs(fromMiddle), radius)));
        row->SetLocalPosition(position);
        if (bRotateZ && Size.y > 0)
            row->SetLocalEuler({0, 0, std::clamp(fromMiddle / (Size.y / 2), -1.0f, 1.0f) * AngleZ_Max});
    }
}
