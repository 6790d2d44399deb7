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
    if (host.empty()) return {};
    return host + "/score?game_id=" + engine::UrlEncode(VYXSDK::getGameId()) +
           "&signed_key=" + engine::UrlEncode(VYXSession::currentSession().getAccesskey());
}
