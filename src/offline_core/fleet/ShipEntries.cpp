// The ship stacks: building, evolving, fitting and repairing them, and the troops they are formed into.

#include <algorithm>

#include "core_api/Ship.h"
#include "offline_core/Rows.h"
#include "offline_core/captains/Captains.h"
#include "offline_core/fleet/Shipyard.h"
#include "offline_core/fleet/Troops.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/home/Defence.h"
#include "offline_core/research/Blueprints.h"

using namespace offline;

namespace {

// Copies a stack into the client's record, leaving the record untouched if either pointer is null.
// The module list lives in one static vector that every call refills, so the pointer in an earlier
// record shows the latest stack's modules, and a caller must copy the list before asking for
// another ship.
void Fill(core_api::ShipInstancePluginStruct* record, const ShipStack* stack) {
    if (!record || !stack) return;
    static std::vector<uint16_t> modules;
    modules.clear();
    // Each slot becomes two numbers, the module id and 1 if something is fitted, so 301, 0 turns
    // into 301, 1, 0, 0. The size in the record counts both: 7 slots give 14.
    for (const int module : stack->modules) modules.insert(modules.end(), {static_cast<uint16_t>(module), module != 0});
    *record = {static_cast<uint16_t>(stack->id),
               static_cast<uint16_t>(stack->design),
               stack->inService,
               stack->broken,
               stack->fixing,
               static_cast<int>(modules.size()),
               modules.data()};
}

// Copies a troop into the client's record, with its lists in static vectors shared by all calls.
// Reading a second troop overwrites the lists of the first. The name isn't copied here but taken
// from the troop itself.
void Fill(core_api::TroopInfoPlugin* record, const Troop* troop) {
    if (!record || !troop) return;
    static std::vector<uint16_t> ships, captains, positions;
    static std::vector<int> counts;
    ships.clear();
    counts.clear();
    if (troop->saved) {
        // A saved troop holds one ship at each of its places, and lists them one by one.
        for (const int instance : Troops::ShipList(*troop)) {
            ships.push_back(static_cast<uint16_t>(instance));
            counts.push_back(1);
        }
    } else {
        // Here one entry stands for a whole stack. Three ships of instance 4 are listed once with
        // a count of 3, where a saved troop would list 4 three times with a count of 1 each.
        for (const auto [instance, count] : troop->ships) {
            ships.push_back(static_cast<uint16_t>(instance));
            counts.push_back(count);
        }
    }
    captains.assign(troop->captains.begin(), troop->captains.end());
    // The record always announces kMaxTroopCaptains entries, so the list is filled up with 0 to
    // that length; otherwise a reader would run past its end.
    captains.resize(kMaxTroopCaptains);
    positions.assign(troop->positions.begin(), troop->positions.end());
    *record = {static_cast<uint8_t>(troop->id),
               troop->name,
               static_cast<uint16_t>(troop->state),
               The<Troops>().Tonnage(troop->ships),
               static_cast<int>(ships.size()),
               kMaxTroopCaptains,
               static_cast<int>(positions.size()),
               ships.data(),
               counts.data(),
               captains.data(),
               positions.data(),
               troop->autoReload,
               static_cast<uint8_t>(troop->policy)};
}

// The member pointer picks which count is listed, broken or fixing, so both docks share this code.
bool CopyDock(int ShipStack::* which, int capacity, int* count, int* instances, int* counts) {
    // Goods serves only as a list of number pairs for CopyOut here: the instance takes the place
    // of the resource type.
    Goods pairs;
    for (const ShipCount& entry : The<Shipyard>().InDock(which)) pairs.push_back({entry.instance, entry.count});
    CopyOut(pairs, capacity, count, instances, counts);
    // This tells whether the dock holds anything, whatever the capacity was.
    return !pairs.empty();
}

}  // namespace

void core_api::GamePlayer_GetShipInstance(int id, ShipInstancePluginStruct* ship) {
    // Only an instance id works here, not a design id. For an unknown one the record keeps its old
    // content.
    Guard([&] { Fill(ship, The<Hangar>().Find(id)); });
}

void core_api::GamePlayer_GetShipInstanceByIndex(int index, ShipInstancePluginStruct* ship) {
    Guard([&] {
        const std::vector<ShipStack>& stacks = The<Hangar>().Stacks();
        // The index is a position from 0, not an instance id. Outside the range the record is left
        // as it was.
        if (index >= 0 && index < std::ssize(stacks)) Fill(ship, &stacks[index]);
    });
}

int core_api::GamePlayer_GetShipInstanceCount() {
    // Stacks without ships are included, so this is the number of unlocked variants and the upper
    // bound for reading by index.
    return Guard([&] { return static_cast<int>(The<Hangar>().Stacks().size()); });
}

int core_api::GamePlayer_GetShipInstanceAllCount(int shipId) {
    return Guard([&]() -> int {
        const ShipStack* stack = The<Hangar>().Resolve(shipId);
        // Ships in troops are part of inService and so are counted too: 20 in service, 3 broken
        // and 2 in repair make 25.
        return stack ? stack->inService + stack->broken + stack->fixing : 0;
    });
}

int core_api::GamePlayer_GetShipInstanceFactoryCount(int instanceID) {
    // This takes an instance id only; GamePlayer_GetIdleShipCount gives the same number for a
    // design id as well.
    return Guard([&] { return The<Hangar>().Idle(instanceID); });
}

int core_api::GamePlayer_GetShipInstanceTroopCount(int instanceID) {
    return Guard([&] { return The<Troops>().ShipsInTroops(instanceID); });
}

int core_api::GamePlayer_GetIdleShipCount(int shipId) {
    return Guard([&]() -> int {
        const ShipStack* stack = The<Hangar>().Resolve(shipId);
        // Idle knows instance ids alone, so the id that Resolve found is passed on rather than the
        // caller's.
        return stack ? The<Hangar>().Idle(stack->id) : 0;
    });
}

void core_api::GamePlayer_GetShipBuffData() {
    // Values are worked out when they are asked for, so there is nothing to refresh.
}

core_api::Bool core_api::GamePlayer_BuildShip(uint16_t shipId, int number, Bool isCredit,
                                              OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] { return The<Shipyard>().Build(shipId, number, isCredit); });
}

core_api::Bool core_api::GamePlayer_CancelBuildShip(int id, int, OnRespNotifyCallBack_Int callback) {
    // The second argument is ignored; the order's id is enough to cancel it.
    return Request(callback, [=] { return The<Shipyard>().CancelOrder(id); });
}

core_api::Bool core_api::GamePlayer_EvolveShip(int shipId, int number, Bool isCredit,
                                               OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] { return The<Shipyard>().Upgrade(shipId, number, isCredit); });
}

int core_api::GamePlayer_GetBuildShipTime(int shipId, int number) {
    return Guard([&] { return The<Shipyard>().QuoteBuild(shipId, number).seconds; });
}

int core_api::GamePlayer_GetShipResCount(int shipId, int number) {
    // This is the number of different goods in the price, not their amount. The caller can use it
    // to size the arrays for GamePlayer_GetShipRes.
    return Guard([&] { return static_cast<int>(The<Shipyard>().QuoteBuild(shipId, number).cost.size()); });
}

core_api::Bool core_api::GamePlayer_GetShipRes(int shipId, int number, int capacity, int* count, int* types,
                                               int* amounts) {
    return Guard([&]() -> Bool {
        const Goods cost = The<Shipyard>().QuoteBuild(shipId, number).cost;
        CopyOut(cost, capacity, count, types, amounts);
        // False means that the quote lists no goods, which is also what a caller sees if the build
        // can't be priced.
        return !cost.empty();
    });
}

int core_api::GamePlayer_GetBuildShipSpeedDoneCost(int shipId, int number) {
    return Guard([&] { return The<Shipyard>().QuoteBuild(shipId, number).Credits(); });
}

int core_api::GamePlayer_GetEvolveShipTime(int shipId, int number) {
    return Guard([&] { return The<Shipyard>().QuoteUpgrade(shipId, number).seconds; });
}

int core_api::GamePlayer_GetShipEvolutionResCount(int shipId, int number) {
    // As with building, this gives the array length needed for GamePlayer_GetShipEvolutionRes.
    return Guard([&] { return static_cast<int>(The<Shipyard>().QuoteUpgrade(shipId, number).cost.size()); });
}

core_api::Bool core_api::GamePlayer_GetShipEvolutionRes(int shipId, int number, int capacity, int* count, int* types,
                                                        int* amounts) {
    return Guard([&]() -> Bool {
        const Goods cost = The<Shipyard>().QuoteUpgrade(shipId, number).cost;
        CopyOut(cost, capacity, count, types, amounts);
        return !cost.empty();
    });
}

int core_api::GamePlayer_GetShipEvolutionSpeedDoneCost(int shipId, int number) {
    return Guard([&] { return The<Shipyard>().QuoteUpgrade(shipId, number).Credits(); });
}

void core_api::GamePlayer_MountShip(int instanceID, Bool isCredit, int modulesSize, const int* modules,
                                    OnRespNotifyCallBack_Int callback) {
    // Nothing is returned, so a refusal reaches the client only through the callback. The list
    // holds plain module ids in slot order, with 0 for an empty slot, unlike the pairs used for
    // asking the price.
    Request(callback,
            [=, modules = CopyIn(modulesSize, modules)] { return The<Hangar>().Fit(instanceID, modules, isCredit); });
}

void core_api::GamePlayer_GetBaseModule(int* modules) {
    // No capacity is passed in, so the caller's array must have room for kBaseModuleSlots numbers.
    Guard([&] { CopyOut(The<Hangar>().BaseModules(), kBaseModuleSlots, modules); });
}

core_api::Bool core_api::GamePlayer_MountBase(Bool isCredit, int modulesSize, const int* modules,
                                              OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=, modules = CopyIn(modulesSize, modules)] {
        // The base goes through the same Fit as ships, told apart by the reserved id kHomeBase,
        // which no stack can have since their ids start at 1.
        return The<Hangar>().Fit(Hangar::kHomeBase, modules, isCredit);
    });
}

core_api::Bool core_api::GamePlayer_GetMountBaseCostRes(int instanceID, int pairsSize, const int* pairs, int* count,
                                                        int capacity, int* types, int* amounts, int* credits) {
    return Guard([&]() -> Bool {
        // Fitting takes no time, hence the 0 seconds, and the credits stand for the goods alone.
        const Quote quote{The<Hangar>().FittingCost(instanceID, ModulesOfPairs(CopyIn(pairsSize, pairs))), 0};
        CopyOut(quote.cost, capacity, count, types, amounts);
        Store(credits, quote.Credits());
        // FittingCost prices an unknown id against the base's modules, so the outputs are filled
        // even then. The result tells whether the id names the base or an existing stack.
        return instanceID == Hangar::kHomeBase || The<Hangar>().Find(instanceID);
    });
}

int core_api::GamePlayer_GetTroopCount(int troopType) {
    return Guard([&] { return static_cast<int>(The<Troops>().OfKind(static_cast<TroopKind>(troopType)).size()); });
}

void core_api::GamePlayer_GetTroopByIndex(int troopType, int index, TroopInfoPlugin* troop) {
    Guard([&] {
        // The list is built anew on each call from the same source as GamePlayer_GetTroopCount, so
        // an index may mean another troop after one is formed or disbanded.
        const std::vector<const Troop*> troops = The<Troops>().OfKind(static_cast<TroopKind>(troopType));
        if (index >= 0 && index < std::ssize(troops)) Fill(troop, troops[index]);
    });
}

void core_api::GamePlayer_GetTroop(int troopId, TroopInfoPlugin* troop) {
    // Saved troops are found here as well, and Fill lists their ships differently from those of
    // formed ones.
    Guard([&] { Fill(troop, The<Troops>().Find(troopId)); });
}

core_api::Bool core_api::GamePlayer_TroopRemoveShip(int instanceID, OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] { return The<Troops>().RemoveShips(instanceID); });
}

core_api::Bool core_api::GamePlayer_SetTroopName(int troopId, const char* name, OnRespNotifyCallBack_Int callback) {
    // The name is copied into a string of the lambda's own, and null becomes an empty name.
    return Request(callback, [=, name = std::string(name ? name : "")] { return The<Troops>().Rename(troopId, name); });
}

void core_api::GamePlayer_GetDefTroop(OnRespNotifyCallBack_Array callback) {
    Guard([&] {
        const std::vector<Guardpost>& guards = The<Troops>().Guards();
        // One int is reserved per guard although each needs just two bytes, so the list's length
        // equals the number of guards. Two guards give 8 bytes, of which the first 4 hold troop,
        // area, troop, area and the rest stay 0.
        std::vector<int> storage(guards.size());
        auto* bytes = reinterpret_cast<uint8_t*>(storage.data());
        for (const Guardpost& post : guards) {
            *bytes++ = static_cast<uint8_t>(post.troop);
            *bytes++ = static_cast<uint8_t>(post.area);
        }
        CallWithList(callback, storage);
    });
}

core_api::Bool core_api::GamePlayer_IsDefTroop(uint8_t troopId) {
    return Guard([&] { return std::ranges::count(The<Troops>().Guards(), troopId, &Guardpost::troop) > 0; });
}

core_api::Bool core_api::GamePlayer_SettingDefTroop(int size, const uint8_t* pairs, OnRespNotifyCallBack_Int callback) {
    std::vector<Guardpost> guards;
    // The size counts bytes, not pairs. A size of 5 gives two guards and ignores the last byte,
    // and null gives an empty list, which is still passed on to SetGuards.
    for (int index = 0; pairs && index + 1 < size; index += 2) guards.push_back({pairs[index], pairs[index + 1]});
    return Request(callback, [=] { return The<Troops>().SetGuards(guards); });
}

core_api::Bool core_api::GamePlayer_SetDefTroopPolicy(int policy, OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=] {
        The<Troops>().SetGuardPolicy(policy);
        // The policy is kept in two places, with the troops and as a resource value in the wallet.
        // Both must be set together, or readers of one would disagree with readers of the other.
        The<Wallet>().Set(ResourceType::DEF_TROOP_POLICY, policy, Cause::kCounter);
        return kSuccess;
    });
}

int core_api::GamePlayer_GetTroopType(uint8_t troopId) {
    // The kind follows from the number alone, so this answers even for an id that no troop uses.
    return static_cast<int>(KindOfTroop(troopId));
}

core_api::Bool core_api::GamePlayer_IsSavedTroop(uint8_t troopId) {
    return Guard([&] {
        const Troop* troop = The<Troops>().Find(troopId);
        // An unknown troop counts as not saved.
        return troop && troop->saved;
    });
}

void core_api::GamePlayer_GetTroopId(uint8_t troopId, int* type, int* serial) {
    Store(type, KindOfTroop(troopId));
    // Ids are dealt out in blocks of kTroopIdsPerKind for each kind, and the remainder is the
    // position within the block.
    Store(serial, troopId % kTroopIdsPerKind);
}

int core_api::GamePlayer_GetDeployTime(uint8_t troopId) {
    return Guard([&]() -> int {
        const Troop* troop = The<Troops>().Find(troopId);
        // A troop that doesn't exist is measured as one without ships instead of being refused.
        return The<Troops>().MarchValue(troop ? troop->ships : std::vector<ShipCount>{});
    });
}

int core_api::GamePlayer_GetDeployTime_WithShipData(int size, const int* instances, const int* counts, int,
                                                    const int*) {
    // This measures ships that needn't form a troop yet. The last two arguments have no influence
    // on the result.
    return Guard([&] { return The<Troops>().MarchValue(ShipsIn(size, instances, counts)); });
}

core_api::Bool core_api::GamePlayer_HasShipWaitForFix() {
    // Only ships waiting for repair count; those already being repaired are in the fixing count.
    return Guard([&] { return !The<Shipyard>().InDock(&ShipStack::broken).empty(); });
}

void core_api::GamePlayer_GetShipToFix(int capacity, int* count, int* instances, int* counts) {
    // The result of CopyDock is dropped, so an empty dock shows only in the returned count.
    Guard([&] { CopyDock(&ShipStack::broken, capacity, count, instances, counts); });
}

core_api::Bool core_api::GamePlayer_GetShipFixing(int capacity, int* count, int* instances, int* counts) {
    return Guard([&]() -> Bool { return CopyDock(&ShipStack::fixing, capacity, count, instances, counts); });
}

core_api::Bool core_api::GamePlayer_FixShip(int size, const int* instances, const int* counts, Bool isCredit,
                                            OnRespNotifyCallBack_Int callback) {
    return Request(callback,
                   [=, ships = ShipsIn(size, instances, counts)] { return The<Shipyard>().Repair(ships, isCredit); });
}

core_api::Bool core_api::GamePlayer_DelBrokenShip(int size, const int* instances, const int* counts,
                                                  OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=, ships = ShipsIn(size, instances, counts)] { return The<Shipyard>().Scrap(ships); });
}

core_api::Bool core_api::GamePlayer_CancelFixShip(OnRespNotifyCallBack_Int callback) {
    // Repairs run under one fixed job id, so the call needs no ship or order to name what it
    // cancels.
    return Request(callback, [=] { return The<Queues>().Cancel(kRepairQueue, Shipyard::kRepairJobId); });
}

int core_api::GamePlayer_GetShipFixTime(int size, const int* instances, const int* counts) {
    return Guard([&] { return The<Shipyard>().QuoteRepair(ShipsIn(size, instances, counts)).seconds; });
}

core_api::Bool core_api::GamePlayer_GetShipFixRes(int size, const int* instances, const int* counts, int capacity,
                                                  int* count, int* types, int* amounts) {
    // The same quote without its time and credits; the two null pointers rely on Store accepting
    // null.
    return GamePlayer_GetFixShipResource(size, instances, counts, capacity, count, types, amounts, nullptr, nullptr);
}

core_api::Bool core_api::GamePlayer_GetFixShipResource(int size, const int* instances, const int* counts, int capacity,
                                                       int* count, int* types, int* amounts, int* seconds,
                                                       int* credits) {
    return Guard([&]() -> Bool {
        // Goods, seconds and credits come from a single quote, so the three values belong
        // together.
        const Quote quote = The<Shipyard>().QuoteRepair(ShipsIn(size, instances, counts));
        CopyOut(quote.cost, capacity, count, types, amounts);
        Store(seconds, quote.seconds);
        Store(credits, quote.Credits());
        return !quote.cost.empty();
    });
}

int core_api::GamePlayer_GetMaxFixShipTon() {
    return Guard([&] { return The<Shipyard>().DockCapacity(); });
}

void core_api::GamePlayer_GetShipTonFixing(int* tonnage) {
    // Adds up the tonnage of the ships under repair, the figure to hold against
    // GamePlayer_GetMaxFixShipTon.
    Guard([&] { Store(tonnage, The<Troops>().Tonnage(The<Shipyard>().InDock(&ShipStack::fixing))); });
}

void core_api::GamePlayer_GetShipTonBroken(int* tonnage) {
    Guard([&] { Store(tonnage, The<Troops>().Tonnage(The<Shipyard>().InDock(&ShipStack::broken))); });
}

core_api::Bool core_api::GamePlayer_TestFixAllShips() {
    // No callback is given, so nobody is told when the repair is done, and the request itself
    // always reports success.
    return Request(nullptr, [] {
        The<Shipyard>().RepairEverything();
        return kSuccess;
    });
}
