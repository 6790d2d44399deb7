#include "client/publisher_sdk/services/VYXURLBundle.h"

#include "client/publisher_sdk/PublisherSettings.h"
#include "client/publisher_sdk/wrappers/VYXSDK.h"
#include "client/publisher_sdk/wrappers/VYXSession.h"
#include "platform/net/Url.h"

VYXURLBundle& VYXURLBundle::shareInstance() {
    static VYXURLBundle instance(
        engine::DeviceBridge::Class("com.vyx.sdk.VYXURLBundle").Field("sharedInstance").AsObject());
    return instance;
}

std::string VYXURLBundle::reportScoreUrl() const {
    const std::string& host = PublisherSettings::Get().reportHost;
    // A service in this process files ratings but has no page for a browser, which would only be handed the key.
    if (host.empty() || host.starts_with("local://")) return {};
    return host + "/score?game_id=" + engine::UrlEncode(VYXSDK::getGameId()) +
           "&signed_key=" + engine::UrlEncode(VYXSession::currentSession().getAccesskey());
}
