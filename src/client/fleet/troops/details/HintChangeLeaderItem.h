#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Label;
}
class SingleLineButton;

/// The question whether to hand a team's lead to a member, shown in the shared hint window.
class HintChangeLeaderItem : public engine::Component {
public:
    void SetUp() { InitHintChangeLeaderItem(); }
    void InitHintChangeLeaderItem();
    void RegisterOnClickOkBtnCallback(Action<> callback) { OnClickOkBtnCallback = callback; }
    /// Closes the shared hint window.
    static void CheckIsCurrShowHint();

private:
    void OnClickOkBtn();
    void OnClickCancelBtn();

    Ref<ui::Label> m_AskChangeLeaderLabel;
    Ref<Node> m_OkBtnObj, m_CancelBtnObj, m_OkBtnSLBObj, m_CancelBtnSLBObj;
    Ref<SingleLineButton> m_OkBtnSLB, m_CancelBtnSLB;
    Action<> OnClickOkBtnCallback;
};
