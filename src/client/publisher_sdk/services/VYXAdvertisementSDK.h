#pragma once

#include "platform/base/Delegate.h"

/// Analytics and attribution events.
class VYXAdvertisementSDK {
public:
    static void SendEvent(const std::string& name, const std::string& value, int channel = 0xFFFFFF);
};
