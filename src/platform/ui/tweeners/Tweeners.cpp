/*
 * Ties the tweeners to the properties they move: ValueTweener blends `from` and `to`, and the
 * Value and SetValue pairs here read and write the node. TweenTo takes its start from Value, so a
 * pair has to address the same property in the same units. A curve may overshoot 0..1; TweenAlpha
 * clamps the outcome, while positions, scales and sizes are passed on as they come. Scale, width
 * and height can also have a table above the node laid out again.
 */
#include "platform/ui/tweeners/Tweeners.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Picture.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/ArtWidget.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Table.h"

namespace ui {
namespace {

void RepositionTableAbove(const Ref<Node>& node) {
    // A node with no table above it is left alone, so `updateTable` has no effect there.
    if (const Ref<Table> table = node->FindInParents<Table>()) table->RepositionLater();
}

}  // namespace

REGISTER_COMPONENT_AS("NumberTweener", ValueTweener<float>);
REGISTER_COMPONENT_AS("VectorTweener", ValueTweener<Vec3>);
REGISTER_COMPONENT_AS("ColorTweener", ValueTweener<Color>);
REGISTER_COMPONENT_AS("RectTweener", ValueTweener<Vec4>);
REGISTER_COMPONENT(TweenAlpha);
REGISTER_COMPONENT(TweenColor);
REGISTER_COMPONENT(TweenPosition);
REGISTER_COMPONENT(TweenRotation);
REGISTER_COMPONENT(TweenScale);
REGISTER_COMPONENT(TweenWidth);
REGISTER_COMPONENT(TweenHeight);
REGISTER_COMPONENT(TweenFill);
REGISTER_COMPONENT(TweenUv);

float TweenAlpha::Value() const {
    const Ref<Element> element = GetComponent<Element>();
    // A node without an element counts as opaque, so a fade from the present value starts at 1.
    return element ? element->Alpha() : 1;
}

void TweenAlpha::SetValue(float value) {
    Ref<Element> element = GetComponent<Element>();
    if (!element) {
        // The widget is added on the first write only; reading the value leaves the node
        // unchanged.
        element = AddComponent<Widget>();
        element->SetSize(0, 0);
    }
    element->SetAlpha(engine::math::Clamp01(value));
}

Color TweenColor::Value() const {
    return Child<Widget>(".")->GetColor();
}
void TweenColor::SetValue(Color value) {
    Child<Widget>(".")->SetColor(value);
}

Vec3 TweenPosition::Value() const {
    // `from` and `to` are offsets in this mode, so the value is the shift last applied and not a
    // position. It takes precedence over `worldSpace`, as in SetValue.
    if (relative) return m_Shift;
    return worldSpace ? GetNode()->Position() : GetNode()->LocalPosition();
}

void TweenPosition::SetValue(Vec3 value) {
    const Ref<Node> node = GetNode();
    if (relative) {
        // Takes the old shift out and puts the new one in, while m_Shift is updated in the same
        // step. A node laid out at 100 with a shift of 10 stands at 110; a new shift of 15 gives
        // 110 - 10 + 15 = 115. Setting the shift to 0 brings it back to 100.
        node->SetLocalPosition(node->LocalPosition() - std::exchange(m_Shift, value) + value);
    } else if (worldSpace) {
        node->SetPosition(value);
    } else {
        node->SetLocalPosition(value);
    }
}

Vec3 TweenRotation::Value() const {
    return GetNode()->LocalEuler();
}
void TweenRotation::SetValue(Vec3 value) {
    GetNode()->SetLocalEuler(value);
}
Vec3 TweenScale::Value() const {
    return GetNode()->LocalScale();
}

void TweenScale::SetValue(Vec3 value) {
    GetNode()->SetLocalScale(value);
    if (updateTable) RepositionTableAbove(GetNode());
}

float TweenWidth::Value() const {
    return Child<Element>(".")->Width();
}

void TweenWidth::SetValue(float value) {
    Child<Element>(".")->SetWidth(value);
    if (updateTable) RepositionTableAbove(GetNode());
}

float TweenHeight::Value() const {
    return Child<Element>(".")->Height();
}

void TweenHeight::SetValue(float value) {
    Child<Element>(".")->SetHeight(value);
    if (updateTable) RepositionTableAbove(GetNode());
}

float TweenFill::Value() const {
    const Ref<ProgressBar> bar = GetComponent<ProgressBar>();
    // The progress bar comes first here and in SetValue alike; otherwise a tween could start from
    // the fill of one and write to the other.
    return bar ? bar->Value() : Child<ArtWidget>(".")->FillAmount();
}

void TweenFill::SetValue(float value) {
    if (const Ref<ProgressBar> bar = GetComponent<ProgressBar>()) return bar->SetValue(value);
    Child<ArtWidget>(".")->SetFillAmount(value);
}

Vec4 TweenUv::Value() const {
    const Rect uv = Child<Picture>(".")->Uv();
    return {uv.x, uv.y, uv.width, uv.height};
}

void TweenUv::SetValue(Vec4 value) {
    Child<Picture>(".")->SetUv({value.x, value.y, value.z, value.w});
}

void TweenUv::OnUpdate(float factor, bool isFinished) {
    // With one frame or fewer this is the plain blend. Above that `from` and `to` are not used.
    if (frames <= 1) return ValueTweener<Vec4>::OnUpdate(factor, isFinished);
    const float width = 1.0f / static_cast<float>(frames);
    // With 4 frames a factor of 0.6 gives floor(2.4) = 2, so x is 0.5 and the width 0.25. A factor
    // of 1 would give 4, one past the last frame, and is held at 3.
    const int frame = std::clamp(
        static_cast<int>(std::floor(engine::math::Clamp01(factor) * static_cast<float>(frames))), 0, frames - 1);
    SetValue({static_cast<float>(frame) * width, 0, width, 1});
}

}  // namespace ui
