/*
 * Passes text straight to and from the device's clipboard and keeps no copy.
 */
#pragma once

#include <string>

#include "platform/device/Device.h"

/// The device's clipboard.
class SV_Clipboard {
public:
    static void SetText(const std::string& text) { engine::Device::SetClipboard(text); }
    static std::string GetText() { return engine::Device::Clipboard(); }
};
