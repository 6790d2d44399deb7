/*
 * Shows or hides an empty slot's pick mark, looking the mark up again on a call that finds none
 * held.
 */
#include "client/fleet/troops/UITroopInfoIconEmpty.h"

#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UITroopInfoIconEmpty);

void UITroopInfoIconEmpty::SetUp() {
    m_PickObj = Find("Pick");
    ShowIfPresent(m_PickObj, false);
}

void UITroopInfoIconEmpty::ShowPickObj(bool isShow) {
    if (!m_PickObj) m_PickObj = Find("Pick");
    ShowIfPresent(m_PickObj, isShow);
}
