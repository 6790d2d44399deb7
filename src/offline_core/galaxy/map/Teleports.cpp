/*
 * Moves the player's base, within a map or to another one, in exchange for an item. `Teleport` and
 * `Cross` differ in their checks and in how they choose the cell, but both end in `Arrive`, which
 * takes the item, sends guests home and moves the base. Checks come before the charge, so a
 * refused move costs nothing. `Cross` alone starts the cool-down kept in the saved state.
 */
#include "offline_core/galaxy/map/Teleports.h"

#include <algorithm>

#include "core_api/enums/ResourceType.h"
#include "offline_core/Rows.h"
#include "offline_core/galaxy/GalaxyResults.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/galaxy/map/MapObjects.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/player/Player.h"

namespace offline {

OFFLINE_DOMAIN(Teleports, Stage::World);

namespace {

constexpr int kNewPlayerLevels = 8;
constexpr int kRandomReach = 2000;
constexpr int kArrivalReach = 600;
constexpr int kCrossingCoolDown = 7 * kDay;
constexpr int kCrossingStock = 5'000'000;

/// By `TeleportKind`.
constexpr int kItemTypes[] = {ResourceType::SPECIAL_MOVE_PLAYER_SPECIFY, ResourceType::SPECIAL_MOVE_PLAYER_RANDOM,
                              ResourceType::MOVEPLAYER_CROSSMAP_NEWB, ResourceType::MOVEPLAYER_NEWB,
                              ResourceType::MOVEPLAYER_TERRITORY};

// Several rows may share a type; the first that the player holds is used. Null therefore means
// that none is held.
const ItemData* HeldItem(int type) {
    return itemTable.FindIf(
        [&](const ItemData& item) { return item.m_ResourceType == type && The<Wallet>().Amount(item.m_ID) > 0; });
}

bool IsNewPlayer() {
    return The<Player>().Profile().level <= kNewPlayerLevels;
}

/// A new player's own ticket goes first.
int CrossingItemType() {
    const bool newcomer = IsNewPlayer() && HeldItem(ResourceType::MOVEPLAYER_CROSSMAP_NEWB);
    // The ordinary type is also the answer when neither is held, so the caller must still check
    // with `HeldItem`.
    return newcomer ? ResourceType::MOVEPLAYER_CROSSMAP_NEWB : ResourceType::MOVEPLAYER_CROSSMAP;
}

int BaseSize() {
    return SizeOfObject(The<Player>().Profile().level);
}

bool AreFleetsOut() {
    return !The<Marches>().Where(&March::IsOwn).empty();
}

bool IsBaseInBattle() {
    return !The<Battles>().AttackersOf(The<Neighbours>().Home().Key()).empty();
}

// Charts must know the map and its number must lie below the hunter system's. `CheckPlace` relies
// on this before it uses the chart.
bool IsSettled(int map) {
    return map < kHunterSystemMap && The<Charts>().Find(map);
}

}  // namespace

Result Teleports::CheckReady() const {
    return AreFleetsOut() ? kFleetsAreOut : IsBaseInBattle() ? kBaseInBattle : kSuccess;
}

Result Teleports::CheckPlace(Cell cell) const {
    if (!IsSettled(cell.map)) return kNoSuchMap;
    const Box footprint = Box::Footprint(cell, BaseSize());
    if (!The<Charts>().Contains(cell) || !The<Charts>().Find(cell.map)->IsOpenSpace(footprint)) return kBadPosition;
    // Compared by tile, so another cell of the same tile is no move. The later checks ignore the
    // player's own base and would not catch this.
    if (cell.TileCentre() == The<Neighbours>().Home().TileCentre()) return kSamePosition;
    if (The<Neighbours>().HasBaseIn(cell.map, footprint, The<Player>().Id())) return kBaseTooNear;
    return The<MapObjects>().IsFree(cell, BaseSize(), The<Player>().Id()) ? kSuccess : kPlaceTaken;
}

Result Teleports::CheckNewPlayerMove(Cell cell) const {
    if (!IsNewPlayer()) return kNoLongerNew;
    if (const Result place = CheckPlace(cell); place != kSuccess) return place;
    // Newcomers may settle only where the richness is exactly 1.
    return The<Charts>().Find(cell.map)->RichnessAt(cell) == 1 ? kSuccess : kBadPosition;
}

Result Teleports::Teleport(Cell cell, TeleportKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= std::size(kItemTypes)) return kInvalid;
    if (const Result ready = CheckReady(); ready != kSuccess) return ready;
    const Cell home = The<Neighbours>().Home();
    // The target must be on another map for the one kind that changes maps, and on the home map
    // for all the others. With home on map 1, a `FixedPoint` move to map 2 is refused, and so is
    // `NewPlayerToOtherMap` to map 1.
    if ((cell.map != home.map) != (kind == TeleportKind::NewPlayerToOtherMap)) return kNoSuchMap;
    if (kind == TeleportKind::Random) {
        // Of the given cell only the map has counted; the new place is sought between 200 and 2000
        // from home.
        const auto found = The<MapObjects>().FreeCellNear(home, kRandomReach / 10, kRandomReach, BaseSize(), Roll());
        return found ? Arrive(*found, kItemTypes[index]) : kNoRoomFound;
    }
    const bool newcomer = kind == TeleportKind::NewPlayer || kind == TeleportKind::NewPlayerToOtherMap;
    if (const Result place = newcomer ? CheckNewPlayerMove(cell) : CheckPlace(cell); place != kSuccess) return place;
    // Calling an unset function would throw, so it is tested first and then counts as no
    // territory.
    if (kind == TeleportKind::Territory &&
        !(isOwnTerritory && isOwnTerritory(cell.map, Box::Footprint(cell, BaseSize())))) {
        return kNotOwnTerritory;
    }
    return Arrive(cell, kItemTypes[index]);
}

Result Teleports::Arrive(Cell cell, int itemType) {
    const ItemData* item = HeldItem(itemType);
    if (!item || !The<Wallet>().Charge({{item->m_ID, 1}}, Cause::kUsed)) return kMissingItem;
    // Guests are looked up by the base's present cell, so this has to happen before the move
    // changes it.
    for (March* guest : The<Marches>().Inside(The<Neighbours>().Home().Key())) The<Marches>().SendHome(*guest);
    The<Neighbours>().Move(The<Player>().Id(), cell);
    return kSuccess;
}

Result Teleports::CheckCrossing(int condition, int map) const {
    // A refusal that was set by hand wins even over a condition that is met, and `Cross` obeys it
    // too.
    if (const auto refusal = m_Refusals.find(condition); refusal != m_Refusals.end()) return refusal->second;
    // Holding exactly the limit is still allowed.
    const auto isExceeded = [](const Stack& limit) { return The<Wallet>().Amount(limit.id) > limit.amount; };
    switch (condition) {
        case kTicket:
            return !HeldItem(CrossingItemType()) ? kMissingItem : CrossingCoolDown() > 0 ? kMoveOnCoolDown : kSuccess;
        case kNoFleetOut: return AreFleetsOut() ? kFleetsAreOut : kSuccess;
        case kNoBattle: return IsBaseInBattle() ? kBaseInBattle : kSuccess;
        case kLightStock: return std::ranges::any_of(CrossingLimits(), isExceeded) ? kTooMuchStock : kSuccess;
        case kOtherMap: return IsSettled(map) && map != The<Neighbours>().Home().map ? kSuccess : kNoSuchMap;
        default: return kInvalid;
    }
}

Result Teleports::Cross(int map, int area) {
    // The first failed condition decides the code, so an unsuitable map is reported before a
    // missing ticket.
    for (const int condition : {kOtherMap, kTicket, kNoFleetOut, kNoBattle, kLightStock}) {
        if (const Result result = CheckCrossing(condition, map); result != kSuccess) return result;
    }
    const AreaRow* row = areaTable.FindIf([&](const AreaRow& it) { return it.m_MapID == map && it.m_AreaID == area; });
    if (!row) return kNoSuchArea;
    const Cell centre = Cell{map}.PlusTiles(row->m_AreaPointX, row->m_AreaPointY);
    const std::optional<Cell> cell = The<MapObjects>().FreeCellNear(centre, 0, kArrivalReach, BaseSize(), Roll());
    const Result result = cell ? Arrive(*cell, CrossingItemType()) : kNoRoomFound;
    // Only a completed crossing starts the wait; when no room is found, both the ticket and the
    // cool-down stay untouched.
    if (result == kSuccess) m_State.nextCrossing = Now() + kCrossingCoolDown;
    return result;
}

void Teleports::RefuseCrossing(int condition, Result code) {
    if (code == 0) {
        m_Refusals.erase(condition);
    } else {
        m_Refusals[condition] = code;
    }
}

int Teleports::CrossingCoolDown() const {
    return static_cast<int>(std::max<Time>(m_State.nextCrossing - Now(), 0));
}

Goods Teleports::CrossingLimits() {
    // That is 5,000,000 each of helium and iron, 2,500,000 of gold and 1,250,000 of dark matter.
    return {{kHelium, kCrossingStock},
            {kIron, kCrossingStock},
            {kGold, kCrossingStock / 2},
            {kDarkMatter, kCrossingStock / 4}};
}

}  // namespace offline
