/*
 * Carries a stage from its start to a settled battle. StartAdventure fights at once and then
 * begins the quest; StartRace only begins it, and FightRace does the fighting. Fight decides the
 * outcome by comparing power, charges the points and starts a timed job that carries the outcome;
 * when Queues finishes that job, EndBattle counts the win or drops a lost adventure. Connect has
 * to register EndBattle first, since a queue without a finish handler leaves its jobs standing.
 * Resume brings favour and outposts in line with the claimed stages and the tables.
 */
#include "offline_core/quests/Adventures.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core_api/enums/SequenceType.h"
#include "core_api/records/ActivityRecords.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/galaxy/map/MapObjects.h"
#include "offline_core/galaxy/marches/Fleet.h"
#include "offline_core/galaxy/marches/Victories.h"
#include "offline_core/tables/Constants.h"

namespace offline {

OFFLINE_DOMAIN(Adventures, Stage::Progress);

namespace {

constexpr int kBattleSeconds = 30;
constexpr int kFirstFavourConstant = 483;
// Also the number of forces: range checks and the array in Resume use it as the highest force.
constexpr int kFavourLevels = 5;
// What the entries of an outpost's `m_Variable` mean.
constexpr int kZoneVariable = 0;
constexpr int kGroupVariable = 1;

int QueueOf(const PveStageData& stage) {
    return stage.m_Type == PveStageData::TYPE_PVE ? SequenceType::PVE : SequenceType::PVE_RACE;
}

void EndBattle(const Job& job) {
    // Fight put the outcome here. A lost adventure drops its quest and can be started again, while
    // a lost race keeps its quest for another FightRace.
    if (job.data.at(0) != 0) {
        The<Quests>().CountBattleWon(job.value);
        // Won at the stage's outpost or settlement, whose spoils come with its quest's claim.
        const PveStageData* stage = StageOfQuest(static_cast<int>(job.value));
        if (const ObjectData* point = stage ? PointOf(*stage) : nullptr)
            The<Victories>().Note({.id = PlaceOf(*stage).Key(), .type = point->m_Type, .dataId = point->m_ID});
    } else if (job.type == SequenceType::PVE) {
        The<Quests>().Abandon(job.value);
    }
}

}  // namespace

const PveStageData* StageOfQuest(int questId) {
    return stageTable.FindIf([=](const PveStageData& row) { return row.m_QuestID == questId; });
}

const PveStageData* StageAt(int zone, int group, PveStageData::Type type) {
    return stageTable.FindIf(
        [=](const PveStageData& row) { return row.m_ZoneID == zone && row.m_GroupID == group && row.m_Type == type; });
}

const ObjectData* EnemyOf(const PveStageData& stage) {
    const QuestData* quest = questTable.Find(stage.m_QuestID);
    return quest ? objectTable.Find(quest->m_LinkData) : nullptr;
}

const ObjectData* PointOf(const PveStageData& stage) {
    const int type = stage.m_Type == PveStageData::TYPE_PVE ? ObjectType::PVE_POINT : ObjectType::PVE_BASE_POINT;
    return objectTable.FindIf([&](const ObjectData& row) {
        return row.m_Type == type && row.m_Variable.size() >= 2 && row.m_Variable[kZoneVariable] == stage.m_ZoneID &&
               row.m_Variable[kGroupVariable] == stage.m_GroupID;
    });
}

namespace {

/// Whether something of that size at the cell would stand on the ground of a landmark of the map, a star or a gate.
bool MeetsLandmark(Cell cell, int size) {
    const Chart* chart = The<Charts>().Find(cell.map);
    // Whole footprints are compared, so something that only reaches onto a landmark's ground with
    // its edge is caught too.
    const Box footprint = Box::Footprint(cell, size);
    return chart && std::ranges::any_of(chart->landmarks, [&](const Landmark& landmark) {
               return Box::Footprint(landmark.On(cell.map), SizeOfObject(landmark.dataId)).Overlaps(footprint);
           });
}

/// A zone's outposts stand in a row, each race's settlement beside its outpost in the row above.
Cell RowedPlaceOf(const PveStageData& stage, int raceRow) {
    // Zone 1, group 3 gives an outpost 6 and 12 tiles from the start cell, and with raceRow 2 a
    // settlement at 6 and 14.
    return kStartCell.PlusTiles(2 * stage.m_GroupID, 10 + 2 * stage.m_ZoneID + raceRow);
}

// Ends the search in DropOf at 12 tiles, and sets how far PlaceOutposts looks for outposts left in
// old places.
constexpr int kMostDrop = 12;

/// How many tiles a group's outpost and settlement lie below their rows, two at a time, so that neither stands on a
/// landmark's ground.
int DropOf(const PveStageData& stage) {
    const auto meets = [&](PveStageData::Type type, int raceRow, int drop) {
        const PveStageData* own = StageAt(stage.m_ZoneID, stage.m_GroupID, type);
        const ObjectData* point = own ? PointOf(*own) : nullptr;
        return point && MeetsLandmark(RowedPlaceOf(*own, raceRow - drop), point->m_Size);
    };
    int drop = 0;
    // Outpost and settlement drop together, so the settlement stays two rows from its outpost. If
    // drops 0 and 2 meet a landmark for either of them and 4 for neither, both use 4.
    while (drop < kMostDrop && (meets(PveStageData::TYPE_PVE, 0, drop) || meets(PveStageData::TYPE_FORCE, 2, drop))) {
        drop += 2;
    }
    return drop;
}

}  // namespace

Cell PlaceOf(const PveStageData& stage) {
    return RowedPlaceOf(stage, (stage.m_Type == PveStageData::TYPE_PVE ? 0 : 2) - DropOf(stage));
}

const PveStageData* Adventures::Active(PveStageData::Type type) const {
    return stageTable.FindIf([=](const PveStageData& row) {
        // A quest that is finished but unclaimed still counts as active and so blocks the next
        // start.
        return row.m_Type == type && The<Quests>().Info(row.m_QuestID) && !The<Quests>().IsClaimed(row.m_QuestID);
    });
}

const PveStageData* Adventures::NextAdventure() const {
    // The order of rows in the table is the order in which adventures are played.
    return stageTable.FindIf([](const PveStageData& row) {
        return row.m_Type == PveStageData::TYPE_PVE && !The<Quests>().IsClaimed(row.m_QuestID);
    });
}

int Adventures::TroopId() const {
    const std::vector<const Troop*> troops = The<Troops>().OfKind(TroopKind::Pve);
    return troops.empty() ? 0 : troops.front()->id;
}

int Adventures::Favour(int force) const {
    // Force 3 reads resource 109 + 3 - 1 = 111; a number outside 1 to 5 has no favour.
    return force >= 1 && force <= kFavourLevels ? The<Wallet>().Amount(kFirstFavourResource + force - 1) : 0;
}

int Adventures::FavourLevel(int force) const {
    const int favour = Favour(force);
    // Thresholds are counted from the lowest up to the first one missed, so the constants must
    // rise with the level. Favour that reaches constants 483 and 484 but not 485 gives level 2.
    int level = 0;
    while (level < kFavourLevels && favour >= WholeConstant(kFirstFavourConstant + level)) ++level;
    return level;
}

// Keeps no record of what was credited, so it must run once for each claim.
void Adventures::CreditFavour(int questId) {
    const PveStageData* stage = StageOfQuest(questId);
    if (!stage || stage->m_Favorability <= 0 || stage->m_Affiliation < 1 || stage->m_Affiliation > kFavourLevels)
        return;
    The<Wallet>().Grant({{kFirstFavourResource + stage->m_Affiliation - 1, stage->m_Favorability}}, Cause::kReward);
}

Result Adventures::StartAdventure(int questId) {
    const PveStageData* stage = StageOfQuest(questId);
    if (!stage) return kInvalid;
    if (stage != NextAdventure() || Active(PveStageData::TYPE_PVE)) return kFail;
    // Fighting first means that a refused battle leaves no quest begun. The new job ends 30
    // seconds later, when the quest is already there for EndBattle.
    const Result result = Fight(*stage);
    if (result == kSuccess) The<Quests>().Begin(questId);
    return result;
}

Result Adventures::StartRace(int questId) {
    const PveStageData* stage = StageOfQuest(questId);
    // The race page names the group by its adventure: the race is the one of that zone and group.
    if (stage && stage->m_Type == PveStageData::TYPE_PVE)
        stage = StageAt(stage->m_ZoneID, stage->m_GroupID, PveStageData::TYPE_FORCE);
    if (!stage || stage->m_Type != PveStageData::TYPE_FORCE) return kInvalid;
    // From here on the id is the race's own, not that of the adventure the client may have named.
    questId = stage->m_QuestID;
    Quests& quests = The<Quests>();
    const bool open = quests.IsClaimed(questTable.Get(questId).m_Prequest) && !quests.IsClaimed(questId);
    if (!open || Active(PveStageData::TYPE_FORCE)) return kFail;
    quests.Begin(questId);
    return kSuccess;
}

Result Adventures::FightRace() {
    const PveStageData* stage = Active(PveStageData::TYPE_FORCE);
    return stage && !The<Quests>().IsFinished(stage->m_QuestID) ? Fight(*stage) : kFail;
}

Result Adventures::Fight(const PveStageData& stage) {
    const ObjectData* enemy = EnemyOf(stage);
    if (!enemy) return kInvalid;
    const Troop* troop = The<Troops>().Find(TroopId());
    const Fleet fleet = troop ? FleetOf(*troop) : HomeFleet();
    if (fleet.Ships() == 0 || The<Queues>().First(QueueOf(stage))) return kFail;

    // The stage is fought against its own waves, which its battle plays; a stage without them, against its enemy's.
    const Fleet waves = FleetOfWaves(stage.m_FleetID);
    // Equal power is a win for the player.
    const bool won = fleet.Power() >= (waves.ships.empty() ? FleetOfObject(enemy->m_ID) : waves).Power();
    const Goods cost{{kAdventurePoints, stage.m_AdventurePoint}};
    // Charged after every other refusal, so a battle that does not start costs nothing.
    if (!The<Wallet>().Charge(cost, Cause::kPrice)) return kNotEnoughResources;
    // The quest id doubles as the job id, by which Abort finds the battle. The payment stays
    // empty, so cancelling the job returns no points.
    The<Queues>().Start({.type = QueueOf(stage),
                         .id = stage.m_QuestID,
                         .value = stage.m_QuestID,
                         .end = 0,
                         .duration = kBattleSeconds,
                         .paid = {},
                         .data = {won}});
    m_State = {m_State.battles + 1, won};
    return kSuccess;
}

Result Adventures::Abort(int questId) {
    const PveStageData* stage = StageOfQuest(questId);
    const std::optional<QuestInfo> quest = The<Quests>().Info(questId);
    if (!stage || !quest || quest->m_State != QuestInfo::STATE_COUNTING) return kFail;
    // Drops the battle without its handler; left running, it would later settle for a quest
    // already abandoned.
    if (The<Queues>().Find(QueueOf(*stage), questId)) The<Queues>().Remove(QueueOf(*stage), questId);
    The<Quests>().Abandon(questId);
    return kSuccess;
}

void Adventures::Resume() {
    PlaceOutposts();
    // Favour is never spent, so a force holds at least what its claimed stages gave.
    int claimed[kFavourLevels + 1] = {};
    for (const PveStageData& row : stageTable) {
        if (row.m_Affiliation >= 1 && row.m_Affiliation <= kFavourLevels && row.m_Favorability > 0 &&
            The<Quests>().IsClaimed(row.m_QuestID)) {
            claimed[row.m_Affiliation] += row.m_Favorability;
        }
    }
    for (int force = 1; force <= kFavourLevels; ++force) {
        // Grants only the difference, so repeated runs add nothing: with 300 claimed and 120 held,
        // 180 is granted, and next time 0.
        if (const int owed = claimed[force] - Favour(force); owed > 0) {
            The<Wallet>().Grant({{kFirstFavourResource + force - 1, owed}}, Cause::kReward);
        }
    }
}

void Adventures::PlaceOutposts() {
    MapObjects& objects = The<MapObjects>();
    for (const PveStageData& stage : stageTable) {
        const ObjectData* point = PointOf(stage);
        if (!point) continue;
        const Cell cell = PlaceOf(stage);
        // A world saved while the point stood elsewhere in its column, on a landmark's ground, has it moved.
        for (int row = -kMostDrop; row <= 2; row += 2) {
            // Rows -12 to 2 in steps of two take in every place DropOf can give: 0 to -12 for an
            // adventure, 2 to -10 for a race.
            const Cell old = RowedPlaceOf(stage, row);
            if (const MapObject* stale = objects.Find(old); old != cell && stale && stale->dataId == point->m_ID)
                objects.Remove(old);
        }
        const MapObject* there = objects.Find(cell);
        if (!there || there->dataId != point->m_ID) objects.Place(cell, point->m_ID);
    }
}

void Adventures::Connect() {
    for (int queue : {SequenceType::PVE, SequenceType::PVE_RACE}) {
        // Cancelling an adventure battle drops its quest, as losing does; a race keeps its quest.
        const auto callOff = [](const Job& job) {
            if (job.type == SequenceType::PVE) The<Quests>().Abandon(job.value);
        };
        The<Queues>().SetRules(queue, {.finish = &EndBattle, .cancel = callOff});
    }
}

}  // namespace offline
