/*
 * Keeps the client's copy of the merchant's offers in step with the core and tracks purchases
 * until they are answered. News from the core enters through OnCommerceResp, which marks an offer
 * bought, rereads the offers, or starts or ends a visit. BuyItem parks a callback under the store
 * id, and EndPurchase is the one place that takes it out and calls it. SetUp has to run before
 * offers are read, for RefreshItemDataDic does nothing until then.
 */
#include "client/home/services/CommerceMgr.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/economy/SysPluginStore.h"
#include "client/home/services/UICommerceMain.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ResourceType.h"
#include "platform/input/Input.h"

namespace {

constexpr TextId kFeatureClosed{203090005};
constexpr TextId kLeftTitle{100005001};
constexpr TextId kLeft{203090004};
constexpr int kMallStore = 1;

int Record(int id) {
    return SysPluginStore::GamePlayerGetMerchantRecord(id);
}

// The reference may be empty or the window closed, and either way there is nothing to redraw or
// close.
bool WindowOpen() {
    const Ref<UICommerceMain> window = CommerceMgr::Instance().mUIMain;
    return window && window->GetNode()->IsActive();
}

}  // namespace

CommerceMgr::CommerceItemData::CommerceItemData(int storeId, float discount, int count, int costType)
    : mStoreId(storeId), mDisccount(discount), mCount(count), mStoreType(costType) {
    m_avaliable = SysPluginMall::GetBuyedNumber(kMallStore, storeId) == 0;
    const Designer_StoreData& row = DataTableManager::GetStoreData(storeId);
    mItemId = row.SellItemID;
    // The store row holds two prices: one for credits, the other for whatever else the offer
    // costs.
    const float each = static_cast<float>(costType == ResourceType::CREDIT ? row.TradeItemValue : row.TradeItemValue2);
    // The discount applies to the whole lot, and the cast drops the fraction: 3 pieces at 50 with
    // 25 percent off give 0.75 * 150 = 112.5, so 112.
    mStoreValue = static_cast<int>((100 - discount) / 100 * (each * static_cast<float>(count)));
}

CommerceMgr& CommerceMgr::Instance() {
    static CommerceMgr m_Instance;
    return m_Instance;
}

void CommerceMgr::SetUp() {
    SysPluginStore::RegistMerchantReigistResp(CoreCallback<&CommerceMgr::OnCommerceResp>);
    m_dataDic.clear();
    // Gives every section an entry, so that readers of the map find all four, though empty, while
    // the merchant is away.
    for (int section = 0; section < static_cast<int>(EResourceType::MAX); ++section)
        m_dataDic[static_cast<EResourceType>(section)] = {};
    m_buyItemCallbackDic.clear();
    // Must be set before StartVisit below, whose refresh returns at once without it.
    m_SetUp = true;
    mIsCommerceHere = Record(COUNTER_TYPE::MerchantState) == COUNTER_TYPE::MerchantStateOpen;
    if (mIsCommerceHere) StartVisit();
}

void CommerceMgr::StartVisit() {
    m_totalRefreshCount = COUNTER_TYPE::MerchantFreshMaxCount;
    RefreshItemDataDic();
}

// Asked from the record at each call, so it needs no update when a refresh happens.
int CommerceMgr::mRefreshCount() const {
    return Record(COUNTER_TYPE::MerchantFreshCount);
}

void CommerceMgr::BuyItem(int storeId, Action<int> callback) {
    // Stored before the request goes out, because both the failure below and the answer look it up
    // by store id.
    m_buyItemCallbackDic[storeId] = std::move(callback);
    // A request that could not be sent will get no answer, so it is ended here and the caller
    // still hears a result.
    if (!SysPluginStore::GamePlayerMerchantBuy(storeId, CoreCallback<&CommerceMgr::OnBuyAnswered>))
        EndPurchase(storeId, GameResult::CONNECTION_LOST);
}

// A purchase that went through is told by the merchant's news, which follows this answer.
void CommerceMgr::OnBuyAnswered(int result, int storeId) {
    if (result != kResultSuccess) Instance().EndPurchase(storeId, result);
}

void CommerceMgr::EndPurchase(int storeId, int result) {
    if (const auto found = m_buyItemCallbackDic.find(storeId); found != m_buyItemCallbackDic.end()) {
        const Action<int> callback = std::move(found->second);
        // The entry is gone before the callback runs, so a callback that buys the same offer again
        // stores a new entry which this call does not erase.
        m_buyItemCallbackDic.erase(found);
        if (callback) callback(result);
    }
}

void CommerceMgr::OnBuyItemOver(int storeId) {
    EndPurchase(storeId, kResultSuccess);
    // The news carries only the store id, not the section, so all sections are searched.
    for (auto& [section, offers] : m_dataDic) {
        for (CommerceItemData& offer : offers) {
            if (offer.mStoreId == storeId) offer.BuyItem();
        }
    }
}

void CommerceMgr::OnCommerceResp(int operationType, int value) {
    CommerceMgr& self = Instance();
    switch (static_cast<OPERATION_TYPE>(operationType)) {
        case OPERATION_TYPE::MERCHANT_BUY: return self.OnBuyItemOver(value);
        case OPERATION_TYPE::MERCHANT_REFRESH: return self.RefreshItemDataDic();
        case OPERATION_TYPE::MERCHANT_SYS_OPEN_CLOSE:
            self.mIsCommerceSystemOpen = SysPluginStore::GamePlayerIsOpenMerchant();
            // While the merchant is away, a switch of the feature only changes the flag.
            if (!self.mIsCommerceHere) return;
            // The argument tells the two ways of leaving apart: true when the feature was closed,
            // false below when the merchant went by himself.
            return self.mIsCommerceSystemOpen ? self.StartVisit() : self.OnCommerceLeave(true);
        case OPERATION_TYPE::MERCHANT_TIME_TO_OPEN:
            // Both flags are read again here, since the choice below depends on the two together.
            self.mIsCommerceHere = Record(COUNTER_TYPE::MerchantState) == COUNTER_TYPE::MerchantStateOpen;
            self.mIsCommerceSystemOpen = SysPluginStore::GamePlayerIsOpenMerchant();
            if (!self.mIsCommerceSystemOpen) return;
            return self.mIsCommerceHere ? self.StartVisit() : self.OnCommerceLeave(false);
        default: return;
    }
}

void CommerceMgr::RefreshItemDataDic() {
    if (!m_SetUp) return;
    // Clears first because the loop appends; otherwise each refresh would add another sixteen
    // offers.
    for (auto& [section, offers] : m_dataDic) offers.clear();
    for (int i = 0; i < COUNTER_TYPE::MerchantMaxCount; ++i) {
        // Four offers make a section, and the same offset serves all four ranges of the record.
        // For i = 6 the section is 6 / 4 = 1, SPEEDUPS, with the store id under 16, the discount
        // under 56, the count under 76 and the cost type under 36.
        const auto section = static_cast<EResourceType>(i / COUNTER_TYPE::MerchantItemCount);
        m_dataDic[section].emplace_back(Record(COUNTER_TYPE::MerchantStartIndex + i),
                                        static_cast<float>(Record(COUNTER_TYPE::MerchantDiscountStartIndex + i)),
                                        Record(COUNTER_TYPE::MerchantCountStartIndex + i),
                                        Record(COUNTER_TYPE::MerchantCostTypeStartIndex + i));
    }
    // Callbacks still waiting are dropped uncalled; an answer that comes later finds no entry, and
    // EndPurchase passes over it.
    m_buyItemCallbackDic.clear();
    // Comes last, so that the page is drawn from the new offers.
    if (WindowOpen()) mUIMain->SetPage();
}

void CommerceMgr::OnCommerceCome() {
    StartVisit();
}

void CommerceMgr::OnCommerceLeave(bool isForced) {
    m_inited = false;
    // The player is told only if the window is open; otherwise the departure passes silently.
    if (!WindowOpen()) return;
    if (isForced) {
        Msg::Show(kFeatureClosed);
    } else {
        PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, Format::GetTextData(kLeftTitle),
                                                    {Format::GetTextData(kLeft)});
    }
    mUIMain->CloseUI();
}

// Each key flips a flag on the client only, and acts on it just when the other flag is set. Later
// news from the core overwrites the flags.
void CommerceMgr::TestCommerceState() {
    if (engine::Input::Pressed(engine::Key::Q)) {
        mIsCommerceSystemOpen = !mIsCommerceSystemOpen;
        Debuger::Log(fmt::format("商人 systom open！{}", mIsCommerceSystemOpen));
        if (mIsCommerceHere) mIsCommerceSystemOpen ? StartVisit() : OnCommerceLeave(true);
    }
    if (engine::Input::Pressed(engine::Key::W)) {
        mIsCommerceHere = !mIsCommerceHere;
        Debuger::Log(fmt::format("商人 comming！{}", mIsCommerceHere));
        if (mIsCommerceSystemOpen) mIsCommerceHere ? StartVisit() : OnCommerceLeave(false);
    }
}
