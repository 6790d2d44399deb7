/*
 * Turns the screen's safe area into insets in interface units and shifts the anchors at the
 * screen's edges by them. This runs on creation, on each resize and, unless rotation is ignored,
 * when a frame finds the orientation changed. The designed offsets are recorded before the first
 * shift, and every later shift starts from them, so repeated runs do not add up.
 */
#include "client/ui/widgets/layout/SafeAreaAdaptor.h"

#include <cmath>
#include <utility>

#include "platform/base/Checked.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Root.h"

using engine::Orientation;
using engine::Screen;

REGISTER_COMPONENT(SafeAreaAdaptor);

namespace {

constexpr std::array kEdges{ui::Edge::Left, ui::Edge::Right, ui::Edge::Bottom, ui::Edge::Top};

bool IsSideways(ui::Edge edge) {
    return edge == ui::Edge::Left || edge == ui::Edge::Right;
}

/// The smallest size of the design's shape that covers the screen, in interface units.
Vec2 CoveringSize() {
    const Vec2 design = ui::Root::kDesignSize;
    const float screenAspect = Screen::Size().x / Screen::Size().y, designAspect = design.x / design.y;
    if (screenAspect > designAspect) {
        // With a design of 1000 by 500 and a screen of 3 to 1, the width becomes 1500, and the
        // height then grows to 750 to keep the design's shape.
        const float width = std::ceil(design.y * screenAspect);
        return {width, std::ceil(width / designAspect)};
    }
    const float height = std::ceil(design.x / screenAspect);
    return {std::ceil(designAspect * height), height};
}

}  // namespace

void SafeAreaAdaptor::OnCreated() {
    UpdateAdapts();
    Screen::Resized() += {this, &SafeAreaAdaptor::UpdateAdapts};
}

void SafeAreaAdaptor::OnFrame() {
    if (bIgnoreRotation || Screen::GetOrientation() == prevOrient) return;
    // Stored before the update, because IsBesideNotch reads this field and not the screen.
    prevOrient = Screen::GetOrientation();
    UpdateAdapts();
    _OnRotation();
}

void SafeAreaAdaptor::InitObjs() {
    // Later calls must stop here: by then the anchors hold shifted offsets, not the designed ones.
    if (std::exchange(bInit, true)) return;
    prevOrient = Screen::GetOrientation();
    m_Anchors = GetComponent<ui::Anchors>();
    if (!m_Anchors) return;
    for (const ui::Edge edge : kEdges) m_Designed.at(static_cast<size_t>(edge)) = m_Anchors->At(edge).absolute;
}

void SafeAreaAdaptor::UpdateAdapts() {
    InitObjs();
    // Scales the safe area's low corner from pixels to interface units: 100 pixels of a 2000 pixel
    // width, with a covering width of 1500, give 75.
    const Vec2 inset = CoveringSize() * Screen::SafeArea().Min() / Screen::Size();
    UI_OFFSET_X = engine::ToInt(std::ceil(inset.x));
    UI_OFFSET_Y = engine::ToInt(std::ceil(inset.y));
    if (!m_Anchors) return;
    for (const ui::Edge edge : kEdges) SetAdapt(edge);
    m_Anchors->Update();
}

void SafeAreaAdaptor::SetAdapt(ui::Edge edge) {
    ui::EdgeAnchor& anchor = m_Anchors->At(edge);
    const bool atLowEnd = anchor.relative < 0.1f, atHighEnd = anchor.relative > 0.9f;
    // An anchor without a target, or one tied to the middle of it, such as at 0.5, keeps its
    // offset.
    if (!anchor.target || (!atLowEnd && !atHighEnd)) return;
    const int inset = !IsBesideNotch(edge, atLowEnd) ? 0 : IsSideways(edge) ? UI_OFFSET_X : UI_OFFSET_Y;
    // Both signs point inwards: a designed offset of 10 with an inset of 75 becomes 85 at the low
    // end and -65 at the high end.
    anchor.absolute = m_Designed.at(static_cast<size_t>(edge)) + (atLowEnd ? inset : -inset);
}

bool SafeAreaAdaptor::IsBesideNotch(ui::Edge edge, bool atLowEnd) const {
    const bool isLandscape = prevOrient == Orientation::LandscapeLeft || prevOrient == Orientation::LandscapeRight;
    // Both ends are treated alike here: landscape moves the left and right edges, any other
    // orientation the bottom and top.
    if (bIgnoreRotation) return isLandscape == IsSideways(edge);
    if (IsSideways(edge)) return prevOrient == (atLowEnd ? Orientation::LandscapeLeft : Orientation::LandscapeRight);
    return prevOrient == (edge == ui::Edge::Top && atLowEnd ? Orientation::PortraitUpsideDown : Orientation::Portrait);
}
