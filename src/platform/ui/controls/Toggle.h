#pragma once

#include "platform/ui/Control.h"

namespace ui {

/// A check box or, in a group, a radio button or tab.
class Toggle : public Control {
public:
    /// Only real changes, whether by a click or by code. In a group, the one that goes off reports first.
    Event<bool> onChange;
    /// Nodes shown only while it is on, and only while it is off.
    std::vector<Ref<Node>> whenOn;
    std::vector<Ref<Node>> whenOff;
    /// Not 0: only one is on among the toggles of this number under their nearest common ancestor.
    int group = 0;
    /// A click may switch off the one of a group that is on.
    bool allowNone = false;

    bool IsOn() const { return m_On; }
    void SetOn(bool on) { Change(on, true); }
    void SetOnQuietly(bool on) { Change(on, false); }

    void OnClick() override;

private:
    void OnCreated() override;
    void Change(bool on, bool notify);
    void ShowState();
    std::vector<Ref<Toggle>> Others() const;

    bool m_On = false;
    FIELDS(whenOn, whenOff, group, allowNone, m_On);
};

}  // namespace ui
