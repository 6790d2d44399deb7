/*
 * Holds members of the icon class that do no work themselves and pass their own names to NotBuilt.
 */
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "platform/base/NotBuilt.h"

void UI_ItemIcon_Old::SetUp(HintWindowDirection) {
    NotBuilt("UI_ItemIcon_Old::SetUp");
}

void UI_ItemIcon_Old::SetItemData(const ItemData&, int, float, bool, bool, bool) {
    NotBuilt("UI_ItemIcon_Old::SetItemData");
}

int UI_ItemIcon_Old::GetResourceType() const {
    NotBuilt("UI_ItemIcon_Old::GetResourceType");
    return {};
}
