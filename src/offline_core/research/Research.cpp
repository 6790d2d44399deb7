/*
 * Keeps the player's technologies as one table row for each group begun, and runs their research
 * through two queues, one of them for the station pages. Start orders a job or finishes the
 * running one, and the finished job comes back through LearnJob to Learn. The held rows then feed
 * the player's bonuses and power through the sources registered in Connect.
 */
#include "offline_core/research/Research.h"

#include <algorithm>

#include "core_api/enums/ResourceType.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Buffs.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/home/Buildings.h"
#include "offline_core/player/Player.h"

namespace offline {
namespace {

/// The pages from here on belong to the guild.
constexpr int kFirstGuildPage = 201;
constexpr int kFirstStationPage = 31;
constexpr int kLastStationPage = 35;

// The job carries only the row id, so the row is looked up again when the job ends.
void LearnJob(const Job& job) {
    The<Research>().Learn(techTable.Get(job.id));
}

}  // namespace

OFFLINE_DOMAIN(Research, Stage::Home);

// Both bounds are included: pages 31 to 35 use the station queue, while 30 and 36 use the ordinary
// one.
int QueueOf(const TechData& row) {
    return row.m_Gather >= kFirstStationPage && row.m_Gather <= kLastStationPage ? kStationTechQueue : kResearchQueue;
}

// Null for an unknown group, for level 0 and for a level above the top.
const TechData* TechRow(int group, int level) {
    return techTable.FindIf([&](const TechData& row) { return row.m_Group == group && row.m_LV == level; });
}

// Gives 0 for a group without rows.
int TopTechLevel(int group) {
    int top = 0;
    for (const TechData& row : techTable) top = row.m_Group == group ? std::max(top, row.m_LV) : top;
    return top;
}

int Research::Level(int group) const {
    for (const int id : m_State.held) {
        // The first match is enough, because Learn keeps one row for each group. Ids that the
        // table does not know are passed over.
        if (const TechData* row = techTable.Find(id); row && row->m_Group == group) return row->m_LV;
    }
    return 0;
}

bool Research::Has(int techId) const {
    const TechData* row = techTable.Find(techId);
    return row && Level(row->m_Group) >= row->m_LV;
}

std::vector<int> Research::Missing(std::span<const int> required) const {
    std::vector<int> missing;
    std::ranges::copy_if(required, std::back_inserter(missing), [this](int id) { return id > 0 && !Has(id); });
    return missing;
}

Quote Research::QuoteFor(const TechData& row) const {
    return {GoodsOf(row.m_TechCostType, row.m_TechCostValue),
            PlayerBonuses().Shorten(row.m_ProTime, Bonus::ResearchSpeed)};
}

int Research::InstantPrice(const TechData& row) const {
    const Queues& queues = The<Queues>();
    const int queue = QueueOf(row);
    // A running job is priced by what is left of it; otherwise the full quote is converted to its
    // price at once.
    return queues.Find(queue, row.m_ID) ? queues.FinishPrice(queue, row.m_ID)
                                        : queues.AtOnce(queue, QuoteFor(row)).Credits();
}

// Looks at neither the queue nor the wallet, so success does not yet mean that Start will accept.
Result Research::CheckPrerequisites(const TechData& row) const {
    if (row.m_Gather >= kFirstGuildPage) return kInvalid;
    // A group at level 2 accepts only level 3; one not begun counts as level 0 and accepts only
    // level 1.
    if (Level(row.m_Group) != row.m_LV - 1) return GameResult::TECH_NOT_NEXT_LEVEL;
    if (!The<Buildings>().Missing(row.m_FrontBuildID).empty()) return GameResult::TECH_NEED_BUILDING;
    return Missing(row.m_FrontTechID).empty() ? kSuccess : GameResult::TECH_NEED_TECH;
}

Result Research::Start(int techId, bool withCredits) {
    const TechData* row = techTable.Find(techId);
    if (!row) return kInvalid;
    Queues& queues = The<Queues>();
    const int queue = QueueOf(*row);
    // Must come before the prerequisites, as a second call for a running row means finishing it.
    if (queues.Find(queue, techId)) {
        const bool mayFinish = withCredits || queues.FinishPrice(queue, techId) == 0;
        return mayFinish ? queues.FinishForCredits(queue, techId) : GameResult::TECH_QUEUE_BUSY;
    }
    if (const Result result = CheckPrerequisites(*row); result != kSuccess) return result;
    // A busy queue stops only a timed research; one paid with credits goes on to Order.
    if (!withCredits && queues.First(queue)) return GameResult::TECH_QUEUE_BUSY;
    const Quote quote = QuoteFor(*row);
    return queues.Order({queue, techId, row->m_LV, 0, quote.seconds, quote.cost, {}}, withCredits);
}

void Research::Learn(const TechData& row) {
    // The old row goes before the new one is added, so a group never has two. The new level
    // replaces the old even if it is lower, as SetTech may ask.
    std::erase_if(m_State.held, [&](int id) { return techTable.Get(id).m_Group == row.m_Group; });
    m_State.held.push_back(row.m_ID);
    Announce({DeedKind::TechResearched, row.m_Group, row.m_LV});
}

void Research::Connect() {
    for (const int queue : {kResearchQueue, kStationTechQueue}) {
        // Both queues share the same rules, free time included.
        The<Queues>().SetRules(queue, {.finish = &LearnJob,
                                       .freeTime = [] { return PlayerBonuses().Whole(Bonus::FreeTime); },
                                       .speedUpType = ResourceType::WAITING_TIME_DEDUCTION_TECH});
    }
    // The sources read the held rows whenever they are called, so Learn has nothing to refresh.
    The<Buffs>().AddSource([this](Bonuses& bonuses) {
        for (const int id : m_State.held) {
            for (const int buff : techTable.Get(id).m_TechBuff) bonuses.Add(buff);
        }
    });
    The<Player>().AddPowerSource(Power::Research, [this] {
        std::int64_t power = 0;
        for (const int id : m_State.held) power += techTable.Get(id).m_CombatPoint;
        return power;
    });
}

/// SetTech group level
OFFLINE_TEST_ENTRY(SetTech) {
    const TechData* row = TechRow(arguments.Int(0), arguments.Int(1));
    Require(row, "there is no such technology");
    The<Research>().Learn(*row);
}

}  // namespace offline
