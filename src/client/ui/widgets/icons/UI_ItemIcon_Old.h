#pragma once

#include "platform/scene/Component.h"

enum class HintWindowDirection;

struct ItemData;

/// The first-generation item icon.
class UI_ItemIcon_Old : public engine::Component {
public:
    void SetUp(HintWindowDirection _dirction);
    void SetItemData(const ItemData& itemData, int showNum, float iconSize, bool IsTouchDetail, bool showBoxContent,
                     bool bShowResNum);
    int GetResourceType() const;
};
