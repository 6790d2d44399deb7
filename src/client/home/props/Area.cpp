/*
 * At the start, hides each child of the anchors, and that child's own children, passing over empty
 * anchors.
 */
#include "client/home/props/Area.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(Area);

void Area::OnStarted() {
    for (const Ref<ui::Widget>& anchor : BuildingStatesAnchor) {
        if (!anchor) continue;
        for (const Ref<Node>& marker : anchor->GetNode()->Children()) {
            // With its parts off as well, a marker switched on later shows none until one is
            // activated.
            for (const Ref<Node>& part : marker->Children()) part->SetActive(false);
            marker->SetActive(false);
        }
    }
}
