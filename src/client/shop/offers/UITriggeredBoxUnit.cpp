/*
 * Holds one box icon in a slot and passes what it is given on to that icon. SetUp clones the icon
 * under the button node; until that has worked, the setters do nothing, so it has to come first.
 */
#include "client/shop/offers/UITriggeredBoxUnit.h"

#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UITriggeredBoxUnit);

void UITriggeredBoxUnit::SetUp() {
    FindOnce(m_BtnObj, GetNode(), "Btn");
    // A second call keeps the icon already made instead of cloning another into the slot.
    if (m_TriggeredBoxItem || !m_BtnObj) return;
    const Ref<Node> prefab = LoadPart(TRIGGERED_BOX_ITEM_PREFAB_PATH);
    if (!prefab) return;
    m_TriggeredBoxItem = prefab->Clone(m_BtnObj)->GetComponent<UITriggeredBoxItem>();
    if (m_TriggeredBoxItem) m_TriggeredBoxItem->SetUp();
}

void UITriggeredBoxUnit::RegisterOnRefreshTriggeredBoxUnitListCallback(Action<> callback) {
    if (m_TriggeredBoxItem) m_TriggeredBoxItem->RegisterOnRefreshTriggeredBoxUnitListCallback(std::move(callback));
}

void UITriggeredBoxUnit::SetIcon(const std::string& iconName) {
    if (m_TriggeredBoxItem) m_TriggeredBoxItem->SetIcon(iconName);
}

void UITriggeredBoxUnit::SetSelectTriggeredBoxInfo(Shared<TriggeredBoxInfo> info) {
    if (m_TriggeredBoxItem) m_TriggeredBoxItem->SetSelectTriggeredBoxInfo(std::move(info));
}

void UITriggeredBoxUnit::SetName(const std::string& name) {
    // The name goes to the icon's node, not the slot's, because the icon's click handler reads the
    // trigger id from its own node.
    if (m_TriggeredBoxItem) m_TriggeredBoxItem->GetNode()->SetName(name);
}

void UITriggeredBoxUnit::SetTimer(uint32_t expiredTime) {
    if (m_TriggeredBoxItem) m_TriggeredBoxItem->SetTimer(expiredTime);
}

void UITriggeredBoxUnit::ShowTriggeredBoxUnit(bool show) {
    if (m_TriggeredBoxItem) m_TriggeredBoxItem->SetActive(show);
}
