/*
 * Tells which marches of other players are aimed at the player, and turns such a march into a
 * warning record. Connect hooks Follow to the changes and removals that Marches reports; Follow
 * keeps m_Aimed in step and posts the two notifications. Incoming, BoundForBase and Resume query
 * Marches afresh, so m_Aimed serves just to compare a march's standing before and after a change.
 */
#include "offline_core/galaxy/events/Warnings.h"

#include <numeric>

#include "offline_core/galaxy/Records.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/research/Research.h"

namespace offline {

OFFLINE_DOMAIN(Warnings, Stage::World);

namespace {

/// The rows of the table `EarlyWarning`.
enum Kind { kHelp = 1, kTransport, kScout, kRally, kAttack };
enum Aim { kAtBase, kAtFleet, kAtField = 3 };
/// The first level of the long-range scanners reads who sends a hostile march, and with what.
constexpr int kScannerTech = 12201;

bool IsAimedAtPlayer(const March& march) {
    return march.IsTroop() && !march.IsOwn() && IsSelf(march.target.owner);
}

Kind KindOf(const March& march) {
    switch (march.order.state) {
        case FreeGoState::GO_SUPPORT:
        case FreeGoState::GO_RALLY_JOIN: return kHelp;
        case FreeGoState::GO_TRANSPORT: return kTransport;
        case FreeGoState::GO_SCOUT: return kScout;
        default: return march.rally != 0 ? kRally : kAttack;
    }
}

Aim AimOf(const March& march) {
    const March* target = The<Marches>().Find(march.target.id);
    // An id that finds no march, such as a cell key, counts as the base.
    return !target ? kAtBase : target->state == FreeGoState::IN_MINING ? kAtField : kAtFleet;
}

}  // namespace

std::vector<March*> Warnings::Incoming() const {
    return The<Marches>().Where([](const March& march) { return march.moving && IsAimedAtPlayer(march); });
}

std::vector<March*> Warnings::BoundForBase() const {
    return The<Marches>().Where(
        [](const March& march) { return march.target.type == ObjectType::PLAYER_BASE && IsAimedAtPlayer(march); });
}

EarlyWarningInfo Warnings::Describe(const March& march) {
    const MarchObjectData record = RecordOf(march);
    EarlyWarningInfo info;
    info.srcName = record.player_name;
    info.guildName = record.guild_short_name;
    info.MapId = march.target.map;
    info.WorldToX = march.target.GetCell().x;
    info.WorldToY = march.target.GetCell().y;
    info.StartTime = record.start_move_time;
    info.TotalTime = record.move_time;
    info.moveObjId = march.id;
    info.EarlyWarningId = KindOf(march);
    info.EarlyWarningDesType = AimOf(march);
    info.TroopId = record.troop_id;
    // Num has to be set before the total below, which adds up the first Num entries of ResValue:
    // with 500 and 300 loaded and Num at 2, it gives 800.
    if (KindOf(march) == kTransport) info.Num = CopyLoad(march, info.ResType, info.ResValue);
    info.CaptainDataID = record.captain_data_id_array;
    info.CaptainLv = record.captain_lv_array;
    info.ShipDataID = record.ship_data_id_array;
    info.ShipNum = record.ship_num_array;
    const Kind kind = KindOf(march);
    // A shipment's warning reads its count as the cargo, what will arrive.
    info.totalCount = kind == kTransport ? std::accumulate(info.ResValue.begin(), info.ResValue.begin() + info.Num, 0)
                                         : march.fleet.Ships();
    info.bScout = kind == kHelp || kind == kTransport || The<Research>().Has(kScannerTech);
    return info;
}

void Warnings::Follow(const March& march, bool exists) {
    const bool was = m_Aimed.erase(march.id) != 0;
    // A removed march may still look aimed at the player, so `exists` rules it out. A march that
    // stays aimed posts `changed` alone, as its state or timing may differ; one that starts or
    // stops being aimed also posts `visitorsChanged`.
    const bool is = exists && IsAimedAtPlayer(march);
    if (is) m_Aimed.insert(march.id);
    if (was || is) changed.Post(static_cast<int>(march.id), static_cast<int>(Incoming().size()));
    if (was != is) visitorsChanged.Post(march.owner, march.troop, march.id);
}

void Warnings::Connect() {
    The<Marches>().OnChanged([this](const March& march) { Follow(march, true); });
    The<Marches>().OnRemoved([this](const March& march) { Follow(march, false); });
}

void Warnings::Resume() {
    // Nothing is posted here. A march that is already aimed counts as known from now on, so its
    // next change does not announce it as a new visitor.
    m_Aimed.clear();
    for (const March* march : The<Marches>().Where(IsAimedAtPlayer)) m_Aimed.insert(march->id);
}

}  // namespace offline
