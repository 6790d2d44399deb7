#pragma once

#include "client/ui/foundation/hints/UI_HintBase.h"
#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"
#include "platform/ui/HitBox.h"

/// The first-generation item icon: a picture on the colour of its grade, its value and an amount. A press describes it.
class UI_ItemIcon_Old : public engine::Component {
public:
    /// Its template.
    static Ref<Node> GetOrig();

    /// The direction is where the description goes.
    void SetUp(HintWindowDirection _dirction);
    /// Without an item nothing changes on the screen. With `showBoxContent` a press opens the gift box's contents.
    void SetItemData(const Maybe<ItemData>& itemData, int showNum, float iconSize = 1, bool IsTouchDetail = true,
                     bool showBoxContent = false, bool bShowResNum = true);
    void SetTouchEnable(bool bTouch) { iconTouch->SetEnabled(bTouch); }
    Vec3 GetBoxSize() const { return iconTouch ? Vec3(iconTouch->Size()) : Vec3::One(); }
    void ShowBoxContent();
    const Maybe<ItemData>& GetItemData() const { return currItemData; }
    int GetItemNum() const { return itemNum_; }

private:
    void ShowValue(const ItemData& item);
    void PopItemDescription(Ref<Node> go, bool bPress);

    Ref<ui::HitBox> iconTouch;
    Maybe<ItemData> currItemData;
    bool _bShowBoxContent = false;
    HintWindowDirection direction_ = HintWindowDirection::NULL_;
    int itemNum_ = 0;
};
