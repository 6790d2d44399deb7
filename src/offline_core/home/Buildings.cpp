/*
 * Raises, upgrades and removes the buildings of the home base. Build and Upgrade check the
 * position and hand over to Raise, which checks the requirements, charges the wallet and either
 * finishes the job on the spot or starts it in one of two queues. Both ways end in Finish, which
 * puts the row in place, so a new building under way exists only as a job and not in the standing
 * list. Connect gives the queues that finish step and feeds the buildings' buffs and power into
 * the player's totals.
 */
#include "offline_core/home/Buildings.h"
#include "offline_core/tutorial/Tutorial.h"

#include <algorithm>

#include "core_api/enums/BuildType.h"
#include "core_api/enums/ResourceType.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Buffs.h"
#include "offline_core/economy/Items.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/home/Stations.h"
#include "offline_core/player/Player.h"
#include "offline_core/research/Research.h"
#include "offline_core/tables/Constants.h"

namespace offline {
namespace {

/// The rows of a building type lie in a block of this many ids, at the type times the block plus the level.
constexpr int kRowsPerType = 50;

/// The output from which the opening's collect step follows its plant's build.
constexpr int kOpeningFirstLoad = 2309;

// Undoes the packing done in Raise: the job's value is the row id, and its id is the position plus
// `kBuildJobIds`.
void Finish(const Job& job) {
    const BuildData& row = buildTable.Get(job.value);
    const int position = job.id - kBuildJobIds;
    // Place refits the station at this position, so it has to come before the load is held there.
    The<Buildings>().Place(position, &row);
    // The plant that the opening has a new player build starts with its first load made, as the base's other plants
    // start with a head start, so that its collect step follows the build at once rather than minutes later.
    if (row.m_BuildLV == 1 && Tutorial::LeavesEmpty(position))
        The<Stations>().Hold(position, WholeConstant(kOpeningFirstLoad));
    Announce({DeedKind::BuildingUpgraded, row.m_BuildType, row.m_BuildLV});
}

/// The item hires the second queue for `m_Value2` seconds. While it is hired already, the item is exchanged for
/// `m_Value4` of the item `m_Value3`.
Result HireSecondQueue(ItemUse& use) {
    Buildings& buildings = The<Buildings>();
    if (buildings.SecondQueueEnd() == 0) {
        // The time is for the whole count: three items of 3600 seconds add 10800. The queue's
        // state is tested once per use, so no part of the count turns into the prize when the
        // queue was free at the start.
        buildings.ExtendSecondQueue(Time{use.item.m_Value2} * use.count);
    } else {
        use.gained = Scaled({{use.item.m_Value3, use.item.m_Value4}}, use.count);
        buildings.secondQueuePrize.Post(use.gained[0].id, use.gained[0].amount);
    }
    return kSuccess;
}

}  // namespace

OFFLINE_DOMAIN(Buildings, Stage::Home);

// Type 3 at level 7 is row 157. The bounds keep a level inside its own block: level 51 of type 3
// would otherwise give 201, which is type 4 at level 1. Callers rely on the null past the last
// level to find a type's top.
const BuildData* BuildRow(int type, int level) {
    return level > 0 && level < kRowsPerType ? buildTable.Find(type * kRowsPerType + level) : nullptr;
}

// A type owns `m_BuildLimit` positions in a row: a first position of 10 with a limit of 3 covers
// 10, 11 and 12.
const BuildData* FirstRowAt(int position) {
    for (const int type : BuildType::kAll) {
        const BuildData* row = BuildRow(type, 1);
        if (row && position >= row->m_BuildPosition && position < row->m_BuildPosition + row->m_BuildLimit) return row;
    }
    return nullptr;
}

const BuildData* Buildings::At(int position) const {
    const auto found = std::ranges::find(m_State.standing, position, &Building::position);
    return found == m_State.standing.end() ? nullptr : buildTable.Find(found->row);
}

// Ignores a job under way, so during an upgrade it still gives the level being raised. For an
// empty plot it gives the plot's own type, even where the area would admit others.
const BuildData* Buildings::NextAt(int position) const {
    const BuildData* row = At(position);
    return row ? BuildRow(row->m_BuildType, row->m_BuildLV + 1) : FirstRowAt(position);
}

int Buildings::Level(int type) const {
    int level = 0;
    for (const Building& building : m_State.standing) {
        // Splits the id that BuildRow puts together: row 157 is type 3 at level 7. Upgrades under
        // way count at their old level.
        if (building.row / kRowsPerType == type) level = std::max(level, building.row % kRowsPerType);
    }
    return level;
}

std::vector<int> Buildings::Missing(std::span<const int> required) const {
    std::vector<int> missing;
    for (const int row : required) {
        // A requirement is met by any building of the type at that level or higher. Ids of 0 are
        // blanks in the list and ask for nothing.
        if (row > 0 && Level(row / kRowsPerType) < row % kRowsPerType) missing.push_back(row);
    }
    return missing;
}

Quote Buildings::QuoteFor(const BuildData& row) const {
    const Bonuses bonuses = PlayerBonuses();
    // The cost bonus is a percentage off the row's price, so a total of 20 leaves 0.8 of it.
    // Bonuses are read at the time of the call, and a quote can change between two calls.
    return {Scaled(GoodsOf(row.m_UpCostType, row.m_UpCostValue), 1 - bonuses.Total(Bonus::BuildCost) / 100),
            bonuses.Shorten(row.m_BuildTime, Bonus::BuildSpeed)};
}

// Raise starts no job at a position that has one, so looking in the second queue is needed only
// when the first has none.
const Job* Buildings::JobAt(int position) const {
    const Job* job = The<Queues>().Find(kBuildQueue, kBuildJobIds + position);
    return job ? job : The<Queues>().Find(kSecondBuildQueue, kBuildJobIds + position);
}

// Follows the two ways in which Raise takes credits: finishing the running job, or buying the
// level at its quote. It is 0 where no next level exists.
int Buildings::InstantPrice(int position) const {
    if (const Job* job = JobAt(position)) return The<Queues>().FinishPrice(job->type, job->id);
    const BuildData* next = NextAt(position);
    return next ? The<Queues>().AtOnce(kBuildQueue, QuoteFor(*next)).Credits() : 0;
}

Result Buildings::Build(int position, int rowId, bool withCredits) {
    const BuildData* own = FirstRowAt(position);
    if (!own) return GameResult::BUILD_SLOT_INVALID;
    // At knows finished buildings only, so a plot whose first level is still being built passes
    // this check.
    if (At(position)) return GameResult::BUILD_SLOT_OCCUPIED;
    const BuildData* chosen = own->m_ID == rowId ? own : buildTable.Find(rowId);
    if (!chosen || chosen->m_BuildLV != 1) return GameResult::BUILD_DATA_ERROR;
    const Result admitted = Admits(position, *own, *chosen);
    return admitted == kSuccess ? Raise(position, chosen, withCredits) : admitted;
}

Result Buildings::Admits(int position, const BuildData& own, const BuildData& first) const {
    const bool itsOwn = own.m_ID == first.m_ID;
    const Plot plot = PlotOf(position);
    const BuildAreaData* area = buildAreaTable.Find(plot.area);
    // In an area without a row of its own, a plot takes just the type that belongs there.
    if (!area) return itsOwn ? kSuccess : GameResult::BUILD_SLOT_INVALID;
    int limit = 0;
    // The area's lists run in parallel by index. The loop goes on after the limit is found,
    // because a later entry may still keep this plot for another type.
    for (size_t j = 0; j < area->m_BuildType.size(); ++j) {
        const int type = area->m_BuildType.at(j);
        if (type == 0) continue;
        // A plot kept for one type takes only that type.
        if (area->m_BuildPosition.at(j) == plot.slot && type != first.m_BuildType)
            return GameResult::BUILD_SLOT_INVALID;
        if (type == first.m_BuildType) limit = area->m_BuildLimit.at(j);
    }
    // The area does not offer this type, which leaves only the plot's own type, and that without a
    // count.
    if (limit == 0) return itsOwn ? kSuccess : GameResult::BUILD_SLOT_INVALID;
    // Holds positions rather than a number, so that slots sharing one position count once.
    std::vector<int> counted;
    for (int slot = 1; slot <= area->m_AreaBuildLimit; ++slot) {
        const int other = PositionOf(plot.area, slot);
        if (other == 0 || std::ranges::find(counted, other) != counted.end()) continue;
        const Job* job = JobAt(other);
        // A standing building counts by its row and a new one by its job's row. With a limit of 2,
        // one standing and one being built refuse a third.
        const BuildData* there = At(other) ? At(other) : job ? buildTable.Find(job->value) : nullptr;
        if (there && there->m_BuildType == first.m_BuildType) counted.push_back(other);
    }
    return std::ssize(counted) < limit ? kSuccess : GameResult::BUILD_COUNT_LIMIT;
}

Result Buildings::Upgrade(int position, bool withCredits) {
    if (!FirstRowAt(position)) return GameResult::BUILD_SLOT_INVALID;
    return At(position) ? Raise(position, NextAt(position), withCredits) : GameResult::BUILD_SLOT_EMPTY;
}

Result Buildings::Raise(int position, const BuildData* row, bool withCredits) {
    // Comes before the checks of the row: while a job runs, paying credits means finishing that
    // job, not buying a further level.
    if (const Job* job = JobAt(position)) {
        return withCredits ? The<Queues>().FinishForCredits(job->type, job->id) : GameResult::BUILD_QUEUE_BUSY;
    }
    if (!row) return GameResult::BUILD_LEVEL_MAX;
    if (!Missing(row->m_FrontBuildID).empty()) return GameResult::BUILD_NEED_BUILDING;
    if (!The<Research>().Missing(row->m_FrontTechID).empty()) return GameResult::BUILD_NEED_TECH;

    const Quote quote = QuoteFor(*row);
    // A quote of zero seconds finishes at once even without credits, and then needs no idle queue.
    const bool atOnce = withCredits || quote.seconds == 0;
    const Job job{IdleQueue(), kBuildJobIds + position, row->m_ID, 0, quote.seconds, quote.cost, {}};
    if (!atOnce && job.type == 0) return GameResult::BUILD_QUEUE_BUSY;
    const Goods price = withCredits ? The<Queues>().AtOnce(kBuildQueue, quote).InstantCost() : quote.cost;
    // Nothing has changed up to here, so a refusal above costs the player nothing. The charge has
    // to succeed before the job is finished or started.
    if (!The<Wallet>().Charge(price, Cause::kPrice)) {
        return withCredits ? GameResult::BUILD_CREDIT_NOT_ENOUGH : GameResult::BUILD_RESOURCE_NOT_ENOUGH;
    }
    // The home scene celebrates an instant level on its own, so no completion is announced for it.
    if (atOnce) {
        Finish(job);
    } else {
        The<Queues>().Start(job);
    }
    return kSuccess;
}

// Prefers the first queue and uses the second only while it is hired. A queue with a job counts as
// busy, and 0 means that neither can take one.
int Buildings::IdleQueue() const {
    if (!The<Queues>().First(kBuildQueue)) return kBuildQueue;
    return SecondQueueEnd() != 0 && !The<Queues>().First(kSecondBuildQueue) ? kSecondBuildQueue : 0;
}

Result Buildings::Cancel(int position) {
    const Job* job = JobAt(position);
    return job ? The<Queues>().Cancel(job->type, job->id) : GameResult::BUILD_NOT_WORKING;
}

Result Buildings::Remove(int position) {
    const BuildData* row = At(position);
    if (!row) return GameResult::BUILD_SLOT_EMPTY;
    // Only types with room for two or more can be removed.
    if (row->m_BuildLimit < 2) return GameResult::BUILD_CANNOT_REMOVE;
    // A job left running would later place its row on the cleared position.
    if (JobAt(position)) return GameResult::BUILD_QUEUE_BUSY;
    Place(position, nullptr);
    // `row` points into the table and not into the standing list, so it can still be read after
    // Place has cleared the position.
    The<Wallet>().Grant(GoodsOf(row->m_ReGetType, row->m_ReGetValue), Cause::kRefund);
    return kSuccess;
}

void Buildings::Place(int position, const BuildData* row) {
    // Clearing first keeps one entry per position, which At relies on when it takes the first
    // match.
    std::erase_if(m_State.standing, [position](const Building& building) { return building.position == position; });
    if (row) m_State.standing.push_back({position, row->m_ID});
    The<Stations>().Refit(position, row);
    // The player's level follows this building. Clearing the position leaves the level as it was.
    if (row && row->m_BuildType == BuildType::GOVERNMENT_CENTER) The<Player>().SetLevel(row->m_BuildLV);
}

void Buildings::ExtendSecondQueue(Time seconds) {
    // Hired time is added to what is left, but an expired end counts from now: with 300 seconds at
    // time 1600, an end of 2000 becomes 2300 and an end of 1000 becomes 1900.
    m_State.secondQueueEnd = std::max(m_State.secondQueueEnd, Now()) + seconds;
    The<Queues>().changed.Post(kSecondBuildQueue, 0);
}

void Buildings::Connect() {
    for (const int queue : {kBuildQueue, kSecondBuildQueue}) {
        The<Queues>().SetRules(queue, {.finish = Finish,
                                       .freeTime = [] { return PlayerBonuses().Whole(Bonus::FreeTime); },
                                       .speedUpType = ResourceType::WAITING_TIME_DEDUCTION_BUILD});
    }
    The<Items>().SetEffect(ResourceType::ADD_BUILD_QUEUE, HireSecondQueue);
    The<Buffs>().AddSource([this](Bonuses& bonuses) {
        for (const Building& building : m_State.standing) {
            // Buffs are added per building, so two alike give theirs twice.
            for (const int buff : buildTable.Get(building.row).m_BuildBuffType) bonuses.Add(buff);
        }
    });
    The<Player>().AddPowerSource(Power::Buildings, [this] {
        std::int64_t power = 0;
        for (const Building& building : m_State.standing) power += buildTable.Get(building.row).m_CombatPoint;
        return power;
    });
}

void Buildings::Load(const engine::Json& saved) {
    SavedDomain::Load(saved);
    // Checked at loading because the buff and power sums look these rows up with no test for a
    // missing one.
    for (const Building& building : m_State.standing) RequireSavedRow(buildTable, building.row);
}

void Buildings::StartNewPlayer() {
    constexpr int kHeadStart = 10 * kMinute;
    // The subject is a position and the amount a level. Buildings are placed directly, without
    // price, queue or requirements.
    for (const StartingRow& row : startingTable) {
        const BuildData* first = row.m_Kind == StartingRow::kBuilding ? FirstRowAt(row.m_Subject) : nullptr;
        if (!first || Tutorial::LeavesEmpty(row.m_Subject)) continue;
        Place(row.m_Subject, BuildRow(first->m_BuildType, row.m_Amount));
        // Follows Place, which fits the station that the head start is for.
        The<Stations>().Prime(row.m_Subject, kHeadStart);
    }
}

namespace {

void SetLevelAt(int position, int level) {
    const BuildData* first = FirstRowAt(position);
    Require(first, "there is no such building");
    const BuildData* row = BuildRow(first->m_BuildType, level);
    // Level 0 has no row and means removal; other levels without a row are refused.
    Require(row || level == 0, "the building has no such level");
    Buildings& buildings = The<Buildings>();
    const Player::SettingScene settingScene;
    // Ends any job first, or it would later finish and overwrite the level set here. Having no job
    // to cancel is fine.
    buildings.Cancel(position);
    buildings.Place(position, row);
    if (row) Announce({DeedKind::BuildingUpgraded, row->m_BuildType, level});
}

}  // namespace

/// SetBuilding buildingType level [which]: level 0 removes it; `which` counts the type's positions from 1.
OFFLINE_TEST_ENTRY(SetBuilding) {
    const BuildData* first = BuildRow(arguments.Int(0), 1);
    const int which = arguments.IntOr(2, 1);
    Require(first && which >= 1 && which <= first->m_BuildLimit, "there is no such building");
    SetLevelAt(first->m_BuildPosition + which - 1, arguments.Int(1));
}

/// BuildAll level: every position is built to the level, or to its top level if that is lower.
OFFLINE_TEST_ENTRY(BuildAll) {
    Require(arguments.Int(0) >= 1, "the level must be 1 or more");
    for (const BuildData& row : buildTable) {
        // Picks one row per type: with level 10 asked for, a type that ends at 5 matches at its
        // row 5. The position and limit come from that same row, so higher levels have to carry
        // them as level 1 does.
        const bool top = !BuildRow(row.m_BuildType, row.m_BuildLV + 1);
        if (row.m_BuildLV != arguments.Int(0) && !(top && row.m_BuildLV < arguments.Int(0))) continue;
        for (int copy = 0; copy < row.m_BuildLimit; ++copy) SetLevelAt(row.m_BuildPosition + copy, row.m_BuildLV);
    }
}

}  // namespace offline
