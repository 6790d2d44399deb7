/*
 * Gives editor windows a shared fade and list handling. SetUp looks up the tween, scroll view and
 * grid, and both TweenPanel and RefreshScollView cope when theirs is absent. Closing ends in the
 * virtual OnCloseFinished, where a derived window can tidy up once the fade is over.
 */
#include "client/tools/map_editor/ui/UIEditorWindowBase.h"

#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/Tweeners.h"

void UIEditorWindowBase::SetUp() {
    m_TweenPanelAlpha = GetComponent<ui::TweenAlpha>();
    if (m_TweenPanelAlpha) m_TweenPanelAlpha->SetEnabled(false);
    m_ScrollView = Find<ui::ScrollView>("ScrollView");
    m_Grid = Find<ui::Grid>("ScrollView/Grid");
}

void UIEditorWindowBase::RefreshScollView() {
    if (m_Grid) {
        m_Grid->SetEnabled(true);
        // The cells are placed before the scroll view resets, so that it works from the new
        // layout.
        m_Grid->Reposition();
    }
    if (m_ScrollView) {
        m_ScrollView->SetEnabled(true);
        m_ScrollView->ResetPosition();
    }
}

Ref<Node> UIEditorWindowBase::GetGrid() const {
    return m_Grid ? m_Grid->GetNode() : Ref<Node>{};
}

void UIEditorWindowBase::TweenPanel(bool enable) {
    if (!m_TweenPanelAlpha) {
        // Without a tween, closing takes effect at once. Opening does not activate the object on
        // either path.
        if (!enable) OnCloseFinished();
        return;
    }
    // Drops the handler of an unfinished fade-out, which would otherwise hide the window when the
    // new fade-in ends.
    m_TweenPanelAlpha->onFinished.Clear();
    const float alpha = m_TweenPanelAlpha->Value();
    float start = 0;
    if (enable) {
        // Opening at alpha 0.4 runs from 0.4 to 1, while opening at exactly 1 starts again from 0.
        start = alpha == 1 ? 0 : std::clamp(alpha, 0.f, 0.99f);
    } else {
        start = alpha == 0 ? 1 : std::clamp(alpha, 0.01f, 1.f);
        m_TweenPanelAlpha->onFinished += Action<>{this, &UIEditorWindowBase::OnCloseFinished};
    }
    m_TweenPanelAlpha->from = start;
    m_TweenPanelAlpha->to = enable ? 1.f : 0.f;
    m_TweenPanelAlpha->SetValue(start);
    m_TweenPanelAlpha->SetEnabled(true);
    m_TweenPanelAlpha->Rewind();
    m_TweenPanelAlpha->PlayForward();
}

void UIEditorWindowBase::OnCloseFinished() {
    SetActive(false);
}

Ref<Node> UIEditorWindowBase::AddListItem(const Ref<Node>& itemTemplate) {
    const Ref<Node> item = itemTemplate->Clone(GetGrid());
    item->SetLocalPosition({});
    item->SetActive(true);
    return item;
}
