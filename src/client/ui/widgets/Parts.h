#pragma once

#include <string_view>

#include "client/content/loading/ResourcesLoader.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"

// For the parts that a widget's template may leave out.

inline void ShowIfPresent(const Ref<Node>& part, bool shown) {
    if (part) part->SetActive(shown);
}

inline void ShowIfPresent(const Ref<engine::Component>& part, bool shown) {
    if (part) part->SetActive(shown);
}

/// Looks a part up the first time, and keeps it; stays empty while `under` or the part is missing.
template <class T>
void FindOnce(Ref<T>& part, const Ref<Node>& under, std::string_view path) {
    if (!part && under) part = under->Find<T>(path);
}

inline void SetTextIfPresent(const Ref<ui::Label>& label, std::string_view text) {
    if (label) label->SetText(text);
}

/// Whether its window draws it: a page over the base stops the HUD's camera and leaves the HUD's parts in place.
inline bool IsDrawn(const Ref<Node>& part) {
    if (!part || !part->IsActiveInHierarchy()) return false;
    const Ref<ui::Root> root = part->FindInParents<ui::Root>();
    return !root || !root->GetCamera() || root->GetCamera()->IsRunning();
}

/// These four change the part at a path under `root`, when there is one.
inline void ShowAt(const Ref<Node>& root, std::string_view path, bool shown) {
    if (const Ref<Node> part = root->Find(path)) part->SetActive(shown);
}

inline void SetTextAt(const Ref<Node>& root, std::string_view path, std::string_view text) {
    if (const Ref<ui::Label> label = root->Find<ui::Label>(path)) label->SetText(text);
}

inline void SetTextColorAt(const Ref<Node>& root, std::string_view path, Color color) {
    if (const Ref<ui::Label> label = root->Find<ui::Label>(path)) label->SetColor(color);
}

inline void SetSpriteAt(const Ref<Node>& root, std::string_view path, std::string_view sprite) {
    if (const Ref<ui::Sprite> found = root->Find<ui::Sprite>(path)) found->SetSprite(sprite);
}

/// Gives the parts that are there consecutive depths.
inline void StackFrom(int depth, std::initializer_list<Ref<ui::Element>> parts) {
    for (const Ref<ui::Element>& part : parts) {
        if (part) part->SetDepth(depth++);
    }
}

/// Moves a node under a parent, if one is given, to local position zero and an even scale.
inline void PlaceUnder(const Ref<Node>& node, const Ref<Node>& parent, float scale = 1) {
    if (parent) node->SetParent(parent, engine::Keep::Local);
    node->SetLocalPosition({});
    node->SetLocalScale(scale);
}

/// An asset from the loader; empty when there is none.
template <class T = Node>
Ref<T> LoadPart(std::string_view path) {
    return ResourcesLoader::Instance()->GetAssetObject<T>(path);
}

/// Takes a node out of its list at once, and destroys it at the end of the frame: its own handler may be running.
inline void Discard(const Ref<Node>& node) {
    node->SetActive(false);
    node->SetParent(nullptr, engine::Keep::Local);
    node->Destroy();
}

/// Discards every child of a node, so that rows made again in the same frame are laid out alone.
inline void DiscardChildren(const Ref<Node>& parent) {
    for (const Ref<Node>& child : parent->Children()) Discard(child);
}

/// A copy of the template at a path, placed as by PlaceUnder; gives its root, or a component of that.
template <class T = Node>
Ref<T> AddPart(const Ref<Node>& parent, std::string_view path, float scale = 1) {
    const Ref<Node> part = LoadPart(path)->Clone(parent);
    PlaceUnder(part, nullptr, scale);
    return part->Child<T>(".");
}
