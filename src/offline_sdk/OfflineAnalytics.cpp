#include <fmt/format.h>

#include "offline_sdk/OfflineSdk.h"
#include "offline_sdk/Publisher.h"
#include "platform/base/Log.h"

namespace offline {
namespace {

using engine::DeviceArgs;
using engine::DeviceBridge;
using engine::DeviceObject;
using engine::DeviceValue;

std::deque<SdkEvent>& Events() {
    static std::deque<SdkEvent> events;
    return events;
}

std::string Text(const DeviceValue& value) {
    try {
        return value.AsString();
    } catch (const engine::DeviceError&) {
        return fmt::format("{:g}", value.AsDouble());
    }
}

/// Records an event whose parameters come as a flat list: name, value, name, value.
DeviceValue Keep(const std::string& service, const DeviceValue& name, const DeviceValue& flat) {
    SdkEvent event{service, name.AsString(), {}};
    const DeviceArgs items = flat.AsList();
    for (size_t i = 0; i + 1 < items.size(); i += 2) {
        event.parameters.push_back(items[i].AsString() + "=" + Text(items[i + 1]));
    }
    engine::Log::Info("[{}] {} {}", service, event.name, fmt::join(event.parameters, " "));
    Events().push_back(std::move(event));
    if (Events().size() > kMostSentEvents) Events().pop_front();
    return nullptr;
}

}  // namespace

const std::deque<SdkEvent>& SentEvents() {
    return Events();
}

void DefineAnalytics() {
    Events().clear();
    DeviceBridge::DefineClass("com.vyx.thirdparty.Attribution")
        .Define("setDeveloperKey", Ignore())
        .Define("setCustomerUserId", Ignore())
        .Define("setAppId", Ignore())
        .Define("start", Ignore())
        .Define("logEvent",
                [](DeviceObject&, const DeviceArgs& args) { return Keep("attribution", args.at(0), args.at(1)); });
    DeviceBridge::DefineClass("com.vyx.thirdparty.SocialNetwork")
        .Define("initialize",
                [](DeviceObject&, const DeviceArgs& args) { return args.at(0).AsObject().Call("onInitComplete"); })
        .Define("logAppEvent", [](DeviceObject&, const DeviceArgs& args) {
            DeviceArgs flat = args.at(2).AsList();
            if (!args.at(1).IsNull()) flat.insert(flat.begin(), {"sum", args.at(1)});
            return Keep("social", args.at(0), DeviceValue::List(flat));
        });
    DeviceBridge::DefineClass("com.vyx.thirdparty.AppAnalytics")
        .Define("checkDependencies",
                [](DeviceObject&, const DeviceArgs& args) {
                    return args.at(0).AsObject().Call("onComplete", {"available"});
                })
        .Define("getDefaultApp", Ignore())
        .Define("logEvent",
                [](DeviceObject&, const DeviceArgs& args) { return Keep("analytics", args.at(0), args.at(1)); });
}

}  // namespace offline
