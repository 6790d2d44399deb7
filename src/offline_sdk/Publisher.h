#pragma once

// What the offline SDK's classes share: the publisher's state in the data folder, and the making of answers.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Fields.h"
#include "platform/base/Json.h"
#include "platform/device/DeviceBridge.h"

namespace offline {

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

/// A product of the device's store.
struct StoreItem {
    int id = 0;
    std::string title;
    /// In US dollars.
    double price = 0;
    /// 1 is bought once, 2 is a subscription.
    int type = 1;

    FIELDS(id, title, price, type);
};

struct Store {
    std::vector<StoreItem> items{{9001, "Pile of credits", 0.99},   {9002, "Sack of credits", 4.99},
                                 {9003, "Chest of credits", 9.99},  {9004, "Vault of credits", 19.99},
                                 {9005, "Hoard of credits", 49.99}, {9006, "Treasury of credits", 99.99}};
    /// Who may not buy: 0 nobody is limited, 1 the account, 2 the device, 3 both, 4 the period's quota is spent.
    int limitation = 0;
    /// An error code with which preparing the store fails.
    std::string refusePreparing;
    /// Whether the player cancels every purchase on the store's screen.
    bool cancelPurchases = false;

    FIELDS(items, limitation, refusePreparing, cancelPurchases);
};

/// A platform's account that a publisher account is bound to.
struct PlatformBinding {
    /// The SDK's login type: 2 Google Play, 5 Facebook, 13 the passport, 14 Game Center.
    int type = 0;
    std::string displayName;

    FIELDS(type, displayName);
};

/// A publisher account and the platforms bound to it. The device's guest account has the guest id.
struct SdkAccount {
    std::string id;
    std::vector<PlatformBinding> bindings;

    FIELDS(id, bindings);
};

/// What the publisher's service would know.
struct Publisher {
    std::string guestId = "100001";
    /// The accounts that have been bound or made; the guest's is there once it was bound.
    std::vector<SdkAccount> accounts;
    /// Who signed in last, and with which login type; the guest until another signs in.
    std::string signedInId;
    int signedInType = 1;
    /// An error code with which every sign-in is refused.
    std::string refuseSignIn;
    engine::Json server_config;
    std::vector<Agreement> agreements;
    Store store;
    /// An error code with which every translation fails. The offline service has no translator, so by default it
    /// refuses each; with none named it marks each text with the language asked for, so that a test sees the change.
    std::string refuseTranslation = "NO_TRANSLATOR";
    /// Whether the community's entrance shows, and whether unread messages wait there.
    bool communityEntrance = true;
    bool communityMessages = true;

    FIELDS(guestId, accounts, signedInId, signedInType, refuseSignIn, server_config, agreements, store,
           refuseTranslation, communityEntrance, communityMessages);
};

/// Read afresh each time, so that a test may change the file between calls.
Publisher ReadPublisher();
void WritePublisher(const Publisher& publisher);

/// An object whose getters give fixed values.
engine::DeviceObject Record(std::string className,
                            std::initializer_list<std::pair<const char*, engine::DeviceValue>> getters);
engine::DeviceObject Error(const std::string& code);
/// The error object of an answer that went well.
engine::DeviceObject NoError();
/// An enumerator of the device's side, read by its ordinal.
engine::DeviceObject EnumValue(int ordinal);
/// A list of the device's side, as "java.util.ArrayList" makes it.
engine::DeviceObject ListOf(const engine::DeviceArgs& items);
/// The items of such a list.
engine::DeviceArgs ItemsOf(const engine::DeviceObject& list);
/// Defines a method whose last argument is a listener, which gets what `answer` gives.
void DefineRequest(engine::DeviceObject service, std::string method,
                   engine::DeviceArgs (*answer)(const engine::DeviceArgs&));
/// A function that answers every call with nothing.
engine::DeviceObject::Method Ignore();

void DefineStore();
void DefineAnalytics();
void DefineServices();

}  // namespace offline
