/*
 * The client's entry points to the mall, most of which read its state or tables and copy the
 * answer into the caller's buffers. Purchases and claims go through `Request`, which pairs the
 * action with a function that reports its result, either to the callback passed in or to a
 * registered notification. The month card entries share two helpers, one that picks the running
 * cards and one that splits a card's drop group into credits and items.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "core_api/Callbacks.h"
#include "core_api/Mall.h"
#include "core_api/records/MallRecords.h"
#include "offline_core/Rows.h"
#include "offline_core/frame/Core.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/shops/Mall.h"
#include "offline_core/shops/Merchant.h"

using namespace offline;

namespace {

/// The answer to a purchase or a claim: the result, the pack and its drop group.
auto AnswerWithPack(int packId, OnRespNotifyCallBack_Int3 answer) {
    // Captures by value, so the answer does not depend on the caller's variables. After a failure
    // the group is 0 and the pack table is not consulted, since the id may have no row.
    return [=](Result result) {
        Call(answer, result, packId, result == kSuccess ? packTable.Get(packId).m_GroupDataID : 0);
    };
}

/// Fills a pair of out-lists with the packs and a value for each.
void CopyPacks(const std::vector<int>& packs, int capacity, int* count, int* ids, int* values, auto valueOf) {
    Goods pairs;
    // `Goods` serves here only as a list of number pairs, with the pack as id and its value as
    // amount. Values are computed for all packs, whatever the capacity.
    for (const int pack : packs) pairs.push_back({pack, static_cast<int>(valueOf(pack))});
    CopyOut(pairs, capacity, count, ids, values);
}

std::vector<int> RunningCards() {
    std::vector<int> cards = The<Mall>().Packs(MallCashPackData::MONTH_CARD);
    // Only packs with a card object remain, so callers may dereference `Card` for each of them.
    std::erase_if(cards, [](int pack) { return !The<Mall>().Card(pack); });
    return cards;
}

struct CardReward {
    int credits = 0;
    Goods items;
};

/// What a card gives each day; nothing for any other pack.
std::optional<CardReward> RewardOf(int packId) {
    const MallCashPackData* pack = packTable.Find(packId);
    const DropGroup* group = pack ? dropTable.Find(pack->m_GroupDataID) : nullptr;
    // A missing pack also leaves `group` null, so `pack` is not touched in that case. No value
    // means that this is no card; a card whose group is empty still returns an empty reward.
    if (!group || pack->m_SellType != MallCashPackData::MONTH_CARD) return {};
    CardReward reward;
    for (const Stack& stack : GoodsOf(group->m_ItemID, group->m_ItemCount)) {
        // Credits are reported apart from the items: a group of 100 credits and 2 of some item
        // gives `credits` 100 and a list with one entry.
        if (stack.id == kCredits) {
            reward.credits = stack.amount;
        } else {
            reward.items.push_back(stack);
        }
    }
    return reward;
}

}  // namespace

// Goods

core_api::Bool core_api::GamePlayer_GetMall(OnRespNotifyCallBack_Int answer) {
    // There is nothing to load first, so the answer is plain success.
    return Read(answer, [] { return kSuccess; });
}

int core_api::GamePlayer_GetGoodsCount(int sellType) {
    // Counts the same list that `GamePlayer_GetGoodsData` copies, so the client can size its
    // buffers by it.
    return Guard([&] { return static_cast<int>(The<Mall>().Packs(sellType).size()); });
}

void core_api::GamePlayer_GetGoodsData(int sellType, int capacity, int* count, int* ids, int* expiries) {
    Guard([&] {
        CopyPacks(The<Mall>().Packs(sellType), capacity, count, ids, expiries,
                  [](int pack) { return The<Mall>().Expiry(pack); });
    });
}

const MallCashPackData* core_api::GamePlayer_GetMallCashPackData(int goodsID) {
    return packTable.Find(goodsID);
}

const DropGroupData* core_api::GamePlayer_GetDropGroupData(int group) {
    const DropGroup* row = dropTable.Find(group);
    // The client's record differs in type from the table's row, so one is filled in for the call;
    // an unknown group gives null.
    return row ? Lend(DropGroupData{.m_ID = group, .m_RandTimes = row->m_RandomTimes}) : nullptr;
}

int core_api::GamePlayer_GetCashData(int id, int* cashID, int* diamond) {
    const CashData* price = cashTable.Find(id);
    // An unknown id leaves both outputs as they were.
    if (!price) return kInvalid;
    Store(cashID, price->m_CashID);
    Store(diamond, price->m_Diamond);
    return kSuccess;
}

// Packs and the merchant's store rows have ids apart, so the kind tells nothing more.
int core_api::GamePlayer_GetBuyedNumber(int, int id) {
    // The merchant's offers can each be taken once, so a bought one counts 1; any other id falls
    // through to the mall's count.
    return The<Merchant>().IsBought(id) ? 1 : The<Mall>().State().bought.Bought(id);
}

core_api::Bool core_api::GamePlayer_GetIsSoldOut(int goodsID) {
    return The<Mall>().IsSoldOut(goodsID);
}

core_api::Bool core_api::GamePlayer_GetIsLastMallCashPackId(int goodsID) {
    const MallCashPackData* pack = packTable.Find(goodsID);
    // A pack is the last of its chain when it names no successor. An unknown id is not the last of
    // anything.
    return pack && pack->m_NextCashPack == 0;
}

void core_api::GamePlayer_RegistMallItemNotify(OnRespNotifyCallBack_2IntArray notify) {
    The<Mall>().changed.Register(notify);
}

// Purchases

core_api::Bool core_api::GamePlayer_Buy(int goodsID, OnRespNotifyCallBack_Int3 answer) {
    return Request([=] { return The<Mall>().Buy(goodsID); }, AnswerWithPack(goodsID, answer));
}

core_api::Bool core_api::GamePlayer_BuySDK(int goodsID, OnRespNotifyCallBack_Int2 answer) {
    // This answer tells only how `Order` went. `delivered` is a notification of its own,
    // registered through `GamePlayer_Buy_SDK_CB`.
    return Request([=] { return The<Mall>().Order(goodsID); }, [=](Result result) { Call(answer, result, goodsID); });
}

void core_api::GamePlayer_Buy_SDK_CB(OnRespNotifyCallBack_Int3 notify) {
    The<Mall>().delivered.Register(notify);
}

// Month cards

int core_api::GamePlayer_GetMonthRewardCount() {
    return std::ssize(RunningCards());
}

void core_api::GamePlayer_GetMonthRewardStatus(int capacity, int* count, int* ids, int* statuses) {
    CopyPacks(RunningCards(), capacity, count, ids, statuses,
              [](int pack) { return The<Mall>().Card(pack)->IsRewardDue(); });
}

int core_api::GamePlayer_GetMonthRewardItemListCount(int goodsID) {
    // 0 can mean no card at all, or a card that gives only credits.
    return std::ssize(RewardOf(goodsID).value_or(CardReward{}).items);
}

core_api::Bool core_api::GamePlayer_GetMonthRewardItemList(int goodsID, int* gems, int* expiry, int capacity,
                                                           int* count, int* ids, int* amounts) {
    const std::optional<CardReward> reward = RewardOf(goodsID);
    // For anything but a month card the outputs stay untouched, so the caller has to look at the
    // return value first.
    if (!reward) return false;
    const MonthCard* card = The<Mall>().Card(goodsID);
    Store(gems, reward->credits);
    // A card that is not running still shows what it would give, with 0 days left.
    Store(expiry, card ? card->DaysLeft() : 0);
    CopyOut(reward->items, capacity, count, ids, amounts);
    return true;
}

core_api::Bool core_api::GamePlayer_MonthReward(int goodsID, OnRespNotifyCallBack_Int3 answer) {
    return Request([=] { return The<Mall>().TakeCardReward(goodsID); }, AnswerWithPack(goodsID, answer));
}

// The first top-up

// Available: the first purchase is made and its reward waits to be claimed. Got: the reward has been received.

core_api::Bool core_api::GamePlayer_IsGotFirstBuyReward() {
    return The<Mall>().State().firstRewardTaken;
}

core_api::Bool core_api::GamePlayer_IsFirstBuyRewardAvailable() {
    // Before the first payment both this and `GamePlayer_IsGotFirstBuyReward` are false; after the
    // claim only the other one is true.
    return The<Mall>().State().hasPaid && !The<Mall>().State().firstRewardTaken;
}

core_api::Bool core_api::GamePlayer_GetFirstBuyReward() {
    return Request([] { return The<Mall>().TakeFirstReward(); },
                   [](Result result) { The<Mall>().firstRewardTaken.CallNow(result, Mall::kFirstRewardGroup); });
}

void core_api::GamePlayer_RegistFirstBuyRewardNotify(OnRespNotifyCallBack_Int2 notify) {
    The<Mall>().firstRewardTaken.Register(notify);
}

// Triggered boxes

void core_api::GamePlayer_GetTriggeredBoxList(int capacity, int* count, int* ids) {
    std::vector<int> offered;
    for (const TriggeredBox& box : The<Mall>().State().boxes) {
        // Boxes no longer on offer remain in the state and are skipped here, while
        // `GamePlayer_GetTriggeredBoxInfo` still finds them by id.
        if (box.IsOnOffer()) offered.push_back(box.id);
    }
    Store(count, CopyOut(offered, capacity, ids));
}

core_api::Bool core_api::GamePlayer_GetTriggeredBoxInfo(int16_t id, uint8_t* state, uint32_t* expiry) {
    const std::vector<TriggeredBox>& boxes = The<Mall>().State().boxes;
    const auto box = std::ranges::find(boxes, id, &TriggeredBox::id);
    if (box == boxes.end()) return false;
    Store(state, box->state);
    Store(expiry, box->expires);
    return true;
}

void core_api::GamePlayer_UpdateTriggeredBoxState(int16_t id) {
    The<Mall>().MarkBoxShown(id);
    // This change does not pass through `Request`, so it is reported as a change here.
    Core::Instance().MarkChanged();
}

void core_api::GamePlayer_RegistTriggeredBoxNotify(OnRespNotifyCallBack_Int3 notify) {
    The<Mall>().boxChanged.Register(notify);
}
