#pragma once

#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/startup/flow/TimeoutManager.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"

/// The cash shop's kinds of page, which are also the kinds under which the core files its goods.
struct ShopInfoEnums {
    enum SellType : int {
        NULL_ = 0,
        DAILY_OFFER = 1,
        SPECIAL_OFFER = 2,
        MONTH_CARD = 3,
        GEM_STORE = 4,
        FIRST_TOP_UP = 7,
        SUPER_VALUE_BUNDLE = 8,
        GROWTH_FUND = 9,
        KEYPOINT = 11,
    };
    static std::string_view Name(int sellType);
};

/// One product of a page.
struct ShopInfoItemInfo {
    int m_MallCashPackDataID = 0;
    int m_ExpiredTime = 0;  ///< Server seconds; 0 or less never expires.
    int m_QuestID = 0;      ///< Only in growth-fund rows: the reward quest the row stands for.
};

/// One month card, as the core reports it.
struct ShopMonthCardInfo {
    int m_ID = 0;  ///< The card's cash pack.
    std::string m_Name;
    int m_State = 0;  ///< 1 when a day's reward waits to be claimed.
    int m_GemCount = 0;
    int m_ExpiredTime = 0;  ///< Reward days left.
    int m_ItemCount = 0;
    Maybe<std::vector<int>> m_ItemIDArr;
    Maybe<std::vector<int>> m_ItemCountArr;
};

/// Keeps the cash shop's goods and sees every real-money purchase through: the core's order, the store payment and
/// the core's delivery, each answer handed to the window that asked. Every price, stock and expiry is the core's.
///
/// Each slot holds one callback; registering replaces it and registering null clears it. A purchase is in flight
/// from `BuySDK` until the order fails, the payment is cancelled or the delivery comes; a second one is refused
/// meanwhile, since the order slot and the payment callback hold one buyer each.
class ShopInfoMgr {
public:
    using ItemList = std::vector<ShopInfoItemInfo>;

    static ShopInfoMgr& Instance();
    /// Keeps the lists, the slots and the pack being bought over a new sign-in.
    void SetUp() {}

    /// The pack whose purchase is under way; 0 when none.
    int g_CurrBuyingMallCashPackDataID() const { return m_CurrBuyingMallCashPackDataID; }

    static void RegisterOnDetectSellTypeCallback(Action<bool, int> callback);
    static void RegisterOnGenerateProductItemCallback(Action<bool, const ItemList&> callback);
    static void RegisterOnRefreshSellTypeUICallback(Action<int> callback);
    static void RegisterOnSetSelectedTabRightItemCallback(Action<int, int, bool> callback);
    static void RegisterOnReflashResouceCountCallback(Action<> callback);
    static void RegisterOnRefreshReceiveBtnCallback(Action<bool, bool> callback);
    static void RegisterOnRefreshShopBeforeGetRewardCallback(Action<> callback);
    /// The one slot for the answer to the order on its way: result and pack. A page that closes hands over or drops
    /// the answer of its own order only (`OrderAnswerGoesTo`, `DropOrderOf`).
    static void RegisterOnItemOrderCallback(Action<int, int> callback);
    /// Whether the answer to the order on its way goes to `page`.
    static bool OrderAnswerGoesTo(const engine::Object* page);
    /// Empties the order slot if it holds the answer of `page`'s order: that page's order then starts no payment.
    /// Another page's order, still waiting, keeps its answer.
    static void DropOrderOf(const engine::Object* page);
    /// The answer to the delivery of one cash pack: result, pack and drop group.
    static void RegisterOnItemBuyCallback(int goodsID, Action<int, int, int> callback);
    /// Whether the delivery of that pack goes to `page`: a page that closes hands over the delivery of its own
    /// purchase only, and another page's purchase of the same pack keeps its delivery.
    static bool DeliveryGoesTo(int goodsID, const engine::Object* page);

    /// Asks the core for the mall; the page callbacks registered now hear of the answer. Only the last request is
    /// answered to its pages: one sent before it was for a page that has asked again or given way to another, and its
    /// answer, which may come after the last's, changes nothing that the player sees.
    void GetMall(int sellType, bool isSetReposition, bool isAssignSellType, int assignSellType);
    /// The goods of a sell type that have not expired, in display order.
    static ItemList GetProductsBySellType(int sellType);
    const ItemList* GetItemInfoListBySellType(int sellType) const;
    const ShopInfoItemInfo* GetCurrItemInfoBySellTypeAndIndex(int sellType, int index) const;
    /// The first product whose pack lies at most 9 above the group.
    const ShopInfoItemInfo* GetCurrItemInfoBySellTypeAndGroupID(int sellType, int groupID) const;
    /// The window is closing: forgets its lists, and the request that its pages sent, whose answer has no page left.
    void ClearItemInfoMap() {
        m_ItemInfoMap.clear();
        m_MallRequest.Reset();
    }

    /// Orders a cash pack for real money. False, with nothing sent, while another purchase is in flight. Only an order
    /// sent takes the order slot for `onOrder` and the pack's delivery for `onDelivery` (when given); the answer goes
    /// to them alone.
    static bool BuySDK(int mallCashPackDataID, Action<int, int> onOrder = nullptr,
                       Action<int, int, int> onDelivery = nullptr);
    /// Buys a pack with credits, without a store payment.
    void BuyNormal(int mallCashPackDataID);
    /// Each buyer's payment callback reports here first, so that a cancelled payment frees the purchase.
    static void OnPaymentFinished(const std::string& result);
    bool IsPurchaseInFlight() const;
    /// The wait of the purchase under way, from its order to its payment: its own answers end it, and no other
    /// request's refusal does.
    static TimeoutManager::Waits& PurchaseWait();
    /// Whether an order would be placed now: none is on its way, and none was delivered a moment ago, when a tap is
    /// the second of a double tap.
    bool TakesOrders() const;

    void DetectShopMonthCardData();
    const std::vector<ShopMonthCardInfo>* GetShopMonthCardInfoList() const;
    ShopMonthCardInfo* GetShopMonthCardInfoByID(int id);
    void SetShopMonthCardInfoByID(int id, int state);
    void ClearShopMonthCardInfoList() { m_ShopMonthCardInfoList.Reset(); }

    /// The first purchase is made and its reward can be claimed.
    static bool CanShowFirstTopUp();
    /// The first top-up reward has been received.
    static bool CanReceiveFirstTopUpReward();
    static bool IsSoldOut(int cashPackId);
    static bool IsLastMallCashPackId(int cashPackId);

    void GetGrowthFund(bool isSetReposition);
    static ItemList GetGrowthFundItemInfo();
    void GetGrowthFundReward(int questID);
    static bool IsBuyGrowthFund();
    static bool IsFinishReciveAllGrowthFundReward();

    // The core's answers
    static void OnGetMallCallback(int result);
    static void OnItemOrder(int result, int id);
    static void OnItemBuy(int result, int goodsId, int dropId);
    static void OnRespGrowthFundReward(int id, std::span<const int> gained);

    /// For tests: forgets every list, slot and purchase.
    static void Reset();

private:
    /// A request for the mall and what its answer is for: the lists to keep and the pages that asked, as they were
    /// registered when it was sent.
    struct MallRequest {
        int sellType = 0;
        int assignSellType = 0;
        bool isAssignSellType = false;
        bool isSetReposition = true;
        Action<bool, int> onDetectSellType;
        Action<bool, const ItemList&> onGenerateProductItem;
        Action<int> onRefreshSellTypeUI;
        Action<int, int, bool> onSetSelectedTabRightItem;
    };

    void EndPurchase();
    /// The answer to the last order sent, for the page that placed it.
    static void TakeAnswer(int result, int id);

    /// Orders whose answers never came are forgotten past this many.
    static constexpr size_t kListedOrders = 16;

    int m_CurrBuyingMallCashPackDataID = 0;
    /// The packs of the orders sent and not answered yet, oldest first: all but the last were taken as lost.
    std::deque<int> m_Unanswered;
    /// The last request for the mall, until an answer has served it.
    Maybe<MallRequest> m_MallRequest;
    bool m_InFlight = false;
    double m_InFlightSince = 0;
    /// When the last pack was delivered: a second tap of the same buy must not buy again.
    Maybe<double> m_DeliveredAt;
    std::map<int, ItemList> m_ItemInfoMap;
    Maybe<std::vector<ShopMonthCardInfo>> m_ShopMonthCardInfoList;
    Action<> OnReflashResouceCountCallback;
    Action<bool, bool> OnRefreshReceiveBtnCallback;
};
