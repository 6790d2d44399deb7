/*
 * Runs in-app purchases through a Java payment object and brings its answers back to the game.
 * initialize makes the object and registers a listener; once preparation has ended, the item list
 * is requested, stored and passed to the load listener. buyItem then starts a purchase, whose
 * finish or cancellation comes back through AnswerBuyer. The item list and both game listeners are
 * shared under m_Lock, and the listeners are run through VYXSDK::RunInMainThread.
 */
#include "client/publisher_sdk/services/VYXPayment.h"

#include "client/core_bridge/Debuger.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/publisher_sdk/wrappers/KestrelPlayer.h"
#include "client/publisher_sdk/wrappers/VYXSDK.h"
#include "client/publisher_sdk/wrappers/VYXSession.h"
#include "platform/base/Format.h"

using engine::DeviceArgs;
using engine::DeviceBridge;
using engine::DeviceObject;
using engine::DeviceValue;
using Limitation = VYXSDKConstant::VYXPaymentPurchaseLimitation;

namespace {

// Also the prefix of the two listener interfaces, which are nested in this Java class and so are
// named with a "$" after it.
constexpr const char* kPayment = "com.vyx.sdk.payment.VYXPayment";

std::vector<VYXGameItem> WrapItems(const DeviceObject& list) {
    std::vector<VYXGameItem> items;
    for (const DeviceObject& item : VYXObject::ReadList(list)) items.emplace_back(item);
    return items;
}

}  // namespace

// The currency crosses to Java by name, as a constant of the nested Currency enum, so NameOf has
// to give the names used there. The method can be const because only the Java object changes.
void VYXGameItemPurchase::setCurrency(VYXSDKConstant::Currency currency) const {
    mObject.Call("setCurrency", {EnumToObject(std::string(VYXSDKConstant::NameOf(currency)),
                                              "com.vyx.sdk.payment.bean.VYXCurrency$Currency")});
}

std::string VYXGameItemPurchase::ToString() const {
    return engine::Compose(
        "getCurrencyDisplay:{0}, getFormattedPrice:{1}, getGooglePlayPriceCurrencyCode:{2}, "
        "getGooglePlayCurrencyPrice:{3}",
        getCurrencyDisplay(), getFormattedPrice(), getGooglePlayPriceCurrencyCode(), getGooglePlayCurrencyPrice());
}

std::string VYXGameItem::ToString() const {
    return engine::Compose(
        "title:{0}, Id:{1}, Point:{2}, FreePoint:{3}, getIOS_PriceCurrencyCode:{4}, getIOS_CurrencyPrice:{5}, "
        "Purchase:{6}",
        getTitle(), getId(), getPoint(), getFreePoint(), getIOS_PriceCurrencyCode(), getIOS_CurrencyPrice(),
        getPurchase().ToString());
}

VYXPayment& VYXPayment::shareInstance() {
    static VYXPayment instance;
    return instance;
}

// Can be called again, for instance after a change of account: the old Java object is destroyed
// first, and the new one is built with the game and account ids read at this moment. The item list
// must be emptied here, because onVYXPurchasePreparingFinished returns at once while items are
// present and would leave paymentReady false.
void VYXPayment::initialize(OnItemLoad listener) {
    if (mObject) mObject.Call("destroy");
    mObject = {};
    paymentReady = false;
    SetItems(std::make_shared<const std::vector<VYXGameItem>>());
    mCurrentVYXID = VYXSession::currentSession().getVYXId();
    mCurrentGameId = VYXSDK::getGameId();
    mObject = DeviceBridge::New(kPayment,
                                {KestrelPlayer::currentActivity(), mCurrentGameId, mCurrentVYXID, m_UseLecagyPayment});
    {
        const std::scoped_lock lock(m_Lock);
        mItemLoadCallBack = std::move(listener);
    }
    // Comes last because this call hands over the listener: the list, the flag and the load
    // callback have to be in place before an answer can use them.
    mObject.Call("initialize", {VYXPurchaseListener()});
}

// The price option sits on a shared configuration object, so it is set before the load is
// requested. The items do not come back from this call but through VYXPaymentItemsListener.
// Without a payment object only the option is set.
void VYXPayment::loadItems(bool withStorePrices) {
    DeviceBridge::Class("com.vyx.sdk.payment.configure.VYXPaymentConfigure")
        .Call("sharedInstance")
        .AsObject()
        .Call("setGetGooglePlayPrice", {withStorePrices});
    if (mObject) mObject.Call("loadItems", {VYXPaymentItemsListener()});
}

// Returns a copy made under the lock, so the caller can go through it while a newly loaded list
// takes the place of the stored one.
std::vector<VYXGameItem> VYXPayment::GetVYXGameItems() const {
    const std::scoped_lock lock(m_Lock);
    return *mVYXGameItems;
}

bool VYXPayment::HasItems() const {
    const std::scoped_lock lock(m_Lock);
    return !mVYXGameItems->empty();
}

// The pointer must not be null, since the readers dereference it unchecked; "no items" is an empty
// list.
void VYXPayment::SetItems(ItemList items) {
    const std::scoped_lock lock(m_Lock);
    mVYXGameItems = std::move(items);
}

// None is also the result when there is no payment object, so it does not by itself mean that a
// purchase can start. buyItem checks the object separately.
Limitation VYXPayment::getPurchaseLimit() const {
    if (!mObject) return Limitation::VYXPaymentPurchaseLimitationNone;
    return static_cast<Limitation>(ObjectToEnum(mObject.Call("getPurchaseLimit").AsObject()));
}

// True means that the request was handed to the payment object, not that the purchase went
// through; the outcome arrives later through the purchase listener. The callback is stored before
// the request is made, so that it is already there when an answer comes.
bool VYXPayment::buyItem(const VYXGameItem& item, OnItemBuy listener) {
    Debuger::Log(fmt::format("[VYXPayment] Purchase limitation: {}", VYXSDKConstant::NameOf(getPurchaseLimit())));
    {
        const std::scoped_lock lock(m_Lock);
        mBuyCallBack = std::move(listener);
    }
    if (!paymentReady || !mObject) return false;
    // Needs the object check above: without an object the limit would read as None and the
    // purchase would go on.
    if (const Limitation limitation = getPurchaseLimit(); limitation != Limitation::VYXPaymentPurchaseLimitationNone) {
        // A limit set by the store is no fault of the game's.
        Debuger::LogWarning(fmt::format("buyProduce failure:{}", VYXSDKConstant::NameOf(limitation)));
        VYXGameSDK::ShowBuyItemRespondMsg(static_cast<int>(limitation));
        return false;
    }
    mObject.Call(item.getType() == VYXGameItemType::VYXGameItemTypeCoin ? "subscribeTo" : "pay", {item.getId()});
    return true;
}

// Looks only among the items loaded so far, so an id asked for before the list has arrived gives
// false and leaves the stored buy callback as it was. The loop runs over a copy, so m_Lock is free
// when the other overload takes it.
bool VYXPayment::buyItem(const std::string& productId, OnItemBuy listener) {
    for (const VYXGameItem& item : GetVYXGameItems()) {
        if (item.getId() == productId) return buyItem(item, std::move(listener));
    }
    return false;
}

// The list is emptied even when there is no payment object. Java's destroy has to be called before
// the handle is dropped, as nothing can reach the object through mObject afterwards. A new
// initialize is needed before buying again.
void VYXPayment::destory() {
    SetItems(std::make_shared<const std::vector<VYXGameItem>>());
    if (!mObject) return;
    mObject.Call("destroy");
    mObject = {};
    paymentReady = false;
}

// On an error the items are still requested, without store prices: the game can get a list to
// show, while buyItem refuses because paymentReady is false. On success the flag is set and the
// list is requested with store prices.
void VYXPayment::onVYXPurchasePreparingFinished(VYXException error) {
    if (HasItems()) return;
    if (error.isOccurred()) {
        paymentReady = false;
        loadItems(false);
        Debuger::LogWarning("onVYXPurchasePreparingFinished error: " + error.getCode());
        Debuger::LogWarning("Initialization failed, cannot purchase");
        return;
    }
    paymentReady = true;
    Debuger::Log("onVYXPurchasePreparingFinished Successed");
    loadItems(true);
}

void VYXPayment::onVYXPurchaseStartingFinished(VYXException error) {
    if (error.isOccurred()) Debuger::LogWarning("onVYXPurchaseStartingFinished error: " + error.getCode());
}

void VYXPayment::onVYXSubscriptionShouldMakeRecurringPaymentsInstead(VYXGameItem) {}

void VYXPayment::onVYXPurchaseFinished(VYXException error, Purchase, VYXPaymentGatewayResult) {
    AnswerBuyer(error, false);
}

void VYXPayment::onVYXPurchaseFailed(VYXException error, VYXPurchaseFailureType type, Purchase) {
    switch (type) {
        case VYXPurchaseFailureType::IAB_PURCHASE: Debuger::LogWarning("Failed to make a purchase"); break;
        case VYXPurchaseFailureType::VYX_GATEWAY:
            // The player has paid and the goods may not come: this one is for whoever reads the log.
            Debuger::LogError("Succeeded to make a purchase, but failed on the communication with VYX Payment Gateway");
            break;
        case VYXPurchaseFailureType::IAB_CANCELED:
            Debuger::LogWarning("User cancels the purchase");
            AnswerBuyer(error, true);
            break;
        default: Debuger::LogWarning("unknow"); break;
    }
}

// A false `cancelled` does not mean success: a finished purchase may carry an error, so the
// listener has to look at both. The listener is copied under the lock and run later without it, so
// it may itself call buyItem.
void VYXPayment::AnswerBuyer(const VYXException& error, bool cancelled) {
    OnItemBuy listener;
    {
        const std::scoped_lock lock(m_Lock);
        listener = mBuyCallBack;
    }
    if (!listener) {
        Debuger::LogWarning("[VYXPayment] The store answered a purchase that nobody is waiting for");
        return;
    }
    // The lambda holds its own copies of the error and the listener, because this function has
    // returned by the time a queued call runs.
    VYXSDK::RunInMainThread(Action<>::Ownerless([=] { listener(error, cancelled); }));
}

// Runs for cached items as well as for loaded ones. The load callback stays stored, so when both
// lists arrive it is called twice, and it should replace what it showed before rather than add to
// it.
void VYXPayment::onLoadProduceItems(std::vector<VYXGameItem> items) {
    const auto list = std::make_shared<const std::vector<VYXGameItem>>(std::move(items));
    SetItems(list);
    OnItemLoad listener;
    {
        const std::scoped_lock lock(m_Lock);
        listener = mItemLoadCallBack;
    }
    // Captures the shared pointer, not the items, so the listener sees exactly this list even if
    // another one has been stored in the meantime.
    VYXSDK::RunInMainThread(Action<>::Ownerless([=] { listener(*list); }));
}

// Builds the Java-side listener: each handler wraps the raw arguments in their C++ types, passes
// them to the shared instance and returns an empty value. The names and argument positions have to
// match the Java interface.
DeviceObject VYXPayment::VYXPurchaseListener() {
    VYXSDK::shareInstance();  // Its queue is served only while it exists.
    const auto error = [](const DeviceArgs& args, size_t at) { return VYXException(args.at(at).AsObject()); };
    return Proxy(std::string(kPayment) + "$VYXPurchaseListener")
        .Define("onVYXPurchasePreparingFinished",
                [=](DeviceObject&, const DeviceArgs& args) {
                    shareInstance().onVYXPurchasePreparingFinished(error(args, 0));
                    return DeviceValue();
                })
        .Define("onVYXPurchaseStartingFinished",
                [=](DeviceObject&, const DeviceArgs& args) {
                    shareInstance().onVYXPurchaseStartingFinished(error(args, 0));
                    return DeviceValue();
                })
        .Define(
            "onVYXSubscriptionShouldMakeRecurringPaymentsInstead",
            [](DeviceObject&, const DeviceArgs& args) {
                shareInstance().onVYXSubscriptionShouldMakeRecurringPaymentsInstead(VYXGameItem(args.at(0).AsObject()));
                return DeviceValue();
            })
        .Define("onVYXPurchaseFinished",
                [=](DeviceObject&, const DeviceArgs& args) {
                    shareInstance().onVYXPurchaseFinished(error(args, 0), Purchase(args.at(1).AsObject()),
                                                          VYXPaymentGatewayResult(args.at(2).AsObject()));
                    return DeviceValue();
                })
        .Define("onVYXPurchaseFailed", [=](DeviceObject&, const DeviceArgs& args) {
            const auto type = static_cast<VYXPurchaseFailureType>(ObjectToEnum(args.at(1).AsObject()));
            shareInstance().onVYXPurchaseFailed(error(args, 0), type, Purchase(args.at(2).AsObject()));
            return DeviceValue();
        });
}

// Both Java callbacks lead to onLoadProduceItems, but the list sits at a different place: second
// argument for loaded items, first for cached ones.
DeviceObject VYXPayment::VYXPaymentItemsListener() {
    const auto loaded = [](const DeviceValue& list) {
        if (list.IsNull()) Debuger::LogWarning("onLoadCachePaymentItemsFinished null");
        shareInstance().onLoadProduceItems(WrapItems(list.AsObject()));
        return DeviceValue();
    };
    return Proxy(std::string(kPayment) + "$VYXPaymentItemsListener")
        .Define("onPaymentItemsLoadFinished", [=](DeviceObject&, const DeviceArgs& args) { return loaded(args.at(1)); })
        .Define("onLoadCachePaymentItemsFinished",
                [=](DeviceObject&, const DeviceArgs& args) { return loaded(args.at(0)); });
}
