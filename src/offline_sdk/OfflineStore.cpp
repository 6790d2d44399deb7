#include <fmt/format.h>

#include "core_api/Entry.h"
#include "offline_sdk/Publisher.h"
#include "platform/base/Log.h"
#include "platform/device/PaymentSheet.h"

namespace offline {
namespace {

using engine::DeviceArgs;
using engine::DeviceBridge;
using engine::DeviceObject;
using engine::DeviceValue;

constexpr int kFailedPurchase = 1;
constexpr int kCancelled = 3;

/// Whether the next item list comes with the store's own prices.
bool g_WithStorePrices = false;

DeviceObject Number(int value) {
    return Record("java.lang.Integer", {{"intValue", value}});
}

DeviceObject PriceRecord(const StoreItem& item, bool withStorePrice) {
    const std::string price = fmt::format("${:.2f}", item.price);
    DeviceObject purchase =
        Record("VYXGameItemPurchase", {{"getCurrencyDisplay", "USD"},
                                       {"getFormattedPrice", price},
                                       {"getGooglePlayCurrencyPrice", withStorePrice ? price : ""},
                                       {"getGooglePlayPriceCurrencyCode", withStorePrice ? "USD" : ""}});
    return purchase.Define("setCurrency", Ignore());
}

DeviceObject GameItem(const StoreItem& item, bool withStorePrice) {
    return Record("VYXGameItem", {{"getId", Number(item.id)},
                                  {"getPoint", Number(0)},
                                  {"getFreePoint", Number(0)},
                                  {"getTitle", item.title},
                                  {"getType", item.type},
                                  {"getFlag", 1},
                                  {"getCreditRate", 1.0},
                                  {"getPurchase", PriceRecord(item, withStorePrice)}});
}

/// The gateway's word to the game's server, which is the offline core here: the order that the player placed with
/// it is paid.
void TellTheServer() {
    using Entry = const char* (*)(int, const char* const*);
    try {
        const auto entry = reinterpret_cast<Entry>(core_api::FindEntry("Offline_PayOrder"));
        if (const char* problem = entry(0, nullptr))
            engine::Log::Warning("The paid order was not delivered: {}", problem);
    } catch (const std::exception& error) {
        engine::Log::Warning("No game server hears of payments: {}", error.what());
    }
}

void Cancelled(const DeviceObject& listener, const DeviceObject& purchase) {
    listener.Call("onVYXPurchaseFailed", {Error("CANCELLED"), EnumValue(kCancelled), purchase});
}

/// The store's screen, where the player pays or cancels: the store takes nothing until the player has said yes.
DeviceValue Pay(DeviceObject& self, const DeviceArgs& args) {
    const DeviceObject listener = self.Field("listener").AsObject();
    const std::string id = args.at(0).AsString();
    const Publisher publisher = ReadPublisher();
    const auto& items = publisher.store.items;
    const auto item = std::ranges::find_if(items, [&](const StoreItem& row) { return std::to_string(row.id) == id; });
    const DeviceObject purchase = Record("Purchase", {{"getSku", id}});
    if (item == items.end()) {
        listener.Call("onVYXPurchaseFailed", {Error("NO_SUCH_PRODUCT"), EnumValue(kFailedPurchase), purchase});
        return nullptr;
    }
    if (publisher.store.cancelPurchases) {
        Cancelled(listener, purchase);
        return nullptr;
    }
    const std::string price = fmt::format("${:.2f}", item->price);
    const StoreItem product = *item;
    engine::PaymentSheet::Ask(
        {id, product.title, price}, Action<bool>::Ownerless([listener, purchase, product, price](bool pay) {
            if (!pay) return Cancelled(listener, purchase);
            engine::Log::Info("The store took {} for product {}", price, product.id);
            TellTheServer();
            listener.Call(
                "onVYXPurchaseFinished",
                {NoError(), purchase, Record("VYXPaymentGatewayResult", {{"getItem", GameItem(product, true)}})});
        }));
    return nullptr;
}

DeviceValue LoadItems(DeviceObject& self, const DeviceArgs& args) {
    DeviceArgs items;
    for (const StoreItem& item : ReadPublisher().store.items) items.emplace_back(GameItem(item, g_WithStorePrices));
    args.at(0).AsObject().Call("onPaymentItemsLoadFinished", {NoError(), ListOf(items)});
    self.SetField("loaded", true);
    return true;
}

DeviceObject NewPayment(DeviceObject&, const DeviceArgs&) {
    DeviceObject payment("com.vyx.sdk.payment.VYXPayment");
    return payment
        .Define("initialize",
                [](DeviceObject& self, const DeviceArgs& args) {
                    self.SetField("listener", args.at(0));
                    const std::string refusal = ReadPublisher().store.refusePreparing;
                    args.at(0).AsObject().Call("onVYXPurchasePreparingFinished",
                                               {refusal.empty() ? NoError() : Error(refusal)});
                    return DeviceValue();
                })
        .Define("loadItems", &LoadItems)
        .Define("getPurchaseLimit",
                [](DeviceObject&, const DeviceArgs&) { return EnumValue(ReadPublisher().store.limitation); })
        .Define("pay", &Pay)
        .Define("subscribeTo", &Pay)
        .Define("destroy", Ignore())
        .Define("onActivityResult", Ignore())
        .SetField("listener", nullptr);
}

}  // namespace

void DefineStore() {
    DeviceBridge::DefineClass("com.vyx.sdk.payment.VYXPayment")
        .Define(DeviceBridge::kConstructor,
                [](DeviceObject& self, const DeviceArgs& args) { return DeviceValue(NewPayment(self, args)); });
    const DeviceObject configuration =
        DeviceObject("VYXPaymentConfigure").Define("setGetGooglePlayPrice", [](DeviceObject&, const DeviceArgs& args) {
            g_WithStorePrices = args.at(0).AsBool();
            return DeviceValue();
        });
    DeviceBridge::DefineClass("com.vyx.sdk.payment.configure.VYXPaymentConfigure")
        .Define("sharedInstance", [configuration](DeviceObject&, const DeviceArgs&) { return configuration; });
    DeviceObject currencies = DeviceBridge::DefineClass("com.vyx.sdk.payment.bean.VYXCurrency$Currency");
    int ordinal = 0;
    for (const char* code : {"USD", "RMB", "EUR", "TWD", "BRL", "MXN", "THB", "RUB", "JPY", "KRW", "IDR", "VND",
                             "AED", "QAR", "EGP", "INR", "SGD", "CAD", "GBP", "AUD", "MOP", "PHP", "COP", "MYR"})
        currencies.SetField(code, EnumValue(ordinal++));
}

}  // namespace offline
