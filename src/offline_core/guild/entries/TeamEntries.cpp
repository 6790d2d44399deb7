/*
 * Answers the client's calls about guild teams, single marches, support sent to other bases and
 * transports of goods. Reads look up the team or march by id on each call and report failure when
 * it is gone, while changes are wrapped in Command or Request and carried out by Teams, Troops and
 * Marches. The file keeps two pieces of state: the list of marches last asked about, which must be
 * set before it is counted or read by index, and one march whose record a test holds back.
 */
#include "core_api/GuildFleets.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/guild/Freight.h"
#include "offline_core/guild/Teams.h"
#include "offline_core/guild/entries/Entries.h"

using namespace offline;

namespace {

/// The marches that the client last asked about.
std::vector<ObjectId> askedMarches;

/// Set by a test: the record of this march has not come yet.
ObjectId withheldMarch = 0;

// An unknown team gives an empty list, the same as a team without members; callers that must tell
// them apart look up the team first.
std::vector<March*> MembersOf(int64_t id) {
    const Team* team = The<Teams>().Find(id);
    return team ? Teams::MembersOf(*team) : std::vector<March*>{};
}

// Goes by the order rather than by march.state, so a march counts for as long as its order is to
// support, whatever state it is in. The type check leaves out support sent to anything but a
// player's base.
std::vector<March*> OwnDefenders() {
    return The<Marches>().Where([](const March& march) {
        return march.IsOwn() && march.order.state == FreeGoState::GO_SUPPORT &&
               march.target.type == ObjectType::PLAYER_BASE;
    });
}

// Reads a flat array two values at a time: 1, 100, 2, 50, 3 gives {1, 100} and {2, 50}, and the
// odd 3 at the end is dropped. Testing i + 1 against the size, rather than i against size - 1,
// keeps an empty array from wrapping round to a huge unsigned bound.
Goods CargoOf(int size, const int* pairs) {
    const std::vector<int> values = CopyIn(size, pairs);
    Goods cargo;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) cargo.push_back({values[i], values[i + 1]});
    return cargo;
}

}  // namespace

int core_api::GamePlayer_GetMyGuildTeamId() {
    return The<Teams>().IdOf(The<Player>().Id());
}

int core_api::GamePlayer_GetGuildTeamId(int64_t playerID, uint8_t, OnRespNotifyCallBack_UInt callback) {
    // The id may be a cell key instead of a player. A cell key is replaced by the owner of that
    // cell; where there is none, the id itself is looked up as it came.
    const PlayerId resident = IsCellKey(playerID) ? The<Neighbours>().OwnerAt(Cell::FromKey(playerID)) : 0;
    const int team = The<Teams>().IdOf(resident != 0 ? resident : playerID);
    Echo(callback, team);
    return team;
}

void core_api::GamePlayer_GetGuildTeamInfo(uint32_t teamID, OnRespNotifyCallBack_Int callback) {
    Echo(callback, teamID);
}

core_api::Bool core_api::GamePlayer_GetGuildTeamPowerInfo(uint32_t teamID, uint32_t* currPower, uint32_t* powerLimit) {
    const Team* team = The<Teams>().Find(teamID);
    if (!team) return false;
    Store(currPower, Teams::ShipsIn(*team));
    Store(powerLimit, Teams::CapacityOf(*team));
    return true;
}

core_api::Bool core_api::GamePlayer_GetGuildTeamMemberCount(uint32_t teamID, uint32_t* count) {
    if (!The<Teams>().Find(teamID)) return false;
    Store(count, MembersOf(teamID).size());
    return true;
}

core_api::Bool core_api::GamePlayer_GetGuildTeamMemberInfo(uint32_t teamID, int index, int64_t* userID,
                                                           int64_t* movObjID, uint32_t* power) {
    const March* member = ElementOrBlank(MembersOf(teamID), index);
    if (!member) return false;
    Store(userID, member->owner);
    Store(movObjID, member->id);
    Store(power, member->fleet.Ships());
    return true;
}

core_api::Bool core_api::GamePlayer_GetGuildTeamLeader(uint32_t teamID, int64_t* leader) {
    const Team* team = The<Teams>().Find(teamID);
    if (team) Store(leader, Teams::LeaderOf(*team));
    return team != nullptr;
}

core_api::Bool core_api::GamePlayer_ChangeGuildTeamLeader(uint32_t teamID, int64_t playerID, int64_t MovObjID, int64_t,
                                                          uint8_t, OnRespNotifyCallBack_3Int64 callback) {
    // The march id alone decides who becomes leader; playerID is merely handed back to the
    // callback.
    return Command([=] { return The<Teams>().SetLeader(teamID, MovObjID); },
                   [=] { Call(callback, teamID, playerID, MovObjID); });
}

core_api::Bool core_api::GamePlayer_GuildKickTeamMember(uint32_t teamID, int64_t playerID, int64_t movObjID, Bool,
                                                        OnRespNotifyCallBack_3Int64 callback) {
    return Command([=] { return The<Teams>().SendBack(teamID, movObjID); },
                   [=] { Call(callback, teamID, playerID, movObjID); });
}

void core_api::GamePlayer_GetMapMoveObjArrayInfo(int count, const int64_t* marches, OnRespNotifyCallBack_Int callback,
                                                 int teamID) {
    // Replaces the earlier list at once, so the count and index getters can be used from the
    // callback on. A null array or a negative count empties it.
    askedMarches.assign(marches, marches + (marches ? std::max(count, 0) : 0));
    Echo(callback, teamID);
}

int core_api::GamePlayer_GetMapMoveObjArrayInfoCount() {
    return std::ssize(askedMarches);
}

/// WithholdMarchRecord team index: the record of that member's march is kept back, as while it is still on its way;
/// an index below 0 gives them all again.
OFFLINE_TEST_ENTRY(WithholdMarchRecord) {
    const std::vector<March*> members = MembersOf(arguments.Int(0));
    const int index = arguments.Int(1);
    // std::ssize is signed, so an index of -1 passes even for an empty team and reaches the line
    // that lifts the withholding. With the unsigned size() it would compare as a huge number and
    // be refused.
    Require(index < std::ssize(members), "the team has no such member");
    withheldMarch = index < 0 ? 0 : members.at(index)->id;
}

core_api::MoveObjHandle core_api::GamePlayer_GetMapMoveObjArrayInfoByMovObjId(int64_t movObjID) {
    // The test for 0 keeps a blank id from matching the 0 that means nothing is withheld.
    // Withholding affects this handle lookup and the one by index, not the state, captain and ship
    // getters below.
    if (movObjID != 0 && movObjID == withheldMarch) return nullptr;
    const March* march = The<Marches>().Find(movObjID);
    return march ? MoveObjHandleOf(*march) : nullptr;
}

core_api::MoveObjHandle core_api::GamePlayer_GetMapMoveObjArrayInfoByIndex(int index) {
    return GamePlayer_GetMapMoveObjArrayInfoByMovObjId(ElementOrBlank(askedMarches, index));
}

void core_api::GamePlayer_GetMapMoveObjInfo(int64_t movObjId, OnRespNotifyCallBack_Int64 callback) {
    Echo(callback, movObjId);
}

core_api::Bool core_api::GamePlayer_GetMapMoveObjStateInfo(int64_t movObjId, int* moveState, int* moveTime) {
    const March* march = The<Marches>().Find(movObjId);
    if (!march) return false;
    Store(moveState, march->state);
    Store(moveTime, Repo_MoveObjInfoMoveTime(MoveObjHandleOf(*march)));
    return true;
}

core_api::Bool core_api::GamePlayer_GetMapMoveObjCaptainInfo(int64_t movObjId, int* cap0, int* cap1) {
    const March* march = The<Marches>().Find(movObjId);
    if (!march) return false;
    Store(cap0, ElementOrBlank(march->fleet.captains, 0).id);
    Store(cap1, ElementOrBlank(march->fleet.captains, 1).id);
    return true;
}

core_api::Bool core_api::GamePlayer_GetMapMoveObjShipInfo(int64_t movObjId, int* designs, int* counts) {
    const March* march = The<Marches>().Find(movObjId);
    if (!march || !designs || !counts) return false;
    // Both arrays need room for kMarchShipSlots values. Slots beyond the fleet's ships are written
    // as blanks, so no values from an earlier march stay in the client's arrays.
    for (int slot = 0; slot < kMarchShipSlots; ++slot) {
        designs[slot] = ElementOrBlank(march->fleet.ships, slot).design;
        counts[slot] = ElementOrBlank(march->fleet.ships, slot).count;
    }
    return true;
}

core_api::Bool core_api::GamePlayer_SynSupportMemberShip(int reinforceID, int, const int64_t*) {
    return Inquire([=] { guildNews.shipsSynced.CallNow(reinforceID); });
}

core_api::Bool core_api::GamePlayer_QuerySupportShipCountInBattle(int reinforceID) {
    return Inquire([=] {
        const Team* team = The<Teams>().Find(reinforceID);
        guildNews.teamShipsCounted.CallNow(reinforceID, team ? Teams::ShipsIn(*team) : 0);
    });
}

core_api::Bool core_api::GamePlayer_SupportDefense(int64_t player_id, int size, const int* positions,
                                                   const int* captains, OnRespNotifyCallBack_2Int64 callback) {
    const TroopOrder troop{static_cast<int>(TroopKind::SupportDefense), {}, CopyIn(kSupportCaptainSlots, captains)};
    // The positions are copied while the client's pointer is at hand, so the lambda holds its own
    // formation. It works in two steps, first forming the troop and then ordering it off, and
    // returns the first failure.
    const auto send = [=, formation = CopyIn(size, positions)] {
        int troopId = 0;
        if (const Result formed = The<Troops>().Create(troop, formation, troopId); formed != kSuccess) return formed;
        const Order order = Order::To(FreeGoState::GO_SUPPORT, The<Neighbours>().HomeOf(player_id));
        const Result sent = The<Marches>().OrderTroop(troopId, order);
        // The troop was formed just for this order, so a refused order must not leave it behind.
        if (sent != kSuccess) The<Troops>().Disband(troopId);
        return sent;
    };
    // On failure the callback gets 0 in place of the player, along with the result that says why.
    return Request(send, [=](Result result) { Call(callback, result == kSuccess ? player_id : 0, result); });
}

int core_api::GamePlayer_GetSupDefInfoCount() {
    return std::ssize(OwnDefenders());
}

core_api::Bool core_api::GamePlayer_GetSupDefInfo(int64_t player_id, uint8_t* out_troop_id) {
    for (const March* march : OwnDefenders()) {
        if (march->target.owner != player_id) continue;
        Store(out_troop_id, march->troop);
        return true;
    }
    return false;
}

core_api::Bool core_api::GamePlayer_GetSupDefInfoByIndex(int index, int64_t* out_player_id, uint8_t* out_troop_id) {
    const March* march = ElementOrBlank(OwnDefenders(), index);
    if (!march) return false;
    Store(out_player_id, march->target.owner);
    Store(out_troop_id, march->troop);
    return true;
}

core_api::Bool core_api::GamePlayer_TransportRes(int64_t player_id, int array_size, const int* res_array,
                                                 OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=, cargo = CargoOf(array_size, res_array)] {
        const Order order = Order::To(FreeGoState::GO_TRANSPORT, The<Neighbours>().HomeOf(player_id));
        int troopId = 0;
        // Forms a new transport troop and sends it in one call; the id it is given is not passed
        // on to the client.
        return The<Marches>().FormAndOrder({static_cast<int>(TroopKind::Transport), {}, {}}, order, cargo, troopId);
    });
}

int core_api::GamePlayer_GetTransportTotal() {
    return Freight::Capacity();
}

int core_api::GamePlayer_GetTransportTariffPro() {
    return Freight::Tariff();
}

// Ids of one kind form a block that starts at 1 past a multiple of kTroopIdsPerKind. If the block
// began at 31 and the limit were 3, then 31, 32 and 33 would be tried in turn, and the first
// without a march returned. As ids start above 0, the result 0 can mean that all are out.
int core_api::GamePlayer_GetTransportIdleTroopID() {
    const int first = static_cast<int>(TroopKind::Transport) * kTroopIdsPerKind + 1;
    for (int id = first; id < first + The<Troops>().Limit(TroopKind::Transport); ++id) {
        if (!The<Marches>().FindTroop(The<Player>().Id(), id)) return id;
    }
    return 0;
}

core_api::Bool core_api::GamePlayer_FreeGo_Tranform(uint8_t troop_id, int16_t toState, int map_id, float map_x,
                                                    float map_y, int array_size, const int* res_array,
                                                    OnRespNotifyCallBack_Int callback) {
    return Request(callback, [=, cargo = CargoOf(array_size, res_array)] {
        // Only a transport pays for what it takes aboard.
        if (toState != FreeGoState::GO_TRANSPORT) return kInvalid;
        // Unlike TransportRes, this sends a troop whose id the client names, to a point on the map
        // rather than to a player's home.
        return The<Marches>().OrderTroop(troop_id, {toState, map_id, {map_x, map_y}}, cargo);
    });
}
