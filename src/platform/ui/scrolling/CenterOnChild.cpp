/*
 * Picks one child of the node and springs the scroll view above until that child is in its middle.
 * Recenter ranks the active children when a drag ends, or at the start if none has been chosen,
 * and hands the best to CenterOn, which can also be called directly.
 */
#include "platform/ui/scrolling/CenterOnChild.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/layout/Arranger.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace ui {
namespace {

/// The move that brings a child to the middle of the view.
Vec2 OffsetToCenter(const ScrollView& view, const Ref<Node>& child) {
    const Vec2 offset = view.ViewRect().Center() - view.GetNode()->ToLocal(child->Position()).XY();
    return {view.MovesAlong(0) ? offset.x : 0, view.MovesAlong(1) ? offset.y : 0};
}

}  // namespace

REGISTER_COMPONENT(CenterOnChild);

Ref<ScrollView> CenterOnChild::View() const {
    return GetNode()->FindInParents<ScrollView>();
}

void CenterOnChild::OnStarted() {
    View()->onDragFinished += {this, &CenterOnChild::OnDragFinished};
    if (!m_Centered) Recenter();
}

void CenterOnChild::OnDragFinished() {
    // The handler stays connected while the component is disabled, so that is checked here.
    if (IsEnabled()) Recenter();
}

void CenterOnChild::CenterOn(const Ref<Node>& child) {
    const Ref<ScrollView> view = View();
    // A pending arrangement would leave the child at an outdated place and send the glide there.
    if (const Ref<Arranger> arranger = GetComponent<Arranger>()) arranger->RepositionIfPending();
    m_Centered = child;
    view->SpringTo(view->GetNode()->LocalPosition().XY() + OffsetToCenter(*view, child), strength,
                   {this, [this] { onFinished(); }});
    onCentered(child);
}

void CenterOnChild::Recenter() {
    constexpr float kFlickSpeed = 300;
    if (const Ref<Arranger> arranger = GetComponent<Arranger>()) arranger->RepositionIfPending();
    const Ref<ScrollView> view = View();
    const Vec2 flick = view->Momentum().Length() > kFlickSpeed ? view->Momentum() : Vec2{};

    Ref<Node> best;
    std::pair<bool, float> bestRank;
    for (const Ref<Node>& child : GetNode()->Children()) {
        if (!child->IsActive()) continue;
        const Vec2 offset = OffsetToCenter(*view, child);
        // False sorts before true, so children that lie against the flick come last however near
        // they are. With a flick of (-400, 0), an offset of -200 beats one of 50. Without a flick
        // the dot product is 0 and distance alone decides.
        const std::pair rank{Vec2::Dot(offset, flick) < 0, offset.Length()};
        if (!best || rank < bestRank) {
            best = child;
            bestRank = rank;
        }
    }
    if (best) CenterOn(best);
}

}  // namespace ui
