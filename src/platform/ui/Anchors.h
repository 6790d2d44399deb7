#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace ui {

class Element;

enum class Edge { Left, Right, Bottom, Top };
ENUM_NAMES(Edge, Left, Right, Bottom, Top);

/// Ties one edge to a widget or panel, to a node without either, or to the place over a node of a 3D scene.
struct EdgeAnchor {
    Ref<Node> target;
    float relative = 0;  ///< 0 is the target's left or bottom edge, 1 its right or top edge.
    float absolute = 0;  ///< Interface units further right or up.
    FIELDS(target, relative, absolute);
};

/// Keeps the edges of its node's widget or panel tied to other nodes. With one edge of an axis tied the element moves;
/// with both it also stretches. Get it from `Element::Anchors`.
class Anchors : public engine::Component {
public:
    enum class When { EveryFrame, Enabled, Started };

    EdgeAnchor& At(Edge edge) { return m_Edges.at(static_cast<size_t>(edge)); }
    void Set(Edge edge, const Ref<Node>& target, float relative, float absolute);
    /// Covers a widget or panel, or stays centred over any other node.
    void Follow(const Ref<Node>& target);
    void Clear() { m_Edges = {}; }
    void SetWhen(When when) { m_When = when; }

    /// Applies them now, after those of their targets.
    void Update();

protected:
    void OnEnabled() override;
    void OnStarted() override { Update(); }

private:
    static void UpdateAll();
    void UpdateTargets();
    void Apply(Element& element);

    bool m_Listed = false;
    bool m_Updating = false;
    std::array<EdgeAnchor, 4> m_Edges;
    When m_When = When::EveryFrame;
    FIELDS(m_Edges, m_When);
};

}  // namespace ui
