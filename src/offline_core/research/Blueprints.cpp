/*
 * Keeps at most one blueprint entry for each drawing group and moves it on through jobs in the
 * shared queues. A request is checked and priced here, then ordered as a job whose id is the
 * drawing row. When the job ends, the rules set in Connect bring it back to Learn or FinishRaise,
 * which change the held entries and tell the hangar. Free first levels skip the queues and are
 * learned as soon as a building or technology completes their prerequisites.
 */
#include "offline_core/research/Blueprints.h"

#include <algorithm>

#include "core_api/enums/DrawingType.h"
#include "core_api/enums/ResourceType.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Bonuses.h"
#include "offline_core/fleet/Hangar.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/home/Buildings.h"
#include "offline_core/research/Research.h"

namespace offline {
namespace {

/// The design of the next quality lies this many ids further on.
constexpr int kIdsPerQuality = 20;

bool IsShip(const DrawingData& row) {
    return row.m_Type == DrawingType::DRAWING_SHIP;
}

// Rows of any type other than ship go to the module queues, here and in QualityQueue.
int LevelQueue(const DrawingData& row) {
    return IsShip(row) ? kShipBlueprintQueue : kModuleBlueprintQueue;
}

int QualityQueue(const DrawingData& row) {
    return IsShip(row) ? kShipQualityQueue : kModuleQualityQueue;
}

/// Ships and modules each have one workshop, for levels and qualities alike.
bool IsWorkshopBusy(const DrawingData& row) {
    // A job in either queue blocks both: a ship level in progress refuses a ship quality raise,
    // but leaves the module workshop free.
    return The<Queues>().First(LevelQueue(row)) || The<Queues>().First(QualityQueue(row));
}

// Steps back to the first level of the row's own design, then on to the next one. Row 103 at level
// 3 gives 103 - 3 + 1 + 20 = 121. This needs the levels of a design to have consecutive ids. Null
// when no such row exists.
const DrawingData* NextDesign(const DrawingData& row) {
    return drawingTable.Find(row.m_ID - row.m_LV + 1 + kIdsPerQuality);
}

// Prices reaching the given quality, not leaving it. The cost joins the listed goods with the
// required item. Without a row for that quality the quote is empty, which IsQualityTop reads as
// the top.
template <class QualityRow>
Quote QuoteQuality(const Table<QualityRow>& table, int group, int quality) {
    const QualityRow* row = table.FindIf([&](const auto& r) { return r.m_Group == group && r.m_Quality == quality; });
    if (!row) return {};
    Goods cost = GoodsOf(row->m_UpCostType, row->m_UpCostValue);
    Add(cost, {row->m_ReqItemID, row->m_DrawNumbers});
    return {cost, PlayerBonuses().Shorten(row->m_ProTime, Bonus::ResearchSpeed)};
}

}  // namespace

OFFLINE_DOMAIN(Blueprints, Stage::Fleet);

// Compares groups, so any level's id finds the entry; an unknown id finds nothing. The pointer
// leads into the held vector and does not survive Learn adding an entry.
const Blueprint* Blueprints::OfGroup(int drawingId) const {
    const DrawingData* row = drawingTable.Find(drawingId);
    for (const Blueprint& blueprint : m_State.held) {
        if (row && drawingTable.Get(blueprint.row).m_Group == row->m_Group) return &blueprint;
    }
    return nullptr;
}

// Compares ids within one group, so ids must rise with the level. Holding row 103 also counts as
// having 101 and 102.
bool Blueprints::Has(int drawingId) const {
    const Blueprint* held = OfGroup(drawingId);
    return held && held->row >= drawingId;
}

// Ids of zero or below stand for no requirement and are skipped.
std::vector<int> Blueprints::Missing(std::span<const int> required) const {
    std::vector<int> missing;
    std::ranges::copy_if(required, std::back_inserter(missing), [this](int id) { return id > 0 && !Has(id); });
    return missing;
}

bool Blueprints::MeetsPrerequisites(const DrawingData& row) const {
    return The<Buildings>().Missing(row.m_FrontBuildID).empty() && The<Research>().Missing(row.m_FrontTechID).empty() &&
           Missing(row.m_FrontDrawID).empty();
}

std::vector<int> Blueprints::List(int type) const {
    std::vector<int> pairs;
    for (const DrawingData& first : drawingTable) {
        if (first.m_Type != type || first.m_LV != 1) continue;
        const Blueprint* held = OfGroup(first.m_ID);
        // The next level is the id after the held row; a group not yet held starts at its first
        // level.
        const DrawingData* next = held ? drawingTable.Find(held->row + 1) : &first;
        if (!next) {
            // With nothing further to research, the pair carries the held row itself.
            pairs.insert(pairs.end(), {held->row, DrawingState::LV_MAX});
        } else if (MeetsPrerequisites(*next)) {
            pairs.insert(pairs.end(), {next->m_ID, held ? DrawingState::UPGRADE_READY : DrawingState::UNLOCK_READY});
        } else {
            // Prerequisites are lacking here: UNLOCK marks a group already held, LOCKED one not
            // yet begun.
            pairs.insert(pairs.end(), {next->m_ID, held ? DrawingState::UNLOCK : DrawingState::LOCKED});
        }
    }
    return pairs;
}

// Goes from the module to the drawing that produces it, and from there to the held blueprint of
// that group.
int Blueprints::ModuleQuality(int moduleId) const {
    const NewModuleData* module = moduleTable.Find(moduleId);
    const Blueprint* held = module ? OfGroup(module->m_ProduceID) : nullptr;
    return held ? held->quality : 1;
}

// Prices the row itself, whether or not it is the player's next level; CheckResearch decides that.
Quote Blueprints::ResearchStep(int drawingId) const {
    const DrawingData* row = drawingTable.Find(drawingId);
    if (!row) return {};
    return {GoodsOf(row->m_LvUpType, row->m_LvUpValue), PlayerBonuses().Shorten(row->m_LvUpTime, Bonus::ResearchSpeed)};
}

// The first failing test gives the answer, so the order decides which reason the player sees. The
// wallet comes last, after all the reasons that money cannot mend.
Result Blueprints::CheckResearch(int drawingId, bool withCredits) const {
    const DrawingData* row = drawingTable.Find(drawingId);
    if (!row) return kInvalid;
    const Blueprint* held = OfGroup(drawingId);
    // With row 103 held only 104 passes; with nothing held, only a row of level 1.
    if (held ? held->row + 1 != drawingId : row->m_LV != 1) return GameResult::TECH_NOT_NEXT_LEVEL;
    if (!The<Buildings>().Missing(row->m_FrontBuildID).empty()) return GameResult::TECH_NEED_BUILDING;
    if (!The<Research>().Missing(row->m_FrontTechID).empty()) return GameResult::TECH_NEED_TECH;
    if (!Missing(row->m_FrontDrawID).empty()) return GameResult::TECH_NEED_DRAWING;
    if (IsWorkshopBusy(*row)) return GameResult::TECH_QUEUE_BUSY;
    const Quote quote = ResearchStep(drawingId);
    // Paying with credits is tested against the instant price, otherwise against the plain goods.
    return The<Wallet>().CanPay(withCredits ? quote.InstantCost() : quote.cost) ? kSuccess : kNotEnoughResources;
}

Result Blueprints::StartResearch(int drawingId, bool withCredits) {
    if (const Result result = CheckResearch(drawingId, withCredits); result != kSuccess) return result;
    const DrawingData& row = drawingTable.Get(drawingId);
    const Quote quote = ResearchStep(drawingId);
    // The row id becomes the job id, from which the finish rule looks the row up again.
    return The<Queues>().Order({LevelQueue(row), drawingId, row.m_LV, 0, quote.seconds, quote.cost, {}}, withCredits);
}

Result Blueprints::CancelResearch(int drawingId) {
    const DrawingData* row = drawingTable.Find(drawingId);
    return row ? The<Queues>().Cancel(LevelQueue(*row), drawingId) : kInvalid;
}

bool Blueprints::IsQualityTop(int drawingId) const {
    // An unknown id is not at the top, although its quote is empty too.
    return drawingTable.Find(drawingId) && QualityStep(drawingId).cost.empty();
}

// A module at quality 2 is priced from the row for quality 3. A ship is priced from its own row's
// quality plus one, and only while the next design exists and its group is not yet held. Otherwise
// the quote is empty.
Quote Blueprints::QualityStep(int drawingId) const {
    const DrawingData* row = drawingTable.Find(drawingId);
    if (!row) return {};
    if (!IsShip(*row)) return QuoteQuality(moduleQualityTable, row->m_Group, ModuleQuality(row->m_SearchID) + 1);
    const DrawingData* next = NextDesign(*row);
    return next && !OfGroup(next->m_ID) ? QuoteQuality(shipQualityTable, row->m_Group, row->m_Quality + 1) : Quote{};
}

Result Blueprints::RaiseQuality(int drawingId, bool withCredits) {
    // This test comes first because the quality read below needs a held entry.
    if (!Has(drawingId)) return GameResult::TECH_NEED_DRAWING;
    // Keeps an empty quote from being ordered as a job that costs nothing.
    if (IsQualityTop(drawingId)) return GameResult::TECH_NOT_NEXT_LEVEL;
    const DrawingData& row = drawingTable.Get(drawingId);
    if (IsWorkshopBusy(row)) return GameResult::TECH_QUEUE_BUSY;
    const Quote quote = QualityStep(drawingId);
    const int quality = OfGroup(drawingId)->quality + 1;
    return The<Queues>().Order({QualityQueue(row), drawingId, quality, 0, quote.seconds, quote.cost, {}}, withCredits);
}

Result Blueprints::CancelRaise(int drawingId) {
    const DrawingData* row = drawingTable.Find(drawingId);
    return row ? The<Queues>().Cancel(QualityQueue(*row), drawingId) : kInvalid;
}

void Blueprints::FinishRaise(int drawingId) {
    const DrawingData& row = drawingTable.Get(drawingId);
    if (IsShip(row)) {
        // NextDesign is not null for an accepted raise, since QualityStep quotes a ship only when
        // that row exists.
        Learn(*NextDesign(row));
    } else {
        // OfGroup gives a const pointer; its distance from the start of the vector is the index of
        // the entry to change.
        ++m_State.held[OfGroup(drawingId) - m_State.held.data()].quality;
    }
}

void Blueprints::Learn(const DrawingData& row) {
    // Learning a level already reached changes nothing, so an entry never drops to a lower row.
    if (Has(row.m_ID)) return;
    if (const Blueprint* held = OfGroup(row.m_ID)) {
        // Only the row moves; the quality raised so far stays with the entry.
        m_State.held[held - m_State.held.data()].row = row.m_ID;
    } else {
        m_State.held.push_back({row.m_ID, row.m_Quality});
    }
    if (IsShip(row)) {
        The<Hangar>().Unlock(row.m_SearchID);
    } else {
        The<Hangar>().UpgradeModules(row.m_SearchID);
    }
}

void Blueprints::GrantFreeBlueprints() {
    for (const DrawingData& row : drawingTable) {
        // A row learned earlier in this pass already counts as a prerequisite for the rows after
        // it.
        if (row.m_LV == 1 && row.m_LvUpTime == 0 && MeetsPrerequisites(row)) Learn(row);
    }
}

void Blueprints::Connect() {
    const auto finishLevel = [this](const Job& job) {
        const DrawingData& row = drawingTable.Get(job.id);
        Learn(row);
        // Announced after Learn, so that listeners find the new level in place.
        Announce({DeedKind::BlueprintResearched, row.m_Group, row.m_LV});
    };
    const auto finishRaise = [this](const Job& job) { FinishRaise(job.id); };
    constexpr int kSpeedUp = ResourceType::WAITING_TIME_DEDUCTION_SHIP_TECH;
    for (const int queue : {kShipBlueprintQueue, kModuleBlueprintQueue}) {
        The<Queues>().SetRules(queue, {.finish = finishLevel, .speedUpType = kSpeedUp});
    }
    for (const int queue : {kShipQualityQueue, kModuleQualityQueue}) {
        The<Queues>().SetRules(queue, {.finish = finishRaise, .speedUpType = kSpeedUp});
    }
    // Buildings and technologies are prerequisites, so finishing one may open a free first level.
    OnDeed([this](const Deed& deed) {
        if (deed.kind == DeedKind::BuildingUpgraded || deed.kind == DeedKind::TechResearched) GrantFreeBlueprints();
    });
}

/// GiveBlueprint drawingId
OFFLINE_TEST_ENTRY(GiveBlueprint) {
    The<Blueprints>().Learn(drawingTable.Get(arguments.Int(0)));
}

}  // namespace offline
