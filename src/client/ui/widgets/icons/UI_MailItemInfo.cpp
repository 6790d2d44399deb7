/*
 * Creates the attachment's large icon under its own node once and sets it up on each SetUp.
 */
#include "client/ui/widgets/icons/UI_MailItemInfo.h"

#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_MailItemInfo);

void UI_MailItemInfo::SetUp() {
    if (!m_ItemIcon) m_ItemIcon = AddPart<UIItemIcon>(GetNode(), UIItemIcon::kLargeTemplate);
    m_ItemIcon->SetUp();
}
