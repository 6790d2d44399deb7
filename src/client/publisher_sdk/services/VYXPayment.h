#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/publisher_sdk/wrappers/VYXObject.h"
#include "client/publisher_sdk/wrappers/VYXSDKConstant.h"

enum class VYXGameItemType { VYXGameItemTypeCash = 1, VYXGameItemTypeCoin = 2 };
enum class VYXGameItemFlag {
    VYXGameItemFlagNormal = 1,
    VYXGameItemFlagDiscounted = 2,
    VYXGameItemFlagHot = 3,
    VYXGameItemFlagNew = 4,
};
/// Why a purchase did not go through; the device's side passes it as an enumerator.
enum class VYXPurchaseFailureType { IAB_SETUP, IAB_PURCHASE, VYX_GATEWAY, IAB_CANCELED };

/// What the store asks for a product. Every getter asks the device's side again.
class VYXGameItemPurchase : public VYXObject {
public:
    using VYXObject::VYXObject;

    std::string getCurrencyDisplay() const { return Text("getCurrencyDisplay"); }
    std::string getFormattedPrice() const { return Text("getFormattedPrice"); }
    std::string getGooglePlayCurrencyPrice() const { return Text("getGooglePlayCurrencyPrice"); }
    std::string getGooglePlayPriceCurrencyCode() const { return Text("getGooglePlayPriceCurrencyCode"); }
    void setCurrency(VYXSDKConstant::Currency currency) const;
    std::string ToString() const;
};

/// A product of the store.
class VYXGameItem : public VYXObject {
public:
    using VYXObject::VYXObject;

    /// The product's id as decimal text.
    std::string getId() const { return std::to_string(Number("getId")); }
    int getPoint() const { return Number("getPoint"); }
    int getFreePoint() const { return Number("getFreePoint"); }
    std::string getTitle() const { return Text("getTitle"); }
    VYXGameItemType getType() const { return static_cast<VYXGameItemType>(mObject.Call("getType").AsInt()); }
    VYXGameItemFlag getFlag() const { return static_cast<VYXGameItemFlag>(mObject.Call("getFlag").AsInt()); }
    double getCreditRate() const { return mObject.Call("getCreditRate").AsDouble(); }
    VYXGameItemPurchase getPurchase() const { return VYXGameItemPurchase(mObject.Call("getPurchase").AsObject()); }
    /// Empty on this platform.
    std::string getIOS_PriceCurrencyCode() const { return {}; }
    std::string getIOS_CurrencyPrice() const { return {}; }
    std::string ToString() const;

private:
    /// Numbers come as objects of the device's side.
    int Number(std::string_view getter) const { return mObject.Call(getter).AsObject().Call("intValue").AsInt(); }
};

/// Buying the store's products. It is prepared for the session at `initialize`; buying stays impossible until the
/// store reports that it is ready. The game never checks a receipt: the goods come through the game core.
///
/// The device's side calls the handlers on its own threads; those that reach the game (the item list and the end of
/// a purchase) go through VYXSDK's queue to the main thread.
class VYXPayment : public VYXObject {
public:
    /// The store's record of a purchase.
    class Purchase : public VYXObject {
    public:
        using VYXObject::VYXObject;
        const engine::DeviceObject& javaObject() const { return mObject; }
    };

    class VYXPaymentGatewayResult : public VYXObject {
    public:
        using VYXObject::VYXObject;
        const engine::DeviceObject& javaObject() const { return mObject; }
        VYXGameItem getItem() const { return VYXGameItem(mObject.Call("getItem").AsObject()); }
    };

    /// Gets the error object and whether the player cancelled.
    using OnItemBuy = Action<VYXException, bool>;
    using OnItemLoad = Action<std::vector<VYXGameItem>>;

    static VYXPayment& shareInstance();

    /// Drops any earlier store object and its items, and prepares a new one for the current session.
    void initialize(OnItemLoad listener);
    /// With `withStorePrices` the store's own prices are fetched too.
    void loadItems(bool withStorePrices);
    /// The items of the last load, never changed once handed out.
    std::vector<VYXGameItem> GetVYXGameItems() const;
    VYXSDKConstant::VYXPaymentPurchaseLimitation getPurchaseLimit() const;
    /// True when the request went to the store. The listener replaces the last one even when nothing starts, and
    /// hears a finish or a cancellation, never another failure.
    bool buyItem(const VYXGameItem& item, OnItemBuy listener);
    /// False, with the listener unchanged, when no item has the id.
    bool buyItem(const std::string& productId, OnItemBuy listener);
    /// Drops the store object and its items, as the session ends.
    void destory();
    bool IsReady() const { return paymentReady; }

    bool useLecagyPayment() const { return m_UseLecagyPayment; }
    void useLecagyPayment(bool legacy) { m_UseLecagyPayment = legacy; }

    void onVYXPurchasePreparingFinished(VYXException error);
    void onVYXPurchaseStartingFinished(VYXException error);
    void onVYXSubscriptionShouldMakeRecurringPaymentsInstead(VYXGameItem item);
    void onVYXPurchaseFinished(VYXException error, Purchase purchase, VYXPaymentGatewayResult result);
    void onVYXPurchaseFailed(VYXException error, VYXPurchaseFailureType type, Purchase purchase);
    void onLoadProduceItems(std::vector<VYXGameItem> items);

private:
    using ItemList = std::shared_ptr<const std::vector<VYXGameItem>>;

    VYXPayment() = default;

    engine::DeviceObject VYXPurchaseListener();
    engine::DeviceObject VYXPaymentItemsListener();
    /// Queues a call of the buy listener, when there is one.
    void AnswerBuyer(const VYXException& error, bool cancelled);
    void SetItems(ItemList items);
    bool HasItems() const;

    // The device's side reads and replaces these from its threads.
    mutable std::mutex m_Lock;
    ItemList mVYXGameItems = std::make_shared<const std::vector<VYXGameItem>>();
    OnItemBuy mBuyCallBack;
    OnItemLoad mItemLoadCallBack;

    std::string mCurrentGameId;
    std::string mCurrentVYXID;
    std::atomic<bool> paymentReady = false;
    bool m_UseLecagyPayment = false;
};
