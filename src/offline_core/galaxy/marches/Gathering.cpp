/*
 * Lets fleets gather from resource fields and draw on cores, through the rules that Connect hands
 * to Marches for the two orders. A fleet that enters a field becomes its occupant, and count keeps
 * what it may take; the yield is reckoned from the elapsed time and moved from field to hold only
 * in LeaveField. A core is not occupied: each completed stay uses up one of its draws.
 */
#include "offline_core/galaxy/marches/Gathering.h"

#include <algorithm>
#include <cmath>

#include "offline_core/economy/Buffs.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/galaxy/GalaxyResults.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/map/MapObjects.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/mail/Mailbox.h"
#include "platform/base/Checked.h"

namespace offline {

OFFLINE_DOMAIN(Gathering, Stage::World);

namespace {

// The row holds an hourly rate: 7200 with a bonus factor of 1.5 gives 10800 an hour, or 3 units a
// second. The floor of one unit an hour keeps GatherSeconds from dividing by zero.
double UnitsPerSecond(const ObjectData& field, bool forPlayer) {
    const double bonus = forPlayer ? PlayerBonuses().Factor(Bonus::GatherSpeed) : 1;
    return std::max(field.m_Variable[kRateVariable] * bonus, 1.0) / kHour;
}

/// The player hears what each of their fleets took from a field or drew from a core.
void FileReport(const Cell& cell, int object, const Goods& taken) {
    Mail mail;
    mail.dataId = static_cast<uint32_t>(core_api::EMailID::REPORT_MINING);
    mail.haul = {.map = cell.map, .x = cell.x, .y = cell.y, .objectId = object};
    for (const Stack& stack : taken) {
        mail.haul.types.push_back(stack.id);
        mail.haul.amounts.push_back(stack.amount);
        mail.haul.bonuses.push_back(0);
    }
    The<Mailbox>().Deliver(core_api::MailType::BATTLE_REPORT, core_api::ReportType::MINING, std::move(mail));
}

Result CheckField(const March& march, const Target& target) {
    if (target.type != ObjectType::RESOURCE_POINT) return kTargetGone;
    if (march.fleet.Ships() == 0) return kFleetHasNoShips;
    // Beyond this check the hold has room left, which EnterField relies on when it works out
    // count.
    if (march.LoadWeight() >= march.fleet.cargo) return kHoldIsFull;
    return The<MapObjects>().Find(target.id)->occupant == 0 ? kSuccess : kPlaceTaken;
}

void EnterField(March& march) {
    // Asked again on arrival, since another fleet may have occupied the field in the meantime.
    if (const Result why = CheckField(march, march.target); why != kSuccess) return The<Marches>().TurnBack(march, why);
    MapObject& field = The<MapObjects>().Edit(march.target.GetCell());
    field.occupant = march.id;
    // The smaller of the field's stock and the free hold: a field of 500 and a hold of 300 with
    // 100 aboard give 200.
    march.count = std::min(field.value, march.fleet.cargo - march.LoadWeight());
    const int seconds = GatherSeconds(objectTable.Get(field.dataId), march.count, march.IsOwn());
    The<Marches>().Stay(march, FreeGoState::IN_MINING, std::max(seconds, 1), march.target.id);
}

// Neither the occupant nor the hold matters here, as drawing on a core loads no goods.
Result CheckCore(const March& march, const Target& target) {
    if (target.type != ObjectType::CORE) return kTargetGone;
    return march.fleet.Ships() > 0 ? kSuccess : kFleetHasNoShips;
}

void TapCore(March& march) {
    if (CheckCore(march, march.target) != kSuccess) return The<Marches>().SendHome(march);
    The<Marches>().Stay(march, FreeGoState::IN_CORE,
                        objectTable.Get(march.target.dataId).m_Variable[kDurationVariable]);
}

void DrawFromCore(March& march) {
    const Cell cell = march.target.GetCell();
    // The core is looked up anew, because another fleet may have used its last draw during the
    // stay; this one then goes home with nothing.
    if (const MapObject* core = The<MapObjects>().Find(cell); core && core->type == ObjectType::CORE) {
        const int coreRow = core->dataId;
        if (march.IsOwn()) {
            The<Buffs>().Add(objectTable.Get(coreRow).m_Variable[kCoreBuffVariable]);
            // What the core gives is a boost, no goods: the report tells where and when the fleet drew on it.
            FileReport(cell, coreRow, {});
        }
        // The value counts the draws left, and fleets of others use them up too: 2 becomes 1 and
        // the core stays, 1 becomes 0 and it goes.
        if (--The<MapObjects>().Edit(cell).value <= 0) The<MapObjects>().Remove(cell);
    }
    The<Marches>().SendHome(march);
}

}  // namespace

int GatherSeconds(const ObjectData& field, int units, bool forPlayer) {
    // Rounded up so that the time suffices for all units: 10 units at 3 a second take 4 seconds.
    return engine::ToInt(std::ceil(std::max(units, 0) / UnitsPerSecond(field, forPlayer)));
}

int GatherUnits(const ObjectData& field, int seconds, bool forPlayer) {
    return engine::ToInt(std::max(seconds, 0) * UnitsPerSecond(field, forPlayer));
}

Harvest HarvestOf(const March& march) {
    if (march.state != FreeGoState::IN_MINING && march.state != FreeGoState::IN_CORE) return {};
    Harvest harvest;
    harvest.seconds = std::max(static_cast<int>(march.until - march.since), 1);
    // The clamp holds the progress between nothing and the whole, even when the moment lies
    // outside the stay.
    harvest.secondsLeft = static_cast<int>(std::clamp<Time>(march.until - The<Marches>().Moment(), 0, harvest.seconds));
    if (march.state == FreeGoState::IN_CORE) return harvest;
    harvest.resource = objectTable.Get(march.target.dataId).m_Variable[kResourceVariable];
    harvest.units = march.count;
    // Multiplied in 64 bits, as a million units times 3600 seconds exceeds an int. Of 200 units
    // over 100 seconds, with 25 left, 200 * 75 / 100 = 150 are gathered.
    harvest.gathered =
        static_cast<int>(std::int64_t{harvest.units} * (harvest.seconds - harvest.secondsLeft) / harvest.seconds);
    return harvest;
}

void Gathering::LeaveField(March& march) const {
    const Cell cell = march.target.GetCell();
    const MapObject* found = The<MapObjects>().Find(cell);
    // Only the occupant may settle the field, so a second call after it was freed changes nothing.
    if (!found || found->occupant != march.id) return;
    // Needs the march still in IN_MINING with its times and count untouched; in another state the
    // harvest would be empty.
    const Harvest harvest = HarvestOf(march);
    MapObject& field = The<MapObjects>().Edit(cell);
    // Copied because the report needs it after Remove may have taken the field away.
    const int fieldRow = field.dataId;
    field.occupant = 0;
    field.value -= harvest.gathered;
    if (field.value <= 0) The<MapObjects>().Remove(cell);
    // A fleet without ships loads nothing, though the field has already lost what was gathered.
    if (harvest.gathered == 0 || march.fleet.Ships() == 0) return;

    const Stack taken{harvest.resource, harvest.gathered};
    Add(march.load, taken);
    if (march.IsOwn()) {
        Announce({DeedKind::ResourceGathered, taken.id, taken.amount});
        FileReport(cell, fieldRow, {taken});
    }
    // Listeners hear of the fleets of others as well, and find the goods already in the march's
    // load.
    for (const Listener& listener : m_Listeners) listener(march, taken);
}

void Gathering::Connect() {
    The<Marches>().SetRules(
        FreeGoState::GO_MINING,
        {.check = CheckField, .arrive = EnterField, .leave = [this](March& march) { LeaveField(march); }});
    The<Marches>().SetRules(FreeGoState::GO_CORE, {.check = CheckCore, .arrive = TapCore, .wake = DrawFromCore});
}

}  // namespace offline
