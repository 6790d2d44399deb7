/*
 * Turns requests to build, upgrade and repair ships into timed jobs, and moves ships between the
 * hangar's counts as those jobs start, finish or are cancelled. A request is checked and priced,
 * its ships are taken out of their old count, and a job goes to Queues. The callbacks set in
 * Connect later complete or undo the move. They rely on the job's data: empty for a build, the
 * source instance for an upgrade, pairs of instance and count for a repair. Scrapping uses no job
 * and takes effect at once.
 */
#include "offline_core/fleet/Shipyard.h"

#include <algorithm>

#include "core_api/enums/BuildType.h"
#include "core_api/enums/ResourceType.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Bonuses.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/home/Buildings.h"
#include "offline_core/tables/Constants.h"

namespace offline {
namespace {

const NewShipData& DesignOf(const ShipStack& stack) {
    return designTable.Get(stack.design);
}

const DrawingData& DrawingOf(const ShipStack& stack) {
    return drawingTable.Get(DesignOf(stack).m_ProduceID);
}

// Class 1 uses kFrigateQueue itself and later classes the queues right after it; FinishOrder
// reverses this sum to announce the class.
int QueueOf(const ShipStack& stack) {
    return kFrigateQueue + DesignOf(stack).m_ShipType - 1;
}

/// A repair job keeps its ships as pairs of instance and count.
std::vector<ShipCount> ShipsOf(const Job& repair) {
    std::vector<ShipCount> ships;
    // Comparing index + 1 avoids size() - 1, which would wrap on empty data, and skips a last
    // number without a partner.
    for (std::size_t index = 0; index + 1 < repair.data.size(); index += 2) {
        ships.push_back({repair.data[index], repair.data[index + 1]});
    }
    return ships;
}

/// An upgrade keeps, as its data, the instance that its ships came from.
void FinishOrder(const Job& job) {
    Hangar& hangar = The<Hangar>();
    // An upgrade's ships left their old stack when it was ordered.
    hangar.Adjust(job.data.empty() ? ShipChange::kBuilt : ShipChange::kMoved, job.id, job.value);
    const DeedKind deed = job.data.empty() ? DeedKind::ShipsBuilt : DeedKind::ShipsUpgraded;
    Announce({deed, job.type - kFrigateQueue + 1, job.value});
}

// A cancelled build has no data and took no ships, so only an upgrade has any to put back.
void UndoOrder(const Job& job) {
    if (!job.data.empty()) The<Hangar>().Adjust(ShipChange::kMoved, job.data.front(), job.value);
}

// Moves the ships from fixing back to broken, the reverse of what Repair did.
void UndoRepair(const Job& job) {
    for (const auto [instance, count] : ShipsOf(job))
        The<Hangar>().Adjust(ShipChange::kMoved, instance, 0, count, -count);
}

bool CanPay(const Quote& quote, bool withCredits) {
    return The<Wallet>().CanPay(withCredits ? quote.InstantCost() : quote.cost);
}

}  // namespace

OFFLINE_DOMAIN(Shipyard, Stage::Fleet);

// The batch bonuses are numbered in class order, so class 3 reads FrigateBatch + 2. A class out of
// range gets 0, which CheckOrder reports as a missing factory.
int Shipyard::BatchLimit(int shipClass) const {
    return shipClass >= 1 && shipClass <= kShipClasses ? PlayerBonuses().Whole(Bonus::FrigateBatch + (shipClass - 1))
                                                       : 0;
}

Quote Shipyard::QuoteBuild(int shipId, int count) const {
    const ShipStack* stack = The<Hangar>().Resolve(shipId);
    const NewShipData* design = designTable.Find(stack ? stack->design : shipId);
    const DrawingData* drawing = design ? drawingTable.Find(design->m_ProduceID) : nullptr;
    if (!drawing) return {};
    // Time is multiplied as a double, so a large batch can't overflow an int before the bonus
    // shortens it.
    return {Scaled(GoodsOf(drawing->m_ProCostType, drawing->m_ProCostValue), count),
            PlayerBonuses().Shorten(static_cast<double>(drawing->m_ProTime) * count, Bonus::ShipBuildSpeed)};
}

Result Shipyard::CheckOrder(const ShipStack& target, int count) const {
    const int limit = BatchLimit(DesignOf(target).m_ShipType);
    if (count < 1) return kInvalid;
    if (limit == 0) return GameResult::SHIP_FACTORY_MISSING;
    if (The<Queues>().First(QueueOf(target))) return GameResult::SHIP_QUEUE_BUSY;
    // Broken ships and those in repair still count towards the cap: with a cap of 100, 60 in
    // service, 10 broken and 5 fixing leave room for 25.
    const int room = WholeConstant(kDesignCapConstant) - target.inService - target.broken - target.fixing;
    return count <= std::min(limit, room) ? kSuccess : GameResult::SHIP_COUNT_LIMIT;
}

Result Shipyard::Build(int shipId, int count, bool withCredits) {
    const ShipStack* stack = The<Hangar>().Resolve(shipId);
    if (!stack) return GameResult::SHIP_SHIP_DATA_ERROR;
    if (const Result result = CheckOrder(*stack, count); result != kSuccess) return result;
    const Quote quote = QuoteBuild(shipId, count);
    // No ships have been moved yet, so if the queue turns the order down there are none to put
    // back.
    return The<Queues>().Order({QueueOf(*stack), stack->id, count, 0, quote.seconds, quote.cost, {}}, withCredits);
}

const ShipStack* Shipyard::BestOfClass(const ShipStack& stack) const {
    const ShipStack* best = &stack;
    for (const ShipStack& other : The<Hangar>().Stacks()) {
        // Only a strictly higher quality wins, so on a tie the given stack stays, and Upgrade can
        // tell by the pointer that nothing better exists.
        if (QueueOf(other) == QueueOf(stack) && DesignOf(other).m_Quality > DesignOf(*best).m_Quality) best = &other;
    }
    return best;
}

Quote Shipyard::QuoteUpgrade(int shipId, int count) const {
    const ShipStack* stack = The<Hangar>().Resolve(shipId);
    if (!stack) return {};
    const Quote own = QuoteBuild(stack->id, count);
    const Quote best = QuoteBuild(BestOfClass(*stack)->id, count);
    Quote difference{{}, std::max(best.seconds - own.seconds, 0)};
    for (const Stack& part : best.cost) {
        // A good the old design didn't need is charged in full; one needed by both is charged by
        // the difference, so 250 against 100 costs 150.
        const auto paid = std::ranges::find(own.cost, part.id, &Stack::id);
        Add(difference.cost, {part.id, part.amount - (paid == own.cost.end() ? 0 : paid->amount)});
    }
    return difference;
}

Result Shipyard::Upgrade(int shipId, int count, bool withCredits) {
    Hangar& hangar = The<Hangar>();
    const ShipStack* stack = hangar.Resolve(shipId);
    if (!stack) return GameResult::SHIP_SHIP_DATA_ERROR;
    const ShipStack* best = BestOfClass(*stack);
    if (best == stack) return GameResult::SHIP_ALREADY_BEST;
    if (const Result result = CheckOrder(*best, count); result != kSuccess) return result;
    if (count > hangar.Idle(stack->id)) return GameResult::SHIP_NOT_ENOUGH;
    const Quote quote = QuoteUpgrade(shipId, count);
    // Payment is checked here because the ships leave their stack before Order runs; a refusal
    // found there would come after they were gone.
    if (!CanPay(quote, withCredits)) return kNotEnoughResources;
    hangar.Adjust(ShipChange::kMoved, stack->id, -count);
    // The job is filed under the better stack, where the ships will arrive, and its data names the
    // old one for UndoOrder.
    return The<Queues>().Order({QueueOf(*best), best->id, count, 0, quote.seconds, quote.cost, {stack->id}},
                               withCredits);
}

Result Shipyard::CancelOrder(int instanceId) {
    const ShipStack* stack = The<Hangar>().Resolve(instanceId);
    return stack ? The<Queues>().Cancel(QueueOf(*stack), stack->id) : GameResult::SHIP_SHIP_DATA_ERROR;
}

int Shipyard::DockCapacity() const {
    return PlayerBonuses().Whole(Bonus::RepairCapacity);
}

std::vector<ShipCount> Shipyard::InDock(int ShipStack::* count) const {
    std::vector<ShipCount> ships;
    for (const ShipStack& stack : The<Hangar>().Stacks()) {
        if (stack.*count > 0) ships.push_back({stack.id, stack.*count});
    }
    return ships;
}

Quote Shipyard::QuoteRepair(const std::vector<ShipCount>& ships) const {
    Goods cost;
    double seconds = 0;
    for (const auto [instance, count] : ships) {
        const ShipStack* stack = The<Hangar>().Find(instance);
        if (!stack || count < 1) continue;
        const DrawingData& drawing = DrawingOf(*stack);
        for (const Stack& part : Scaled(GoodsOf(drawing.m_FixCostType, drawing.m_FixCostValue), count)) Add(cost, part);
        seconds += static_cast<double>(drawing.m_FixTime) * count;
    }
    return {cost, PlayerBonuses().Shorten(seconds, Bonus::RepairSpeed)};
}

Result Shipyard::CheckBroken(const std::vector<ShipCount>& ships) const {
    // Each entry is compared with the broken count on its own, so duplicates must be refused
    // first: two entries of 5 would both pass against 8.
    if (ships.empty() || !AreDistinctAndPositive(ships)) return kInvalid;
    for (const auto [instance, count] : ships) {
        const ShipStack* stack = The<Hangar>().Find(instance);
        if (!stack || count > stack->broken) return GameResult::SHIP_NOT_ENOUGH;
    }
    return kSuccess;
}

Result Shipyard::Repair(const std::vector<ShipCount>& ships, bool withCredits) {
    if (const Result result = CheckBroken(ships); result != kSuccess) return result;
    if (The<Buildings>().Level(BuildType::FIX_FACTORY) == 0) return GameResult::SHIP_FACTORY_MISSING;
    if (The<Queues>().First(kRepairQueue)) return GameResult::SHIP_QUEUE_BUSY;
    const Quote quote = QuoteRepair(ships);
    if (!CanPay(quote, withCredits)) return kNotEnoughResources;
    Job job{kRepairQueue, kRepairJobId, 0, 0, quote.seconds, quote.cost, {}};
    for (const auto [instance, count] : ships) {
        // Broken goes down and fixing up by the same count, and the pair stored below is what
        // finishing or cancelling reads back.
        The<Hangar>().Adjust(ShipChange::kMoved, instance, 0, -count, count);
        job.value += count;
        job.data.insert(job.data.end(), {instance, count});
    }
    return The<Queues>().Order(std::move(job), withCredits);
}

void Shipyard::FinishRepair(const Job& job) {
    for (const auto [instance, count] : ShipsOf(job)) {
        The<Hangar>().Adjust(ShipChange::kMoved, instance, count, 0, -count);
        Announce({DeedKind::ShipsRepaired, DesignOf(*The<Hangar>().Find(instance)).m_ShipType, count});
    }
    // Posted after the loop, once the job's ships are back in service.
    repaired.Post(job.id, job.value);
}

Result Shipyard::Scrap(const std::vector<ShipCount>& ships) {
    // The whole list is checked before the first ship is scrapped, so a bad entry leaves the
    // stacks and wallet untouched.
    if (const Result result = CheckBroken(ships); result != kSuccess) return result;
    for (const auto [instance, count] : ships) {
        const DrawingData& drawing = DrawingOf(*The<Hangar>().Find(instance));
        The<Hangar>().Adjust(ShipChange::kScrapped, instance, 0, -count);
        The<Wallet>().Grant(Scaled(GoodsOf(drawing.m_ReGetType, drawing.m_ReGetValue), count), Cause::kRefund);
    }
    return kSuccess;
}

void Shipyard::RepairEverything() {
    // InDock returns a separate list, so adjusting stacks doesn't disturb the loop. Ships already
    // in the repair queue stay there, as only broken ones are listed.
    for (const auto [instance, count] : InDock(&ShipStack::broken))
        The<Hangar>().Adjust(ShipChange::kMoved, instance, count, -count);
}

void Shipyard::Connect() {
    for (int queue = kFrigateQueue; queue < kFrigateQueue + kShipClasses; ++queue) {
        The<Queues>().SetRules(queue, {.finish = FinishOrder,
                                       .cancel = UndoOrder,
                                       .speedUpType = ResourceType::WAITING_TIME_DEDUCTION_BUILD_SHIP});
    }
    // FinishRepair needs this to post repaired, hence the lambda; the other callbacks are free
    // functions.
    The<Queues>().SetRules(kRepairQueue, {.finish = [this](const Job& job) { FinishRepair(job); },
                                          .cancel = UndoRepair,
                                          .speedUpType = ResourceType::WAITING_TIME_DEDUCTION_FIX_SHIP});
}

}  // namespace offline
