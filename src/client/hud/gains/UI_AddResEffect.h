#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

/// The "+500" under a slot of the resource bar.
class UI_AddResEffect : public engine::Component {
public:
    /// Seconds that it stays.
    float duration = 1;

    void SetUp() { addLabel_ = Child<ui::Label>("Label"); }
    /// The amount for the next Show.
    void SetValue(int resNum) { m_CacheValue = resNum; }
    /// Does nothing without an amount, and uses that up.
    void Show();
    void Hide() { SetActive(false); }

private:
    Ref<ui::Label> addLabel_;
    int m_CacheValue = 0;
    FIELDS(duration);
};
