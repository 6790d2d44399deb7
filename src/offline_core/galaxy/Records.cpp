/*
 * Turns the live state of the map into the flat records that the client reads, and wraps the
 * requests that it makes. Each record is built afresh from a map object, a base or a march, with
 * Marches, Battles and Neighbours asked for what that object does not hold itself. A record is
 * therefore a snapshot, and goes stale as soon as the world moves on. Some record fields carry
 * different things for different kinds of object, so the type has to be read along with them.
 */
#include "offline_core/galaxy/Records.h"

#include <cmath>

#include "offline_core/frame/Core.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Gathering.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/galaxy/marches/Routes.h"
#include "offline_core/session/Notices.h"

namespace offline {

namespace {

constexpr int kFullHealth = 10000;
constexpr int kMostDefeatsShown = 15;

// The path must hold at least one point, since its ends are read unchecked.
void DescribeCourse(const March& march, MarchObjectData& record) {
    const Spot to = march.path.back();
    // A moving march shows its whole way, a standing one only its last leg: with path A, B, C it
    // runs from A to C while moving, and from B to C afterwards. A single point serves as both
    // ends.
    const Spot from = march.moving || march.path.size() < 2 ? march.path.front() : march.path[march.path.size() - 2];
    const Spot position = The<Marches>().PositionOf(march);
    record.from_map_id = record.to_map_id = record.map_id = march.map;
    record.from_x = from.x;
    record.from_y = from.y;
    record.to_x = to.x;
    record.to_y = to.y;
    record.pos_x = position.x;
    record.pos_y = position.y;
    // A standing march keeps a running timer only if it is a troop with an end time that is not
    // attacking. With since 100 and until 160 the move time is 60; untimed, arrival equals the
    // start and the move time is 0.
    const bool timed = march.moving || (march.until != 0 && march.IsTroop() && !march.attacking);
    record.start_move_time = march.since;
    record.arrive_move_time = timed ? march.until : march.since;
    record.move_time = record.arrive_move_time - record.start_move_time;
}

// The record's arrays have a fixed size: ships and captains beyond it are left out, and unused
// slots keep their defaults. The total comes from the fleet, not from the slots shown.
void DescribeFleet(const Fleet& fleet, MarchObjectData& record) {
    for (std::size_t i = 0; i < std::min(fleet.ships.size(), record.ship_num_array.size()); ++i) {
        record.ship_data_id_array[i] = fleet.ships[i].design;
        record.ship_num_array[i] = fleet.ships[i].count;
    }
    for (std::size_t i = 0; i < std::min(fleet.captains.size(), record.captain_lv_array.size()); ++i) {
        record.captain_data_id_array[i] = fleet.captains[i].id;
        record.captain_lv_array[i] = fleet.captains[i].level;
    }
    record.total_ship_num = fleet.Launched();
}

void DescribeOwner(const March& march, MarchObjectData& record) {
    record.owner_id = march.owner;
    if (!march.IsTroop()) {
        // What is not a troop has no guild to show, so the field carries its expiry instead, and
        // the names stay unset.
        record.guild_id = static_cast<int>(march.expires);
        return;
    }
    // An owner who is not found becomes a blank base, so the record goes out without a name rather
    // than failing.
    const Base owner = The<Neighbours>().Find(march.owner).value_or(Base{});
    record.player_name = owner.name;
    record.guild_id = static_cast<int>(owner.guild);
    if (const Banner* banner = The<Neighbours>().FindBanner(owner.guild)) record.guild_short_name = banner->tag;
}

/// A march that is defending itself shows its attacker, unless it sits inside what it was sent to.
Target ShownTarget(const March& march) {
    if (march.foe > 0 && !march.attacking && march.inside == 0)
        return The<Marches>().Resolve(Order::Against(0, march.foe));
    // On the way home the old target no longer counts, so an empty one is shown.
    return march.order.state == FreeGoState::GO_HOME ? Target{} : march.target;
}

}  // namespace

core_api::MapObjectData RecordOf(const MapObject& object) {
    core_api::MapObjectData record;
    record.id = object.dataId;
    record.map_x = object.cell.x;
    record.map_y = object.cell.y;
    record.type = object.type;
    record.value = object.value;
    // One field serves two uses: an expiry, when set, takes precedence over the occupant.
    record.occupant_id = object.expires != 0 ? object.expires : object.occupant;
    if (const March* occupant = The<Marches>().Find(object.occupant)) {
        // The stored value is not touched while gathering goes on, so the running harvest is taken
        // off here: 5000 with 1200 gathered shows 3800.
        record.value -= HarvestOf(*occupant).gathered;
        record.battle_power = occupant->fleet.Power();
    } else if (object.type == ObjectType::BARBARIAN_BASE) {
        const Fleet guard =
            The<Battles>().DefendersOf({.id = object.cell.Key(), .type = object.type, .dataId = object.dataId});
        // Health in ten-thousandths: 150 ships left of 200 give 7500. The product needs 64 bits,
        // as an int overflows above 214748 ships, and the max keeps an empty guard from dividing
        // by zero.
        record.value = static_cast<int>(std::int64_t{kFullHealth} * guard.Ships() / std::max(guard.Launched(), 1));
        record.battle_power = guard.Power();
    }
    return record;
}

MapPlayerData RecordOf(const Base& base) {
    const bool besieged = !The<Battles>().AttackersOf(base.cell.Key()).empty();
    // Defeats show only while the base burns. The cap of 15 fits four bits, so a longer run cannot
    // spill into the bits above them in `home_flag`.
    const int defeats = base.BurnSecondsLeft() > 0 ? std::min(base.defeats, kMostDefeatsShown) : 0;
    MapPlayerData record;
    record.player_id = base.id;
    record.map_x = base.cell.x;
    record.map_y = base.cell.y;
    record.guild_id = base.guild;
    record.player_name = base.name;
    record.space_base_lv = base.level;
    record.home_flag = (base.IsShielded() ? kShieldFlag : 0) | (besieged ? kBattleFlag : 0) | defeats << kDefeatsShift;
    record.win_lose = base.streak;
    record.combat_point = base.power;
    record.kill_count = base.kills;
    return record;
}

MarchObjectData RecordOf(const March& march) {
    MarchObjectData record;
    record.ID = march.id;
    record.obj_type = march.type;
    record.free_go_state = march.state;
    record.troop_id = march.troop;
    record.rally_id = march.rally;
    record.report_id = march.battle;
    record.InStateObjId = march.inside;
    DescribeOwner(march, record);
    DescribeCourse(march, record);
    DescribeFleet(march.fleet, record);

    const Target target = ShownTarget(march);
    record.target_obj_id = target.id;
    record.target_obj_type = target.type;
    // A target without an owner shows its data id in the owner's place.
    record.target_owner_id = target.owner != 0 ? target.owner : target.dataId;

    const Harvest harvest = HarvestOf(march);
    record.total_mining_time = harvest.seconds;
    record.total_mining_unit = harvest.units;
    record.gathers = march.LoadWeight() + harvest.gathered;
    record.gatherLimitTonOri = march.fleet.cargo;
    // With cargo 1000, a load of 300 and 200 gathered so far, 500 is aboard and 500 still fits; an
    // overfull hold shows 0, not a negative room.
    record.gatherLimitTon = std::max(march.fleet.cargo - march.LoadWeight() - harvest.gathered, 0);
    return record;
}

// The handle is the march's id in the shape of a pointer; it points at nothing and must not be
// dereferenced.
core_api::MoveObjHandle MoveObjHandleOf(const March& march) {
    return reinterpret_cast<core_api::MoveObjHandle>(static_cast<std::intptr_t>(march.id));
}

core_api::RallyMemberHandle RallyMemberHandleOf(const March& march) {
    return reinterpret_cast<core_api::RallyMemberHandle>(static_cast<std::intptr_t>(march.id));
}

// Writes x and y in turn, rounded to whole tiles, so `points` needs room for two values per point,
// up to `kMaxRoutePoints` points. A longer path loses its end, and a null `points` yields a count
// of 0.
void FillPath(const Path& path, int* count, std::int16_t* points) {
    const int size = points ? std::min(static_cast<int>(path.size()), kMaxRoutePoints) : 0;
    for (int i = 0; i < size; ++i) {
        points[2 * i] = static_cast<std::int16_t>(std::lround(path[i].x));
        points[2 * i + 1] = static_cast<std::int16_t>(std::lround(path[i].y));
    }
    Store(count, size);
}

bool Inquire(std::function<void()> answer) {
    return Core::Instance().Inquire(std::move(answer));
}

// `done` runs only on success and may be empty; a refusal is reported here, so callers need not
// handle it.
bool Command(std::function<Result()> work, std::function<void()> done, std::source_location by) {
    return Request(
        std::move(work),
        [done = std::move(done)](Result result) {
            if (result != kSuccess) return ReportRefusal(result);
            if (done) done();
        },
        by);
}

}  // namespace offline
