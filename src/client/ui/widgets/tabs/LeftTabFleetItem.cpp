/*
 * Finds a tab's icon, label, red point and chat tip, and passes taps on with the tab's index.
 */
#include "client/ui/widgets/tabs/LeftTabFleetItem.h"

#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(LeftTabFleetItem);

void LeftTabFleetItem::SetUp() {
    m_Icon = Child<ui::Sprite>("Icon");
    m_Label = Child<ui::Label>("Label");
    m_Lbl_RedPoint = Child<ui::Label>("RedPoint/LabelRedPoint");
    SetRedPointActive(false);
    // The index and the callback are read when the tap comes, so both may be set after SetUp, as
    // LeftTabController does with the index.
    Child<ButtonEvent>(".")->RegisterOnClickBtn({this, [this] { m_OnClickBtn(m_Index); }});
    m_ChatTip = GetNode()->FindInChildren<UI_ChatTip>(true);
    // The chat tip is optional: a tab without one passes here, and PlayChatHint then does nothing.
    ShowIfPresent(m_ChatTip, false);
}

void LeftTabFleetItem::SetSelected(bool selected) {
    const Color color = selected ? m_SelectedColor : m_UnSelectedColor;
    m_Icon->SetColor(color);
    m_Label->SetColor(color);
}

void LeftTabFleetItem::SetIconSpriteName(std::string_view spriteName, bool bMakePixelPerfect) {
    m_Icon->SetSprite(spriteName);
    // The sprite must be set first, as the size is taken from it.
    if (bMakePixelPerfect) m_Icon->UseNaturalSize();
}

void LeftTabFleetItem::SetIconAtlas(Ref<ui::Atlas> atlas) {
    if (atlas) m_Icon->SetAtlas(atlas);
}

void LeftTabFleetItem::SetRedPointActive(bool active) {
    Child("RedPoint")->SetActive(active);
    m_Lbl_RedPoint->SetActive(active);
}

void LeftTabFleetItem::PlayChatHint() {
    if (m_ChatTip) m_ChatTip->Play();
}
