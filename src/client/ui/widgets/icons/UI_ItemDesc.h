/*
 * Declares the shared item hint: callers get it from Instance, which creates it when needed, and
 * pass each new item to ShowDesc. The content is overwritten each time, so it describes one item
 * at once.
 */
#pragma once

#include <string_view>

#include "client/ui/foundation/hints/UI_HintBase.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "core_api/records/ItemRecords.h"

/// The one hint that describes an item beside its pressed icon.
class UI_ItemDesc : public UI_HintBase {
public:
    static constexpr std::string_view PREFAB_PATH = "prefabs/Common/ItemData/ItemDesc";

    static Ref<UI_ItemDesc> Instance();
    void InitObjs() override;
    void ShowDesc(const Maybe<ItemData>& _itemData, HintWindowDirection _direction, Ref<Node> _itemObj);

private:
    static inline Ref<UI_ItemDesc> _instance;

    Ref<UI_ItemIcon_Old> iconInfo;
};
