#include "client/shop/cash_shop/ShopInfoMgr.h"

#include <algorithm>
#include <charconv>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/GameResult.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace {

constexpr TextId kFailTitle{100005001}, kFailText{210900014}, kOk{100004001};
constexpr int kGrowthFundQuests = 2109, kGrowthFundBought = 2114, kLastGrowthFundQuest = 4910;
constexpr int kQuestComplete = 3;
/// An order that hears nothing for this long is taken for lost, as a command is.
constexpr double kLostPurchaseSeconds = 30;
/// A purchase so soon after a delivery is the second tap of a double tap, which no player means to pay for twice.
constexpr double kRestAfterDelivery = 1;

struct Slots {
    Action<bool, int> onDetectSellType;
    Action<bool, const ShopInfoMgr::ItemList&> onGenerateProductItem;
    Action<int> onRefreshSellTypeUI;
    Action<int, int, bool> onSetSelectedTabRightItem;
    Action<> onRefreshShopBeforeGetReward;
    Action<int, int> onItemOrder;
    std::map<int, Action<int, int, int>> onItemBuy;
};

Slots& TheSlots() {
    static Slots slots;
    return slots;
}

/// Sorts by the packs' display order; two of which either has no pack compare as equal.
template <class T>
void SortBySequence(std::vector<T>& list, int T::* id) {
    std::ranges::stable_sort(list, [id](const T& a, const T& b) {
        const Maybe<MallCashPackData> left = SysPluginMall::GetMallCashPackData(a.*id);
        const Maybe<MallCashPackData> right = SysPluginMall::GetMallCashPackData(b.*id);
        return left && right && left->m_Sequence < right->m_Sequence;
    });
}

// The cash shop sells for real money only; packs priced in credits, or free, are the older mall's.
bool IsSoldForMoney(int packId) {
    const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(packId);
    return pack && SysPluginMall::GetCashData(pack->m_CashDataID).m_CashID != 0;
}

bool IsQuestDoneOrAbsent(int questID) {
    const Maybe<QuestInfo> quest = SyspluginQuest::GetQuestInfo(questID);
    return !quest || quest->m_State == kQuestComplete;
}

/// The waits for the mall asked for: its answer ends them and no other's, as a purchase's asked in the same frame.
TimeoutManager::Waits g_MallAsked;

}  // namespace

std::string_view ShopInfoEnums::Name(int sellType) {
    switch (sellType) {
        case DAILY_OFFER: return "DAILY_OFFER";
        case SPECIAL_OFFER: return "SPECIAL_OFFER";
        case MONTH_CARD: return "MONTH_CARD";
        case GEM_STORE: return "GEM_STORE";
        case FIRST_TOP_UP: return "FIRST_TOP_UP";
        case SUPER_VALUE_BUNDLE: return "SUPER_VALUE_BUNDLE";
        case GROWTH_FUND: return "GROWTH_FUND";
        case KEYPOINT: return "KEYPOINT";
        default: return "NULL";
    }
}

ShopInfoMgr& ShopInfoMgr::Instance() {
    static ShopInfoMgr manager;
    return manager;
}

void ShopInfoMgr::Reset() {
    Instance() = ShopInfoMgr{};
    TheSlots() = Slots{};
}

// Slots

void ShopInfoMgr::RegisterOnDetectSellTypeCallback(Action<bool, int> callback) {
    TheSlots().onDetectSellType = std::move(callback);
}

void ShopInfoMgr::RegisterOnGenerateProductItemCallback(Action<bool, const ItemList&> callback) {
    TheSlots().onGenerateProductItem = std::move(callback);
}

void ShopInfoMgr::RegisterOnRefreshSellTypeUICallback(Action<int> callback) {
    TheSlots().onRefreshSellTypeUI = std::move(callback);
}

void ShopInfoMgr::RegisterOnSetSelectedTabRightItemCallback(Action<int, int, bool> callback) {
    TheSlots().onSetSelectedTabRightItem = std::move(callback);
}

void ShopInfoMgr::RegisterOnReflashResouceCountCallback(Action<> callback) {
    Instance().OnReflashResouceCountCallback = std::move(callback);
}

void ShopInfoMgr::RegisterOnRefreshReceiveBtnCallback(Action<bool, bool> callback) {
    Instance().OnRefreshReceiveBtnCallback = std::move(callback);
}

void ShopInfoMgr::RegisterOnRefreshShopBeforeGetRewardCallback(Action<> callback) {
    TheSlots().onRefreshShopBeforeGetReward = std::move(callback);
}

void ShopInfoMgr::RegisterOnItemOrderCallback(Action<int, int> callback) {
    TheSlots().onItemOrder = std::move(callback);
}

bool ShopInfoMgr::OrderAnswerGoesTo(const engine::Object* page) {
    return TheSlots().onItemOrder.IsOwnedBy(page);
}

void ShopInfoMgr::DropOrderOf(const engine::Object* page) {
    if (OrderAnswerGoesTo(page)) TheSlots().onItemOrder = nullptr;
}

void ShopInfoMgr::RegisterOnItemBuyCallback(int goodsID, Action<int, int, int> callback) {
    TheSlots().onItemBuy[goodsID] = std::move(callback);
}

bool ShopInfoMgr::DeliveryGoesTo(int goodsID, const engine::Object* page) {
    const auto buyer = TheSlots().onItemBuy.find(goodsID);
    return buyer != TheSlots().onItemBuy.end() && buyer->second.IsOwnedBy(page);
}

// The mall

void ShopInfoMgr::GetMall(int sellType, bool isSetReposition, bool isAssignSellType, int assignSellType) {
    g_MallAsked.Start(true);
    engine::Log::Debug("The cash shop asks for the mall of {}", ShopInfoEnums::Name(sellType));
    const Slots& slots = TheSlots();
    m_MallRequest = MallRequest{.sellType = sellType,
                                .assignSellType = isAssignSellType ? assignSellType : sellType,
                                .isAssignSellType = isAssignSellType,
                                .isSetReposition = isSetReposition,
                                .onDetectSellType = slots.onDetectSellType,
                                .onGenerateProductItem = slots.onGenerateProductItem,
                                .onRefreshSellTypeUI = slots.onRefreshSellTypeUI,
                                .onSetSelectedTabRightItem = slots.onSetSelectedTabRightItem};
    SentOrTold(SysPluginMall::GetMall(CoreCallback<&ShopInfoMgr::OnGetMallCallback>));
}

void ShopInfoMgr::OnGetMallCallback(int result) {
    if (MainUIMgr::instance) MainUIMgr::instance->RefreshMonthCardIcon();
    engine::Log::Debug("The mall answers {}", result);
    // A refusal is an answer too: the veil comes down at once, rather than blocking touches for its whole countdown
    // and then running the timeout's action.
    g_MallAsked.End();
    ShopInfoMgr& self = Instance();
    // The goods are read from the core as the answer comes, so whichever answer comes first serves the last request;
    // any other is late, for a page that has asked again since or is no longer shown.
    Maybe<MallRequest> request = std::exchange(self.m_MallRequest, {});
    if (!request) return engine::Log::Debug("The mall's answer comes after the last request was served");
    // A list that the lost connection took with it says nothing of the purchases: one just made was made, and the
    // shop asks again once it opens after the game has signed in again.
    if (result == GameResult::CONNECTION_LOST) return;
    if (result != kResultSuccess) {
        if (PopWindowManager::instance) {
            PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, Format::GetTextData(kFailTitle),
                                                        {Format::GetTextData(kFailText)}, nullptr, nullptr,
                                                        Format::GetTextData(kOk), std::string());
        }
        return;
    }
    self.m_ItemInfoMap[request->sellType] = GetProductsBySellType(request->sellType);
    if (request->isAssignSellType)
        self.m_ItemInfoMap[request->assignSellType] = GetProductsBySellType(request->assignSellType);
    // The callbacks may ask again, which replaces the request, so they are called from its copy.
    const ItemList list = self.m_ItemInfoMap[request->assignSellType];
    const bool detect = bool(request->onDetectSellType), generate = bool(request->onGenerateProductItem),
               refresh = bool(request->onRefreshSellTypeUI);
    if (detect && generate && !refresh) {
        request->onDetectSellType(true, request->assignSellType);
        request->onGenerateProductItem(request->isSetReposition, list);
    } else if (!detect && generate && !refresh) {
        request->onGenerateProductItem(request->isSetReposition, list);
    } else if (detect && !generate && !refresh) {
        if (request->isAssignSellType) {
            request->onDetectSellType(true, request->assignSellType);
            if (request->onSetSelectedTabRightItem)
                request->onSetSelectedTabRightItem(request->assignSellType, 0, true);
        } else {
            request->onDetectSellType(false, 0);
        }
    } else if (!detect && generate && refresh) {
        request->onGenerateProductItem(request->isSetReposition, list);
        request->onRefreshSellTypeUI(request->assignSellType);
    }
}

ShopInfoMgr::ItemList ShopInfoMgr::GetProductsBySellType(int sellType) {
    int count = 0;
    std::vector<int> ids, expiries;
    SysPluginMall::GetGoodsData(sellType, count, ids, expiries);
    const int64_t now = SysPlugin::GetServerTime();
    ItemList list;
    for (int i = 0; i < std::min<int>(count, std::ssize(ids)); ++i) {
        const int expiry = expiries.at(i);
        if (expiry > 0 && expiry < now) continue;
        if (!IsSoldForMoney(ids.at(i))) continue;
        engine::Log::Debug("Product {}: pack {}, expiry {}", i, ids.at(i), expiry);
        list.push_back({.m_MallCashPackDataID = ids.at(i), .m_ExpiredTime = expiry});
    }
    SortBySequence(list, &ShopInfoItemInfo::m_MallCashPackDataID);
    return list;
}

const ShopInfoMgr::ItemList* ShopInfoMgr::GetItemInfoListBySellType(int sellType) const {
    const auto list = m_ItemInfoMap.find(sellType);
    return list == m_ItemInfoMap.end() ? nullptr : &list->second;
}

const ShopInfoItemInfo* ShopInfoMgr::GetCurrItemInfoBySellTypeAndIndex(int sellType, int index) const {
    const ItemList* list = GetItemInfoListBySellType(sellType);
    return list && index >= 0 && index < std::ssize(*list) ? &list->at(index) : nullptr;
}

const ShopInfoItemInfo* ShopInfoMgr::GetCurrItemInfoBySellTypeAndGroupID(int sellType, int groupID) const {
    const ItemList* list = GetItemInfoListBySellType(sellType);
    if (!list) return nullptr;
    const auto found = std::ranges::find_if(
        *list, [groupID](const ShopInfoItemInfo& info) { return info.m_MallCashPackDataID - groupID <= 9; });
    return found == list->end() ? nullptr : &*found;
}

// Purchases

TimeoutManager::Waits& ShopInfoMgr::PurchaseWait() {
    static TimeoutManager::Waits wait;
    return wait;
}

bool ShopInfoMgr::IsPurchaseInFlight() const {
    return m_InFlight && engine::Time::Real() - m_InFlightSince < kLostPurchaseSeconds;
}

bool ShopInfoMgr::TakesOrders() const {
    return !IsPurchaseInFlight() && !(m_DeliveredAt && engine::Time::Real() - *m_DeliveredAt < kRestAfterDelivery);
}

void ShopInfoMgr::EndPurchase() {
    m_InFlight = false;
}

bool ShopInfoMgr::BuySDK(int mallCashPackDataID, Action<int, int> onOrder, Action<int, int, int> onDelivery) {
    ShopInfoMgr& self = Instance();
    if (self.IsPurchaseInFlight()) {
        engine::Log::Info("Pack {} is not ordered: pack {} is still being bought", mallCashPackDataID,
                          self.m_CurrBuyingMallCashPackDataID);
        return false;
    }
    if (self.m_DeliveredAt && engine::Time::Real() - *self.m_DeliveredAt < kRestAfterDelivery) {
        engine::Log::Info("Pack {} is not ordered: a pack was delivered a moment ago", mallCashPackDataID);
        return false;
    }
    // Only an order that goes takes the slots: a refused one leaves them to the purchase still waiting for its answer.
    TheSlots().onItemOrder = std::move(onOrder);
    if (onDelivery) TheSlots().onItemBuy[mallCashPackDataID] = std::move(onDelivery);
    // An order still unanswered here was taken as lost; its answer, which comes first, is not this one's.
    if (self.m_Unanswered.size() >= kListedOrders) self.m_Unanswered.pop_front();
    self.m_Unanswered.push_back(mallCashPackDataID);
    if (self.m_CurrBuyingMallCashPackDataID == 0) self.m_CurrBuyingMallCashPackDataID = mallCashPackDataID;
    self.m_InFlight = true;
    self.m_InFlightSince = engine::Time::Real();
    engine::Log::Info("The cash shop orders pack {}", mallCashPackDataID);
    const Ref<SysPluginMall> mall = SysPluginMall::Instance();
    if (!mall->Mall_BuySDK(mallCashPackDataID, Action<int, int>::Ownerless(&ShopInfoMgr::OnItemOrder))) {
        // Unsent, the order is answered as one that the lost connection took with it: nothing is being bought.
        self.m_Unanswered.pop_back();
        TakeAnswer(GameResult::CONNECTION_LOST, mallCashPackDataID);
        return false;
    }
    SysPluginMall::Buy_SDK_CB(CoreCallback<&ShopInfoMgr::OnItemBuy>);
    return true;
}

void ShopInfoMgr::BuyNormal(int mallCashPackDataID) {
    if (m_CurrBuyingMallCashPackDataID == 0) m_CurrBuyingMallCashPackDataID = mallCashPackDataID;
    engine::Log::Info("The cash shop buys pack {} with credits", mallCashPackDataID);
    SentOrTold(SysPluginMall::Instance()->Mall_Buy(mallCashPackDataID,
                                                   Action<int, int, int>::Ownerless(&ShopInfoMgr::OnItemBuy)));
}

void ShopInfoMgr::OnItemOrder(int result, int id) {
    engine::Log::Info("The order of pack {} answers {}", id, result);
    // Answers come in the order that their orders went: this one is for the oldest order of its pack still unanswered,
    // and answers that did not come before it never will.
    std::deque<int>& unanswered = Instance().m_Unanswered;
    const auto order = std::ranges::find(unanswered, id);
    if (order == unanswered.end())
        return engine::Log::Info("The answer for pack {} comes while no order of it waits", id);
    const bool last = std::next(order) == unanswered.end();
    unanswered.erase(unanswered.begin(), std::next(order));
    // An order taken as lost, and placed again since, is not the one that its page waits for: its answer ends its own
    // wait, which its veil running out has ended already, and nothing else.
    if (!last) {
        PurchaseWait().EndOne();
        return engine::Log::Info("The answer for pack {} is that of an order taken as lost", id);
    }
    TakeAnswer(result, id);
}

void ShopInfoMgr::TakeAnswer(int result, int id) {
    ShopInfoMgr& self = Instance();
    // Each order has one answer, and it is for the page that placed that order, not for whichever ordered last.
    // The veil stands over everything while the order waits, so a back key held for its answer was meant for the page
    // that placed it: the player has left that page, and no payment is asked for it.
    const bool left = UIManager::Instance().HoldsBack();
    Action<int, int> callback = std::exchange(TheSlots().onItemOrder, nullptr);
    if (left && callback) {
        engine::Log::Info("The page that ordered pack {} is being left; no payment follows", id);
        callback = nullptr;
        // The veil goes with the wait, and the held key then closes the page.
        PurchaseWait().EndOne();
    } else if (!callback) {
        // No page hears the answer, so nothing else ends the wait of its order.
        PurchaseWait().EndOne();
    }
    // A refused order charged nothing; an accepted one whose page has closed or is being left meanwhile starts no
    // payment. Either way nothing is being bought any more.
    if (result != kResultSuccess || !callback) {
        if (result == kResultSuccess)
            engine::Log::Info("No page waits for the order of pack {}; no payment follows", id);
        self.m_CurrBuyingMallCashPackDataID = 0;
        self.EndPurchase();
    }
    if (callback) callback(result, id);
}

void ShopInfoMgr::OnPaymentFinished(const std::string& result) {
    engine::Log::Info("The store payment ends with {}", result);
    if (result != "false") return;
    Instance().m_CurrBuyingMallCashPackDataID = 0;
    Instance().EndPurchase();
}

void ShopInfoMgr::OnItemBuy(int result, int goodsId, int dropId) {
    engine::Log::Info("The delivery of pack {} answers {}", goodsId, result);
    ShopInfoMgr& self = Instance();
    // The store may have charged even when the delivery failed, so the pack stays marked as being bought.
    self.EndPurchase();
    if (result != kResultSuccess) return Msg::ShowResult(result);
    if (!SysPluginMall::GetMallCashPackData(goodsId)) {
        engine::Log::Warning("A delivery came for pack {}, which the mall does not know", goodsId);
        TheSlots().onItemBuy.erase(goodsId);
        return;
    }
    std::map<int, Action<int, int, int>>& buyers = TheSlots().onItemBuy;
    const auto buyer = buyers.find(goodsId);
    const Action<int, int, int> callback = buyer == buyers.end() ? nullptr : buyer->second;
    buyers.erase(goodsId);
    if (!callback) return;
    self.m_CurrBuyingMallCashPackDataID = 0;
    self.m_DeliveredAt = engine::Time::Real();
    callback(kResultSuccess, goodsId, dropId);
    engine::Log::Debug("The buyer of pack {} has its delivery", goodsId);
}

// Month cards

void ShopInfoMgr::DetectShopMonthCardData() {
    m_ShopMonthCardInfoList.Emplace();
    const int count = SysPluginMall::GetMonthRewardCount();
    if (count < 1) return;
    int filled = 0;
    std::vector<int> ids, states;
    SysPluginMall::GetMonthRewardStatus(count, filled, ids, states);
    for (int i = 0; i < std::min<int>(filled, std::ssize(ids)); ++i) {
        ShopMonthCardInfo card{.m_ID = ids.at(i), .m_State = states.at(i)};
        const int items = SysPluginMall::GetMonthRewardItemListCount(card.m_ID);
        std::vector<int> itemIds, itemCounts;
        if (SysPluginMall::GetMonthRewardItemList(card.m_ID, items, card.m_GemCount, card.m_ExpiredTime,
                                                  card.m_ItemCount, itemIds, itemCounts)) {
            card.m_ItemIDArr = std::move(itemIds);
            card.m_ItemCountArr = std::move(itemCounts);
        }
        if (const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(card.m_ID))
            card.m_Name = Format::GetTextData(pack->m_NameID);
        m_ShopMonthCardInfoList->push_back(std::move(card));
    }
    SortBySequence(*m_ShopMonthCardInfoList, &ShopMonthCardInfo::m_ID);
}

const std::vector<ShopMonthCardInfo>* ShopInfoMgr::GetShopMonthCardInfoList() const {
    return m_ShopMonthCardInfoList ? &*m_ShopMonthCardInfoList : nullptr;
}

ShopMonthCardInfo* ShopInfoMgr::GetShopMonthCardInfoByID(int id) {
    if (!m_ShopMonthCardInfoList) return nullptr;
    const auto card = std::ranges::find(*m_ShopMonthCardInfoList, id, &ShopMonthCardInfo::m_ID);
    return card == m_ShopMonthCardInfoList->end() ? nullptr : &*card;
}

void ShopInfoMgr::SetShopMonthCardInfoByID(int id, int state) {
    if (ShopMonthCardInfo* card = GetShopMonthCardInfoByID(id)) card->m_State = state;
}

// The first top-up

bool ShopInfoMgr::CanShowFirstTopUp() {
    return SysPluginMall::IsFirstBuyRewardAvailable();
}

bool ShopInfoMgr::CanReceiveFirstTopUpReward() {
    return SysPluginMall::IsGotFirstBuyReward();
}

bool ShopInfoMgr::IsSoldOut(int cashPackId) {
    return SysPluginMall::GetIsSoldOut(cashPackId);
}

bool ShopInfoMgr::IsLastMallCashPackId(int cashPackId) {
    return SysPluginMall::GetIsLastMallCashPackId(cashPackId);
}

// The growth fund

ShopInfoMgr::ItemList ShopInfoMgr::GetGrowthFundItemInfo() {
    ItemList list;
    const std::string quests = SysPluginData::GetModulusData(kGrowthFundQuests);
    std::string_view rest = quests;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        std::string_view element = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        while (!element.empty() && element.front() == ' ') element.remove_prefix(1);
        int quest = 0;
        std::from_chars(element.data(), element.data() + element.size(), quest);
        list.push_back({.m_QuestID = quest});
    }
    return list;
}

void ShopInfoMgr::GetGrowthFund(bool isSetReposition) {
    // The fund's page shows in place of the one that asked for the mall, whose answer has no page left to fill.
    m_MallRequest.Reset();
    m_ItemInfoMap[ShopInfoEnums::GROWTH_FUND] = GetGrowthFundItemInfo();
    if (const auto generate = TheSlots().onGenerateProductItem)
        generate(isSetReposition, m_ItemInfoMap[ShopInfoEnums::GROWTH_FUND]);
}

void ShopInfoMgr::GetGrowthFundReward(int questID) {
    if (SysPlugin::instance && SysPlugin::instance->Quest) {
        SentOrTold(SysPlugin::instance->Quest->QuestReward(
            questID, SyspluginQuest::RewardCallback::Ownerless(&ShopInfoMgr::OnRespGrowthFundReward)));
    }
}

void ShopInfoMgr::OnRespGrowthFundReward(int, std::span<const int> gained) {
    if (gained.empty()) return;
    std::vector<int> items, counts;
    for (size_t at = 0; at + 1 < gained.size(); at += 2) {
        items.push_back(gained[at]);
        counts.push_back(gained[at + 1]);
    }
    if (SoundMgr::instance) SoundMgr::SoundPlay(SoundMgr::Reward);
    ShopInfoMgr& self = Instance();
    if (const auto refresh = self.OnRefreshReceiveBtnCallback) refresh(false, true);
    if (const auto refresh = TheSlots().onRefreshShopBeforeGetReward) refresh();
    if (PopWindowManager::instance && PopWindowManager::instance->ui_GetReward)
        PopWindowManager::instance->ui_GetReward->GetReWard(items, counts, false);
    if (const auto refresh = self.OnReflashResouceCountCallback) refresh();
}

bool ShopInfoMgr::IsBuyGrowthFund() {
    return IsQuestDoneOrAbsent(engine::ToInt(SysPluginData::GetModulusValue(kGrowthFundBought)));
}

bool ShopInfoMgr::IsFinishReciveAllGrowthFundReward() {
    return IsQuestDoneOrAbsent(kLastGrowthFundQuest);
}
