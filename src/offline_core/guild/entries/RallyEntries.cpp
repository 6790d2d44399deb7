/*
 * Answers the client's questions about rallies and carries out its orders to open, join, leave or
 * end them. Getters look up a Rally or a March in the Rallies and Marches domains, turn it into a
 * client record with InfoOf or ThreatOf, and lend that record out. Orders go through Request or
 * RequestJoin, which take one function for the work and another for the answer. Rallies of the
 * player's guild are reached through FindRally or Friendly, those against it through Hostile. Two
 * queries answer through guildNews channels instead of a callback, so the client must have
 * registered there first.
 */
#include <source_location>

#include "core_api/GuildFleets.h"
#include "offline_core/Rows.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/galaxy/marches/Routes.h"
#include "offline_core/guild/Rallies.h"
#include "offline_core/guild/entries/Entries.h"
#include "offline_core/research/Blueprints.h"
#include "offline_core/tables/Constants.h"

using namespace offline;

namespace {

// The designer constants that hold the waits to choose from.
constexpr int kShortestWait = 561;
// Both ends are allowed. GamePlayer_CreateRally takes the id of a constant, not a time: 561 and
// 565 pass, 560 and 566 are refused, and the value behind the id becomes the wait.
constexpr int kLongestWait = 565;

/// Null unless it is a rally of the player's guild.
const Rally* FindRally(int id) {
    // A rally counts as the guild's by its creator, so the id of a hostile rally gives null here
    // even though Rallies knows it. Callers therefore need one null test for both cases.
    const Rally* rally = The<Rallies>().Find(id);
    return rally && IsFellow(rally->creator) ? rally : nullptr;
}

// A rally that is gone or belongs to others has an empty list, so counts built on this come out as
// 0 and index lookups find nothing, with no test of their own.
std::vector<March*> MembersOf(int rally) {
    return FindRally(rally) ? Rallies::MembersOf(*FindRally(rally)) : std::vector<March*>{};
}

// FindBy returns the address of an element of the local vector, which ends with this function. The
// March pointer stored in that element is what is returned, as it stays usable after the vector is
// gone.
const March* FindMember(int rally, PlayerId player) {
    const std::vector<March*> members = MembersOf(rally);
    March* const* found = FindBy(members, &March::owner, player);
    return found ? *found : nullptr;
}

// A march with rally 0 belongs to no rally. Both GamePlayer_GetRallyTroopCount and
// GamePlayer_GetRallyTroop use this list, so the count and the indexes agree as long as no march
// changes between the calls.
std::vector<March*> OwnRallyTroops() {
    return The<Marches>().Where([](const March& march) { return march.IsOwn() && march.rally != 0; });
}

/// The client names a base by its player, and a troop by its march or by its player and number.
ObjectId ResolveTarget(int64_t id, int troop, int type) {
    // A base id that is not a cell key is taken for a player id and replaced by the key of that
    // player's home. One that is already a cell key passes through both lines unchanged.
    if (type == ObjectType::PLAYER_BASE && !IsCellKey(id)) return The<Neighbours>().HomeOf(id).Key();
    const March* march = type == ObjectType::TROOP ? The<Marches>().FindTroop(id, troop) : nullptr;
    // With a player's id and a troop number the lookup gives that troop's march. An id that is
    // already a march's finds no such troop and is returned as it came, which is how both ways of
    // naming a troop end in a march id.
    return march ? march->id : id;
}

// Copies the client's arrays at once, so the functions that capture the order hold their own data
// and not pointers into the client's memory. The ships and counts arrays share one length.
TroopOrder TroopOf(int shipCount, const int* ships, const int* counts, int captainCount, const int* captains) {
    return {static_cast<int>(TroopKind::Attack), ShipCountsOf(CopyIn(shipCount, ships), CopyIn(shipCount, counts)),
            CopyIn(captainCount, captains)};
}

// The rally is looked up when the request is carried out, not when it is made, so a rally that has
// ended is answered with kRallyGone. The answer is the rally id followed by the result. As a
// default argument, the source location is taken where RequestJoin is called, so it names the
// calling entry and not this helper.
bool RequestJoin(int rally, OnRespNotifyCallBack_Int2 answer, std::function<Result(const Order&)> join,
                 std::source_location by = std::source_location::current()) {
    return Request([=] { return FindRally(rally) ? join(Rallies::JoinOrder(*FindRally(rally))) : kRallyGone; },
                   [=](Result result) { Call(answer, rally, result); }, by);
}

RallyInfo InfoOf(const Rally& rally) {
    const Cell home = The<Neighbours>().HomeOf(rally.creator);
    const Cell place = rally.target.GetCell();
    const March* troop = rally.target.type == ObjectType::TROOP ? The<Marches>().Find(rally.target.id) : nullptr;
    RallyInfo info;
    info.rally_id = rally.id;
    info.create_time = rally.opened;
    info.time_limit = rally.wait;
    info.move_time = rally.marchSeconds;
    // A rally sets out as soon as its time to gather is over; with no wait after it, the client's count-down and its
    // test of a rally's wait (which read this field in different ways) both see none.
    info.wait_time = 0;
    info.creator_id = rally.creator;
    info.map_id = home.map;
    info.map_x = home.x;
    info.map_y = home.y;
    // A rally is expected to have its leader's march for as long as it exists; ThreatOf relies on
    // the same rule.
    info.troop_id = The<Marches>().Find(rally.leader)->troop;
    info.max_ship_count = rally.capacity;
    // For a base this is the player who owns it; for other targets the field carries the target's
    // own id instead, so a reader must look at target_type first.
    info.target_player_id = rally.target.type == ObjectType::PLAYER_BASE ? rally.target.owner : rally.target.id;
    info.target_type = rally.target.type;
    info.target_name = NameOf(rally.target.owner);
    info.target_map_id = place.map;
    info.target_map_x = place.x;
    info.target_map_y = place.y;
    info.target_guild_id = The<Neighbours>().GuildOf(rally.target.owner);
    info.target_data_id = rally.target.dataId;
    // Stays 0 when the target is not a troop, and also when the targeted troop's march can no
    // longer be found.
    info.target_troop_id = troop ? troop->troop : 0;
    return info;
}

// The view from the other side: the creator is the attacker and target_member_id the owner of what
// is attacked. The state is 1 while the rally gathers and 2 once it marches.
GuildAttackByInfo ThreatOf(const Rally& rally) {
    constexpr uint8_t kGathering = 1;
    constexpr uint8_t kMarching = 2;
    const March& leader = *The<Marches>().Find(rally.leader);
    const Cell place = rally.target.GetCell();
    GuildAttackByInfo info;
    info.player_id = rally.creator;
    info.player_name = NameOf(rally.creator);
    info.target_member_id = rally.target.owner;
    info.state = rally.marching ? kMarching : kGathering;
    info.troop_id = leader.troop;
    info.create_time = rally.opened;
    info.time_limit = rally.wait;
    info.move_time = rally.marchSeconds;
    info.target_map_id = place.map;
    info.target_map_x = place.x;
    info.target_map_y = place.y;
    return info;
}

}  // namespace

int core_api::GamePlayer_GetRallyCount() {
    return std::ssize(The<Rallies>().Friendly());
}

const RallyInfo* core_api::GamePlayer_GetRallyInfoByIndex(int index) {
    return LendRecord(ElementAt(The<Rallies>().Friendly(), index), InfoOf);
}

const RallyInfo* core_api::GamePlayer_GetRallyInfo(int rally_id) {
    return LendRecord(FindRally(rally_id), InfoOf);
}

core_api::Bool core_api::GamePlayer_IsRallyCreator(int rally_id) {
    return FindRally(rally_id) && IsSelf(FindRally(rally_id)->creator);
}

int core_api::GamePlayer_GetRallyMemberCount(int rally_id) {
    return std::ssize(MembersOf(rally_id));
}

core_api::RallyMemberHandle core_api::GamePlayer_GetRallyMemberInfoByIndex(int rally_id, int index) {
    const March* member = ElementOrBlank(MembersOf(rally_id), index);
    return member ? RallyMemberHandleOf(*member) : nullptr;
}

core_api::RallyMemberHandle core_api::GamePlayer_GetRallyMemberInfo(int rally_id, int64_t player_id) {
    const March* member = FindMember(rally_id, player_id);
    return member ? RallyMemberHandleOf(*member) : nullptr;
}

int core_api::GamePlayer_GetRallyMemberShipTotalCount(int rally_id) {
    return FindRally(rally_id) ? Rallies::ShipsIn(*FindRally(rally_id)) : 0;
}

int core_api::GamePlayer_GetRallyMemberShipMaxCount(int rally_id) {
    return FindRally(rally_id) ? FindRally(rally_id)->capacity : 0;
}

// Counts the entries of fleet.ships, which is the range for ship_index in the function below, and
// not the ships in them: squadrons of 50 and 30 ships give 2.
int core_api::GamePlayer_GetRallyMemberShipCount(int rally_id, int64_t player_id) {
    const March* member = FindMember(rally_id, player_id);
    return member ? std::ssize(member->fleet.ships) : 0;
}

const RallyMemberShipInfo* core_api::GamePlayer_GetRallyMemberShipInfoByIndex(int rally_id, int64_t player_id,
                                                                              int ship_index) {
    const March* member = FindMember(rally_id, player_id);
    const Squadron* ships = member ? ElementAt(member->fleet.ships, ship_index) : nullptr;
    if (!ships) return nullptr;
    RallyMemberShipInfo info;
    info.ship_data_id = ships->design;
    info.ship_count = ships->count;
    // Goes through every slot of the record, not of the squadron, so slots beyond the fitted
    // modules are set to 0. With modules 11 and 12, the third slot gets id 0 and quality 0, and no
    // quality is looked up for it.
    for (int slot = 0; slot < std::ssize(info.module_data_id_array); ++slot) {
        const int fitted = info.module_data_id_array[slot] = ElementOrBlank(ships->modules, slot);
        info.module_quality_array[slot] = fitted != 0 ? The<Blueprints>().ModuleQuality(fitted) : 0;
    }
    return Lend(info);
}

core_api::Bool core_api::GamePlayer_GetRallyCreatorMarchObjId(int rally_id, int64_t creatorID, int64_t* objID) {
    const March* member = FindMember(rally_id, creatorID);
    // The output is written only when the member is found; otherwise the client's variable keeps
    // its old value and the result is false.
    if (member) Store(objID, member->id);
    return member != nullptr;
}

int core_api::GamePlayer_GetRallyTroopCount() {
    return std::ssize(OwnRallyTroops());
}

core_api::Bool core_api::GamePlayer_GetRallyTroop(int index, uint8_t* troop_id, int) {
    const March* march = ElementOrBlank(OwnRallyTroops(), index);
    if (march) Store(troop_id, march->troop);
    return march != nullptr;
}

core_api::Bool core_api::GamePlayer_GetRallyTroopByTroopID(uint8_t troop_id, int* rally_id) {
    const March* march = The<Marches>().FindTroop(The<Player>().Id(), troop_id);
    // A troop on a march without a rally is treated like a troop that is not out at all.
    if (!march || march->rally == 0) return false;
    Store(rally_id, march->rally);
    return true;
}

core_api::Bool core_api::GamePlayer_GetRallyTroopByRallyID(int rally_id, uint8_t* troop_id) {
    const March* march = FindMember(rally_id, The<Player>().Id());
    if (march) Store(troop_id, march->troop);
    return march != nullptr;
}

int core_api::GamePlayer_GetRallyMaxShipCount(int numCaptain, const int16_t* vecCaptainId) {
    return Rallies::CapacityUnder(CopyIn(numCaptain, vecCaptainId));
}

int core_api::GamePlayer_GetRallyTroopMoveTime(int from_map_id, int form_x, int form_y, int to_map_id, int to_x,
                                               int to_y, int array_size, const int* ship_data_id_array) {
    // A time of 0 stands for no journey: it is given for two different maps and, below, when no
    // route is found.
    if (from_map_id != to_map_id) return 0;
    int pace = 0;
    for (const int design : CopyIn(array_size, ship_data_id_array)) {
        // The largest m_MapMoveSpeed counts for the whole troop: 30, 45 and 40 give 45. Designs
        // missing from the table are passed over, and if none is left, pace stays 0 and the usual
        // pace is used.
        if (const NewShipData* row = designTable.Find(design)) pace = std::max(pace, row->m_MapMoveSpeed);
    }
    const auto path =
        PlanRoute(from_map_id, Cell{0, form_x, form_y}.ToSpot(), Cell{0, to_x, to_y}.ToSpot(), {OwnGuild()});
    return path ? TravelSeconds(*path, pace > 0 ? pace : Fleet::kUsualPace, SpeedBonusFor(FreeGoState::GO_RALLY_JOIN))
                : 0;
}

core_api::Bool core_api::GamePlayer_CreateRally(int64_t target_Id, uint8_t target_troop_Id, int, int ship_array_size,
                                                const int* ship_id_array, const int* ship_num_array,
                                                int captain_array_size, const int* captain_array, int time_limit,
                                                uint8_t obj_type, OnRespNotifyCallBack_Int result_callback) {
    const TroopOrder troop = TroopOf(ship_array_size, ship_id_array, ship_num_array, captain_array_size, captain_array);
    const auto open = [=] {
        // Tested inside the request so that a wrong wait is answered like any other refusal, with
        // kInvalid shown and passed to the callback.
        if (time_limit < kShortestWait || time_limit > kLongestWait) return kInvalid;
        const Order attack = Rallies::AttackOn(ResolveTarget(target_Id, target_troop_Id, obj_type));
        return The<Rallies>().Open(troop, attack, WholeConstant(time_limit));
    };
    // The client does not read this answer, so a refusal is shown from here.
    return Request(open, [=](Result result) {
        if (result != kSuccess) ReportRefusal(result);
        Call(result_callback, result);
    });
}

core_api::Bool core_api::GamePlayer_JoinRally(int rally_id, int, int16_t troop_id, OnRespNotifyCallBack_Int2 callback) {
    return RequestJoin(rally_id, callback,
                       [=](const Order& order) { return The<Marches>().OrderTroop(troop_id, order); });
}

core_api::Bool core_api::GamePlayer_JoinRallyCreateTroop(int rally_id, int, int ship_array_size,
                                                         const int* ship_id_array, const int* ship_num_array,
                                                         int captain_array_size, const int* captain_array,
                                                         OnRespNotifyCallBack_Int2 callback) {
    const TroopOrder troop = TroopOf(ship_array_size, ship_id_array, ship_num_array, captain_array_size, captain_array);
    return RequestJoin(rally_id, callback, [=](const Order& order) {
        // FormAndOrder needs somewhere to put the new troop's number. It is dropped here because
        // the callback has room just for the rally and the result.
        int troopId = 0;
        return The<Marches>().FormAndOrder(troop, order, {}, troopId);
    });
}

core_api::Bool core_api::GamePlayer_DismissRally(int rally_id, OnRespNotifyCallBack_Int result_callback) {
    return Request(result_callback, [=] { return The<Rallies>().CallOff(rally_id); });
}

core_api::Bool core_api::GamePlayer_KickRallyMember(int rally_id, int64_t player_id,
                                                    OnRespNotifyCallBack_Int result_callback) {
    return Request(result_callback, [=] { return The<Rallies>().Kick(rally_id, player_id); });
}

core_api::Bool core_api::GamePlayer_QueryRallyMemberShipInfo(int rally_id, OnRespNotifyCallBack_Int result_callback) {
    // The member getters read the marches directly, so nothing has to be loaded first and the
    // answer is simply the rally id.
    return Echo(result_callback, rally_id);
}

core_api::Bool core_api::GamePlayer_QueryRallyMemberShipInfoByPlayerID(int rally_id, int,
                                                                       OnRespNotifyCallBack_Int result_callback) {
    return Echo(result_callback, rally_id);
}

core_api::Bool core_api::GamePlayer_QueryRallyShipCountInBattle(int rally_id) {
    return Inquire(
        [=] { guildNews.rallyShipsCounted.CallNow(rally_id, GamePlayer_GetRallyMemberShipTotalCount(rally_id)); });
}

core_api::Bool core_api::GamePlayer_SynRallyMemberShip(int rallyID) {
    return Inquire([=] { guildNews.shipsSynced.CallNow(rallyID); });
}

int core_api::GamePlayer_GetGuildAttackByInfoCount() {
    return std::ssize(The<Rallies>().Hostile());
}

const GuildAttackByInfo* core_api::GamePlayer_GetGuildAttackByInfoById(int64_t player_id) {
    const std::vector<Rally> hostile = The<Rallies>().Hostile();
    // The lookup is by creator, so of two hostile rallies by the same player this gives one; the
    // index getter reaches both. The list is held in a variable because FindBy points into it
    // while the record is made.
    return LendRecord(FindBy(hostile, &Rally::creator, player_id), ThreatOf);
}

const GuildAttackByInfo* core_api::GamePlayer_GetGuildAttackByInfoByIndex(int index) {
    return LendRecord(ElementAt(The<Rallies>().Hostile(), index), ThreatOf);
}
