#include "offline_sdk/OfflineSdk.h"

#include <random>

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/RecordJson.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceBridge.h"

namespace offline {
namespace {

using engine::DeviceArgs;
using engine::DeviceBridge;
using engine::DeviceObject;
using engine::DeviceValue;

constexpr int kGuest = 1;
constexpr int kBoundToThisDevice = 1;
constexpr const char* kNeedsService = "NEEDS_ONLINE_SERVICE";

struct Agreement {
    int id = 0;
    int version = 1;
    /// 0 until the player has signed.
    int signedVersion = 0;
    bool isSubscriptionTerms = false;
    std::string name;
    std::string url;

    FIELDS(id, version, signedVersion, isSubscriptionTerms, name, url);
};

/// What the publisher's service would know.
struct Publisher {
    std::string guestId = "100001";
    /// An error code with which every sign-in is refused.
    std::string refuseSignIn;
    engine::Json server_config;
    std::vector<Agreement> agreements;

    FIELDS(guestId, refuseSignIn, server_config, agreements);
};

std::filesystem::path PublisherFile() {
    return engine::DataFolder() / "publisher.json";
}

Publisher ReadPublisher() {
    try {
        const auto text = engine::TryReadFile(PublisherFile());
        return text ? engine::ParseJsonAs<Publisher>(*text, "publisher.json") : Publisher();
    } catch (const engine::ParseError& error) {
        engine::Log::Warning("Ignoring {}", error.what());
        return {};
    }
}

/// An object whose getters give fixed values.
DeviceObject Record(std::string className, std::initializer_list<std::pair<const char*, DeviceValue>> getters) {
    DeviceObject record(std::move(className));
    for (const auto& [getter, value] : getters)
        record.Define(getter, [value](DeviceObject&, const DeviceArgs&) { return value; });
    return record;
}

DeviceObject Error(const std::string& code) {
    return Record("VYXException", {{"isOccurred", true}, {"getCode", code}, {"getUnderlyingException", nullptr}});
}

/// Defines a method whose last argument is a listener, which gets what `answer` gives.
void DefineRequest(DeviceObject service, std::string method, DeviceArgs (*answer)(const DeviceArgs&)) {
    service.Define(std::move(method), [answer](DeviceObject&, const DeviceArgs& args) {
        return args.back().AsObject().Call("onComplete", answer(args));
    });
}

DeviceArgs SignInAsGuest(const DeviceArgs&) {
    const Publisher publisher = ReadPublisher();
    if (!publisher.refuseSignIn.empty()) return {Error(publisher.refuseSignIn), nullptr};
    std::random_device random;
    const std::string accessKey = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    const DeviceObject session = Record(
        "VYXSession",
        {{"isValid", true}, {"getLoginType", kGuest}, {"getVYXId", publisher.guestId}, {"getAccesskey", accessKey}});
    DeviceBridge::DefineClass("com.vyx.sdk.account.VYXSession").SetField("currentSession", session);
    return {nullptr, session};
}

DeviceObject GuestProfile() {
    const DeviceObject binding =
        Record("VYXUserBindingProfile", {{"getType", kGuest}, {"isHasBound", true}, {"getDisplayName", "Guest"}});
    return Record("VYXUserProfile", {{"getVYXID", ReadPublisher().guestId},
                                     {"getLoginType", kGuest},
                                     {"getDeviceBindState", kBoundToThisDevice},
                                     {"getBindingProfiles", DeviceValue::List({binding})}});
}

void DefineAccounts() {
    DeviceBridge::DefineClass("com.vyx.sdk.account.VYXSession").SetField("currentSession", nullptr);

    const DeviceObject login = DeviceBridge::DefineClass("com.vyx.sdk.account.VYXLogin");
    DefineRequest(login, "autoLogin", &SignInAsGuest);
    DefineRequest(login, "login", [](const DeviceArgs& args) {
        return args.at(0).AsInt() == kGuest ? SignInAsGuest(args) : DeviceArgs{Error(kNeedsService), nullptr};
    });
    DefineRequest(login, "findAccount", [](const DeviceArgs& args) -> DeviceArgs {
        if (args.at(0).AsInt() != kGuest) return {Error(kNeedsService), nullptr, false};
        return {nullptr, ReadPublisher().guestId, true};
    });
    DefineRequest(login, "bind", [](const DeviceArgs&) { return DeviceArgs{Error(kNeedsService), nullptr}; });

    DeviceObject guideline = DeviceBridge::DefineClass("com.vyx.sdk.account.VYXAccountManagementGuideline");
    guideline.Define("getUserProfile", [](DeviceObject&, const DeviceArgs&) { return GuestProfile(); });
    DefineRequest(guideline, "loadUser", [](const DeviceArgs&) { return DeviceArgs{nullptr, GuestProfile()}; });
}

DeviceArgs AgreementStatus(const DeviceArgs&) {
    DeviceArgs all;
    DeviceArgs toSign;
    bool shouldRenew = false;
    for (const Agreement& agreement : ReadPublisher().agreements) {
        all.push_back(Record("VYXAgreement", {{"getId", agreement.id},
                                              {"getVersion", agreement.version},
                                              {"isSubscriptionTerms", agreement.isSubscriptionTerms},
                                              {"getLocalizedName", agreement.name},
                                              {"getUrl", agreement.url}}));
        if (agreement.signedVersion >= agreement.version) continue;
        toSign.push_back(all.back());
        shouldRenew |= agreement.signedVersion > 0;
    }
    return {nullptr, Record("VYXSigningFile", {{"getAgreements", DeviceValue::List(all)},
                                               {"getAgreementsToSign", DeviceValue::List(toSign)},
                                               {"shouldRenew", shouldRenew},
                                               {"getLocalizedTitle", "Terms of play"},
                                               {"getLocalizedCaption", "Please read and accept these terms."},
                                               {"getLocalizedActionSign", "Accept"}})};
}

DeviceArgs SignAgreements(const DeviceArgs& args) {
    Publisher publisher = ReadPublisher();
    for (Agreement& agreement : publisher.agreements) agreement.signedVersion = agreement.version;
    if (!publisher.agreements.empty()) engine::WriteFile(PublisherFile(), engine::WriteJson(engine::ToJson(publisher)));
    return AgreementStatus(args);
}

void DefineServices() {
    DefineRequest(DeviceBridge::DefineClass("com.vyx.sdk.VYXAppConfig"), "load",
                  [](const DeviceArgs& args) -> DeviceArgs {
                      const engine::Json config = ReadPublisher().server_config;
                      if (args.at(0).AsString() != "server_config" || config.IsNull())
                          return {Error("NO_SUCH_CONFIGURATION"), nullptr};
                      return {nullptr, engine::WriteJson(config)};
                  });
    const DeviceObject signing = DeviceBridge::DefineClass("com.vyx.sdk.VYXAgreementSigning");
    DefineRequest(signing, "requestStatus", &AgreementStatus);
    DefineRequest(signing, "sign", &SignAgreements);
}

void DefineDevice() {
    DeviceBridge::DefineClass("com.vyx.sdk.VYXSDK")
        .Define("getGameId", [](DeviceObject&, const DeviceArgs&) { return "farhold"; })
        .Define("getDataCenter", [](DeviceObject&, const DeviceArgs&) { return Record("VYXIDC", {{"ordinal", 0}}); })
        .Define("setCharID",
                [](DeviceObject& self, const DeviceArgs& args) { return self.SetField("charID", args.at(0)); });

    DeviceBridge::DefineClass("com.vyx.sdk.VYXSDKUtils")
        .Define("isGooglePlayServicesAvailable", [](DeviceObject&, const DeviceArgs&) { return false; })
        .Define("openBrowser",
                [](DeviceObject&, const DeviceArgs& args) { return engine::Device::OpenUrl(args.at(0).AsString()); })
        .Define("showToast", [](DeviceObject&, const DeviceArgs& args) {
            engine::Log::Info("{}", args.at(0).AsString());
            return nullptr;
        });

    // A desktop program needs nobody's permission.
    const DeviceObject activity("Activity");
    DefineRequest(activity, "requestPermissions", [](const DeviceArgs& args) -> DeviceArgs {
        return {args.at(1), args.at(0), DeviceValue::List(DeviceArgs(args.at(0).AsList().size(), 0))};
    });
    DeviceBridge::DefineClass("com.kestrel.player.KestrelPlayer").SetField("currentActivity", activity);

    DeviceBridge::DefineClass("java.util.ArrayList")
        .Define(DeviceBridge::kConstructor, [](DeviceObject&, const DeviceArgs&) {
            return DeviceObject("java.util.ArrayList")
                .Define("add",
                        [](DeviceObject& self, const DeviceArgs& args) {
                            DeviceArgs items = self.Field("items").AsList();
                            items.push_back(args.at(0));
                            self.SetField("items", DeviceValue::List(std::move(items)));
                            return true;
                        })
                .SetField("items", nullptr);
        });
}

}  // namespace

void InstallSdk() {
    DefineDevice();
    DefineAccounts();
    DefineServices();
}

}  // namespace offline
