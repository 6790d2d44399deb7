/*
 * Works out which red points the client shows and tells it when their number changes. Points come
 * in two sorts: those that sources report anew at each call, such as bag items and buffs, and
 * those raised once and kept in m_State until cleared. OfType joins them, leaving out reported
 * points already seen. Publish compares the counts with m_Told, so whoever changes a source or the
 * state must see to it that Publish runs, at the latest in the next Tick.
 */
#include "offline_core/quests/RedPoints.h"

#include <algorithm>

#include "core_api/records/ItemRecords.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Buffs.h"
#include "offline_core/economy/Wallet.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/tables/SharedRows.h"

namespace offline {

OFFLINE_DOMAIN(RedPoints, Stage::Progress);

namespace {

constexpr int kAny = -1;
constexpr int kMostRaisedAtOnce = 999;

/// 0 for what the bag does not list.
int BagTabOf(int itemId) {
    const ItemData* item = itemTable.Find(itemId);
    const ResTypeData* type = item ? resourceTypeTable.Find(item->m_ResourceType) : nullptr;
    return type ? type->m_Tabs : 0;
}

std::vector<int> BagItems() {
    std::vector<int> ids;
    for (const Stack& stack : The<Wallet>().Held()) {
        if (BagTabOf(stack.id) > 0) ids.push_back(stack.id);
    }
    return ids;
}

std::vector<int> ActiveBuffs() {
    std::vector<int> ids;
    for (const ActiveBuff& buff : The<Buffs>().Active()) ids.push_back(buff.id);
    return ids;
}

bool Has(const std::vector<RedPoint>& points, const RedPoint& point) {
    return std::ranges::find(points, point) != points.end();
}

}  // namespace

void RedPoints::AddSource(int type, std::function<std::vector<int>()> ids, std::function<int(int)> groupOf) {
    m_Sources.push_back({type, std::move(ids), std::move(groupOf)});
}

std::vector<RedPoint> RedPoints::Reported(int type) const {
    std::vector<RedPoint> points;
    for (const Source& source : m_Sources) {
        // NONE stands for all types here and in OfType. A source without groupOf puts its points
        // in group 0.
        if (type != RedpointType::NONE && source.type != type) continue;
        for (int id : source.ids()) points.push_back({source.type, source.groupOf ? source.groupOf(id) : 0, id});
    }
    return points;
}

std::vector<RedPoint> RedPoints::OfType(int type) const {
    std::vector<RedPoint> points = Reported(type);
    // The seen list hides reported points alone; a raised point is shown until it is cleared.
    std::erase_if(points, [this](const RedPoint& point) { return Has(m_State.seen, point); });
    for (const RedPoint& point : m_State.raised) {
        if (type == RedpointType::NONE || point.type == type) points.push_back(point);
    }
    return points;
}

// Replaces whatever was raised for the type with points numbered from 0: a count of 3 raises ids
// 0, 1 and 2. Zero or less leaves none, and more than 999 is cut to 999.
void RedPoints::SetCount(int type, int count) {
    if (type <= RedpointType::NONE || type >= RedpointType::MAX) return;
    std::erase_if(m_State.raised, [type](const RedPoint& point) { return point.type == type; });
    for (int id = 0; id < std::min(count, kMostRaisedAtOnce); ++id) m_State.raised.push_back({type, 0, id});
    Publish();
}

// A raised point can be erased, but a source would go on reporting its own, so those are noted as
// seen instead. The raised ones go first, so that OfType no longer returns them and they stay out
// of the seen list. A group or id of -1 matches any.
void RedPoints::Clear(int type, int group, int id) {
    const auto matches = [=](const RedPoint& point) {
        return point.type == type && (group == kAny || point.group == group) && (id == kAny || point.id == id);
    };
    std::erase_if(m_State.raised, matches);
    std::ranges::copy_if(OfType(type), std::back_inserter(m_State.seen), matches);
    Publish();
}

void RedPoints::Publish() {
    std::array<int, RedpointType::MAX> counts{};
    // The bounds check of at throws for a type outside the enum's range instead of writing past
    // the array.
    for (const RedPoint& point : OfType(RedpointType::NONE)) ++counts.at(point.type);
    for (int type = 0; type < RedpointType::MAX; ++type) {
        // Posts the types whose count differs from the last one told, including those that fell to
        // 0.
        if (counts[type] != m_Told[type]) changed.Post(type, counts[type]);
    }
    m_Told = counts;
}

void RedPoints::Connect() {
    AddSource(RedpointType::NEWITEM, &BagItems, &BagTabOf);
    AddSource(RedpointType::ADDBUFF, &ActiveBuffs);
    // A recruited captain raises one point under each of two types, and each has to be cleared by
    // itself.
    OnDeed([this](const Deed& deed) {
        if (deed.kind != DeedKind::CaptainRecruited) return;
        m_State.raised.push_back({RedpointType::NEW_CAPTAIN, deed.subject, deed.subject});
        m_State.raised.push_back({RedpointType::NEW_CAPTAIN_FORMAT, deed.subject, deed.subject});
    });
}

void RedPoints::StartNewPlayer() {
    m_State = {.raised = {}, .seen = Reported(RedpointType::NEWITEM)};  // What the player starts with is not new.
}

void RedPoints::Tick() {
    // What has gone is new again when it comes back.
    const std::vector<RedPoint> reported = Reported(RedpointType::NONE);
    // If a seen item leaves the bag, its entry goes too, so the same item shows a point when it is
    // next obtained.
    std::erase_if(m_State.seen, [&](const RedPoint& point) { return !Has(reported, point); });
    Publish();
}

}  // namespace offline
