#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Where the end of a store purchase is reported. It lives beside VYXGameSDK.
class VYXSDKResponse : public engine::Component {
public:
    static inline Ref<VYXSDKResponse> instance;

    /// Gets "false" when the player cancelled, and "true" otherwise.
    Action<const std::string&> OnGooglePaymentCallback;

private:
    void OnCreated() override { instance = this; }
};
