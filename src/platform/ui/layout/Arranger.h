#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pivot.h"

namespace ui {

/// What grids and tables share: they place their node's children when first shown, and again when told to.
class Arranger : public engine::Component {
public:
    /// `Horizontal` is by present place from the left, `Vertical` from the top.
    enum class Sorting { None, Name, Horizontal, Vertical };

    Sorting sort = Sorting::None;
    /// When set it decides the order instead: true when the first goes before the second.
    Delegate<bool(Ref<Node>, Ref<Node>)> customSort;
    bool skipHidden = true;
    Event<> onRepositioned;

    /// The point of the whole arrangement that lies at the node: by default the template's `anchor`, else top left.
    ui::Pivot Pivot() const { return m_Pivot.Or(m_Anchor.Or(ui::Pivot::TopLeft)); }
    void SetPivot(ui::Pivot pivot) { m_Pivot = pivot; }

    /// The children that it places, in their order.
    std::vector<Ref<Node>> Items() const;
    void Reposition();
    /// Before the next picture, once destroyed children are gone; for a hidden node, when it is shown.
    void RepositionLater();
    /// For whoever must measure the arrangement now; it is still made again later.
    void RepositionIfPending();

protected:
    virtual void Place(const std::vector<Ref<Node>>& items) = 0;
    void OnEnabled() override;
    static void MoveTo(const Ref<Node>& item, Vec2 position);

    Maybe<ui::Pivot> m_Anchor;

private:
    static void RepositionPending();

    Maybe<ui::Pivot> m_Pivot;
    bool m_Pending = true;
    FIELDS(sort, skipHidden, m_Pivot, m_Anchor);
};
ENUM_NAMES(Arranger::Sorting, None, Name, Horizontal, Vertical);

}  // namespace ui
