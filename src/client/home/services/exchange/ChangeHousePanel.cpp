/*
 * Asks the core for the token store, groups its trades into events by trade group, and draws the
 * event list and the goods of the chosen event. A request runs from RequestStore to isSendSuccess,
 * which rebuilds StoreDataList and then the rows. Choosing goes through the rows: choose tells
 * each row the chosen id, and the row that matches calls back into showItemList. The core's
 * answers arrive in static functions that reach the window through _instance, so they allow for a
 * closed window. choose_eventID carries the choice across refreshes, and isCallBack decides
 * whether the goods keep their scroll position.
 */
#include "client/home/services/exchange/ChangeHousePanel.h"

#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginExchangeData.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/home/services/exchange/EventItemScr.h"
#include "client/home/services/exchange/GoodsItemScr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/GameResult.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(ChangeHousePanel);

namespace {

constexpr TextId kTitle{900673};
constexpr TextId kStarts{900671};
constexpr TextId kEnds{900672};
constexpr TextId kExchanged{900628};
constexpr std::string_view kBannerFolder = "UI/Texture/ChangeHouse/";
/// The end of a schedule that runs for ever.
constexpr uint32_t kNever = 0x7FFFFFFF;
// The veil over the store's list, which its answer ends, a refusal or a late one included, and no other part's. It
// outlives the window, which may close before the answer comes.
TimeoutManager::Waits g_StoreAsked;

}  // namespace

void ChangeHousePanel::OnCreated() {
    _instance = this;
    isCallBack = false;
    m_TitleCtrl = Child<UITitleBgCtrl>("TitleBg01");
    m_TitleCtrl->SetUp(Format::GetTextData(kTitle), nullptr, {this, &ChangeHousePanel::CloseChangeScene});

    Container = Child("Container");
    EventScrollView = Child<ui::ScrollView>("Container/EventScrollView");
    EventGrid = Child<ui::Grid>("Container/EventScrollView/EventTable");
    EventItem = Child("Container/EventItem");
    ItemScrollView = Child<ui::ScrollView>("Container/ItemScrollView");
    ItemGrid = Child<ui::Grid>("Container/ItemScrollView/ItemGrid");
    GoodsItem = Child("Container/GoodsItem");
    const Ref<Node> currency = Child("Container/Container");
    TypeBG = currency->Child<ui::Picture>("Texture");
    CoinIconSpr = currency->Child<ui::Sprite>("CoinIcon");
    CoinNumLabel = currency->Child<ui::Label>("CoinIcon/CoinNumLabel");
    SourceLabel = currency->Child<ui::Label>("SourceLabel");
    // EventItem and GoodsItem serve as templates: showEventList and showItemList add copies of
    // them and switch each copy on, while the originals stay hidden.
    EventItem->SetActive(false);
    GoodsItem->SetActive(false);
    EventScrollView->onDragFinished += {this, &ChangeHousePanel::OnDragFinished};
    choose_eventID = -1;
    UIManager::Instance().AddUI(GetNode(), {this, &ChangeHousePanel::CloseChangeScene});
}

void ChangeHousePanel::OnStarted() {
    RequestStore();
}

void ChangeHousePanel::OnDestroyed() {
    // A newer window may already have put itself in _instance when this one goes; clearing it
    // unchecked would cut that window off from its answers.
    if (_instance == this) _instance = nullptr;
}

void ChangeHousePanel::RequestStore() {
    // Only a request that went out hides the contents and starts the wait. After a failed send, no
    // answer would come to isSendSuccess to end it.
    if (!SentOrTold(SysPluginExchangeData::GetTokenStore(CoreCallback<&ChangeHousePanel::isSendSuccess>))) return;
    Container->SetActive(false);
    g_StoreAsked.Start(true);
}

void ChangeHousePanel::isSendSuccess(int result) {
    // The wait ends before the checks below, so that neither a closed window nor a refusal leaves
    // it running.
    g_StoreAsked.End();
    const Ref<ChangeHousePanel> window = _instance;
    if (!window || result != GameResult::BASIC_SUCCESS) return;
    // The data must come before the rows: showEventList draws from StoreDataList and appends to
    // the ActionList that this call empties.
    window->getEventDataList();
    window->Container->SetActive(true);
    window->showEventList();
    // Polling starts with the first successful answer and only once. std::exchange gives back the
    // old false that time and true on later answers, so a refresh adds no second timer.
    if (!std::exchange(window->m_Polling, true)) window->CallRepeating(2, 1, &ChangeHousePanel::getUpdate);
}

void ChangeHousePanel::getEventDataList() {
    StoreDataList.clear();
    ActionList.clear();
    const int count = SysPluginExchangeData::GetTokenStoreCount();
    int filled = 0;
    std::vector<int> ids;
    SysPluginExchangeData::GetTokenStoreGoodsList(count, filled, ids);
    // Keeps no more ids than the core says it filled. With five ids and a filled of 3 the last two
    // go; a negative filled counts as 0 and leaves none.
    ids.resize(std::min<size_t>(ids.size(), std::max(filled, 0)));
    for (const int id : ids) {
        const Maybe<TradeData> trade = SysPluginExchangeData::GetTradeData(id);
        if (!trade) continue;
        // The first usable trade of a group creates its event and supplies the schedule; later
        // ones add only their ids. Trades 8, 9 and 7 in groups 2, 5 and 2 make event 2 with ids 8
        // and 7, sorted below to 7 and 8, and event 5 with id 9.
        const auto known = std::ranges::find(StoreDataList, trade->m_TradeGroup, &EventData::m_EventId);
        if (known != StoreDataList.end()) {
            known->m_ItemIdList.push_back(trade->m_ID);
            continue;
        }
        const Maybe<TableStoreTypeData> store = SysPluginShop::GetStoreTypeData(trade->m_TradeGroup);
        // Trades whose group has no store type are left out, as the event's name, tab and currency
        // come from it.
        if (!store) continue;
        EventData& event = StoreDataList.emplace_back();
        event.m_EventId = trade->m_TradeGroup;
        event.m_NameId = store->m_NameID;
        event.m_TabIndex = store->m_TabIndex;
        // The state must be set before getTimeStr, which reads it to pick between the start and
        // the end of the schedule.
        event.m_StateId = SysPluginExchangeData::IsExchangeStart(trade->m_TradeGroup);
        event.m_TimeStr = getTimeStr(event, trade->m_ScheduleID);
        if (const Maybe<ResTypeData> coin = SysPluginData::GetResourceTypeData(store->m_TradeResurceType)) {
            event.m_IconName1 = coin->m_IconName1;
            event.m_IconName2 = coin->m_IconName2;
            event.m_IconName3 = coin->m_IconName3;
        }
        event.m_ItemIdList = {trade->m_ID};
    }
    // The sort is stable, so events with the same tab index keep the order in which the core
    // listed them.
    std::ranges::stable_sort(StoreDataList, {}, &EventData::m_TabIndex);
    for (EventData& event : StoreDataList) std::ranges::sort(event.m_ItemIdList);
    // A choice whose group has gone falls back to -1, which showEventList replaces with the first
    // event. A group stored by SwitchChangeHousePanel before the answer passes the same test.
    if (std::ranges::find(StoreDataList, choose_eventID, &EventData::m_EventId) == StoreDataList.end())
        choose_eventID = -1;
}

std::string ChangeHousePanel::getTimeStr(EventData& event, int scheduleId) {
    const Maybe<ScheduleUnit> schedule = SysPluginExchangeData::GetAllSchedule(scheduleId);
    // A schedule that never ends, or began before time was kept, has nothing to say.
    const uint32_t shown = !schedule ? 0 : event.m_StateId ? schedule->TerminateTime : schedule->beginTime;
    // A missing schedule counts as 0 and returns here, so the lines below can rely on having one.
    // With a start of 1000 and an end of kNever, an event not yet open shows the time for 1000,
    // while an open one shows nothing and has an m_Time of 0.
    if (shown == 0 || shown >= kNever) {
        event.m_Time = 0;
        return "";
    }
    event.m_Time = event.m_StateId ? schedule->TerminateTime : schedule->beginTime;
    return SysPlugin::GetServerTimeString(event.m_Time) + " " + Format::GetTextData(event.m_StateId ? kEnds : kStarts);
}

// Run getEventDataList first: this adds one action per row to ActionList without emptying it, so a
// second run alone would leave actions for destroyed rows in the list.
void ChangeHousePanel::showEventList() {
    for (const Ref<Node>& row : EventGrid->GetNode()->Children()) row->DestroyNow();
    EventScrollView->keepInside = true;
    for (const EventData& event : StoreDataList) {
        const Ref<Node> node = ui::AddChild(EventGrid->GetNode(), EventItem);
        node->SetActive(true);
        const Ref<EventItemScr> row = node->GetComponent<EventItemScr>();
        row->Init(event.m_EventId, Format::GetTextData(event.m_NameId), event.m_TimeStr, event.m_StateId,
                  event.m_IconName1, event.m_IconName2);
        row->RegisterOnClick({this, &ChangeHousePanel::choose});
        row->RegisterCallBack({this, &ChangeHousePanel::showItemList});
        ActionList.emplace_back(row, &EventItemScr::setIfChoose);
    }
    if (choose_eventID == -1 && !StoreDataList.empty()) choose_eventID = StoreDataList.front().m_EventId;
    EventGrid->Reposition();
    choose(choose_eventID);
}

void ChangeHousePanel::choose(int eventId) {
    // Cleared before the rows are told, because the matching row runs showItemList at once and
    // that reads the flag. A fresh choice therefore shows its goods from the start of the list.
    isCallBack = false;
    for (const Action<int>& select : ActionList) select(eventId);
    choose_eventID = eventId;
    // The chosen store's row shows, also when a force's menu opened a store far down the list.
    if (!EventScrollView->CanScroll()) return;
    for (const Ref<Node>& node : EventGrid->GetNode()->Children()) {
        const Ref<EventItemScr> row = node->GetComponent<EventItemScr>();
        if (row && row->EventId == eventId) EventScrollView->Reveal(node);
    }
}

void ChangeHousePanel::SwitchChangeHousePanel(int tradeGroup) {
    if (tradeGroup <= 0) return;
    // No actions means no rows to tell yet. The id is only stored, and showEventList chooses it
    // once the store has answered.
    if (ActionList.empty()) {
        choose_eventID = tradeGroup;
        return;
    }
    choose(tradeGroup);
}

void ChangeHousePanel::showItemList(int eventId) {
    // The old rows go before the event is looked up, so an id that no event has leaves the list
    // empty.
    for (const Ref<Node>& row : ItemGrid->GetNode()->Children()) row->DestroyNow();
    const auto event = std::ranges::find(StoreDataList, eventId, &EventData::m_EventId);
    if (event != StoreDataList.end()) {
        const Maybe<TableStoreTypeData> store = SysPluginShop::GetStoreTypeData(eventId);
        const int currency = store ? store->m_TradeResurceType : 0;
        if (store && !store->m_TradeBanner.empty()) {
            const std::string path = std::string(kBannerFolder) + std::string(store->m_TradeBanner);
            if (const auto texture = LoadPart<engine::Texture>(path)) TypeBG->SetTexture(texture);
        }
        const int owned = SysPluginResource::Instance()->GetResourceValue(currency);
        CoinIconSpr->SetSprite(event->m_IconName1);
        CoinNumLabel->SetText(Format::ValueFormat(owned));
        SourceLabel->SetText(store ? Format::GetTextData(store->m_DescriptionID) : "");

        // Sold-out goods are held back and added after the rest, in their own id order. If 11 is
        // sold out and 12 and 13 are not, the rows read 12, 13, 11.
        std::vector<std::pair<TradeData, int>> soldOut;
        const auto addRow = [&](const TradeData& trade, int left) {
            const Ref<Node> node = ui::AddChild(ItemGrid->GetNode(), GoodsItem);
            node->SetActive(true);
            node->GetComponent<GoodsItemScr>()->Init(trade, owned, event->m_StateId,
                                                     CoreCallback<&ChangeHousePanel::OnGetExchangeBack>, left,
                                                     event->m_IconName1);
        };
        for (const int id : event->m_ItemIdList) {
            const Maybe<TradeData> trade = SysPluginExchangeData::GetTradeData(id);
            if (!trade) continue;
            // The count is read from the core on each redraw, so the redraw after an exchange
            // shows the new remainder: a limit of 5 with 2 exchanged leaves 3.
            const int left = trade->m_TradeValue - SysPluginExchangeData::GetExchangeCount(trade->m_ID);
            if (left != 0 || trade->m_ResetType == GoodsItemScr::kUnlimited) {
                addRow(*trade, left);
            } else {
                soldOut.emplace_back(*trade, left);
            }
        }
        for (const auto& [trade, left] : soldOut) addRow(trade, left);
    }
    ItemScrollView->UpdateScrollBars();
    ItemGrid->Reposition();
    // After an exchange the player stays at the same place in the list; any other redraw goes back
    // to the start.
    if (!isCallBack) {
        ItemScrollView->Stop();
        ItemScrollView->ResetPosition();
    }
}

// Gives the rows in the order showItemList added them, so sold-out goods come last and the
// positions need not match m_ItemIdList.
std::vector<Ref<Node>> ChangeHousePanel::GoodsRows() const {
    std::vector<Ref<Node>> rows;
    for (const Ref<Node>& row : ItemGrid->GetNode()->Children()) rows.push_back(row);
    return rows;
}

void ChangeHousePanel::OnGetExchangeBack(int result, int, int) {
    // A refused exchange says why; the goods stay as they were, to be exchanged again.
    if (result != GameResult::BASIC_SUCCESS) return Msg::ShowResult(result);
    // The window may have closed while the exchange was under way. A refusal has been reported
    // above by then, but a success is shown only with the window still there.
    const Ref<ChangeHousePanel> window = _instance;
    if (!window) return;
    // Set before the redraw so that showItemList leaves the scroll position alone; it stays set
    // until the next choose.
    window->isCallBack = true;
    window->showItemList(window->choose_eventID);
    Msg::Show(kExchanged);
}

void ChangeHousePanel::repos() {
    ItemScrollView->ResetPosition();
    ItemGrid->Reposition();
}

void ChangeHousePanel::getUpdate() {
    // The refresh hides the contents until the answer, then rebuilds the events and chooses the
    // same one again if it is still listed.
    if (SysPluginExchangeData::IsTokenSotreNeedRefresh()) RequestStore();
}

// showEventList turns keepInside on at each rebuild; from the first drag on, the length of the
// list decides it.
void ChangeHousePanel::OnDragFinished() {
    // A list shorter than its view goes back to its start; a longer one stays where it was left.
    EventScrollView->keepInside = EventScrollView->CanScroll();
    if (!EventScrollView->CanScroll()) EventScrollView->ResetPosition();
}

// Opened over another window, the back button (which the title bar's set-up hid) and the back key return to it; the
// close button still leaves every window.
void ChangeHousePanel::ActiveBackBtn() {
    m_TitleCtrl->SetTitleText(Format::GetTextData(kTitle));
    m_TitleCtrl->RegisterOnClickBackBtnCallback({this, &ChangeHousePanel::BackToOpener});
    ShowIfPresent(m_TitleCtrl->Find("Btns/BackBtn"), true);
    UIManager::Instance().AddUI(GetNode(), {this, &ChangeHousePanel::BackToOpener});
}

void ChangeHousePanel::BackToOpener() {
    FlowMgr::instance->UnLoadScene(Scene::ExchangeHouse);
}

void ChangeHousePanel::CloseChangeScene() {
    FlowMgr::instance->CloseAllUI();
}
