#pragma once

#include "platform/scene/Component.h"

namespace ui {

/// Shows a long list with the few children of its node, moving those that leave the scroll view to its other end.
/// Entry n lies at n * itemSize along the view's axis, so a vertical list runs from 0 down through negative numbers.
class WrapList : public engine::Component {
public:
    float itemSize = 100;
    int minIndex = 0;
    int maxIndex = 0;
    /// Ignores the two limits.
    bool endless = false;
    /// Gets a child, its place among the children and the entry that it now shows.
    Action<Ref<Node>, int, int> onFill;

    /// Places and fills every child again, and hides those for which there is no entry.
    void Refresh();

private:
    void OnEnabled() override { m_Entries.clear(); }
    void OnLateFrame() override;

    /// What each child shows.
    std::vector<Maybe<int>> m_Entries;
    FIELDS(itemSize, minIndex, maxIndex, endless);
};

}  // namespace ui
