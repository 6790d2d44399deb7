#pragma once

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/shop/IUseState.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

/// The pane of the defence centre's hit points. Once they are whole it runs its close action.
class UI_UseStateHomeHp : public OverridableSceneBehaviour, public IUseState {
public:
    void Refresh() override;
    void _SetCloseCallback(Action<> callback) { CloseCallback = std::move(callback); }

private:
    void OnAwakeMe() override { Refresh(); }

    Ref<ui::Label> m_LabelValue;
    Ref<ui::ProgressBar> m_ValueBar;
    int curValue = 0;
    int maxValue = 0;
    Action<> CloseCallback;

    FIELDS(m_LabelValue, m_ValueBar);
};
