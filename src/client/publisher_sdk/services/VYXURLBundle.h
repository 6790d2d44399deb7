#pragma once

#include <string>

#include "client/publisher_sdk/wrappers/VYXObject.h"

/// The addresses of the publisher's support pages, and of the page where the player rates the game.
class VYXURLBundle : public VYXObject {
public:
    static VYXURLBundle& shareInstance();

    std::string forumURL() const { return Text("forumURL"); }
    std::string livechatURL() const { return Text("livechatURL"); }
    std::string paymentLivechatURL() const { return Text("paymentLivechatURL"); }
    std::string serviceURL() const { return Text("serviceURL"); }
    /// It carries the session's access key: open it, never log it. Empty when the build has no report service.
    std::string reportScoreUrl() const;

private:
    using VYXObject::VYXObject;
};
