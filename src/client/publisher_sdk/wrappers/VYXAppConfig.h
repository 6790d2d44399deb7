#pragma once

#include "client/publisher_sdk/wrappers/VYXObject.h"

/// The publisher's service of named configurations.
class VYXAppConfig : private VYXObject {
public:
    /// The listener gets the configuration's JSON text.
    static void Load(const std::string& name, Action<VYXException, std::string> listener) {
        engine::DeviceBridge::Class("com.vyx.sdk.VYXAppConfig").Call("load", {name, Answering<std::string>(listener)});
    }
};
