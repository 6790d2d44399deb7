#pragma once

#include "platform/base/Delegate.h"

/// The addresses of the publisher's support pages.
class VYXURLBundle {
public:
    static std::string serviceURL();
    static std::string livechatURL();
    static std::string paymentLivechatURL();
    static std::string forumURL();
};
