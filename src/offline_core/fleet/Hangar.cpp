/*
 * Keeps the player's ships as one stack per design group, with their counts and shared modules,
 * and the modules of the home base. Unlock creates a stack or raises its design level, and Adjust
 * changes its counts by differences. Fit checks a fitting, prices it, charges the wallet and only
 * then replaces the modules. Ships inside troops still count as in service here, so Idle subtracts
 * what Troops reports. Changes made through these three are announced by the updated notification.
 */
#include "offline_core/fleet/Hangar.h"

#include <algorithm>

#include "offline_core/Rows.h"
#include "offline_core/fleet/Troops.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/player/Player.h"
#include "offline_core/research/Blueprints.h"
#include "offline_core/research/Research.h"
#include "offline_core/tables/Constants.h"

namespace offline {
namespace {

// The m_ShowType of modules made for the home base. CheckFitting accepts only these on the base
// and refuses them on ships.
constexpr int kHomeWeapon = 21;

/// Gives the player ships of a design, with its blueprint.
void GiveShips(int designId, int inService, int broken) {
    The<Blueprints>().Learn(drawingTable.Get(designTable.Get(designId).m_ProduceID));
    // A blueprint that was held already, as in a save from before the hangar was kept, unlocked nothing.
    if (!The<Hangar>().Resolve(designId)) The<Hangar>().Unlock(designId);
    // Resolve matches by group, so the ships join the stack the player already has even if it
    // stands at another level of the design.
    The<Hangar>().Adjust(ShipChange::kGranted, The<Hangar>().Resolve(designId)->id, inService, broken);
}

int OpenSlots(const ShipStack& stack) {
    const NewShipData& design = designTable.Get(stack.design);
    const NewShipQuality* row = shipQualityTable.FindIf(
        [&](const NewShipQuality& r) { return r.m_Group == design.m_Group && r.m_Quality == design.m_Quality; });
    // Without a row for this group and quality no slot is open, and CheckFitting then refuses
    // every module other than 0.
    return row ? row->m_ModuleSlotNum : 0;
}

}  // namespace

OFFLINE_DOMAIN(Hangar, Stage::Fleet);

std::vector<ShipCount> ShipCountsOf(const std::vector<int>& instances, const std::vector<int>& counts) {
    std::vector<ShipCount> ships;
    // The shorter list sets the length: instances 4, 7, 9 with counts 10, 0 give just 10 ships of
    // 4. Negative counts pass through, which is what AreDistinctAndPositive is there to catch.
    for (std::size_t index = 0; index < std::min(instances.size(), counts.size()); ++index) {
        if (counts[index] != 0) ships.push_back({instances[index], counts[index]});
    }
    return ships;
}

bool AreDistinctAndPositive(const std::vector<ShipCount>& ships) {
    return std::ranges::all_of(ships, [&](const ShipCount& entry) {
        // Each entry must find its instance exactly once, so 10 of ship 4 followed by 5 of ship 4
        // fails. An empty list passes.
        return entry.count > 0 && std::ranges::count(ships, entry.instance, &ShipCount::instance) == 1;
    });
}

// The pointer leads into the stacks vector, so it must not be kept across Unlock or AddVariants,
// which can move the stacks.
const ShipStack* Hangar::Find(int instanceId) const {
    const auto found = std::ranges::find(m_State.stacks, instanceId, &ShipStack::id);
    return found == m_State.stacks.end() ? nullptr : &*found;
}

ShipStack* Hangar::Mutable(int instanceId) {
    // Casting const away is legal because this method is itself non-const, so the stacks it
    // reaches can be changed.
    return const_cast<ShipStack*>(Find(instanceId));
}

const ShipStack* Hangar::Resolve(int shipId) const {
    const NewShipData* design = designTable.Find(shipId);
    // The design table is asked first: a number that is a design id is read as one, and only other
    // numbers are taken as instance ids.
    if (!design) return Find(shipId);
    const auto found = std::ranges::find_if(m_State.stacks, [&](const ShipStack& stack) {
        // Comparing groups rather than ids lets any level of a design find its stack, whichever
        // level that has reached.
        return designTable.Get(stack.design).m_Group == design->m_Group;
    });
    return found == m_State.stacks.end() ? nullptr : &*found;
}

int Hangar::Idle(int instanceId) const {
    const ShipStack* stack = Find(instanceId);
    // With 30 in service and 12 of them in troops, 18 are idle. Broken ships and ships under
    // repair are outside inService already.
    return stack ? stack->inService - The<Troops>().ShipsInTroops(instanceId) : 0;
}

int Hangar::HighestQuality(int shipClass) const {
    // The result is never below 1, even for a class without a stack. A stack that holds no ships
    // still counts.
    int highest = 1;
    for (const ShipStack& stack : m_State.stacks) {
        const NewShipData& design = designTable.Get(stack.design);
        if (design.m_ShipType == shipClass) highest = std::max(highest, design.m_Quality);
    }
    return highest;
}

int Hangar::Tonnage(int instanceId) const {
    const ShipStack* stack = Find(instanceId);
    return stack ? designTable.Get(stack->design).m_Tonnage : 0;
}

void Hangar::Unlock(int designId) {
    if (const ShipStack* stack = Resolve(designId)) {
        // Only the design changes, so the instance id, counts and modules carry over and troops
        // that refer to the id stay valid.
        Mutable(stack->id)->design = designId;
    } else {
        // Size plus one is unique as long as stacks are never removed; deleting one would let a
        // later stack reuse an id.
        const int id = static_cast<int>(m_State.stacks.size()) + 1;
        m_State.stacks.push_back({.id = id, .design = designId, .modules = std::vector<int>(kModuleSlots)});
    }
    updated.Post(kSuccess);
}

void Hangar::AddVariants(int count, int inService) {
    // Taken before the loop so that the new stacks aren't copied in turn. With 3 held and a count
    // of 5, the designs come from stacks 0, 1, 2, 0, 1. At least one stack must exist, as the
    // remainder by 0 is undefined.
    const size_t held = m_State.stacks.size();
    for (int i = 0; i < count; ++i) {
        const int id = static_cast<int>(m_State.stacks.size()) + 1;
        m_State.stacks.push_back({.id = id,
                                  .design = m_State.stacks.at(i % held).design,
                                  .inService = inService,
                                  .modules = std::vector<int>(kModuleSlots)});
        // These ships bypass Adjust, so they are added to the running count here to keep it equal
        // to the stacks.
        m_Counted += inService;
    }
    updated.Post(kSuccess);
}

void Hangar::Adjust(ShipChange why, int instanceId, int inService, int broken, int fixing) {
    // Counted also for a stack that is missing, as ships gone nowhere.
    if (why != ShipChange::kMoved) m_Counted += std::int64_t{inService} + broken + fixing;
    ShipStack* stack = Mutable(instanceId);
    if (!stack) return;
    // The sums aren't clamped, so the caller has to make sure that no count falls below 0.
    stack->inService += inService;
    stack->broken += broken;
    stack->fixing += fixing;
    updated.Post(kSuccess);
}

Goods Hangar::FittingCost(int instanceId, const std::vector<int>& modules) const {
    const ShipStack* stack = Find(instanceId);
    // The base's id matches no stack and therefore ends up with the base modules, as does any
    // other unknown id.
    std::vector<int> spare = stack ? stack->modules : m_State.baseModules;
    Goods cost;
    for (const int id : modules) {
        const NewModuleData* module = FittedModule(id);
        const DrawingData* drawing = module ? drawingTable.Find(module->m_ProduceID) : nullptr;
        if (const auto fitted = std::ranges::find(spare, id); fitted != spare.end()) {
            // Each fitted module covers one request. With 5, 5, 0 fitted, asking for 5, 5, 5 gets
            // two for nothing and pays for the third. Moving modules between slots is free, and
            // nothing is returned for those left out.
            spare.erase(fitted);
        } else if (drawing) {
            for (const Stack& part : GoodsOf(drawing->m_ProCostType, drawing->m_ProCostValue)) Add(cost, part);
        }
    }
    return cost;
}

bool Hangar::IsBaseSlotOpen(int slot) {
    // The first three are always open, and each later one behind the technology that its designer constant names.
    if (slot < kOpenBaseSlots) return true;
    if (slot >= kBaseModuleSlots) return false;
    // Slots 3, 4 and 5 look up constants 232, 233 and 234, each of which holds a technology id.
    return The<Research>().Has(WholeConstant(kFirstBaseSlotTechConstant + slot - kOpenBaseSlots));
}

Result Hangar::CheckFitting(int instanceId, const std::vector<int>& modules) const {
    const bool base = instanceId == kHomeBase;
    const ShipStack* stack = Find(instanceId);
    if (!base && !stack) return GameResult::SHIP_SHIP_DATA_ERROR;
    const int open = base ? kBaseModuleSlots : OpenSlots(*stack);
    for (int slot = 0; slot < std::ssize(modules); ++slot) {
        // 0 means an empty slot and is accepted at any position, even one that is closed.
        if (modules[slot] == 0) continue;
        if (base && !IsBaseSlotOpen(slot)) return GameResult::BASE_MODULE_MAX_LIMIT;
        // A ship with 4 open slots takes modules at indices 0 to 3, and one at index 4 is refused.
        if (slot >= open) return base ? GameResult::BASE_MODULE_MAX_LIMIT : GameResult::SHIP_MODULE_INVALID;
        const NewModuleData* module = moduleTable.Find(modules[slot]);
        // The player must hold the module's blueprint, and the module must be of the kind that
        // belongs to the target.
        if (!module || !The<Blueprints>().Has(module->m_ProduceID) || (module->m_ShowType == kHomeWeapon) != base) {
            return GameResult::SHIP_MODULE_INVALID;
        }
    }
    return kSuccess;
}

Result Hangar::Fit(int instanceId, std::vector<int> modules, bool withCredits) {
    // Checking comes before charging so that a refused fitting costs nothing. It also guarantees
    // the stack that Mutable returns further down.
    if (const Result result = CheckFitting(instanceId, modules); result != kSuccess) return result;
    // The price compares the wish with what is fitted now, so it must be worked out before the
    // slots are overwritten.
    const Quote quote{FittingCost(instanceId, modules), 0};
    if (!The<Wallet>().Charge(withCredits ? quote.InstantCost() : quote.cost, Cause::kPrice))
        return kNotEnoughResources;
    // Counted before the resize, which would add zeros to the size but not to the number of zeros
    // counted.
    const auto fitted = std::ssize(modules) - std::ranges::count(modules, 0);
    std::vector<int>& slots = instanceId == kHomeBase ? m_State.baseModules : Mutable(instanceId)->modules;
    // A shorter list is padded with 0, so slots it doesn't mention are emptied. An empty list
    // strips the ship or base.
    modules.resize(slots.size());
    slots = std::move(modules);
    updated.Post(kSuccess);
    Announce({DeedKind::ModulesFitted, instanceId, fitted});
    return kSuccess;
}

void Hangar::UpgradeModules(int moduleId) {
    const int group = moduleTable.Get(moduleId).m_Group;
    // The test for 0 comes first because an empty slot has no module row to look up.
    const auto outdated = [group](int id) { return id != 0 && moduleTable.Get(id).m_Group == group; };
    std::ranges::replace_if(m_State.baseModules, outdated, moduleId);
    for (ShipStack& stack : m_State.stacks) std::ranges::replace_if(stack.modules, outdated, moduleId);
}

std::int64_t Hangar::CombatPower() const {
    std::int64_t power = 0;
    for (const ShipStack& stack : m_State.stacks) {
        // Only ships in service add power. The widening to 64 bits happens before the
        // multiplication, so a large stack can't overflow an int.
        power += static_cast<std::int64_t>(ValuesOfDesign(stack.design, stack.modules).combatPoints) * stack.inService;
    }
    return power;
}

void Hangar::Connect() {
    // Handing over a function instead of a number lets the power be worked out from the stacks as
    // they are when it is called.
    The<Player>().AddPowerSource(Power::Ships, [this] { return CombatPower(); });
}

void Hangar::StartNewPlayer() {
    // Fit cuts or pads the base's list to this size, so the base needs its six empty slots before
    // anything can be fitted.
    m_State.baseModules.resize(kBaseModuleSlots);
    for (const StartingRow& row : startingTable) {
        if (row.m_Kind == StartingRow::kShips) GiveShips(row.m_Subject, row.m_Amount, 0);
    }
}

std::vector<int> ModulesOfPairs(const std::vector<int>& pairs) {
    std::vector<int> modules;
    // The second half of each pair is dropped, so 11, 1, 12, 0 becomes 11, 12. FittingCost finds
    // out for itself what is already fitted.
    for (std::size_t index = 0; index < pairs.size(); index += 2) modules.push_back(pairs[index]);
    return modules;
}

/// GiveShips designId count [broken]
OFFLINE_TEST_ENTRY(GiveShips) {
    // Adjust would take a negative amount as a removal, so it is stopped here.
    Require(arguments.Int(1) >= 0 && arguments.IntOr(2, 0) >= 0, "a count cannot be negative");
    GiveShips(arguments.Int(0), arguments.Int(1), arguments.IntOr(2, 0));
}

/// ShipVariants count ships: adds that many stacks, each of a design that a stack of the hangar holds, taken in turn,
/// with that many ships in service: a hangar of more variants than the tables have groups, for measuring windows that
/// list every stack.
OFFLINE_TEST_ENTRY(ShipVariants) {
    Require(arguments.Int(0) >= 0 && arguments.Int(1) >= 0, "a count cannot be negative");
    Require(!The<Hangar>().Stacks().empty(), "the hangar holds no design");
    The<Hangar>().AddVariants(arguments.Int(0), arguments.Int(1));
}

}  // namespace offline
