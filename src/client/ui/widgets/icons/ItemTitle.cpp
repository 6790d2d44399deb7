/*
 * Joins an item's name and, if the hook says so, its id after a space.
 */
#include "client/ui/widgets/icons/ItemTitle.h"

#include "client/ui/foundation/text/TableValueFormat.h"
#include "platform/base/Format.h"

// The static is made on the first call, so the hook can be filled during loading, whatever the
// order.
Upcall<bool()>& ItemTitlesShowIds() {
    static Upcall<bool()> showIds;
    return showIds;
}

std::string ItemTitle(int itemId) {
    const std::string name = TableValueFormat::_TableValueFormat_ItemData_Name(itemId);
    return ItemTitlesShowIds()() ? engine::Concat(name, " ", itemId) : name;
}
