/*
 * Runs the guild store, where guild credits buy goods, with a window, a list of goods and a
 * purchase panel. The window asks the core for the goods and keeps the answer as a flat array of
 * pairs, trade id then times bought. After a short delay the list turns each pair into a cell, and
 * its completion switches the window to normal mode, before which cells ignore clicks. A chosen
 * cell goes through the window to the panel, which works out the price and sends the purchase back
 * the same way. The core's answer to a purchase then updates the kept counts, the cell and the
 * choice.
 */
#include "client/shop/stores/SV_Crest_Guild_Store.h"

#include <algorithm>
#include <cmath>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UIGuildMain.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "core_api/enums/ResourceType.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(SV_Crest_Guild_Store);
REGISTER_COMPONENT(SV_Crest_Guild_Store_ItemList);
REGISTER_COMPONENT(SV_Crest_Guild_Store_RightPart);

namespace {

constexpr TextId kTitle{208090001}, kClosed{208090003}, kResetsIn{100000023};
constexpr TextId kBought{203070006}, kLeft{203070002}, kCreditsShort{102001001}, kHoldingLimit{203070005};
constexpr TextId kGuildCreditShort{208090010};
constexpr float kRefreshDelay = 2;

// m_TradeValue is the purchase limit: a limit of 5 with 2 bought leaves 3.
int PurchasesLeft(const TradeData& goods, int bought) {
    return goods.m_TradeValue - bought;
}

int GuildCredits() {
    return SysPluginResource::Instance()->GetResourceValue(ResourceType::GUILD_CREDITS);
}

}  // namespace

// The window

void SV_Crest_Guild_Store::OnCreated() {
    instance = this;
    SetUp();
}

void SV_Crest_Guild_Store::OnDestroyed() {
    // Cleared only while it still points here, so that a store created before this one was
    // destroyed keeps its place.
    if (instance == this) instance = nullptr;
}

Ref<SV_Crest_Guild_Store_ItemList> SV_Crest_Guild_Store::List() const {
    return m_ItemList;
}

Ref<SV_Crest_Guild_Store_RightPart> SV_Crest_Guild_Store::RightPart() const {
    return m_RightPart;
}

void SV_Crest_Guild_Store::SetUp() {
    const Ref<UI_TitleController> title = Child<UI_TitleController>("Panel_Main/Top03");
    title->RegisterOnBack({this, &SV_Crest_Guild_Store::BackPrevPage_});
    title->RegisterOnClose({this, &SV_Crest_Guild_Store::CloseUI});
    title->SetUp(false);
    title->SetTitleText(Format::GetTextData(kTitle));
    m_Label_CountDown = Child<ui::Label>("Panel_Main/CountDown/Label");
    m_Label_CountDown->SetText(SysPlugin::GetResetTimeUI());
    m_Icon_Resource = Child<ui::Sprite>("Panel_Main/Resource/Icon");
    m_Icon_Resource->SetSprite(ResourceType::GetSpriteName(ResourceType::GUILD_CREDITS));
    m_Label_Resource = Child<ui::Label>("Panel_Main/Resource/Label");
    m_Label_Resource->SetText(Format::ValueFormat(GuildCredits()));
    BtnInfo = Child("Panel_Main/Resource/BtnInfo");
    ui::Listen(BtnInfo).click = {this, [this](Ref<Node>) {
                                     Taps::PlayConfirm();
                                     ClickHint();
                                 }};
    // The panel is set up ahead of the list, because a chosen cell is handed to it through
    // SetTarget.
    m_RightPart = Child("Panel_Main/Panel_Right")->GetOrAddComponent<SV_Crest_Guild_Store_RightPart>();
    m_RightPart->SetUp();
    m_ItemList = Child("Panel_Main/Panel_List")->GetOrAddComponent<SV_Crest_Guild_Store_ItemList>();
    m_ItemList->SetUp();
    // Registered before the request goes out and after the labels, panel and list exist, since the
    // answer uses m_ItemList without testing it.
    SysPluginGuild::RegisterGuildStoreResp(CoreCallback<&SV_Crest_Guild_Store::OnRespGuildStore_>);
    // A list asked for while the connection is lost is asked for again by the countdown, once it can go.
    reFreshList = SysPluginGuild::GamePlayerGuildStoreGet();
}

// The array holds pairs: {7, 2, 9, 0} means trade 7 bought twice and trade 9 not yet. A
// GUILD_STORE_GET answer replaces the kept goods and lays them out anew, while a GUILD_STORE_BUY
// answer is compared with them to find what was bought.
void SV_Crest_Guild_Store::OnRespGuildStore_(int type, int discount, int resetTime, std::span<const int> array) {
    const Ref<SV_Crest_Guild_Store> store = instance;
    // A store on its way out lays out nothing more, and waits on nothing.
    if (!store || store->m_Leaving) return;
    store->mResetTime = static_cast<uint32_t>(resetTime);
    store->m_Discount = discount;
    // An empty answer has still brought its reset time and discount, but leaves the kept goods and
    // cells as they are.
    if (array.empty()) return;
    if (type == GUILD_STORE_GET) {
        store->mItemArray.assign(array.begin(), array.end());
        // Keeps the countdown from asking again while this answer waits to be laid out;
        // DelayRefresh lowers it.
        store->reFreshList = true;
        // A second answer within the delay replaces the first one's pending layout, so the list is
        // built once, from the latest goods.
        store->m_Refresh.Stop();
        store->m_Refresh = store->Start(store->DelayRefresh());
        return;
    }
    if (type != GUILD_STORE_BUY) return;
    std::vector<int>& known = store->mItemArray;
    // Pairs are compared by position up to the end of the shorter array, and an odd last entry is
    // left out.
    for (size_t at = 0; at + 1 < std::min(known.size(), array.size()); at += 2) {
        // A pair whose id differs from the kept one, or whose count has not changed, is passed
        // over.
        if (known[at] != array[at] || known[at + 1] == array[at + 1]) continue;
        // The message tells the difference, not the new total: a kept count of 2 answered by 5
        // shows 3 bought.
        const int bought = array[at + 1] - known[at + 1];
        // Stored before UpdateUnit runs, because the list reads the kept counts again when it
        // chooses a cell.
        known[at + 1] = array[at + 1];
        if (const Maybe<TradeData> goods = SysPluginShop::GetTradeDataByID(array[at])) {
            Msg::Show(
                Format::Text(kBought, TableValueFormat::_TableValueFormat_ItemData_Name(goods->m_ItemID), bought));
        }
        store->m_ItemList->UpdateUnit(array[at], array[at + 1]);
    }
}

void SV_Crest_Guild_Store::OnFrame() {
    if (m_Leaving) return;
    // While the goods are laid out the store waits on nothing but itself, under a veil that holds the back key: the
    // key still leaves it, as it does once the goods are out, unless the key rests, as while a tutorial runs.
    if (_UIMode == MODE_PREPARE && LinkSystem::BackKeyForWindows()) {
        m_ItemList->Laying().End();
        return BackPrevPage_();
    }
    m_Label_CountDown->SetText(ResetTimeCountDown());
    m_Label_Resource->SetText(Format::ValueFormat(GuildCredits()));
}

std::string SV_Crest_Guild_Store::ResetTimeCountDown() {
    const uint32_t now = SysPlugin::GetServerTime();
    // While the list loads after a reset, no time is known until the next one.
    if (now > mResetTime) {
        // The flag keeps this from sending a request every frame. It holds what the call returned,
        // so a false result means another try on the next frame.
        if (!reFreshList) reFreshList = SysPluginGuild::GamePlayerGuildStoreGet();
        return "";
    }
    // Here `now` is at most mResetTime, so the unsigned subtraction cannot wrap.
    return Format::Text(kResetsIn, Format::SecondsFormat_WithString(static_cast<int>(mResetTime - now)));
}

// Leaving normal mode makes the cells ignore clicks and counts as busy for CloseUI until
// OnListComplete restores it. The handle is kept in m_Refresh so that a newer answer or Leave can
// stop the delay.
Task SV_Crest_Guild_Store::DelayRefresh() {
    _UIMode = MODE_PREPARE;
    m_ItemList->Laying().Start(true);
    co_await Wait::Seconds(kRefreshDelay);
    // Lowered only after the delay; from here the countdown may ask again once the reset time has
    // passed.
    reFreshList = false;
    m_ItemList->InitList();
}

// Comes first on every way out through this window. The flag makes OnFrame and late answers do
// nothing, stopping the refresh keeps a delayed layout from starting on a closing page, and ending
// the wait lifts the veil that an unfinished layout would otherwise leave up.
void SV_Crest_Guild_Store::Leave() {
    m_Leaving = true;
    m_Refresh.Stop();
    m_ItemList->Laying().End();
}

// Does not look at the mode, unlike CloseUI, which is what lets OnFrame leave during the layout.
void SV_Crest_Guild_Store::BackPrevPage_() {
    Leave();
    UIGuildMain::ReturnToGuildMain();
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::GuildStore);
}

void SV_Crest_Guild_Store::CloseUI() {
    // Busy with a trade.
    const Ref<UI_TitleController> title = Find<UI_TitleController>("Panel_Main/Top03");
    const Delegate<bool()> busy{this, [this] { return _UIMode != MODE_NORMAL; }};
    // The title decides with the help of the delegate; if there is no title, the mode alone
    // decides.
    if (title ? title->StaysOpenWhileBusy(busy) : busy()) return;
    Leave();
    LeaveTradeStore();
}

void SV_Crest_Guild_Store::ClickHint() {
    ShowTradeStoreHint(BtnInfo);
}

// `buyCnt` is how many purchases are left, as ClickUnit works it out, not how many are wanted.
void SV_Crest_Guild_Store::SetTarget(int tradeID, int buyCnt) {
    m_RightPart->SetTarget(tradeID, buyCnt);
}

// Nothing is counted here: the kept counts change when the core's answer reaches
// OnRespGuildStore_.
void SV_Crest_Guild_Store::BuyItem(int tradeID, int cnt) {
    SentOrTold(SysPluginGuild::GamePlayerGuidStoreBuy(tradeID, cnt));
}

// A testers' switch: Q opens or closes the store as the core would.
void SV_Crest_Guild_Store::TestGuildStoreState() {
    if (!engine::Input::Pressed(engine::Key::Q)) return;
    GuildManager& guild = GuildManager::Instance();
    guild.mIsGuildStoreSysOpen = !guild.mIsGuildStoreSysOpen;
    // Goes on only when the flip has just closed the store and a window is open to be shut.
    if (guild.mIsGuildStoreSysOpen || !instance) return;
    instance->BackPrevPage_();
    Msg::Show(kClosed);
}

// The goods

bool SV_Crest_Guild_Store_ItemList::IsGuildStroeTradeGroup(int group) {
    return std::ranges::count(GuildStoreTradeGroup, group) > 0;
}

void SV_Crest_Guild_Store_ItemList::InitList() {
    TradeStoreList::InitList();
    // Counts array entries, not goods: three goods make 6, which is why MakeList moves its index
    // by two.
    if (SV_Crest_Guild_Store::instance) AllItemCount = static_cast<int>(SV_Crest_Guild_Store::instance->Items().size());
}

bool SV_Crest_Guild_Store_ItemList::IsReady() const {
    return SV_Crest_Guild_Store::instance && SV_Crest_Guild_Store::instance->IsNormal();
}

void SV_Crest_Guild_Store_ItemList::OnListComplete() {
    if (SV_Crest_Guild_Store::instance) SV_Crest_Guild_Store::instance->SetMode(SV_Crest_Guild_Store::MODE_NORMAL);
}

// Handles one pair per call and moves the caller's index on, so the list can be built piece by
// piece.
void SV_Crest_Guild_Store_ItemList::MakeList(int& index) {
    const Ref<SV_Crest_Guild_Store> store = SV_Crest_Guild_Store::instance;
    if (!m_Building || !store || index >= AllItemCount) return;
    const std::vector<int>& items = store->Items();
    // A last id without its count is taken as not bought yet.
    const int tradeID = items.at(index), bought = index + 1 < AllItemCount ? items.at(index + 1) : 0;
    // Moved on before the goods are looked up, so an unknown trade or one of another group is
    // skipped, not met again.
    index += 2;
    const Maybe<TradeData> goods = SysPluginShop::GetTradeDataByID(tradeID);
    if (goods && IsGuildStroeTradeGroup(goods->m_TradeGroup)) {
        // Zero means nothing is chosen yet; the first goods with purchases left take the place and
        // later ones do not replace them.
        if (preSelected == 0 && PurchasesLeft(*goods, bought) > 0) preSelected = tradeID;
        AddCell(tradeID);
    }
    // Tested even when this pair added no cell, so a skipped last pair still finishes the list.
    if (index >= AllItemCount) FinishList();
}

void SV_Crest_Guild_Store_ItemList::FillUnit(const Ref<Node>& cell, int tradeID) {
    SetUnit(cell, tradeID, GetBuyTime(tradeID));
}

void SV_Crest_Guild_Store_ItemList::SetUnit(const Ref<Node>& cell, int dataID, int buyTimes) {
    const Maybe<TradeData> goods = SysPluginShop::GetTradeDataByID(dataID);
    if (!goods) return;
    SetTextAt(cell, "Labels/Label_Name", "[b]" + TableValueFormat::_TableValueFormat_ItemData_Name(goods->m_ItemID));
    SetTextAt(cell, "Labels/Label_Count", Format::Text(kLeft, PurchasesLeft(*goods, buyTimes)));
    const int discount = SV_Crest_Guild_Store::instance ? SV_Crest_Guild_Store::instance->GetDiscount() : 0;
    ShowBadge(cell, discount, buyTimes == goods->m_TradeValue);
    // The guild's goods ask no VIP level.
    ShowAt(cell, "VIP", false);
}

int SV_Crest_Guild_Store_ItemList::GetBuyTime(int tradeId) const {
    if (!SV_Crest_Guild_Store::instance) return 0;
    const std::vector<int>& items = SV_Crest_Guild_Store::instance->Items();
    // Steps over pairs so that a count equal to the id is not mistaken for it. The result 0 stands
    // both for goods not bought yet and for an id that is not listed.
    for (size_t at = 0; at + 1 < items.size(); at += 2) {
        if (items[at] == tradeId) return items[at + 1];
    }
    return 0;
}

void SV_Crest_Guild_Store_ItemList::ClickUnit(Ref<Node> cell, int tradeID) {
    if (!IsReady()) return;
    const Maybe<TradeData> goods = SysPluginShop::GetTradeDataByID(tradeID);
    // Goods without data count as none left, so the test below refuses them too.
    const int left = goods ? PurchasesLeft(*goods, GetBuyTime(tradeID)) : 0;
    // A sold-out cell cannot be chosen.
    if (left < 1 || tradeID < 1) return;
    MarkSelected(cell, tradeID);
    // IsReady has already made sure that the instance is there.
    SV_Crest_Guild_Store::instance->SetTarget(tradeID, left);
}

// An id without a cell is ignored. Otherwise the cell is redrawn and a choice is made anew, so
// that the panel learns the new number left.
void SV_Crest_Guild_Store_ItemList::UpdateUnit(int tradeID, int buyTimes) {
    const Ref<Node> cell = FindCell(tradeID);
    if (!cell) return;
    SetUnit(cell, tradeID, buyTimes);
    const Maybe<TradeData> goods = SysPluginShop::GetTradeDataByID(tradeID);
    if (goods && buyTimes == goods->m_TradeValue && SV_Crest_Guild_Store::instance) {
        // Sold out: the first goods, in the core's order, that can still be bought are chosen instead.
        const std::vector<int>& items = SV_Crest_Guild_Store::instance->Items();
        for (size_t at = 0; at + 1 < items.size(); at += 2) {
            const Maybe<TradeData> other = SysPluginShop::GetTradeDataByID(items[at]);
            const Ref<Node> otherCell = FindCell(items[at]);
            // The goods just sold out are passed over here, as their kept count was raised before
            // this call.
            if (other && otherCell && PurchasesLeft(*other, items[at + 1]) >= 1) return ClickUnit(otherCell, items[at]);
        }
    }
    // Reached when the goods can still be bought, or when nothing else can; in the latter case
    // ClickUnit refuses the sold-out cell and the panel's target stays as it was.
    ClickUnit(cell, tradeID);
}

// The purchase panel

int SV_Crest_Guild_Store_RightPart::ButtonCurrency() const {
    return ResourceType::GUILD_CREDITS;
}

void SV_Crest_Guild_Store_RightPart::UpdateButton() {
    ShowCountLooks();
    const Maybe<TradeData> goods = Goods();
    const int price = goods ? goods->m_TradeItemValue : 0;
    const int discount = SV_Crest_Guild_Store::instance ? SV_Crest_Guild_Store::instance->GetDiscount() : 0;
    // The discount is a percentage taken off the price of one piece, with the fraction dropped:
    // 250 at 15 gives 212.5, so 212. The count is multiplied in afterwards, so three pieces cost
    // 636. A discount below 1 leaves the price alone.
    SellValue =
        discount >= 1
            ? static_cast<int>(std::trunc(static_cast<float>(price) * (static_cast<float>(100 - discount) / 100.f)))
            : price;
    // Must follow the new SellValue, from which the total is worked out.
    UpdateBuyCondiction();
}

// The checks run in order and a later one overrides the look and the reason of an earlier one:
// purchases left, then credits, then the holding limit.
void SV_Crest_Guild_Store_RightPart::UpdateBuyCondiction() {
    // Reset on each pass, or the reason of an earlier refusal would outlast its cause. Too high a
    // count sets no reason of its own, so it stays 0 unless a later check gives one.
    NotAllowed_Param = 0;
    ButtonEnum::eStatus status = ButtonEnum::GREEN;
    bool allowed = true;
    if (TargetCanBuyCount < SelectedCount) {
        status = ButtonEnum::GRAY;
        allowed = false;
    }
    const int total = SellValue * SelectedCount;
    if (GuildCredits() < total) {
        status = ButtonEnum::GREEN_S;
        NotAllowed_Param = kCreditsShort;
        allowed = false;
    }
    Action<> click = allowed ? Action<>{this, &SV_Crest_Guild_Store_RightPart::ClickBuy}
                             : Action<>{this, &SV_Crest_Guild_Store_RightPart::NotAllowed};
    // Reaching the limit exactly is allowed: with a limit of 100 and 98 held, 2 more pass and 3
    // are refused. The click is replaced directly because it was already picked above.
    if (GoodsItem().m_ResourceLimit < Held() + SelectedCount) {
        status = ButtonEnum::GRAY;
        NotAllowed_Param = kHoldingLimit;
        click = {this, &SV_Crest_Guild_Store_RightPart::NotAllowed};
    }
    UniversalButton_Buy->SetStatus(status);
    UniversalButton_Buy->OnClickBtn = click;
    // The price's look depends on the credits alone, so a purchase refused for the holding limit
    // can still show as affordable.
    ShowPrice(GuildCredits() >= total);
}

// The shortage of guild credits gets its own text with the total price and the credits held; other
// reasons keep the base panel's wording.
std::string SV_Crest_Guild_Store_RightPart::RefusalText() const {
    if (NotAllowed_Param != kCreditsShort) return TradeStoreRightPart::RefusalText();
    return Format::Text(kGuildCreditShort, Format::ValueFormat(SellValue * SelectedCount),
                        Format::ValueFormat(GuildCredits()));
}

void SV_Crest_Guild_Store_RightPart::OnBuyConfirmed() {
    if (SV_Crest_Guild_Store::instance) SV_Crest_Guild_Store::instance->BuyItem(TargetTradeID, SelectedCount);
}
