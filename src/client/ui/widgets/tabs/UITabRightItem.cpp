/*
 * Shows one tab of the column and reports its taps with class, index and value.
 */
#include "client/ui/widgets/tabs/UITabRightItem.h"

#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UITabRightItem);

void UITabRightItem::SetUp() {
    m_TitleLabel = Find<ui::Label>("TitleLabel");
    ui::Listen(Child("UnSelectedBtn")).click = {this, &UITabRightItem::OnClickUnSelectedBtn};
    SetupRedPoint(false, {});
}

void UITabRightItem::SetIsSelected(bool isSelected) {
    const Ref<Node> selected = Find("Selected"), unselected = Find("UnSelectedBtn");
    // Both nodes are needed; if either is absent, the title's colour stays as it is too.
    if (!selected || !unselected) return;
    selected->SetActive(isSelected);
    unselected->SetActive(!isSelected);
    if (m_TitleLabel) m_TitleLabel->SetColor(isSelected ? Color::Black() : Color::White());
}

void UITabRightItem::SetTitleLabel(std::string_view title) {
    if (m_TitleLabel) m_TitleLabel->SetText(title);
}

void UITabRightItem::SetupRedPoint(bool IsVisable, std::string_view aContent) {
    Child("RedPoint")->SetActive(IsVisable);
    Child<ui::Label>("RedPoint/RedPointCountLabel")->SetText(IsVisable ? aContent : "");
}

void UITabRightItem::OnClickUnSelectedBtn() {
    Taps::PlayConfirm();
    // The column marks this tab as chosen before the owner hears of the tap. The false is needed:
    // with true, the column would call this method again, without end.
    OnRefreshAllItemSelectedCallback(m_TabClass, m_TabIndex, false);
    OnClickItemCallback(m_TabClass, m_TabIndex, m_TabValue);
}
