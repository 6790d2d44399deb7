#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Arranger;
}

/// One flag colour of the colour grid.
class IconColorItem : public engine::Component {
public:
    /// The swatch takes the territory colour of its index.
    void SetUp(int index);
    void EnableSelected(bool show);
    /// Marked when the index is its own.
    void SetSelected(int selectedIndex) { EnableSelected(selectedIndex == m_Index); }
    void OnClickItem();
    bool IsSelected() const { return m_IsSelected; }

    Action<int> OnClickEvent;

private:
    bool m_IsSelected = false;
    int m_Index = 0;
    Ref<Node> m_SelObj, m_ColorObj;
};

/// The flag editor's grid of flag colours; it reports the colour chosen.
class IconColorHint : public engine::Component {
public:
    static constexpr int NUM_ITEM = 16;

    void SetUp();
    /// Clears the marks and lays the grid out without gaps.
    void Reposition();
    void SelectIndex(int index);
    void OnClickItem(int index);
    void RegisterOnSelectIndex(Action<int> callback) { OnSelectIndex = std::move(callback); }
    int SelectedIndex() const { return m_SelectedIndex; }

private:
    Ref<ui::Arranger> m_Table;
    int m_SelectedIndex = 0;
    Action<int> OnSelectIndex;
};

/// The flag editor's strip of four titled tabs.
class IconHorizontalTab : public engine::Component {
public:
    static constexpr int kMostTabs = 4;

    void SetUp();

private:
    Ref<ui::Arranger> m_Table;
};
