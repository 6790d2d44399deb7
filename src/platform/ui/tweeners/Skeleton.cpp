#include "platform/ui/tweeners/Skeleton.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

namespace ui {

REGISTER_COMPONENT(Skeleton);

void Skeleton::SetTint(Color tint) {
    if (m_Slots.empty()) {
        for (const Ref<Widget>& widget : GetNode()->FindAllInChildren<Widget>(true))
            m_Slots.push_back({widget, widget->GetColor()});
    }
    m_Tint = tint;
    for (const Slot& slot : m_Slots) {
        if (slot.widget) slot.widget->SetColor(slot.color * tint);
    }
}

}  // namespace ui
