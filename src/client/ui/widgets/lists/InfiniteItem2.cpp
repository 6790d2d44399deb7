/*
 * Collects the item's widgets once in BaseSetUp, so that UpdateAnchors can refresh them without
 * another search, skipping references that are null.
 */
#include "client/ui/widgets/lists/InfiniteItem2.h"

#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(InfiniteItem2);

void InfiniteItem2::BaseSetUp(Shared<InfiniteItem2Observer> observer) {
    itemObserver = observer;
    widget_ = GetComponent<ui::Widget>();
    m_Widgets = GetNode()->FindAllInChildren<ui::Widget>();
}

void InfiniteItem2::UpdateAnchors() {
    for (const Ref<ui::Widget>& widget : m_Widgets) {
        if (widget) widget->UpdateAnchors();
    }
}
