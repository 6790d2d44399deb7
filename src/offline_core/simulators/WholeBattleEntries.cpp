/*
 * Offers one shared battle as flat functions: the caller starts it, adds units, weapons, captains
 * and bonuses, runs it, and then reads the outcome by index. Each entry reaches the same
 * WholeBattle, so the calls form one session and their order matters. Records, attacks, updates
 * and skill effects lie in separate tables that refer to each other by index, so a reader takes an
 * index from one getter and passes it to the next.
 */
#include "core_api/WholeBattle.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/simulators/WholeBattle.h"
#include "platform/base/Checked.h"

using namespace offline;

namespace {

WholeBattle& Battle() {
    return The<WholeBattle>();
}

const WholeBattle::Chronicle& Written() {
    return Battle().Written();
}

/// An index into another table, or -1, which finds nothing there.
int IndexAt(const std::vector<int>& indices, int place) {
    // Zero could not stand for a miss, because it names the first entry of a table.
    const int* index = ElementAt(indices, place);
    return index ? *index : -1;
}

}  // namespace

// The second argument has no effect; only the report flag and the seconds reach the battle.
void core_api::Battle_Init(Bool genReport, int, int seconds) {
    Battle().Start(genReport, seconds);
}

int core_api::Battle_AddUnit(Bool isOur, const ShipData* data, Bool isShip, int zone, int serverId, int hpShare,
                             int shieldShare) {
    // Reads nothing but the id from the row, so changes that a caller makes to its other fields
    // don't reach the battle. A null row adds no unit and gives 0.
    return data ? Battle_AddUnitByID(isOur, data->m_ID, isShip, zone, serverId, hpShare, shieldShare) : 0;
}

int core_api::Battle_AddUnitByID(Bool isOur, int design, Bool isShip, int zone, int serverId, int hpShare,
                                 int shieldShare) {
    return Guard([&] { return Battle().Add(isOur, design, isShip, zone, serverId, {hpShare, shieldShare}); });
}

int core_api::Battle_AddUnitByIDWithDefaultModule(Bool isOur, int design, Bool isShip, int zone, int serverId,
                                                  int hpShare) {
    // The caller chooses only the hull's share; the shield's is fixed at kFullCondition.
    return Battle_AddUnitByID(isOur, design, isShip, zone, serverId, hpShare, kFullCondition);
}

int core_api::Battle_AddWeaponByID(int unit, int module, int slot) {
    return Guard([&] { return Battle().fight.Fit(unit, {.id = module, .slot = slot}); });
}

void core_api::Battle_SetUnitPlayerID(int unit, int64_t player) {
    Guard([&] { Battle().fight.SetPlayer(unit, player); });
}

void core_api::Battle_AddCaptain(Bool isOur, int captain, int64_t player) {
    Guard([&] { Battle().fight.AddCaptain({isOur != 0, player}, captain); });
}

void core_api::Battle_AddCaptainByDetail(Bool isOur, int type, int level, int rank, int64_t player) {
    Guard([&] { Battle().fight.AddCaptain({isOur != 0, player}, type, level, rank); });
}

void core_api::Battle_SetBuff(int64_t player, Bool isOur, int buffType, int value) {
    Guard([&] { Battle().fight.SetBonus(isOur, player, buffType, value); });
}

void core_api::Battle_SetBuffByUsingType(int64_t player, Bool isOur, int usingType, int value) {
    Battle_SetBuff(player, isOur, usingType, value);  // A buff's group is its result type.
}

void core_api::Battle_AddBaseTrapBuff(int buff) {
    Battle().fight.AddTrap(buff);
}

void core_api::Battle_UpdateWholeBattle() {
    Guard([&] { Battle().Run(); });
}

int core_api::Battle_GetRecordCount() {
    return engine::Count(Written().records);
}

const SingleBattleRecord* core_api::Battle_GetRecord(int index) {
    // Points into the chronicle's own vector, so the pointer is good only while that vector is
    // left unchanged.
    return ElementAt(Written().records, index);
}

const AtkRecord* core_api::Battle_GetAtkRecord(int index) {
    const WholeBattle::Attack* attack = ElementAt(Written().attacks, index);
    if (!attack) return nullptr;
    // The list pointer is filled in on a copy, and the stored attack stays untouched. The list
    // itself is not copied: the pointer leads into the chronicle's vector and lasts only as long
    // as its contents do.
    AtkRecord record = attack->record;
    record.HPUpdateIdxList = attack->updates.data();
    return Lend(record);
}

int core_api::Battle_GetAtkRecordHPUpdateCnt(int attack) {
    return engine::Count(ElementOrBlank(Written().attacks, attack).updates);
}

int core_api::Battle_GetAtkRecordHPUpdateRecIdx(int attack, int index) {
    // An unknown attack reads as one with no updates, so a bad attack and a bad place in its list
    // both end as -1.
    return IndexAt(ElementOrBlank(Written().attacks, attack).updates, index);
}

void core_api::Battle_GetAtkIDs(int start, int count, int* units) {
    // Copies a run of the flat target table: start 4 and count 3 read the entries 4, 5 and 6. The
    // array needs room for count ints, since places beyond the table are written too, with a blank
    // value. A count of 0 or less writes nothing.
    for (int index = 0; index < count; ++index) units[index] = ElementOrBlank(Written().attackTargets, start + index);
}

const HPUpdateRecord* core_api::Battle_GetHPUpdateRecord(int index) {
    return ElementAt(Written().updates, index);
}

core_api::Bool core_api::Battle_GetInitiativeSkillRecord(int record, int* skill, int* updateCount) {
    const WholeBattle::InitiativeSkill* found = ElementAt(Written().initiatives, record);
    // Both outputs keep their old values when there is no such record, so the result has to be
    // checked before they are used.
    if (!found) return false;
    *skill = Battle_GetSkillEffectID(found->effect);
    *updateCount = engine::Count(found->updates);
    return true;
}

core_api::Bool core_api::Battle_GetInitiativeSkillRecordHPUpdateIdx(int record, int index, int* update) {
    // A blank record has an empty list, so one null check covers both an unknown record and an
    // index beyond its updates.
    const int* found = ElementAt(ElementOrBlank(Written().initiatives, record).updates, index);
    if (found) *update = *found;
    return found != nullptr;
}

int core_api::Battle_GetInitiativeSkillRecordSkillRecIdx(int record) {
    const WholeBattle::InitiativeSkill* found = ElementAt(Written().initiatives, record);
    // An effect index of 0 is valid, so a missing record needs -1 to be told apart.
    return found ? found->effect : -1;
}

int core_api::Battle_GetSkillEffectID(int effect) {
    return ElementOrBlank(Written().effects, effect).skill;
}

int core_api::Battle_GetSkillEffectTargetCnt(int effect) {
    return engine::Count(ElementOrBlank(Written().effects, effect).targets);
}

int core_api::Battle_GetSkillEffectTargetID(int effect, int index) {
    // A miss gives a blank id rather than an error; keep the index below
    // Battle_GetSkillEffectTargetCnt to tell real targets from it.
    return ElementOrBlank(ElementOrBlank(Written().effects, effect).targets, index);
}

const UnitStatistics* core_api::Battle_GetUnitStatistics(int unit) {
    const Combatant* found = Battle().fight.Find(unit);
    // Totals returns its result by value, so there is no stored row to point at and Lend has to
    // supply the pointer.
    return found ? Lend(Battle().Totals(*found)) : nullptr;
}

core_api::Bool core_api::Battle_GetUnitHP(int unit, int* current, int* maximum) {
    const Combatant* found = Battle().fight.Find(unit);
    if (!found) return false;
    *current = found->now.hull;
    *maximum = found->full.hull;
    return true;
}

const UnitData* core_api::Battle_GetUnitDataByUnitID(int unit) {
    return Battle().fight.DesignOf(unit);
}

int core_api::Battle_GetUnitPower(int unit) {
    return Battle().fight.Unit(unit).Power();
}

int core_api::Battle_GetTotalAward() {
    return Battle().fight.Award();
}

int64_t core_api::Battle_GetUnitPlayerID(int unit) {
    return Battle().fight.Unit(unit).side.player;
}

void core_api::Battle_GetZoneUnitCnt(Bool isAttack, int zone, int* count) {
    *count = Battle().fight.CountInZone(isAttack, zone);
}

core_api::Bool core_api::Battle_GetZoneUnitID(Bool isAttack, int zone, int count, int* units, int64_t* players) {
    return Battle().fight.ListZone(isAttack, zone, count, units, players);
}

int core_api::Battle_GetBattleState() {
    // Worked out afresh on each call, so there is no separate state to keep in step with the
    // fight.
    return Battle().fight.BaseReached() ? BattleState::FORTRESS : BattleState::SHIP;
}

void core_api::Battle_SetLogStartCallback(OnRespNotifyCallBack_Void handler) {
    // The log holds one handler of each kind, so setting another replaces it.
    Battle().log.start = handler;
}

void core_api::Battle_SetLogSendCallback(OnLogSendCallBack handler) {
    Battle().log.send = handler;
}

void core_api::Battle_SetLogEndCallback(OnRespNotifyCallBack_Void handler) {
    Battle().log.end = handler;
}
