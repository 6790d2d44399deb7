#include "offline_core/shops/Mall.h"

#include <algorithm>
#include <utility>

#include "core_api/enums/GameResult.h"
#include "offline_core/economy/Items.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/player/Player.h"
#include "offline_core/quests/Quests.h"
#include "offline_core/session/Calendar.h"
#include "offline_core/shops/Schedules.h"
#include "offline_core/shops/SeasonPass.h"
#include "offline_core/shops/Vip.h"
#include "offline_core/tables/Constants.h"

namespace offline {
namespace {

constexpr int kCardDays = 30;
constexpr int kGrowthFundBought = 2114;

const CashData& PriceOf(const MallCashPackData& pack) {
    return cashTable.Get(pack.m_DiscountCashID > 0 ? pack.m_DiscountCashID : pack.m_CashDataID);
}

Time NextReset(const MallCashPackData& pack) {
    // A month card counts as bought for good, so that one that has run out reads as expired, not as never bought;
    // its own days say how long it runs.
    if (pack.m_SellType == MallCashPackData::MONTH_CARD) return 0;
    if (pack.m_DailyReset == 1) return NextDailyReset();
    if (pack.m_ResetTime > 0) return Now() + pack.m_ResetTime;
    const Schedule* schedule = scheduleTable.Find(pack.m_ScheduleDataID);
    return schedule && pack.m_Disposable != 1 ? schedule->Round().endTime : 0;
}

// A key-point offer runs for one round of its schedule.
Time KeyPointLength(const MallCashPackData& pack) {
    const Schedule* schedule = scheduleTable.Find(pack.m_ScheduleDataID);
    return schedule ? schedule->m_Duration : 0;
}

}  // namespace

OFFLINE_DOMAIN(Mall, Stage::Progress);

std::vector<int> Mall::Packs(int sellType) const {
    std::vector<int> ids;
    for (const MallCashPackData& pack : packTable) {
        if (pack.m_SellType == sellType && IsUnlocked(pack) && IsChainAt(pack)) ids.push_back(pack.m_ID);
    }
    return ids;
}

// A key-point offer waits until the one before it in its chain is bought, and leaves the list once it is bought or
// its time has run out. Its chain is a newcomer's: the first offer runs from the player's first day, each later one
// from the purchase of the one before, and one that ran out never comes back, nor do the offers after it.
bool Mall::IsChainAt(const MallCashPackData& pack) const {
    if (pack.m_SellType != MallCashPackData::KEY_POINT_OFFER) return true;
    if (IsSoldOut(pack.m_ID) || Now() >= KeyPointExpiry(pack)) return false;
    const MallCashPackData* before = ChainBefore(pack);
    return !before || IsSoldOut(before->m_ID);
}

const MallCashPackData* Mall::ChainBefore(const MallCashPackData& pack) const {
    return packTable.FindIf([&](const MallCashPackData& row) { return row.m_NextCashPack == pack.m_ID; });
}

Time Mall::KeyPointExpiry(const MallCashPackData& pack) const {
    const auto opened = std::ranges::find(m_State.keyPoints, pack.m_ID, &KeyPointOffer::pack);
    if (ChainBefore(pack) && opened != m_State.keyPoints.end()) return opened->expires;
    // A save from before the later offers kept their own time gives them the first offer's.
    return The<Player>().Profile().created + KeyPointLength(pack);
}

Time Mall::Expiry(int packId) const {
    if (const TriggeredBox* box = BoxOf(packId)) return box->expires;
    const MallCashPackData& pack = packTable.Get(packId);
    if (pack.m_SellType == MallCashPackData::KEY_POINT_OFFER) return KeyPointExpiry(pack);
    const Schedule* schedule = scheduleTable.Find(pack.m_ScheduleDataID);
    return schedule ? schedule->Round().endTime : 0;
}

bool Mall::IsSoldOut(int packId) const {
    const MallCashPackData* pack = packTable.Find(packId);
    if (!pack) return false;
    const int limit = pack->m_Disposable == 1 ? 1 : pack->m_PurchaseTimes;
    return limit > 0 && m_State.bought.Bought(packId) >= limit;
}

bool Mall::IsUnlocked(const MallCashPackData& pack) const {
    if (pack.m_SellType == MallCashPackData::TRIGGERED_BOX) return BoxOf(pack.m_ID);
    const auto* level = vipTable.FindIf([&](const core_api::VIPData& row) { return row.m_CashPack == pack.m_ID; });
    return IsScheduled(pack.m_ScheduleDataID) && (!level || Vip::Level() >= level->m_LV);
}

Result Mall::CheckOnSale(int packId) const {
    const MallCashPackData* pack = packTable.Find(packId);
    if (!pack) return kInvalid;
    if (IsSoldOut(packId)) return GameResult::STORE_SOLD_OUT;
    return IsUnlocked(*pack) && IsChainAt(*pack) ? kSuccess : kFail;
}

Result Mall::Buy(int packId) {
    if (const Result result = CheckOnSale(packId); result != kSuccess) return result;
    const MallCashPackData& pack = packTable.Get(packId);
    const CashData& price = PriceOf(pack);
    const bool onlyForMoney = price.m_Diamond == 0 && price.m_CashID != 0;
    if (onlyForMoney) return kInvalid;
    if (!The<Wallet>().Charge({{kCredits, price.m_Diamond}}, Cause::kPrice)) return kNotEnoughResources;
    Hand(pack);
    return kSuccess;
}

Result Mall::Order(int packId) {
    if (const Result result = CheckOnSale(packId); result != kSuccess) return result;
    if (PriceOf(packTable.Get(packId)).m_CashID == 0) return kInvalid;
    m_State.order = packId;
    return kSuccess;
}

Result Mall::Deliver() {
    const MallCashPackData* pack = packTable.Find(std::exchange(m_State.order, 0));
    if (!pack) return kFail;
    m_State.hasPaid = true;
    Hand(*pack);
    delivered.Post(kSuccess, pack->m_ID, pack->m_GroupDataID);
    return kSuccess;
}

void Mall::Hand(const MallCashPackData& pack) {
    // A card's drop group is what it gives each day.
    const bool isCard = pack.m_SellType == MallCashPackData::MONTH_CARD;
    Goods goods = isCard ? Goods{} : Draw(pack.m_GroupDataID);
    Add(goods, {kCredits, pack.m_GetGem});
    Add(goods, {pack.m_GiftID, 1});
    The<Wallet>().Grant(goods, Cause::kBought);
    m_State.bought.Record(pack.m_ID, 1, NextReset(pack));
    if (isCard) ExtendCard(pack.m_ID);
    if (pack.m_SellType == MallCashPackData::SEASON_PASS) The<SeasonPass>().GrantPaidTrack();
    if (pack.m_SellType == MallCashPackData::GROWTH_FUND) The<Quests>().Complete(WholeConstant(kGrowthFundBought));
    if (const TriggeredBox* box = BoxOf(pack.m_ID)) SetBoxState(box->id, TriggeredBox::kDone);
    if (pack.m_SellType == MallCashPackData::KEY_POINT_OFFER && pack.m_NextCashPack > 0)
        m_State.keyPoints.push_back({pack.m_NextCashPack, Now() + KeyPointLength(packTable.Get(pack.m_NextCashPack))});
    Post([this, id = pack.m_ID, pairs = PairsOf(goods)] {
        changed.CallNow(id, static_cast<int>(pairs.size()), pairs.data());
    });
}

int MonthCard::DaysLeft() const {
    return expires > NextDailyReset() ? static_cast<int>((expires - NextDailyReset()) / kDay) : 0;
}

const MonthCard* Mall::Card(int packId) const {
    const auto card = std::ranges::find(m_State.cards, packId, &MonthCard::pack);
    return card != m_State.cards.end() && Now() < card->expires ? &*card : nullptr;
}

void Mall::ExtendCard(int packId) {
    auto card = std::ranges::find(m_State.cards, packId, &MonthCard::pack);
    if (card == m_State.cards.end()) card = m_State.cards.insert(card, {packId});
    card->expires = std::max(card->expires, NextDailyReset() - kDay) + kCardDays * kDay;
}

Result Mall::TakeCardReward(int packId) {
    if (!Card(packId) || !Card(packId)->IsRewardDue()) return kFail;
    std::ranges::find(m_State.cards, packId, &MonthCard::pack)->nextReward = NextDailyReset();
    The<Wallet>().Grant(Draw(packTable.Get(packId).m_GroupDataID), Cause::kBought);
    return kSuccess;
}

Result Mall::TakeFirstReward() {
    if (!m_State.hasPaid || std::exchange(m_State.firstRewardTaken, true)) return kFail;
    The<Wallet>().Grant(Draw(kFirstRewardGroup), Cause::kReward);
    return kSuccess;
}

const TriggeredBox* Mall::BoxOf(int packId) const {
    for (const TriggeredBox& box : m_State.boxes) {
        if (box.IsOnOffer() && triggeredBoxTable.Get(box.id).m_BoxID == packId) return &box;
    }
    return nullptr;
}

void Mall::MarkBoxShown(int boxId) {
    SetBoxState(boxId, TriggeredBox::kShown);
}

void Mall::SetBoxState(int boxId, TriggeredBox::State state) {
    const auto box = std::ranges::find(m_State.boxes, boxId, &TriggeredBox::id);
    if (box == m_State.boxes.end() || box->state >= state) return;
    box->state = state;
    boxChanged.Post(boxId, box->state, static_cast<int>(box->expires));
}

void Mall::OfferBoxes(int level) {
    for (const TriggeredBoxRow& row : triggeredBoxTable) {
        if (row.m_TriggeredValue1 != level || std::ranges::count(m_State.boxes, row.m_ID, &TriggeredBox::id) > 0)
            continue;
        const TriggeredBox& box =
            m_State.boxes.emplace_back(TriggeredBox{.id = row.m_ID, .expires = Now() + row.m_Time});
        boxChanged.Post(box.id, box.state, static_cast<int>(box.expires));
    }
}

void Mall::Connect() {
    OnDeed([this](const Deed& deed) {
        if (deed.kind == DeedKind::PlayerLevelled) OfferBoxes(static_cast<int>(deed.amount));
    });
}

/// PayOrder: stands in for the store's word that the last order of the cash shop was paid.
OFFLINE_TEST_ENTRY(PayOrder) {
    RequireSuccess(The<Mall>().Deliver());
}

}  // namespace offline
