/*
 * Puts the shared grey material on the node's widget, or takes it off with a null, but only when a
 * refresh is called.
 */
#include "client/ui/widgets/effects/SpriteGrayScale.h"

#include "client/ui/widgets/effects/WidgetMaterial.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(SpriteGrayScale);
REGISTER_COMPONENT(TextureGrayScale);

void SpriteGrayScale::RefreshGrayScale() {
    Child<ui::Widget>(".")->SetMaterial(m_IsActive ? WidgetMaterial::Gray() : nullptr);
}
