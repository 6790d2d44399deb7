/*
 * Clicks and code both go through Change, which switches off the rest of the group before it sets
 * this toggle, updates the dependent nodes and reports.
 */
#include "platform/ui/controls/Toggle.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"

namespace ui {

REGISTER_COMPONENT(Toggle);

void Toggle::OnCreated() {
    GetOrAddComponent<HitBox>();
    // Change skips a state that is already set, so the nodes are matched to the starting state
    // here.
    ShowState();
}

void Toggle::OnClick() {
    if (!m_On || group == 0 || allowNone) SetOn(!m_On);
}

void Toggle::Change(bool on, bool notify) {
    if (on == m_On) return;
    if (on && group != 0) {
        for (const Ref<Toggle>& other : Others()) {
            if (other) other->Change(false, notify);
        }
    }
    m_On = on;
    ShowState();
    if (notify) onChange(on);
}

void Toggle::ShowState() {
    for (const Ref<Node>& node : whenOn) {
        if (node) node->SetActive(m_On);
    }
    for (const Ref<Node>& node : whenOff) {
        if (node) node->SetActive(!m_On);
    }
}

std::vector<Ref<Toggle>> Toggle::Others() const {
    for (Ref<Node> scope = GetNode()->Parent(); scope; scope = scope->Parent()) {
        std::vector<Ref<Toggle>> others = scope->FindAllInChildren<Toggle>(true);
        std::erase_if(others,
                      [this](const Ref<Toggle>& other) { return other.Get() == this || other->group != group; });
        // The climb ends at the first ancestor with a match, so two rows of at least two toggles
        // each can share a number.
        if (!others.empty()) return others;
    }
    return {};
}

}  // namespace ui
