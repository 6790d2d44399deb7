#pragma once

#include "platform/scene/Component.h"

/// The contents of a gift pack.
class GiftPackageWindow : public engine::Component {
public:
    void SetUp();
    void OnClose();
    /// Shows what a cash pack holds.
    void PopGiftPackage(int giftId);
};
