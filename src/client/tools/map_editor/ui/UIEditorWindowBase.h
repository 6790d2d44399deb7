#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace ui {
class Grid;
class ScrollView;
class TweenAlpha;
}  // namespace ui

/// The map editor's pop-up windows: a fade in and out of the whole window and an optional list ("ScrollView",
/// "ScrollView/Grid"). A fade cut short by the opposite one turns back from where it is; the object is hidden when a
/// fade-out ends.
class UIEditorWindowBase : public engine::Component {
public:
    virtual void SetUp();
    void RefreshScollView();
    Ref<Node> GetGrid() const;
    void TweenPanel(bool enable);
    virtual void OnCloseFinished();
    /// Clones a hidden template into the list, set up and shown.
    Ref<Node> AddListItem(const Ref<Node>& itemTemplate);

protected:
    Ref<ui::TweenAlpha> m_TweenPanelAlpha;
    Ref<ui::ScrollView> m_ScrollView;
    Ref<ui::Grid> m_Grid;
};
