#pragma once

#include <cstdint>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/shop/IUseState.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui

/// The pane of the VIP level and its points.
class UI_UseStateVIPPoint : public OverridableSceneBehaviour, public IUseState {
public:
    void Refresh() override;
    /// Reads the VIP state again; true at the last level of the table.
    bool IsUpgradeToTheLargestVIP();
    /// The same test, on the core's VIP state alone.
    static bool IsAtLastVipLevel();
    void SetPredicValue(float value);
    int GetCurrExp() const { return static_cast<int>(curexp); }
    int GetGoalExp() const { return static_cast<int>(maxexp); }
    bool IsFullVipPoint() const { return curexp >= maxexp; }

private:
    Ref<ui::Label> m_LabelLv;
    Ref<ui::Label> m_LabelCurExp;
    Ref<ui::ProgressBar> m_PointBar;
    uint16_t lv = 0;
    uint32_t curexp = 0;
    uint32_t maxexp = 0;

    FIELDS(m_LabelLv, m_LabelCurExp, m_PointBar);
};
