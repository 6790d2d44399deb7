#pragma once

#include "platform/base/Delegate.h"

/// Keeps the cash shop's goods and sees purchases through.
class ShopInfoMgr {
public:
    static ShopInfoMgr& Instance();
    void SetUp();
};
