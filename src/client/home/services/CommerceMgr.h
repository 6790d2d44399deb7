#pragma once

#include "platform/base/Delegate.h"

class UICommerceMain;

/// Keeps the travelling merchant's offers.
class CommerceMgr {
public:
    static CommerceMgr& Instance();
    bool IsMerchantPresent() const;
    Ref<UICommerceMain> mUIMain;
    void SetUp();
};
