#pragma once

#include <cstdint>

#include "platform/scene/Component.h"

namespace ui {

class Panel;

/// Anything that has a place in the drawing order: a panel, a widget or a hit box.
class Layered : public engine::Component {
public:
    /// The nearest panel at or above its node; for a panel, above it.
    Ref<Panel> ParentPanel() const;

protected:
    /// In the order in which those of one node are stacked.
    enum class Kind : std::uint8_t { Panel, Widget, HitBox };

    explicit Layered(Kind kind) : m_Kind(kind) {}

    bool IsPanel() const { return m_Kind == Kind::Panel; }
    /// Has its panel's draw list made again.
    void Redraw() const;

    /// An override of these must call them.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnHierarchyChanged() override;

private:
    friend class PanelCanvas;
    friend class Stage;

    // What the stage last found above it.
    Ref<Panel> m_DrawnBy;
    int m_SortDepth = 0;
    int m_SortOrder = 0;
    float m_ShownAlpha = 1;
    bool m_ShownGrey = false;
    Kind m_Kind;
};

}  // namespace ui
