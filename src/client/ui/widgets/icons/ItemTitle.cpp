#include "client/ui/widgets/icons/ItemTitle.h"

#include "client/hud/MainUIMgr.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "platform/base/Format.h"

std::string ItemTitle(int itemId) {
    const std::string name = TableValueFormat::_TableValueFormat_ItemData_Name(itemId);
    return MainUIMgr::instance && MainUIMgr::instance->OpenItemID ? engine::Concat(name, " ", itemId) : name;
}
