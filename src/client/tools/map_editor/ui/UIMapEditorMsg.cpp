/*
 * Shows a line of text and fades it with the node's TweenAlpha, hiding the node once that tween
 * finishes. SetUp has to run before Show, which uses the label and tween it looks up. Show resets
 * the tween and leaves its start to IShow, one frame later.
 */
#include "client/tools/map_editor/ui/UIMapEditorMsg.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT_AS("UIMapEditorMsg", SV_MapEditor::UIMapEditorMsg);

namespace SV_MapEditor {

void UIMapEditorMsg::SetUp() {
    m_MsgLabel = Child<ui::Label>("MsgLabel");
    m_MsgLabel->SetText("");
    m_TweenPanelAlpha = GetComponent<ui::TweenAlpha>();
    m_TweenPanelAlpha->onFinished.Clear();
    m_TweenPanelAlpha->onFinished += Action<>{this, &UIMapEditorMsg::OnClose};
    m_TweenPanelAlpha->SetEnabled(false);
    m_OrigTweenDuration = m_TweenPanelAlpha->duration;
}

void UIMapEditorMsg::Show(std::string_view text, float time) {
    SetActive(true);
    m_MsgLabel->SetText(text);
    m_TweenPanelAlpha->SetEnabled(false);
    m_TweenPanelAlpha->duration = time == -1 ? m_OrigTweenDuration : time;
    m_TweenPanelAlpha->SetCurrentValueToStart();
    // The pending start of the previous message is stopped first, so two quick calls cannot both
    // start the tween.
    m_ShowCoroutine.Stop();
    m_ShowCoroutine = Start(IShow());
}

Task UIMapEditorMsg::IShow() {
    co_await Wait::Frame();
    m_TweenPanelAlpha->SetEnabled(true);
    m_TweenPanelAlpha->Rewind();
    m_TweenPanelAlpha->PlayForward();
}

void UIMapEditorMsg::OnClose() {
    SetActive(false);
}

std::string_view UIMapEditorMsg::Text() const {
    return m_MsgLabel ? std::string_view(m_MsgLabel->Text()) : std::string_view();
}

}  // namespace SV_MapEditor
