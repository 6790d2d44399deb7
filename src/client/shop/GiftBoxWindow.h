#pragma once

#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

/// The contents of a gift box.
class GiftBoxWindow : public engine::Component {
public:
    void SetUp();
    void OnClose();
    void Show(const ItemData& box);
};
