/*
 * Keeps the live triggered boxes by trigger id, plus a separate queue of ids whose window is still
 * to pop up. Boxes come in by two ways: the core's notification queues a new id and refreshes the
 * HUD, while DetectTriggeredBoxList reads the list and has SetTriggeredBox build or erase each
 * entry. The handlers at the end see a purchase through after its page has closed, from the
 * order's answer to the store payment and the bought goods.
 */
#include "client/shop/offers/TriggeredBoxMgr.h"

#include <algorithm>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/hud/MainUIMgr.h"
#include "client/publisher_sdk/VYXGameSDK.h"
#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "client/shop/cash_shop/ShopParts.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/GameResult.h"

namespace {

constexpr int kListCapacity = 100;
constexpr TextId kBought{203070007};

}  // namespace

TriggeredBoxMgr& TriggeredBoxMgr::Instance() {
    static TriggeredBoxMgr manager;
    return manager;
}

void TriggeredBoxMgr::SetUp() {
    SysPluginMall::RegistTriggeredBoxNotify(CoreCallback<&TriggeredBoxMgr::OnGetTriggeredBoxCallback>);
    m_TriggeredBoxInfoMap.clear();
    m_TriggeredBoxPopList.clear();
}

void TriggeredBoxMgr::RegisterOnShowTriggeredBoxWindowCallback(Action<Shared<TriggeredBoxInfo>> callback) {
    OnShowTriggeredBoxWindowCallback = std::move(callback);
}

void TriggeredBoxMgr::OnGetTriggeredBoxCallback(int id, int state, int) {
    if (state != TriggeredBoxEnums::NEW) return;
    // Only the id is queued; the map gets its entry when SetTriggeredBox reads the box, so a
    // lookup can give null until then.
    Instance().m_TriggeredBoxPopList.push_back(id);
    // Else the box would wait for the HUD's next change of layout to show.
    if (MainUIMgr::instance) MainUIMgr::instance->RefreshTriggeredBoxUnitList();
}

void TriggeredBoxMgr::DetectTriggeredBoxList() {
    int count = 0;
    std::vector<int> ids;
    SysPluginMall::GetTriggeredBoxList(kListCapacity, count, ids);
    // The smaller of the reported count and the vector's size bounds the loop, so a count of 5
    // with 3 ids reads 3.
    for (int i = 0; i < std::min<int>(count, std::ssize(ids)); ++i) {
        if (ids[i] >= 1) SetTriggeredBox(ids[i]);
    }
}

void TriggeredBoxMgr::SetTriggeredBox(int triggerID) {
    uint8_t state = 0;
    uint32_t expiry = 0;
    SysPluginMall::GetTriggeredBoxInfo(static_cast<int16_t>(triggerID), state, expiry);
    // An expiry equal to the server time still counts as live: at 1000, a box expiring at 1000
    // stays and one expiring at 999 is erased.
    if (state == TriggeredBoxEnums::DONE || expiry < SysPlugin::GetServerTime()) {
        m_TriggeredBoxInfoMap.erase(triggerID);
        return;
    }
    // The notification may have queued this id already, and a second copy would bring the same box
    // up twice.
    if (state == TriggeredBoxEnums::NEW && std::ranges::count(m_TriggeredBoxPopList, triggerID) == 0)
        m_TriggeredBoxPopList.push_back(triggerID);
    TriggeredBoxInfo info{.m_TriggerID = triggerID, .m_State = state, .m_ExpiredTime = expiry};
    info.m_MallCashPackDataID = DataTableManager::GetTriggeredBoxData(triggerID).BoxID;
    // Without pack data the entry is still stored, but with no icon name or items.
    if (const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(info.m_MallCashPackDataID)) {
        info.m_IconName = pack->m_IconName.str();
        std::vector<int> items, counts;
        shop_parts::DropItems(pack->m_GroupDataID, items, counts);
        info.m_ItemIDArr = std::move(items);
        info.m_ItemCountArr = std::move(counts);
    }
    // A new record replaces the old one instead of altering it, so a holder of the earlier pointer
    // keeps the earlier values.
    m_TriggeredBoxInfoMap[triggerID] = MakeShared<TriggeredBoxInfo>(std::move(info));
}

Shared<TriggeredBoxInfo> TriggeredBoxMgr::GetTriggeredBoxInfoByTriggerID(int triggerID) const {
    const auto box = m_TriggeredBoxInfoMap.find(triggerID);
    return box == m_TriggeredBoxInfoMap.end() ? nullptr : box->second;
}

void TriggeredBoxMgr::RemoveTriggeredBoxInfoByMallCashPackDataID(int packId) {
    std::erase_if(m_TriggeredBoxInfoMap,
                  [packId](const auto& box) { return box.second->m_MallCashPackDataID == packId; });
}

// Changes the shared record in place, so holders of the pointer see the new state; the next
// SetTriggeredBox takes the core's state again. An unknown id is ignored.
void TriggeredBoxMgr::SetTriggeredBoxStateByTriggerID(int triggerID, uint8_t state) {
    if (const Shared<TriggeredBoxInfo> box = GetTriggeredBoxInfoByTriggerID(triggerID)) box->m_State = state;
}

uint8_t TriggeredBoxMgr::GetTriggeredBoxStateByTriggerID(int triggerID) const {
    const Shared<TriggeredBoxInfo> box = GetTriggeredBoxInfoByTriggerID(triggerID);
    return box ? box->m_State : TriggeredBoxEnums::NONE;
}

// 0 stands for an empty queue. Erasing a box from the map leaves its id queued, so a caller must
// expect the lookup of this id to give null.
int TriggeredBoxMgr::GetCurrPopTriggeredBoxID() const {
    return m_TriggeredBoxPopList.empty() ? 0 : m_TriggeredBoxPopList.front();
}

void TriggeredBoxMgr::RemoveCurrPopTriggeredBoxID() {
    if (!m_TriggeredBoxPopList.empty()) m_TriggeredBoxPopList.pop_front();
}

// A purchase whose page has closed

void TriggeredBoxMgr::OnItemOrderAfterCloseTriggeredBoxPage(int result, int id) {
    // A refused order ends the purchase wait here; an accepted one leaves it running while the
    // store handles the payment.
    if (result != kResultSuccess) {
        VYXGameSDK::ShowCannotBuyPurchase();
        return ShopInfoMgr::PurchaseWait().End();
    }
    shop_parts::PayInStore(id, Action<const std::string&>::Ownerless(&TriggeredBoxMgr::OnFinishGooglePayment));
}

void TriggeredBoxMgr::OnFinishGooglePayment(const std::string& result) {
    shop_parts::PaymentCancelled(result);
}

void TriggeredBoxMgr::OnItemBuyAfterCloseTriggeredBoxPage(int, int goodsID, int) {
    // Comes before the checks, so the wait ends even when no box is selected or the pack is
    // unknown.
    ShopInfoMgr::PurchaseWait().End();
    TriggeredBoxMgr& self = Instance();
    if (self.m_SelectTriggeredID < 1) return;
    if (const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(goodsID)) {
        Msg::Show(Format::Text(kBought, Format::GetTextData(pack->m_NameID)));
        self.RemoveTriggeredBoxInfoByTriggerID(self.m_SelectTriggeredID);
        if (MainUIMgr::instance) MainUIMgr::instance->RefreshTriggeredBoxUnitList();
    }
}
