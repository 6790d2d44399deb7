#pragma once

#include <string>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/shop/IUseState.h"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

/// The pane of one resource: what the player holds against what is needed, and what the chosen items would add.
class UI_UseStateSingleRes : public OverridableSceneBehaviour, public IUseState {
public:
    void SetResourceValue(int type, int goalValue);
    void SetIcon(const std::string& spriteName);
    void Refresh() override;
    void SetResourceText(int currValue, int needValue);
    /// 0 clears the label; a gain shows its plus sign.
    void SetAddValue(int value);
    void SetPredicValue(float value);
    int GetCurrCount() const { return _currCount; }
    int GetGoalCost() const { return _goalCost; }

private:
    Ref<ui::Sprite> spriteResourceIcon;
    Ref<ui::Label> m_ResourceValue;
    Ref<ui::Label> m_AddValue;
    int currSelected_AllResourceType = 0;
    int _currCount = 0;
    int _goalCost = 0;
    Ref<ui::ProgressBar> m_ProgressBar;

    FIELDS(spriteResourceIcon, m_ResourceValue, m_AddValue, m_ProgressBar);
};
