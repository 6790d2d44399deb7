#include "client/publisher_sdk/services/VYXURLBundle.h"
#include "platform/base/NotBuilt.h"

std::string VYXURLBundle::serviceURL() {
    NotBuilt("VYXURLBundle::serviceURL");
    return {};
}

std::string VYXURLBundle::livechatURL() {
    NotBuilt("VYXURLBundle::livechatURL");
    return {};
}

std::string VYXURLBundle::paymentLivechatURL() {
    NotBuilt("VYXURLBundle::paymentLivechatURL");
    return {};
}

std::string VYXURLBundle::forumURL() {
    NotBuilt("VYXURLBundle::forumURL");
    return {};
}
