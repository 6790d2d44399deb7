#include "offline_sdk/OfflineSdk.h"

#include <random>

#include "offline_sdk/Publisher.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"

namespace offline {
namespace {

using engine::DeviceArgs;
using engine::DeviceBridge;
using engine::DeviceObject;
using engine::DeviceValue;

constexpr int kGuest = 1;
constexpr int kBoundToThisDevice = 1;
constexpr const char* kNeedsService = "NEEDS_ONLINE_SERVICE";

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
    if (!publisher.agreements.empty()) WritePublisher(publisher);
    return AgreementStatus(args);
}

void DefineConfiguration() {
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
        .Define("getDataCenter", [](DeviceObject&, const DeviceArgs&) { return EnumValue(0); })
        .Define("setCharID",
                [](DeviceObject& self, const DeviceArgs& args) { return self.SetField("charID", args.at(0)); });

    DeviceBridge::DefineClass("com.vyx.sdk.VYXSDKUtils")
        .Define("isGooglePlayServicesAvailable", [](DeviceObject&, const DeviceArgs&) { return true; })
        .Define("openBrowser",
                [](DeviceObject&, const DeviceArgs& args) { return engine::Device::OpenUrl(args.at(0).AsString()); })
        .Define("share",
                [](DeviceObject&, const DeviceArgs& args) {
                    engine::Log::Info("The share dialog offers {}", args.at(0).AsString());
                    return nullptr;
                })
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
                .Define("size", [](DeviceObject& self,
                                   const DeviceArgs&) { return static_cast<int>(self.Field("items").AsList().size()); })
                .Define("get",
                        [](DeviceObject& self, const DeviceArgs& args) {
                            return self.Field("items").AsList().at(args.at(0).AsInt());
                        })
                .SetField("items", nullptr);
        });
    DeviceObject dataCentres = DeviceBridge::DefineClass("com.vyx.sdk.VYXSDKConstant$VYXIDC");
    int ordinal = 0;
    for (const char* centre : {"SND", "TW", "SG", "EU"}) dataCentres.SetField(centre, EnumValue(ordinal++));
}

}  // namespace

void InstallSdk() {
    DefineDevice();
    DefineAccounts();
    DefineConfiguration();
    DefineStore();
    DefineAnalytics();
    DefineServices();
}

}  // namespace offline
