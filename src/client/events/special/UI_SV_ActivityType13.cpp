/*
 * Lists the trades of one store, whose id is the first m_ConditionType entry of the event, and
 * lets the player make them one at a time. The page reads the trades on entry; each row keeps its
 * trade and works out prices, remaining exchanges and the button from what the player holds now.
 * An exchange runs from the row's button to a static answer, which refreshes all rows through
 * instance, as one trade can spend what another needs. HasSomethingCanExchange applies the rows'
 * own test without needing an open page.
 */
#include "client/events/special/UI_SV_ActivityType13.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/core_bridge/facades/economy/SysPluginExchangeData.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/events/special/UI_SV_Activity.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIHintItemIcon.h"
#include "platform/base/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_SV_ActivityType13);
REGISTER_COMPONENT(UI_SV_ActivityType13_Content);

namespace {

constexpr TextId kReminder{211021001}, kExchangesLeft{211021002}, kExchange{100004013};
constexpr TextId kExchangeFailed{997000006};
constexpr int kResultReward = 53;
constexpr std::string_view kHintItemIcon = "prefabs/Common/ItemIcon/HintItemIcon";

// An item id of 0 or less stands for no item and counts as none held. GetTradeItemID gives 0 for
// an unknown store, so its result can be passed straight in.
int Held(int item) {
    return item > 0 ? SysPluginResource::Instance()->GetResourceValue(item) : 0;
}

// The trade's limit less the exchanges already made: a limit of 5 with 2 made leaves 3.
int ExchangesLeft(const TradeData& trade) {
    return trade.m_TradeValue - SysPluginExchangeData::GetExchangeCount(trade.m_ID);
}

// Turns the held amount red when it falls short. The raw numbers are compared, not the formatted
// texts, so two amounts that read alike can still show red.
std::string PriceText(int held, int price) {
    const std::string pattern = held < price ? "[FF0000]{0}[-]/{1}" : "{0}/{1}";
    return Format::Fill(pattern, Format::ValueToSIPrefix(held), Format::ValueToSIPrefix(price));
}

// The veil over an exchange, which its answer ends, a refusal or a late one included, and no other part's; it outlives
// the row for a late answer.
TimeoutManager::Waits g_ExchangeSent;

}  // namespace

// The page

int UI_SV_ActivityType13::GetTradeItemID(int storeTypeID, int idx) {
    const Maybe<TableStoreTypeData> row = SysPluginShop::GetStoreTypeData(storeTypeID);
    if (!row) return 0;
    // Index 0 picks the store's first currency and 1 the second. The trades of a store share these
    // two, and a trade itself holds just the amounts.
    return idx < 1 ? row->m_TradeResurceType : row->m_TradeResurceType2;
}

// Goes through the whole trade table by index, so the rows follow table order; an index that gives
// no trade is skipped.
std::vector<TradeData> UI_SV_ActivityType13::TradesOf(int storeTypeID) {
    std::vector<TradeData> trades;
    const int count = SysPluginShop::GetTradeDataCount();
    for (int index = 0; index < count; ++index)
        if (const Maybe<TradeData> trade = SysPluginShop::GetTradeDataByIndex(index);
            trade && trade->m_TradeGroup == storeTypeID)
            trades.push_back(*trade);
    return trades;
}

void UI_SV_ActivityType13::EnterPage(const ActivityData& aData) {
    instance = this;
    CurActivityData = aData;
    CurStoreTypeID = aData.m_ConditionType.at(0);
    GetNode()->SetActive(true);
    m_TradeDataList = TradesOf(CurStoreTypeID);
    InitObj();
    InitTable();
}

void UI_SV_ActivityType13::ExitPage() {
    // The box is stored on leaving and not at each tap. A page that found no box writes nothing,
    // so an earlier choice stays.
    if (Toggle_CheckBox) {
        engine::Preferences::SetInt(UI_SV_Activity::kKind13RedPointKey, Toggle_CheckBox->IsOn() ? 1 : 0);
        engine::Preferences::Save();
    }
    GetNode()->SetActive(false);
}

void UI_SV_ActivityType13::OnFixedStep() {
    RefreshRemainTime(false, m_Lbl_ActivityRemainingTime);
}

void UI_SV_ActivityType13::InitObj() {
    if (!std::exchange(m_Bound, true)) {
        if (const Ref<Node> info = Find("Upper/Btn_Info"))
            ui::Listen(info).click = {this, [this](Ref<Node> obj) { OnInfoClick(obj); }};
    }
    m_Lbl_ActivityRemainingTime = FillUpperBand();
    RefreshRemainTime(true, m_Lbl_ActivityRemainingTime);
    if (const Ref<Node> box = Find("Upper/Obj_CheckBox")) {
        if (const Ref<ui::Label> label = box->FindInChildren<ui::Label>(true))
            label->SetText(Format::GetTextData(kReminder));
        if (!Toggle_CheckBox) Toggle_CheckBox = box->FindInChildren<ui::Toggle>(true);
        if (Toggle_CheckBox) Toggle_CheckBox->SetOn(UI_SV_Activity::GetRedPointStatus(UI_SV_Activity::Kind_13));
    }
    FindOnce(m_Scrollview, GetNode(), "Center/Scrollview");
    FindOnce(m_Table, GetNode(), "Center/Scrollview/Table");
    FindOnce(m_OriginalObj, GetNode(), "Center/ExchangeItem");
    ShowIfPresent(m_OriginalObj, false);
}

void UI_SV_ActivityType13::InitTable() {
    if (!m_Table || !m_OriginalObj) return;
    for (const Ref<Node>& row : m_Table->GetNode()->Children()) row->SetActive(false);
    // Rows are reused and added to, not removed: going from 5 trades to 3 leaves rows 3 and 4
    // hidden by the loop above.
    while (std::ssize(m_Table->GetNode()->Children()) < std::ssize(m_TradeDataList)) {
        const Ref<Node> row = m_OriginalObj->Clone(m_Table->GetNode());
        PlaceUnder(row, nullptr);
        row->SetActive(true);
    }
    const std::vector<Ref<Node>> rows = m_Table->GetNode()->Children();
    for (int i = 0; i < std::ssize(m_TradeDataList); ++i) {
        rows[i]->SetActive(true);
        rows[i]->GetOrAddComponent<UI_SV_ActivityType13_Content>()->Setup(CurStoreTypeID, m_TradeDataList[i]);
    }
    m_Table->Reposition();
    if (m_Scrollview) m_Scrollview->ResetPosition();
}

void UI_SV_ActivityType13::RefreshExchangeItemNums() {
    if (m_Table) {
        for (const Ref<Node>& row : m_Table->GetNode()->Children())
            if (const Ref<UI_SV_ActivityType13_Content> content = row->GetComponent<UI_SV_ActivityType13_Content>())
                content->RefreshContent();
    }
    if (UI_SV_Activity::instance) UI_SV_Activity::instance->RefreshRedPoint(false, -1);
}

bool UI_SV_ActivityType13::HasSomethingCanExchange(int aActivityID) {
    // With the reminder switched off the answer is no, before any trades are gone through.
    if (!UI_SV_Activity::GetRedPointStatus(UI_SV_Activity::Kind_13)) return false;
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(aActivityID);
    if (!data) return false;
    const int store = data->m_ConditionType.at(0);
    const int first = GetTradeItemID(store, 0), second = GetTradeItemID(store, 1);
    return std::ranges::any_of(TradesOf(store), [&](const TradeData& trade) {
        return UI_SV_ActivityType13_Content::CanExchange(trade, first, second);
    });
}

// One trade

Ref<UIHintItemIcon> UI_SV_ActivityType13_Content::MakeIcon(std::string_view anchor) {
    const Ref<Node> place = Find(anchor);
    const Ref<Node> source = LoadPart(kHintItemIcon);
    if (!place || !source) return nullptr;
    // Moves the anchor's scale onto the icon so that it is not applied twice. A later call would
    // read back the 1 written here and add another icon, so Setup calls this only while it has no
    // product icon.
    const float scale = place->LocalScale().x;
    place->SetLocalScale(1);
    const Ref<Node> icon = source->Clone(place);
    PlaceUnder(icon, nullptr, scale);
    const Ref<UIHintItemIcon> component = icon->GetComponent<UIHintItemIcon>();
    if (component) component->SetUpItemIconSmall();
    return component;
}

void UI_SV_ActivityType13_Content::Setup(int aStoreTypeID, const TradeData& aTradeData) {
    CurTradeData = aTradeData;
    CurStoreTypeID = aStoreTypeID;
    TradItemID01 = UI_SV_ActivityType13::GetTradeItemID(aStoreTypeID, 0);
    TradItemID02 = UI_SV_ActivityType13::GetTradeItemID(aStoreTypeID, 1);
    if (!m_ProductIcon) {
        m_CostIcon01 = MakeIcon("Sp_CostIcon01/IconItem");
        m_CostIcon02 = MakeIcon("Sp_CostIcon02/IconItem");
        m_ProductIcon = MakeIcon("Obj_IconPos");
    }
    // Set again at each Setup, because RefreshContent may have put the second currency into the
    // first icon for the trade this row showed before.
    if (m_CostIcon01) m_CostIcon01->SetItemID(TradItemID01, -1);
    if (m_CostIcon02) m_CostIcon02->SetItemID(TradItemID02, -1);
    if (m_ProductIcon) m_ProductIcon->SetItemID(aTradeData.m_ItemID, aTradeData.m_ItemValue);
    FindOnce(m_LblCostNums01, GetNode(), "Sp_CostIcon01/Lbl_Nums");
    FindOnce(m_LblCostNums02, GetNode(), "Sp_CostIcon02/Lbl_Nums");
    FindOnce(m_Lbl_ExchangeNums, GetNode(), "Lbl_ExchangeNums");
    if (!m_Btn) {
        m_Btn = Find<UniversalButton>("Wid_ExchangeBtn/UniversalButton");
        if (m_Btn) {
            m_Btn->SetUp();
            m_Btn->ShowText(Format::GetTextData(kExchange));
        }
    }
    RefreshContent();
}

void UI_SV_ActivityType13_Content::RefreshContent() {
    TradItemID01 = UI_SV_ActivityType13::GetTradeItemID(CurStoreTypeID, 0);
    TradItemID02 = UI_SV_ActivityType13::GetTradeItemID(CurStoreTypeID, 1);
    const auto showSecond = [&](bool shown) {
        ShowIfPresent(m_CostIcon02, shown);
        ShowAt(GetNode(), "Sp_CostIcon02", shown);
        SetTextIfPresent(m_LblCostNums02, shown ? PriceText(Held(TradItemID02), CurTradeData.m_TradeItemValue2) : "");
    };
    // Three layouts follow from the two prices. With a first price, the second place shows if
    // there is a second price too. With prices 0 and 30, the first place shows the second currency
    // and its 30, so no gap is left in front. With neither, both places are hidden.
    if (CurTradeData.m_TradeItemValue >= 1) {
        ShowAt(GetNode(), "Sp_CostIcon01", true);
        ShowIfPresent(m_CostIcon01, true);
        SetTextIfPresent(m_LblCostNums01, PriceText(Held(TradItemID01), CurTradeData.m_TradeItemValue));
        showSecond(CurTradeData.m_TradeItemValue2 >= 1);
    } else {
        showSecond(false);
        ShowAt(GetNode(), "Sp_CostIcon01", CurTradeData.m_TradeItemValue2 >= 1);
        if (CurTradeData.m_TradeItemValue2 < 1) {
            ShowIfPresent(m_CostIcon01, false);
            SetTextIfPresent(m_LblCostNums01, "");
        } else {
            if (m_CostIcon01) m_CostIcon01->SetItemID(TradItemID02, -1);
            ShowIfPresent(m_CostIcon01, true);
            SetTextIfPresent(m_LblCostNums01, PriceText(Held(TradItemID02), CurTradeData.m_TradeItemValue2));
        }
    }
    RefreshExchangeBtn();
}

void UI_SV_ActivityType13_Content::RefreshExchangeBtn() {
    SetTextIfPresent(m_Lbl_ExchangeNums, Format::Text(kExchangesLeft, ExchangesLeft(CurTradeData)));
    if (!m_Btn) return;
    const bool can = CanExchange(CurTradeData, TradItemID01, TradItemID02);
    // Handler and colour change together, so a gray button has nothing to call. Both are set at
    // each refresh because an exchange may use up the currency or the limit.
    m_Btn->OnClickBtn = can ? Action<>{this, &UI_SV_ActivityType13_Content::OnExchangeBtnClick} : nullptr;
    m_Btn->SetStatus(can ? ButtonEnum::BLUE : ButtonEnum::GRAY);
}

// Both currencies must cover their price and an exchange must be left. A price of 0 is met by
// holding 0, and a store without a second currency skips the last test. Holding 10 for a price of
// 5 is not enough if the second currency stands at 2 of 3.
bool UI_SV_ActivityType13_Content::CanExchange(const TradeData& trade, int itemID01, int itemID02) {
    return Held(itemID01) >= trade.m_TradeItemValue && ExchangesLeft(trade) > 0 &&
           (itemID02 < 1 || Held(itemID02) >= trade.m_TradeItemValue2);
}

void UI_SV_ActivityType13_Content::OnExchangeBtnClick() {
    engine::Log::Debug("OnExchangeBtnClick");
    // Asks for one exchange. The veil starts only when the call reports true, because the answer
    // is what ends it.
    if (SysPluginExchangeData::Exchange(CurTradeData.m_ID, 1,
                                        CoreCallback<&UI_SV_ActivityType13_Content::RecvStoreTrade>))
        g_ExchangeSent.Start(true);
}

// Static, so it finds the page through instance and the trade through its id, even if the row has
// since been given another trade.
void UI_SV_ActivityType13_Content::RecvStoreTrade(int result, int id, int) {
    if (result == kResultReward) {
        const Maybe<TradeData> trade = SysPluginShop::GetTradeDataByID(id);
        // The rows are refreshed even when the trade can't be looked up; just the reward window
        // needs it.
        if (UI_SV_ActivityType13::instance) UI_SV_ActivityType13::instance->RefreshExchangeItemNums();
        if (trade && PopWindowManager::instance && PopWindowManager::instance->ui_GetReward)
            PopWindowManager::instance->ui_GetReward->GetReWard({trade->m_ItemID}, {trade->m_ItemValue});
    } else {
        Msg::ShowRefusal(kExchangeFailed, result);
    }
    g_ExchangeSent.End();
}
