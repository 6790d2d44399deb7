/*
 * Lays out a hint bubble with an arrow and picks the side of its anchor on which it fits the
 * panel. Items go into the container table; RefreshContainerTable places them, RefreshContainerBg
 * sizes the background to them, and RefreshLayout chooses the side and arranges arrow and bubble.
 * They must be called in that order, because each step measures what the last one set. The hint is
 * transparent after SetUp, and PlayTweener replays its tweener.
 */
#include "client/ui/foundation/hints/HintController.h"

#include "client/startup/helpers/CommonFunction.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

// How the hint is arranged on one side: the pivot that sits at the anchor, and the arrow's turn in
// degrees.
struct SideLayout {
    ui::Pivot pivot;
    float arrowAngle;
    /// The table's position, as so many half arrows and so many of its paddings.
    Vec2 arrows, paddings;

    bool IsBeside() const { return std::abs(arrowAngle) == 90; }
    // At 180 the arrow is above the bubble and at -90 to its left, so it takes the table's first
    // cell; at 0 and 90 it takes the second.
    bool ArrowComesFirst() const { return arrowAngle == 180 || arrowAngle == -90; }
};

/// By HintPivot.
constexpr SideLayout kSides[] = {
    {ui::Pivot::Bottom, 0, {0, -1}, {-1, 0}},      {ui::Pivot::BottomLeft, 0, {-1, -1}, {-1, 0}},
    {ui::Pivot::BottomRight, 0, {1, -1}, {-1, 0}}, {ui::Pivot::Top, 180, {0, 0}, {-1, -1}},
    {ui::Pivot::TopLeft, 180, {-1, 0}, {-1, -1}},  {ui::Pivot::TopRight, 180, {1, 0}, {-1, -1}},
    {ui::Pivot::Left, -90, {0, 0}, {1, 1}},        {ui::Pivot::TopLeft, -90, {0, 1}, {1, 1}},
    {ui::Pivot::BottomLeft, -90, {0, -1}, {1, 1}}, {ui::Pivot::TopRight, 90, {1, 1}, {0, 1}},
    {ui::Pivot::BottomRight, 90, {1, -1}, {0, 1}}, {ui::Pivot::Right, 90, {1, 0}, {0, 1}},
};

constexpr float kWholeScreen = 2000;

}  // namespace

REGISTER_COMPONENT(HintController);

void HintController::SetUp() {
    m_ContainerBg->GetComponent<ButtonEvent>()->RegisterOnClickBtn({this, &HintController::OnClickBg});
    // Cut to a whole number, so a width of 25 gives 12.
    m_ArrowHalfWidth = std::trunc(m_ArrowRootObj->GetComponent<ui::Widget>()->Width() / 2);
    ResetAlphaWidget();
}

void HintController::SetContainerCellAlignment(ui::Pivot pivot) {
    m_ContainerTable->cellAlign = pivot;
}

void HintController::AddItem(Ref<Node> item) {
    CommonFunction::AddChild(item, m_ContainerTable->GetNode());
}

void HintController::ClearItem() {
    m_ContainerTable->GetNode()->DestroyChildren();
}

void HintController::ResetAlphaWidget() {
    GetComponent<ui::Tweener>()->SetEnabled(false);
    // Hides the hint by alpha alone and leaves its node active.
    GetComponent<ui::Widget>()->SetAlpha(0);
}

void HintController::RefreshContainerTable() {
    m_ContainerTable->Reposition();
}

void HintController::RefreshContainerBg() {
    // The bounds are those of the items as last placed, so after adding or clearing items the
    // table has to be refreshed first.
    const Vec2 size = ui::BoundsOf(m_ContainerTable->GetNode()).Size() + m_ExpanOffset;
    m_ContainerBg->SetSize(std::trunc(size.x), std::trunc(size.y));
}

// Works out where bubble and arrow would lie on a side without moving anything. A bubble of 200 by
// 100 with an arrow of 20, anchored at (0, 0), covers (-100, 0) to (100, 120) for the first row of
// kSides. For the second, pivot BottomLeft, it covers (-10, 0) to (190, 120): the shift of half an
// arrow keeps the arrow's centre on the anchor.
Rect HintController::BubbleOn(HintPivot side) const {
    // The side is used as an index, so the rows of kSides must follow the order of HintPivot.
    const SideLayout& layout = kSides[side];
    const Vec2 along = layout.IsBeside() ? Vec2{1, 0} : Vec2{0, 1};
    const Vec2 across = Vec2{1, 1} - along;
    const Vec2 fraction = ui::PivotFraction(layout.pivot);
    const Vec2 size = m_ContainerBg->Size() + m_ArrowSize * along;
    const Vec2 toArrowCentre = m_ArrowSize * across * (fraction - Vec2{0.5f, 0.5f});
    return {GetNode()->LocalPosition().XY() - size * fraction + toArrowCentre, size};
}

void HintController::CalculateHintPivot() {
    // The first side on which the bubble fits whole; else the first on which it fits across once moved up or down,
    // so that its text stays on the screen; else the last side, moved up or down.
    Maybe<std::pair<HintPivot, float>> across;
    // Declared outside the loop because the last side's value is the fallback after it.
    float shift = 0;
    for (int side = BOTTOM; side < MAX; ++side) {
        const HintPivot pivot = static_cast<HintPivot>(side);
        const Vec2 low = BubbleOn(pivot).Min();
        const Vec2 high = BubbleOn(pivot).Max();
        const bool fitsAcross = low.x > m_PanelLeftEdge && high.x < m_PanelRightEdge;
        // With the top edge at 320, a bubble reaching 350 gets -30; with the bottom edge at -320,
        // one reaching down to -340 gets 20. If it passes both edges, the top one decides.
        shift = high.y > m_PanelTopEdge     ? m_PanelTopEdge - high.y
                : low.y < m_PanelBottomEdge ? m_PanelBottomEdge - low.y
                                            : 0;
        if (fitsAcross && shift == 0) {
            m_HintPivot = pivot;
            m_Offset = {};
            return;
        }
        // A bubble as tall as the panel or taller cannot be brought in by moving it, so such a
        // side is not remembered.
        const bool fitsDown = high.y - low.y < m_PanelTopEdge - m_PanelBottomEdge;
        if (fitsAcross && fitsDown && !across) across = std::pair{pivot, shift};
    }
    m_HintPivot = across ? across->first : static_cast<HintPivot>(MAX - 1);
    m_Offset = {0, across ? across->second : shift};
}

void HintController::RefreshLayout() {
    CalculateHintPivot();
    const SideLayout& layout = kSides[m_HintPivot];
    // Two columns put arrow and bubble next to each other, one column puts them one above the
    // other.
    m_HintTable->columns = layout.IsBeside() ? 2 : 1;
    m_HintTable->SetPivot(layout.pivot);
    m_HintTable->cellAlign = layout.pivot;
    // The table sorts by name, and the bubble's lies between these two.
    m_ArrowRootObj->SetName(layout.ArrowComesFirst() ? "1_ArrowRoot" : "2_ArrowRoot");
    m_ArrowObj->SetEuler({0, 0, layout.arrowAngle});
    // For the row {Left, -90}, with half an arrow of 10 and paddings of 4, this gives (4, 4); for
    // the first row it gives (-4, -10).
    const Vec2 position = layout.arrows * m_ArrowHalfWidth + layout.paddings * m_HintTable->padding;
    m_HintTable->GetNode()->SetLocalPosition({position.x, position.y, 0});
    m_HintTable->Reposition();
    const Ref<Node> bubble = m_ContainerBg->GetNode();
    // Comes after Reposition, which sets the bubble's place afresh; the offset is added to that
    // and so does not pile up over repeated calls. Only the bubble moves, and the arrow keeps
    // pointing at the anchor.
    bubble->SetLocalPosition(bubble->LocalPosition() + Vec3{0, m_Offset.y, 0});
}

void HintController::PlayTweener() {
    GetComponent<ui::Tweener>()->Replay();
}

// Stretches the background's hit box far beyond the bubble, so that a tap outside it also reaches
// OnClickBg.
void HintController::FullSizeCollider() {
    m_ContainerBg->GetComponent<ui::HitBox>()->SetSize({kWholeScreen, kWholeScreen});
}

void HintController::OnClickBg() {
    // Ties the hit box to the bubble's size again before the action runs, so the wide area serves
    // for one tap unless FullSizeCollider is called again.
    m_ContainerBg->GetComponent<ui::HitBox>()->SetFollowsWidget(true);
    m_OnClickBg();
}
