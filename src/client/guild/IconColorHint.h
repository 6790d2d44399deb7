#pragma once

#include "platform/scene/Component.h"

/// The grid of the sixteen flag colours of the flag editor; reports the colour chosen.
class IconColorHint : public engine::Component {
public:
    static constexpr int NUM_ITEM = 16;

    void SetUp();
    /// Clears the marks and lays the grid out without spacing.
    void Reposition();
    /// Marks the colour as a tap would, and reports it.
    void SelectIndex(int index);
    void OnClickItem(int index);
    void RegisterOnSelectIndex(Action<int> callback);
};
