/*
 * Finds the list around a part, asks its panel how far the part sticks out, and reveals it when
 * that is a unit or more on either axis.
 */
#include "client/ui/widgets/lists/ShownWhole.h"

#include <cmath>

#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "platform/ui/scrolling/ScrollView.h"

bool ShowsWholeElseReveal(const Ref<Node>& part) {
    const Ref<ui::ScrollView> list = part ? part->FindInParents<ui::ScrollView>() : nullptr;
    const Ref<ui::Panel> view = list ? list->GetPanel() : nullptr;
    // Also the way out for a null part.
    if (!view) return true;
    // Less than a unit out of the view is drawn whole.
    constexpr float kSlack = 1;
    const Vec2 offset = view->OffsetToContain(ui::BoundsOf(part, list->GetNode()));
    if (std::abs(offset.x) < kSlack && std::abs(offset.y) < kSlack) return true;
    list->Reveal(part, false);
    return false;
}
