/*
 * Declares a component that builds placeholder widgets from a list of entries, using a shared
 * font, a shared atlas and three templates. Create is the usual way in; the single creators can
 * also be called with a parent of the caller's choice, and return the outermost node they made.
 */
#pragma once

#include <vector>

#include "client/ui/widgets/design_time/UI_prototype.h"
#include "platform/scene/Component.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Font.h"

/// A designer's aid: roughs out a window from a list of the widgets that it needs.
class Prototype_Creator : public engine::Component {
public:
    // Font and atlas go to the labels and sprites built here; copies of the templates do not get
    // them.
    Ref<ui::Font> DefaultFont;
    Ref<ui::Atlas> DefaultAtlas;
    Ref<Node> scrollview_prefab, HorizontalTab_prefab, Developing_Tip_prefab;
    /// Its own node when empty.
    Ref<Node> root;
    bool SelectedAsRoot = false;
    // One entry can stand for several widgets, by its amount.
    std::vector<UI_prototype> prototype_list;

    void Create();
    // Empties the list only; nodes already made stay.
    void ClearList() { prototype_list.clear(); }
    // Builds under root as it stands, without the fallback that Create applies first.
    void CheckTypeAndCreate(const UI_prototype& entry);

    // These name what they make after the entry. The first three give nothing without their template.
    Ref<Node> CreateScrollView(const UI_prototype& entry, Ref<Node> parent);
    Ref<Node> CreateHorizontalTab(const UI_prototype& entry, Ref<Node> parent);
    Ref<Node> CreateDeveloping_Tip(const UI_prototype& entry, Ref<Node> parent);
    Ref<Node> CreateButton(const UI_prototype& entry, Ref<Node> parent);
    Ref<Node> CreateImage(const UI_prototype& entry, Ref<Node> parent);
    Ref<Node> CreateText(const UI_prototype& entry, Ref<Node> parent);
    Ref<Node> CreateButtonwithImageText(const UI_prototype& entry, Ref<Node> parent);
    Ref<Node> CreateEmptywithImageText(const UI_prototype& entry, Ref<Node> parent);
    Ref<Node> CreateButtonwithImage(const UI_prototype& entry, Ref<Node> parent);
    Ref<Node> CreateButtonwithText(const UI_prototype& entry, Ref<Node> parent);
    Ref<Node> CreateEmpty(const UI_prototype& entry, Ref<Node> parent);

    // These three give fixed names and leave the entry's name aside, which suits the children that
    // Furnish adds.
    Ref<Node> CreateNormalButton(const UI_prototype& entry, Ref<Node> parent);
    Ref<Node> CreateNormalImage(const UI_prototype& entry, Ref<Node> parent);
    Ref<Node> CreateNormalText(const UI_prototype& entry, Ref<Node> parent);

private:
    // Returns the holder itself, so that a creator can pass it straight on.
    Ref<Node> Furnish(const UI_prototype& entry, Ref<Node> holder, int images, int texts);

    FIELDS(DefaultFont, DefaultAtlas, scrollview_prefab, HorizontalTab_prefab, Developing_Tip_prefab, root,
           SelectedAsRoot, prototype_list);
};
