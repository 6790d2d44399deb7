#include <fmt/format.h>

#include "offline_sdk/OfflineSdk.h"
#include "offline_sdk/Publisher.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"

namespace offline {
namespace {

using engine::DeviceArgs;
using engine::DeviceBridge;
using engine::DeviceObject;
using engine::DeviceValue;

/// The forum, which the community's entrance opens too.
constexpr const char* kForum = "https://forum.farhold.example/";

constexpr int kNormal = 0;
constexpr int kNamed = 1;

/// A getter that gives what the constructor was handed at `index`.
DeviceObject Made(std::string className, std::initializer_list<const char*> getters, const DeviceArgs& args) {
    DeviceObject made(std::move(className));
    size_t index = 0;
    for (const char* getter : getters) {
        made.Define(getter, [value = args.at(index++)](DeviceObject&, const DeviceArgs&) { return value; });
    }
    return made;
}

/// What a test's translator gives: the text marked with the language it was asked for, so that the change can be seen.
DeviceObject Translation(const DeviceObject& source, const std::string& from, const std::string& to) {
    const std::string text = source.Call("getText").AsString();
    return Record("VYXTranslation", {{"getText", fmt::format("{} [{}]", text, to)},
                                     {"getLanguage", to},
                                     {"getSourceLanguage", from},
                                     {"getSourceText", text}});
}

DeviceValue Translate(DeviceObject& translator, const DeviceArgs& sources, const DeviceObject& listener, int type) {
    const std::string refusal = ReadPublisher().refuseTranslation;
    if (!refusal.empty()) return listener.Call("onFailed", {Error(refusal), ListOf(sources)});
    const std::string from = translator.Field("source").AsString();
    const std::string to = translator.Field("target").AsString();
    DeviceArgs translations;
    std::vector<std::string> names;
    for (const DeviceValue& source : sources) {
        const DeviceObject object = source.AsObject();
        translations.emplace_back(Translation(object, from, to));
        names.push_back(object.HasMethod("getName") ? object.Call("getName").AsString() : "");
    }
    DeviceObject set("VYXTranslationSet");
    set.Define("getType", [type](DeviceObject&, const DeviceArgs&) { return EnumValue(type); })
        .Define("getByIndex",
                [translations](DeviceObject&, const DeviceArgs& args) -> DeviceValue {
                    const int index = args.at(0).AsInt();
                    if (index < 0 || index >= static_cast<int>(translations.size())) return nullptr;
                    return translations.at(index);
                })
        .Define("getByName", [translations, names](DeviceObject&, const DeviceArgs& args) -> DeviceValue {
            const auto name = std::ranges::find(names, args.at(0).AsString());
            return name == names.end() ? DeviceValue() : translations.at(name - names.begin());
        });
    return listener.Call("onTranslated", {set});
}

void DefineTranslator() {
    DeviceBridge::DefineClass("com.vyx.sdk.translate.VYXTranslator")
        .Define(DeviceBridge::kConstructor, [](DeviceObject&, const DeviceArgs& args) {
            DeviceObject translator("com.vyx.sdk.translate.VYXTranslator");
            translator.SetField("source", args.at(2)).SetField("target", args.at(3));
            translator
                .Define("translateText",
                        [](DeviceObject& self, const DeviceArgs& call) {
                            return Translate(self, {call.at(0)}, call.at(1).AsObject(), kNormal);
                        })
                .Define("translateTexts",
                        [](DeviceObject& self, const DeviceArgs& call) {
                            return Translate(self, ItemsOf(call.at(0).AsObject()), call.at(1).AsObject(), kNormal);
                        })
                .Define("translateNamedTexts", [](DeviceObject& self, const DeviceArgs& call) {
                    return Translate(self, ItemsOf(call.at(0).AsObject()), call.at(1).AsObject(), kNamed);
                });
            return DeviceValue(translator);
        });
    DeviceBridge::DefineClass("com.vyx.sdk.translate.VYXTranslationSource")
        .Define(DeviceBridge::kConstructor, [](DeviceObject&, const DeviceArgs& args) {
            return DeviceValue(Made("com.vyx.sdk.translate.VYXTranslationSource", {"getText"}, args));
        });
    DeviceBridge::DefineClass("com.vyx.sdk.translate.VYXTranslationNamedSource")
        .Define(DeviceBridge::kConstructor, [](DeviceObject&, const DeviceArgs& args) {
            return DeviceValue(Made("com.vyx.sdk.translate.VYXTranslationNamedSource", {"getName", "getText"}, args));
        });
}

void DefinePush() {
    // The device has one push service while the process lasts, which the client holds once it has asked for it: an
    // install again starts it afresh rather than making another.
    static DeviceObject push("VYXFCMPushNotification");
    push.Define("uninitialize",
                [](DeviceObject& self, const DeviceArgs&) { return DeviceValue(self.SetField("token", nullptr)); })
        .Define("initialize",
                [](DeviceObject& self, const DeviceArgs& args) {
                    const std::string account = args.at(0).AsString();
                    engine::Log::Info("Push messages now reach account {}", account);
                    return DeviceValue(self.SetField("token", "push-" + account));
                })
        .SetField("token", nullptr);
    DeviceBridge::DefineClass("com.vyx.sdk.push.VYXFCMPushNotification")
        .Define(DeviceBridge::kConstructor, [](DeviceObject&, const DeviceArgs&) { return nullptr; })
        .SetField("sharedInstance", push);
    DeviceBridge::DefineClass("com.vyx.sdk.push.VYXMessageMarker")
        .Define("onMessageUpdateState", [](DeviceObject& self, const DeviceArgs& args) {
            return DeviceValue(self.SetField("lastIntent", args.at(0)));
        });

    const DeviceObject urls =
        Record("VYXURLBundle", {{"forumURL", kForum},
                                {"livechatURL", "https://support.farhold.example/chat"},
                                {"paymentLivechatURL", "https://support.farhold.example/payments"},
                                {"serviceURL", "https://support.farhold.example/"}});
    DeviceBridge::DefineClass("com.vyx.sdk.VYXURLBundle").SetField("sharedInstance", urls);
}

void DefineScreenshots() {
    DeviceObject listener("ScreenShotListenManager");
    listener
        .Define("startListen", [](DeviceObject& self, auto&) { return DeviceValue(self.SetField("listening", true)); })
        .Define("stopListen", [](DeviceObject& self, auto&) { return DeviceValue(self.SetField("listening", false)); })
        .Define("setListener",
                [](DeviceObject& self, const DeviceArgs& args) {
                    return DeviceValue(self.SetField("listener", args.at(0)));
                })
        .SetField("listening", false)
        .SetField("listener", nullptr);
    DeviceBridge::DefineClass("com.kestrel.androidplugin.ScreenShotListenManager")
        .Define("getInstance", [listener](DeviceObject&, const DeviceArgs&) { return listener; });
}

void DefineCommunity() {
    DeviceBridge::DefineClass("com.vyx.android.core.model.TavrinSDKParams")
        .Define(DeviceBridge::kConstructor, [](DeviceObject&, const DeviceArgs&) {
            DeviceObject params("TavrinSDKParams");
            for (const char* setter :
                 {"setGameAccountId", "setLandscape", "setNickName", "setSdkId", "setSessionkey", "setSkinType"}) {
                params.Define(setter, [name = std::string(setter)](DeviceObject& self, const DeviceArgs& args) {
                    return DeviceValue(self.SetField(name, args.at(0)));
                });
            }
            return DeviceValue(params);
        });
    DeviceObject community("TavrinSDK");
    community
        .Define("setSdkParams", [](DeviceObject& self,
                                   const DeviceArgs& args) { return DeviceValue(self.SetField("params", args.at(0))); })
        .Define("initialize",
                [](DeviceObject&, const DeviceArgs& args) {
                    const DeviceObject listener = args.at(1).AsObject();
                    listener.Call("onInitComplete");
                    listener.Call("onShowEntrance", {ReadPublisher().communityEntrance});
                    return DeviceValue(0);
                })
        .Define(
            "setTNMsgReddotListener",
            [](DeviceObject& self, const DeviceArgs& args) { return DeviceValue(self.SetField("reddot", args.at(0))); })
        .Define("checkNewNoticeMessage",
                [](DeviceObject& self, const DeviceArgs&) {
                    const DeviceObject reddot = self.Field("reddot").AsObject();
                    if (reddot) reddot.Call("onMsgReddot", {ReadPublisher().communityMessages});
                    return DeviceValue();
                })
        .Define("startBrowser",
                [](DeviceObject& self, const DeviceArgs&) {
                    // Its browser shows the waiting messages, which are read from then on.
                    engine::Log::Info("The community's browser opens");
                    Publisher publisher = ReadPublisher();
                    if (publisher.communityMessages) {
                        publisher.communityMessages = false;
                        WritePublisher(publisher);
                    }
                    const DeviceObject reddot = self.Field("reddot").AsObject();
                    if (reddot) reddot.Call("onMsgReddot", {false});
                    return DeviceValue(engine::Device::OpenUrl(kForum));
                })
        .Define("setInComBat", Ignore())
        .Define("onDestroy", Ignore())
        .Define("onResume", Ignore())
        .Define("onPause", Ignore())
        .SetField("params", nullptr)
        .SetField("reddot", nullptr);
    DeviceBridge::DefineClass("com.vyx.android.TavrinSDK")
        .Define("getInstance", [community](DeviceObject&, const DeviceArgs&) { return community; });
}

}  // namespace

void DefineServices() {
    ServeReports();
    ServeAvatars();
    DefineTranslator();
    DefinePush();
    DefineScreenshots();
    DefineCommunity();
}

}  // namespace offline
