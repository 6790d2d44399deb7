#include "offline_sdk/OfflineSdk.h"

#include <algorithm>
#include <random>

#include "offline_sdk/Publisher.h"
#include "platform/base/Format.h"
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
constexpr int kBoundToAnotherDevice = 2;
/// The platforms an account may be bound to: Google Play, Facebook and the publisher's passport.
constexpr int kPlatforms[] = {2, 5, 13};
constexpr int kGameCenter = 14;
constexpr const char* kNeedsService = "NEEDS_ONLINE_SERVICE";
/// The platform's account belongs to an account already.
constexpr const char* kBoundElsewhere = "111405";

std::string CurrentId(const Publisher& publisher) {
    return publisher.signedInId.empty() ? publisher.guestId : publisher.signedInId;
}

SdkAccount* AccountOf(Publisher& publisher, const std::string& id) {
    for (SdkAccount& account : publisher.accounts) {
        if (account.id == id) return &account;
    }
    return nullptr;
}

/// The account bound to the platform; none when no account is.
const SdkAccount* BoundTo(const Publisher& publisher, int type) {
    for (const SdkAccount& account : publisher.accounts) {
        for (const PlatformBinding& binding : account.bindings) {
            if (binding.type == type) return &account;
        }
    }
    return nullptr;
}

/// The name of the player's own account on the platform, as the platform would show it: an address for Google, a
/// handle elsewhere, in no language of the game's.
std::string ProfileName(int type, const std::string& id) {
    switch (type) {
        case 2: return fmt::format("player{}@gmail.com", id);
        case 5: return fmt::format("player.{}", id);
        default: return fmt::format("player{}", id);
    }
}

/// Binds the platform to the account, which is made when it is new.
void Bind(Publisher& publisher, const std::string& id, int type) {
    SdkAccount* account = AccountOf(publisher, id);
    if (!account) account = &publisher.accounts.emplace_back(SdkAccount{.id = id});
    account->bindings.push_back({type, ProfileName(type, id)});
}

std::string NewAccountId(const Publisher& publisher) {
    const long long guest = engine::TryParse<long long>(publisher.guestId).value_or(100001);
    return std::to_string(guest + 1 + static_cast<long long>(publisher.accounts.size()));
}

DeviceArgs SignIn(int type, const std::string& id, DeviceValue error) {
    Publisher publisher = ReadPublisher();
    if (!publisher.refuseSignIn.empty()) return {Error(publisher.refuseSignIn), nullptr};
    if (publisher.signedInId != id || publisher.signedInType != type) {
        publisher.signedInId = id;
        publisher.signedInType = type;
        WritePublisher(publisher);
    }
    std::random_device random;
    const std::string accessKey = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    const DeviceObject session = Record(
        "VYXSession", {{"isValid", true}, {"getLoginType", type}, {"getVYXId", id}, {"getAccesskey", accessKey}});
    DeviceBridge::DefineClass("com.vyx.sdk.account.VYXSession").SetField("currentSession", session);
    return {std::move(error), session};
}

/// Signs in again as whoever signed in last.
DeviceArgs SignInAgain(const DeviceArgs&) {
    const Publisher publisher = ReadPublisher();
    return SignIn(publisher.signedInType, CurrentId(publisher), nullptr);
}

/// Signs in with a platform: to the account bound to it, or to a new account bound to it.
DeviceArgs LogInWith(const DeviceArgs& args) {
    const int type = args.at(0).AsInt();
    Publisher publisher = ReadPublisher();
    if (type == kGuest) return SignIn(kGuest, publisher.guestId, NoError());
    if (type == kGameCenter) return {Error(kNeedsService), nullptr};
    std::string id;
    if (const SdkAccount* bound = BoundTo(publisher, type)) {
        id = bound->id;
    } else {
        id = NewAccountId(publisher);
        Bind(publisher, id, type);
        WritePublisher(publisher);
    }
    return SignIn(type, id, NoError());
}

/// The account a platform leads to, and whether it exists already.
DeviceArgs FindAccount(const DeviceArgs& args) {
    const int type = args.at(0).AsInt();
    const Publisher publisher = ReadPublisher();
    if (type == kGuest) return {nullptr, publisher.guestId, true};
    if (type == kGameCenter) return {Error(kNeedsService), nullptr, false};
    const SdkAccount* bound = BoundTo(publisher, type);
    return {nullptr, bound ? bound->id : std::string(), bound != nullptr};
}

/// Binds the signed-in account to a platform whose account belongs to no account yet.
DeviceArgs BindCurrent(const DeviceArgs& args) {
    const int type = args.at(0).AsInt();
    Publisher publisher = ReadPublisher();
    const std::string id = CurrentId(publisher);
    if (type == kGameCenter || std::ranges::find(kPlatforms, type) == std::end(kPlatforms)) {
        return {Error(kNeedsService), nullptr};
    }
    if (const SdkAccount* bound = BoundTo(publisher, type)) {
        // Bound to this account already, there is nothing more to do.
        if (bound->id == id) return {NoError(), id};
        return {Error(kBoundElsewhere), bound->id};
    }
    Bind(publisher, id, type);
    WritePublisher(publisher);
    return {NoError(), id};
}

DeviceObject ProfileOf(const Publisher& publisher) {
    const std::string id = CurrentId(publisher);
    DeviceArgs bindings;
    for (const int type : kPlatforms) {
        const SdkAccount* bound = BoundTo(publisher, type);
        std::string name;
        if (bound && bound->id == id) {
            for (const PlatformBinding& binding : bound->bindings) {
                if (binding.type == type) name = binding.displayName;
            }
        }
        bindings.push_back(Record("VYXUserBindingProfile",
                                  {{"getType", type}, {"isHasBound", !name.empty()}, {"getDisplayName", name}}));
    }
    return Record("VYXUserProfile",
                  {{"getVYXID", id},
                   {"getLoginType", publisher.signedInType},
                   {"getDeviceBindState", id == publisher.guestId ? kBoundToThisDevice : kBoundToAnotherDevice},
                   {"getBindingProfiles", DeviceValue::List(bindings)}});
}

void DefineAccounts() {
    DeviceBridge::DefineClass("com.vyx.sdk.account.VYXSession").SetField("currentSession", nullptr);

    const DeviceObject login = DeviceBridge::DefineClass("com.vyx.sdk.account.VYXLogin");
    DefineRequest(login, "autoLogin", &SignInAgain);
    DefineRequest(login, "login", &LogInWith);
    DefineRequest(login, "findAccount", &FindAccount);
    DefineRequest(login, "bind", &BindCurrent);

    DeviceObject guideline = DeviceBridge::DefineClass("com.vyx.sdk.account.VYXAccountManagementGuideline");
    guideline.Define("getUserProfile", [](DeviceObject&, const DeviceArgs&) { return ProfileOf(ReadPublisher()); });
    DefineRequest(guideline, "loadUser",
                  [](const DeviceArgs&) { return DeviceArgs{NoError(), ProfileOf(ReadPublisher())}; });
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

/// The configuration that the publisher's server gives the game unless publisher.json sets another: the game's page
/// on the social network, for every language, beside the service pages that its URL bundle names.
constexpr std::string_view kStandingConfiguration =
    R"({"socialPages": [{"language": "", "url": "https://social.farhold.example/"}]})";

void DefineConfiguration() {
    DefineRequest(DeviceBridge::DefineClass("com.vyx.sdk.VYXAppConfig"), "load",
                  [](const DeviceArgs& args) -> DeviceArgs {
                      if (args.at(0).AsString() != "server_config") return {Error("NO_SUCH_CONFIGURATION"), nullptr};
                      const engine::Json config = ReadPublisher().server_config;
                      if (config.IsNull()) return {nullptr, std::string(kStandingConfiguration)};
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
