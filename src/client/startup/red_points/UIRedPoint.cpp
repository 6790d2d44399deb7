/*
 * Shows a dot bare or with a number; until SetUp has found the label, a count shows as a bare dot.
 */
#include "client/startup/red_points/UIRedPoint.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UIRedPoint);

void UIRedPoint::SetUp() {
    m_Label = Find<ui::Label>("Label");
    HideRedPoint();
}

void UIRedPoint::ShowRedPoint() {
    SetActive(true);
    if (m_Label) m_Label->SetActive(false);
}

void UIRedPoint::ShowRedPointAndCount(int count) {
    constexpr int kLargestShown = 99;
    SetActive(true);
    if (!m_Label) return;
    m_Label->SetActive(true);
    // 99 is written as "99", and 100 as "99+".
    m_Label->SetText(count > kLargestShown ? std::to_string(kLargestShown) + "+" : std::to_string(count));
}
