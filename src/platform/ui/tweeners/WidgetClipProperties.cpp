// What clips can key on widgets and panels.

#include "platform/animation/Clip.h"
#include "platform/ui/ArtWidget.h"

namespace ui {
namespace {

using Kind = engine::ClipProperty::Kind;

// Makes a property from a getter and a setter of one class. Both are template arguments, so the
// lambdas capture nothing. The number travels in x; the other three are written as 0 and ignored
// on the way back.
template <class Class, float (Class::*get)() const, void (Class::*set)(float)>
engine::ClipProperty Number(std::string_view name) {
    return {name, Kind::Numbers, [](Node& node) { return Vec4((*node.Child<Class>(".").*get)(), 0, 0, 0); },
            [](Node& node, Vec4 value) { (*node.Child<Class>(".").*set)(value.x); }};
}

// Red, green, blue and alpha go into x, y, z and w, and SetColor must unpack them in the same
// order.
Vec4 GetColor(Node& node) {
    const Color color = node.Child<Widget>(".")->GetColor();
    return {color.r, color.g, color.b, color.a};
}

void SetColor(Node& node, Vec4 value) {
    node.Child<Widget>(".")->SetColor({value.x, value.y, value.z, value.w});
}

// Initialising this constant is what registers the properties, before any clip asks for them by
// name; its value is not read here.
[[maybe_unused]] const bool kAdded = engine::ClipProperty::Add({
    Number<Element, &Element::Alpha, &Element::SetAlpha>("alpha"),
    Number<Element, &Element::Width, &Element::SetWidth>("width"),
    Number<Element, &Element::Height, &Element::SetHeight>("height"),
    Number<ArtWidget, &ArtWidget::FillAmount, &ArtWidget::SetFillAmount>("fillAmount"),
    {"color", Kind::Color, &GetColor, &SetColor},
});

}  // namespace
}  // namespace ui
