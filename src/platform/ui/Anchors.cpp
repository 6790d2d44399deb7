#include "platform/ui/Anchors.h"

#include <utility>

#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Root.h"

namespace ui {
namespace {

constexpr float kFarOffScreen = 100000;

/// Those that have been enabled and have not been seen disabled since, oldest first.
std::vector<Ref<Anchors>>& Listed() {
    static std::vector<Ref<Anchors>> listed;
    return listed;
}

/// The target in the space of `parent`. A point behind the camera is far off the screen.
Rect TargetRect(const Node& target, const Ref<Node>& parent) {
    if (const Ref<Element> element = target.GetComponent<Element>()) return element->RectIn(parent);
    if (target.FindInParents<Root>() || !parent || !parent->FindInParents<Root>()) {
        return Transformed({}, SpaceChange(target, parent.Get()));
    }
    const Maybe<Vec3> over = Root::PointOver(target.Position());
    return {over ? parent->ToLocal(*over).XY() : Vec2{kFarOffScreen, kFarOffScreen}, {}};
}

/// Whether `node` is `branch` or lies under it.
bool InBranch(const Node* node, const Node& branch) {
    for (; node; node = node->Parent().Get()) {
        if (node == &branch) return true;
    }
    return false;
}

/// The targets' rects in the space of `parent`, each worked out once for both axes: the node's move along the first
/// changes none but those of targets in its own branch, which are looked at again. A reshaped element may move
/// anything, so its change forgets them all.
class TargetRects {
public:
    TargetRects(const Node& node, Ref<Node> parent) : m_Node(node), m_Parent(std::move(parent)) {}

    Maybe<float> EdgePlace(const EdgeAnchor& edge, int axis) {
        if (!edge.target) return {};
        const Rect rect = RectOf(*edge.target);
        return rect.Min()[axis] + rect.Size()[axis] * edge.relative + edge.absolute;
    }

    void Forget() { m_Count = 0; }

private:
    Rect RectOf(const Node& target) {
        for (size_t i = 0; i < m_Count; ++i) {
            if (m_Known[i].first == &target) return m_Known[i].second;
        }
        const Rect rect = TargetRect(target, m_Parent);
        if (m_Count < m_Known.size() && !InBranch(&target, m_Node)) m_Known[m_Count++] = {&target, rect};
        return rect;
    }

    const Node& m_Node;
    Ref<Node> m_Parent;
    std::array<std::pair<const Node*, Rect>, 4> m_Known{};
    size_t m_Count = 0;
};

}  // namespace

REGISTER_COMPONENT(Anchors);

void Anchors::Set(Edge edge, const Ref<Node>& target, float relative, float absolute) {
    At(edge) = {target, relative, absolute};
}

void Anchors::Follow(const Ref<Node>& target) {
    const bool covers = target && target->GetComponent<Element>();
    const Vec2 half = covers ? Vec2{} : GetComponent<Element>()->Size() * GetNode()->LocalScale().XY() / 2;
    Set(Edge::Left, target, 0, -half.x);
    Set(Edge::Right, target, 1, half.x);
    Set(Edge::Bottom, target, 0, -half.y);
    Set(Edge::Top, target, 1, half.y);
    Update();
}

void Anchors::Update() {
    const Ref<Element> element = GetComponent<Element>();
    if (!element || m_Updating) return;
    m_Updating = true;  // Anchors may form a ring.
    UpdateTargets();
    m_Updating = false;
    Apply(*element);
}

void Anchors::UpdateTargets() {
    Ref<Node> done;
    for (const EdgeAnchor& edge : m_Edges) {
        if (!edge.target || edge.target == done) continue;
        done = edge.target;
        const Ref<Anchors> theirs = edge.target->GetComponent<Anchors>();
        if (theirs && theirs->IsEnabled() && theirs->m_When == When::EveryFrame) theirs->Update();
    }
}

void Anchors::Apply(Element& element) {
    constexpr float kNoticeable = 0.01f;  // Rounding must not make a widget at rest be redrawn every frame.
    const Ref<Node> node = GetNode();
    const Vec3 scale = node->LocalScale();
    TargetRects targets(*node, node->Parent());
    for (const int axis : {0, 1}) {
        const Maybe<float> near = targets.EdgePlace(m_Edges[2 * axis], axis);
        const Maybe<float> far = targets.EdgePlace(m_Edges[2 * axis + 1], axis);
        if ((!near && !far) || scale[axis] == 0) continue;
        if (near && far) {
            Vec2 size = element.Size();
            size[axis] = (*far - *near) / std::abs(scale[axis]);
            if (!Vec2::Near(size, element.Size(), kNoticeable)) {
                element.SetSize(size);
                targets.Forget();
            }
        }
        const float length = element.Size()[axis] * scale[axis];
        const float from = near ? *near : *far - length;
        Vec3 position = node->LocalPosition();
        position[axis] = std::lerp(from, far.Or(from + length), PivotFraction(element.Pivot())[axis]);
        if (!Vec3::Near(position, node->LocalPosition(), kNoticeable)) node->SetLocalPosition(position);
    }
}

void Anchors::OnEnabled() {
    static const engine::PhaseWork kEveryFrame{engine::Phase::Layout, &UpdateAll};
    if (!std::exchange(m_Listed, true)) Listed().emplace_back(this);
    if (m_When != When::Started) Update();
}

void Anchors::UpdateAll() {
    std::erase_if(Listed(), [](const Ref<Anchors>& anchors) {
        if (anchors && !anchors->IsRunning()) anchors->m_Listed = false;
        return !anchors || !anchors->m_Listed;
    });
    for (const Ref<Anchors>& anchors : Listed()) {
        if (anchors->m_When == When::EveryFrame) anchors->Update();
    }
}

}  // namespace ui
