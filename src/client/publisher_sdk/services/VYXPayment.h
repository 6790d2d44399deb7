#pragma once

#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"

/// Purchases through the device's store.
class VYXPayment {
public:
    static Maybe<std::string> PriceOf(const std::string& productId);
    static void Pay(const std::string& productId);
};
