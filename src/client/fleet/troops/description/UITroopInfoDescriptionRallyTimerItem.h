#pragma once

#include <string_view>

#include "platform/base/Delegate.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

/// One of the rally's waiting times: a tick box and its time. A tap unticks every row through the pane, then ticks
/// this one.
class UITroopInfoDescriptionRallyTimerItem : public engine::Component {
public:
    void SetUp();
    void RegisterOnCleanAllRallyItemCheck(Action<bool> callback) { OnCleanAllRallyItemCheck = std::move(callback); }
    bool GetIsCheckItem() const { return m_IsCheckItem; }
    void SetTimeLabel(std::string_view text);
    void ToggleCheckItem(bool isCheck);
    void OnClickCheckBtn();

private:
    Ref<Node> m_CheckBtn;
    Ref<ui::Sprite> m_CheckIcon;
    Ref<ui::Label> m_TimeLabel;
    bool m_IsCheckItem = false;
    Action<bool> OnCleanAllRallyItemCheck;
};
