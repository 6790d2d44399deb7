/*
 * Turns each entry of the prototype list into nodes under the root. Create walks the list, and
 * CheckTypeAndCreate picks a creator by the entry's type and runs it once for each piece wanted. A
 * creator either copies a template or builds sprites and labels from the entry's settings. The
 * CreateNormal methods give fixed names, and the methods around them put the entry's name on the
 * outermost node.
 */
#include "client/ui/widgets/design_time/Prototype_Creator.h"

#include <array>

#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

// The two actions are registered by name along with the type.
REGISTER_COMPONENT(Prototype_Creator, {"Create", &Prototype_Creator::Create},
                   {"ClearList", &Prototype_Creator::ClearList});

namespace {

// A null node passes through, and an empty entry name leaves the node the name it has.
Ref<Node> Named(const UI_prototype& entry, Ref<Node> node) {
    if (node && !entry.name.empty()) node->SetName(entry.name);
    return node;
}

// A template that is not set gives null, and nothing is added to the parent.
Ref<Node> Copy(const UI_prototype& entry, const Ref<Node>& parent, const Ref<Node>& prefab) {
    return prefab ? Named(entry, ui::AddChild(parent, prefab)) : nullptr;
}

template <class T>
Ref<T> AddWidget(const UI_prototype& entry, const Ref<Node>& parent, const char* name) {
    // Read before the new node joins the parent, so that the widget cannot count itself.
    const int depth = ui::NextDepth(parent);
    const Ref<T> widget = Node::Create(name, parent)->AddComponent<T>();
    widget->SetDepth(depth);
    // A colour that does not parse leaves the widget's own.
    if (const auto color = Color::Parse(entry.DefaultColor)) widget->SetColor(*color);
    return widget;
}

}  // namespace

// Only adds: a second run with the same list makes a second set beside the first. A root filled in
// here stays for later runs.
void Prototype_Creator::Create() {
    if (!root) root = GetNode();
    engine::Log::Debug("Created!");
    for (const UI_prototype& entry : prototype_list) CheckTypeAndCreate(entry);
}

void Prototype_Creator::CheckTypeAndCreate(const UI_prototype& entry) {
    using Self = Prototype_Creator;
    // The entry's type is the index, so the order here must follow the numeric values of _type. A
    // new type needs its creator at the matching place.
    static constexpr std::array kCreatorsByType{&Self::CreateScrollView,
                                                &Self::CreateButton,
                                                &Self::CreateImage,
                                                &Self::CreateText,
                                                &Self::CreateButtonwithImageText,
                                                &Self::CreateEmptywithImageText,
                                                &Self::CreateHorizontalTab,
                                                &Self::CreateDeveloping_Tip};
    // As an unsigned number a negative type becomes huge, so the one check below turns away both
    // ends.
    const auto type = static_cast<size_t>(entry._type);
    if (type >= kCreatorsByType.size()) return;
    // An amount of zero or less makes nothing.
    for (int i = 0; i < entry.amount; ++i) (this->*kCreatorsByType[type])(entry, root);
}

Ref<Node> Prototype_Creator::CreateScrollView(const UI_prototype& entry, Ref<Node> parent) {
    return Copy(entry, parent, scrollview_prefab);
}

Ref<Node> Prototype_Creator::CreateHorizontalTab(const UI_prototype& entry, Ref<Node> parent) {
    return Copy(entry, parent, HorizontalTab_prefab);
}

Ref<Node> Prototype_Creator::CreateDeveloping_Tip(const UI_prototype& entry, Ref<Node> parent) {
    return Copy(entry, parent, Developing_Tip_prefab);
}

// The name "Button" from CreateNormalButton remains only if the entry has no name.
Ref<Node> Prototype_Creator::CreateButton(const UI_prototype& entry, Ref<Node> parent) {
    return Named(entry, CreateNormalButton(entry, parent));
}

Ref<Node> Prototype_Creator::CreateImage(const UI_prototype& entry, Ref<Node> parent) {
    return Named(entry, CreateNormalImage(entry, parent));
}

Ref<Node> Prototype_Creator::CreateText(const UI_prototype& entry, Ref<Node> parent) {
    return Named(entry, CreateNormalText(entry, parent));
}

// With an ImageAmount of 2 and a TextAmount of 1, the button, itself a sprite, gets two more
// sprites and a label as children.
Ref<Node> Prototype_Creator::CreateButtonwithImageText(const UI_prototype& entry, Ref<Node> parent) {
    return Furnish(entry, CreateButton(entry, parent), entry.ImageAmount, entry.TextAmount);
}

Ref<Node> Prototype_Creator::CreateEmptywithImageText(const UI_prototype& entry, Ref<Node> parent) {
    return Furnish(entry, CreateEmpty(entry, parent), entry.ImageAmount, entry.TextAmount);
}

Ref<Node> Prototype_Creator::CreateButtonwithImage(const UI_prototype& entry, Ref<Node> parent) {
    return Furnish(entry, CreateButton(entry, parent), 1, 0);
}

Ref<Node> Prototype_Creator::CreateButtonwithText(const UI_prototype& entry, Ref<Node> parent) {
    return Furnish(entry, CreateButton(entry, parent), 0, 1);
}

// A bare node without a widget: the entry's colour and size settings reach only the children put
// into it.
Ref<Node> Prototype_Creator::CreateEmpty(const UI_prototype& entry, Ref<Node> parent) {
    return Named(entry, Node::Create("Empty", parent));
}

Ref<Node> Prototype_Creator::CreateNormalButton(const UI_prototype& entry, Ref<Node> parent) {
    const Ref<Node> button = CreateNormalImage(entry, parent);
    button->SetName("Button");
    // The image already has a hit box if the entry asks for attachCollider, so one is added only
    // where it is missing.
    button->GetOrAddComponent<ui::HitBox>();
    return button;
}

Ref<Node> Prototype_Creator::CreateNormalImage(const UI_prototype& entry, Ref<Node> parent) {
    const Ref<ui::Sprite> sprite = AddWidget<ui::Sprite>(entry, parent, "Sprite");
    sprite->SetAtlas(DefaultAtlas);
    sprite->SetSprite("rounded");
    // Comes after the sprite is chosen, since the natural size depends on it.
    if (entry.snap) sprite->UseNaturalSize();
    if (entry.attachCollider) sprite->AddComponent<ui::HitBox>();
    return sprite->GetNode();
}

Ref<Node> Prototype_Creator::CreateNormalText(const UI_prototype& entry, Ref<Node> parent) {
    const Ref<ui::Label> label = AddWidget<ui::Label>(entry, parent, "Label");
    label->SetMarkup(false);
    label->SetAlign(ui::Align::Center);
    label->SetFont(DefaultFont);
    label->SetOverflow(entry.overflow);
    label->SetText("NewLabel");
    // Zero means not set: the label keeps its own font size here, and below it the depth that
    // AddWidget gave it.
    if (entry.DefaultFontSize != 0) label->SetFontSize(entry.DefaultFontSize);
    if (entry.DefaultFontDepth != 0) label->SetDepth(entry.DefaultFontDepth);
    return label->GetNode();
}

// The children keep the names "Sprite" and "Label", as the entry's name belongs to the holder.
// Images go in first, so a label's depth is worked out with them already there.
Ref<Node> Prototype_Creator::Furnish(const UI_prototype& entry, Ref<Node> holder, int images, int texts) {
    for (int i = 0; i < images; ++i) CreateNormalImage(entry, holder);
    for (int i = 0; i < texts; ++i) CreateNormalText(entry, holder);
    return holder;
}
