#pragma once

#include "platform/scene/Node.h"
#include "platform/ui/Pivot.h"

struct ItemData;

/// Shows the name and description of an item or a captain in the shared hint.
class HintIconFormat {
public:
    /// The title is bold in any case.
    static void ItemHint(const ItemData& item, Ref<Node> obj, ui::Pivot pivot, bool colliderFull,
                         bool titleBold = true);
    static void HeroHint(int id, Ref<Node> obj);
    /// The name and description of a building type's first level, beside a button.
    static void BuildingHint(int buildType, Ref<Node> obj);
};
