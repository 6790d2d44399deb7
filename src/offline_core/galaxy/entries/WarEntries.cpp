/*
 * Reports on fights: who is heading for the player's base, what forces meet at a place or star,
 * and details of other troops and players. Most queries fill the shared answers record and then
 * call back, after which the client reads the parts by index or pointer. Each query replaces its
 * own part of that record, so the getters show the latest answer only. War information for bases
 * and hunting points is instead sent at once, as one array of numbers through a notification.
 */
#include "core_api/Galaxy.h"
#include "core_api/Player.h"
#include "offline_core/Rows.h"
#include "offline_core/fleet/Troops.h"
#include "offline_core/galaxy/Records.h"
#include "offline_core/galaxy/events/Stellars.h"
#include "offline_core/galaxy/events/Warnings.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/galaxy/marches/Sections.h"
#include "offline_core/player/Player.h"

using namespace offline;

namespace {

/// Three sections of six values, then three of the war's progress.
constexpr std::size_t kWarInfoSize = 21;
constexpr int kTonnagePerLevel = 2000;

/// The answers that the client reads after it has been told of them.
struct {
    Notification<OnRespNotifyCallBack_Int64_IntArray> baseWar;
    Notification<OnRespNotifyCallBack_4IntArray> pointWar;
    std::vector<AttackList_PLAYER> troops;
    std::optional<StellarQueryInfoBase> stellarWar;
    // Index 1 holds the attackers and index 0 the defenders, matching the isAttacker flag of the
    // getters.
    std::vector<StellarPlayerInfo> stellarSides[2];
    std::optional<QueryUserDetailInfo> user;
} answers;

int PowerOf(const std::vector<March*>& marches) {
    int power = 0;
    for (const March* march : marches) power += march->fleet.Power();
    return power;
}

/// A count of troops that have arrived is sent with this added, so that no count is mistaken for an empty entry.
constexpr int kArrivalBias = 5;
/// The last entry: nothing under way, fleets on their way, or a fight at the place.
enum WarState { kQuiet, kComing, kFighting };

// Supporters are recognised by their order, not by their guild. Any other march of another player
// that is bound for the place counts as an attacker.
bool IsAllied(const March& march, PlayerId owner) {
    return march.owner == owner || march.order.state == FreeGoState::GO_SUPPORT;
}

/// The attackers fight in the sections that they were sent to; the defenders hold all three, and a guard troop of the
/// player's stands in its own section.
std::vector<int> WarInfoAt(Cell cell) {
    const Target target = The<Marches>().Resolve(Order::To(0, cell));
    std::vector<int> info;
    int state = kQuiet;
    // A target id of 0 means that there is nothing at the cell. The list then stays empty and the
    // resize below turns it into 21 zeros, which reads as quiet.
    if (target.id != 0) {
        const std::vector<March*> helpers = The<Marches>().Inside(target.id);
        const int defence = The<Battles>().DefendersOf(target).Power();
        std::vector<March*> attackers[Sections::kCount];
        int comingAttackers[Sections::kCount] = {};
        int comingDefenders = 0;
        // The section is used directly as an array index here and for coming attackers, so OfMarch
        // must return a value from 0 up to, but not including, Sections::kCount.
        for (March* march : The<Battles>().AttackersOf(target.id))
            attackers[The<Sections>().OfMarch(*march)].push_back(march);
        for (const March* march :
             The<Marches>().Where([&](const March& m) { return m.moving && m.target.id == target.id; })) {
            if (IsAllied(*march, target.owner)) {
                ++comingDefenders;
            } else {
                ++comingAttackers[The<Sections>().OfMarch(*march)];
            }
        }
        int guards[Sections::kCount] = {};
        // Guard posts are known for the player's own troops only, so other owners' places show
        // none.
        if (IsSelf(target.owner)) {
            for (const Guardpost& post : The<Troops>().Guards()) {
                // A post can have an area outside the sections; it is skipped, since it would
                // index beyond the array.
                if (post.area >= 0 && post.area < Sections::kCount) ++guards[post.area];
            }
        }
        for (int section = 0; section < Sections::kCount; ++section) {
            const std::vector<March*>& fighting = attackers[section];
            // Defence, coming defenders and helpers are repeated for each section, while attackers
            // and guards differ. Only the two counts of arrived troops carry the bias: two
            // attackers give 7, and one helper plus one guard also give 7.
            const int values[] = {PowerOf(fighting),
                                  defence,
                                  comingAttackers[section],
                                  comingDefenders,
                                  static_cast<int>(fighting.size()) + kArrivalBias,
                                  static_cast<int>(helpers.size()) + guards[section] + kArrivalBias};
            info.insert(info.end(), std::begin(values), std::end(values));
            if (!fighting.empty()) state = kFighting;
            // std::max keeps a fight found in an earlier section from being lowered to kComing,
            // which relies on the order of the enum's values. Defenders on their way do not change
            // the state.
            if (comingAttackers[section] > 0) state = std::max(state, static_cast<int>(kComing));
        }
    }
    // Three sections of six fill places 0 to 17. The resize adds three zeros, and the state goes
    // into the last, place 20, so 18 and 19 remain 0.
    info.resize(kWarInfoSize);
    info.back() = state;
    return info;
}

const MapPlayerAttackByInfo* LendVisitor(const March* march) {
    // Both callers may pass null, for a bad index or an unlisted troop, and the client then gets
    // null as well.
    if (!march) return nullptr;
    // The sender must have a base among the neighbours: value() throws when there is none.
    const Base sender = The<Neighbours>().Find(march->owner).value();
    const MarchObjectData course = RecordOf(*march);
    MapPlayerAttackByInfo info;
    info.player_id = sender.id;
    info.troop_id = march->troop;
    info.player_name = sender.name;
    // 0 means still on the way, 1 means no longer moving.
    info.state = march->moving ? 0 : 1;
    info.move_time = course.move_time;
    info.move_time_Start = course.start_move_time;
    info.move_time_End = course.arrive_move_time;
    info.lord_id = sender.portrait;
    CopyLoad(*march, info.res_type, info.res_value);
    return Lend(info);
}

AttackList_PLAYER DescribeTroop(const March& march) {
    const MarchObjectData record = RecordOf(march);
    AttackList_PLAYER troop;
    troop.PlayerId = march.owner;
    troop.TroopId = march.troop;
    // Captains must hold at least as many entries as the record's array, since the copy does not
    // check.
    std::ranges::copy(record.captain_data_id_array, troop.Captains.begin());
    troop.TroopName = record.player_name;
    troop.BattlePower = march.fleet.Power();
    return troop;
}

StellarPlayerInfo DescribeFleet(std::string_view name, const Fleet& fleet) {
    StellarPlayerInfo player;
    player.player_name = std::string(name);
    player.battle_power = fleet.Power();
    for (const Squadron& ships : fleet.ships) {
        // ship_info has one slot per ship type, counted from 1 in the table. The clamp puts
        // unexpected types into the nearest slot instead of beyond the array: type 2 goes to slot
        // 1, type 0 to slot 0, and type 7 to slot 2.
        player.ship_info[std::clamp(designTable.Get(ships.design).m_ShipType, 1, 3) - 1] += ships.count;
    }
    return player;
}

/// Each march and the troops of a rally that it carries.
std::vector<StellarPlayerInfo> DescribeSide(const std::vector<March*>& marches) {
    std::vector<StellarPlayerInfo> side;
    for (const March* march : marches) {
        side.push_back(DescribeFleet(RecordOf(*march).player_name, march->fleet));
        // Inside is asked with a march's id here, not a cell's key, which gives the troops that
        // travel with it. They are listed straight after their leader, one level deep.
        for (const March* member : The<Marches>().Inside(march->id))
            side.push_back(DescribeFleet(RecordOf(*member).player_name, member->fleet));
    }
    return side;
}

/// The fleets that fight at a star, and those on their way to attack it.
std::vector<March*> StarAttackers(ObjectId key) {
    std::vector<March*> attackers = The<Battles>().AttackersOf(key);
    for (March* march : The<Marches>().Where([key](const March& march) {
             return march.IsTroop() && march.moving && march.target.id == key &&
                    (march.state == FreeGoState::GO_STAR || march.state == FreeGoState::GO_GATE);
         })) {
        // AttackersOf may already include a march that the filter matches, and the same fleet must
        // not be listed twice.
        if (std::ranges::find(attackers, march) == attackers.end()) attackers.push_back(march);
    }
    return attackers;
}

/// A star is defended by its guard, which has no name of its own, and by the fleets stationed in it. The guard of a
/// star that the player's guild holds stands against nobody, since the player cannot attack it.
std::vector<StellarPlayerInfo> StarDefenders(Cell cell) {
    std::vector<StellarPlayerInfo> side;
    const std::optional<StellarInfo> star = The<Stellars>().Describe(cell);
    const GuildId guild = The<Neighbours>().GuildOf(The<Player>().Id());
    // The test for guild 0 is needed because an unheld star could also have 0 as its owner, and
    // would then pass for one held by a player who has no guild. Holding covers both owning and
    // occupying.
    if (star && (guild == 0 || (star->OwnerId != guild && star->OccupyId != guild))) {
        const Target target{.id = cell.Key(),
                            .type = ObjectType::STAR_CICLE,
                            .dataId = star->DataId,
                            .map = cell.map,
                            .spot = cell.ToSpot()};
        const Fleet guard = The<Battles>().DefendersOf(target);
        // A guard without ships would appear as a nameless empty entry, so it is left out.
        if (guard.Ships() > 0) side.push_back(DescribeFleet("", guard));
    }
    for (StellarPlayerInfo& player : DescribeSide(The<Marches>().Inside(cell.Key()))) side.push_back(player);
    return side;
}

QueryUserDetailInfo DescribeUser(const Base& base) {
    QueryUserDetailInfo user;
    user.user_id = base.id;
    user.player_name = base.name;
    // Both limits follow from the base level alone: level 10 gives 20000 for each.
    user.defense_ton_limit = user.rally_ton_limit = base.level * kTonnagePerLevel;
    user.map_id = base.cell.map;
    user.pos_x = base.cell.x;
    user.pos_y = base.cell.y;
    // Slots count from kHelium, so that resource goes into slot 0. at() throws if a stack's id
    // falls outside the array.
    for (const Stack& stack : The<Neighbours>().Plunderable(base.id))
        user.res_value.at(stack.id - kHelium) = stack.amount;
    user.KillCount = base.kills;
    user.CombatPower = base.power;
    return user;
}

}  // namespace

void core_api::GamePlayer_RespNotifyPlayerBaseWarInfo(OnRespNotifyCallBack_Int64_IntArray notify) {
    answers.baseWar.Register(notify);
}

void core_api::GamePlayer_RespNotifyHuntingPointWarInfo(OnRespNotifyCallBack_4IntArray notify) {
    answers.pointWar.Register(notify);
}

void core_api::GamePlayer_RespPlayerAttackBy(Callback<int64_t, int64_t, int64_t> notify) {
    The<Warnings>().visitorsChanged.Register(notify);
}

int core_api::GamePlayer_GetBaseWarInBattle() {
    return !The<Battles>().AttackersOf(The<Neighbours>().Home().Key()).empty();
}

int core_api::GamePlayer_GetAttackPlayerByInfoCount() {
    return std::ssize(The<Warnings>().BoundForBase());
}

const MapPlayerAttackByInfo* core_api::GamePlayer_GetAttackPlayerByInfoByIndex(int index) {
    return LendVisitor(ElementOrBlank(The<Warnings>().BoundForBase(), index));
}

const MapPlayerAttackByInfo* core_api::GamePlayer_GetAttackPlayerByInfo(int64_t playerId, uint8_t troopId) {
    const March* march = The<Marches>().FindTroop(playerId, troopId);
    // The troop may exist but be bound elsewhere, so it is shown only if it is on the same list
    // that the count and index entries use.
    return std::ranges::count(The<Warnings>().BoundForBase(), march) > 0 ? LendVisitor(march) : nullptr;
}

void core_api::GamePlayer_Regist_PlayerTroopInfo(int count, const int64_t* playerIds, const uint8_t* troopIds,
                                                 OnRespNotifyCallBack_Array answer) {
    std::vector<std::pair<PlayerId, int>> asked;
    // The ids are copied into pairs because the client's arrays need be valid only during this
    // call. A null array asks for nothing.
    for (int i = 0; playerIds && troopIds && i < count; ++i) asked.emplace_back(playerIds[i], troopIds[i]);
    Inquire([=] {
        answers.troops.clear();
        std::vector<int> found;
        for (int i = 0; i < std::ssize(asked); ++i) {
            const March* march = The<Marches>().FindTroop(asked[i].first, asked[i].second);
            if (!march) continue;
            answers.troops.push_back(DescribeTroop(*march));
            // Unknown troops are skipped, so positions shift. If the second of three is missing,
            // troops holds two entries and found holds 0 and 2: entry 1 of
            // GamePlayer_Get_PlayerTroopInfo is then the third one asked for.
            found.push_back(i);
        }
        CallWithList(answer, found);
    });
}

const AttackList_PLAYER* core_api::GamePlayer_Get_PlayerTroopInfo(int index) {
    return ElementAt(answers.troops, index);
}

core_api::Bool core_api::GamePlayer_Get_AttackList_PLAYER_Ships(int64_t playerId, uint8_t troopId,
                                                                uint16_t* shipDataIds) {
    const March* march = The<Marches>().FindTroop(playerId, troopId);
    if (!march || !shipDataIds) return false;
    // Writes exactly kAttackListShipKinds entries, so the client's buffer must have room for that
    // many. The march is read afresh; no earlier query is needed.
    std::copy_n(RecordOf(*march).ship_data_id_array.begin(), kAttackListShipKinds, shipDataIds);
    return true;
}

void core_api::GamePlayer_QueryPlayerBaseWarInfo(int64_t playerId) {
    Inquire([=] {
        const std::vector<int> info = WarInfoAt(The<Neighbours>().HomeOf(playerId));
        // The array belongs to this closure and is gone once it ends, so listeners must take what
        // they need during the call.
        answers.baseWar.CallNow(playerId, static_cast<int>(info.size()), info.data());
    });
}

void core_api::GamePlayer_QueryHuntingPointWarInfo(int16_t mapId, int16_t x, int16_t y) {
    Inquire([=] {
        const std::vector<int> info = WarInfoAt({mapId, x, y});
        answers.pointWar.CallNow(mapId, x, y, static_cast<int>(info.size()), info.data());
    });
}

core_api::Bool core_api::GamePlayer_StellarQueryInfo(int mapId, int x, int y, OnRespNotifyCallBack_Void answer) {
    return Inquire([=] {
        const ObjectId key = Cell{mapId, x, y}.Key();
        const std::vector<March*> fighting = The<Battles>().AttackersOf(key);
        // A blank entry is made first, so that a star without a fight yields an empty record and
        // not the data of the star queried before.
        answers.stellarWar.emplace();
        if (!fighting.empty())
            answers.stellarWar = {fighting[0]->battle, static_cast<uint16_t>(fighting[0]->count), 1, 1};
        // Both sides are stored before the callback, because the client may read counts and
        // players from within it.
        answers.stellarSides[true] = DescribeSide(StarAttackers(key));
        answers.stellarSides[false] = StarDefenders({mapId, x, y});
        Call(answer);
    });
}

const StellarQueryInfoBase* core_api::GamePlayer_GetStellarQueryInfo() {
    return LendIfAny(answers.stellarWar);
}

int core_api::GamePlayer_GetStellarPlayerInfoCount(Bool isAttacker) {
    // The comparison reduces the flag to 0 or 1, so any other nonzero value still selects the
    // attackers and stays within the two lists.
    return std::ssize(answers.stellarSides[isAttacker != 0]);
}

const StellarPlayerInfo* core_api::GamePlayer_GetStellarPlayerInfo(int index, Bool isAttacker) {
    return ElementAt(answers.stellarSides[isAttacker != 0], index);
}

core_api::Bool core_api::GamePlayer_QueryUserDetail(int64_t userId, OnRespNotifyCallBack_Void answer) {
    return Inquire([=] {
        const std::optional<Base> base = The<Neighbours>().Find(userId);
        // An unknown player clears the former answer, so the getter returns null rather than
        // someone else's details. The callback is made either way.
        answers.user = base ? std::optional(DescribeUser(*base)) : std::nullopt;
        Call(answer);
    });
}

const QueryUserDetailInfo* core_api::GamePlayer_GetQueryUserDetailInfo() {
    return LendIfAny(answers.user);
}

uint8_t core_api::GamePlayer_GetTroopSectionInfo(uint8_t troopId, int mapId, int x, int y) {
    // Asks Sections directly, so unlike the other war details this needs no query beforehand.
    return Guard([&] { return static_cast<uint8_t>(The<Sections>().Of(troopId, {mapId, x, y})); });
}
