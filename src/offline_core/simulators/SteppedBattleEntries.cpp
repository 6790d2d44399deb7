/*
 * Offers one shared stepped battle as plain functions, most of which pass their arguments straight
 * on. A caller starts with BattleNew_Init, adds units and whatever belongs to them, then calls
 * BattleNew_UpdateBattle as time passes until BattleNew_IsEnd, and closes with
 * BattleNew_UpdateBattleEnd. Units go by two numbers: the id that BattleNew_AddUnit returns, and
 * the server id from their setting, which the calls for ship buffs and ship skills take.
 */
#include "core_api/SteppedBattle.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Guard.h"
#include "offline_core/simulators/SteppedBattle.h"
#include "platform/base/Checked.h"

using namespace offline;

namespace {

SteppedBattle& Battle() {
    return The<SteppedBattle>();
}

// Reads either the present or the starting condition, as the member pointer says. For an unknown
// unit both outputs keep their old values, so the caller should set them beforehand.
void Report(int unitId, Condition Combatant::* which, int* hp, int* shield) {
    const Combatant* unit = Battle().fight.Find(unitId);
    if (!unit) return;
    *hp = (unit->*which).hull;
    *shield = (unit->*which).shield;
}

}  // namespace

// Drops the units of the battle before, so everything about units has to be set after this call.
// The second argument is ignored.
void core_api::BattleNew_Init(Bool genReport, int, int seconds) {
    Battle().Start(genReport, seconds);
}

void core_api::BattleNew_Continue() {
    Battle().Continue();
}

// Every round begins with the same step, so calling this is only needed to have it done before the
// first one.
void core_api::BattleNew_ProcessBattleBefore() {
    Battle().fight.Muster();
}

void core_api::BattleNew_ProcessBattleRecallFleet(int fleet) {
    Battle().fight.Recall(fleet);
}

// Works together with the key fleet's id below. Both BattleNew_Init and BattleNew_Continue switch
// it off again, but leave the id.
void core_api::BattleNew_SetTroopDeadStop(Bool stop) {
    Battle().stopsWithKeyFleet = stop;
}

void core_api::BattleNew_SetTroopDeadStopKeyFleetId(int fleet) {
    Battle().keyFleet = fleet;
}

// This tally is the one a base goes by when it picks among the enemies in reach, so it affects the
// fight and not just the figures.
void core_api::BattleNew_SetTroopTotalDamage(int fleet, uint32_t damage) {
    Battle().fight.SetDamageDone(fleet, damage);
}

// The id returned here names the unit in the calls for weapons, player and policy, and in the
// events.
int core_api::BattleNew_AddUnit(Bool isOur, UnitSetting setting) {
    return Guard([&] { return Battle().Add(isOur, setting); });
}

int core_api::BattleNew_AddUnitByIDWithDefaultModule(Bool isOur, UnitSetting setting) {
    return BattleNew_AddUnit(isOur, setting);  // Every unit has its design's built-in modules.
}

int core_api::BattleNew_AddWeaponByID(int unit, int module, int quality, int slot) {
    return Guard([&] { return Battle().fight.Fit(unit, {module, quality, slot}); });
}

void core_api::BattleNew_SetUnitPlayerID(int unit, int64_t player) {
    Guard([&] { Battle().fight.SetPlayer(unit, player); });
}

void core_api::BattleNew_SetUnitPolicy(int unit, int policy) {
    Battle().fight.SetPolicy(unit, policy);
}

void core_api::BattleNew_AddCaptain(Bool isOur, int captain, int64_t player, int fleet) {
    Guard([&] { Battle().fight.AddCaptain({isOur != 0, player, fleet}, captain); });
}

void core_api::BattleNew_AddCaptainByDetail(Bool isOur, int type, int level, int rank, int64_t player, int fleet) {
    Guard([&] { Battle().fight.AddCaptain({isOur != 0, player, fleet}, type, level, rank); });
}

void core_api::BattleNew_SetBuff(int64_t player, Bool isOur, int buffType, int value) {
    Guard([&] { Battle().fight.SetBonus(isOur, player, buffType, value); });
}

void core_api::BattleNew_SetBuffByUsingType(int64_t player, Bool isOur, int usingGroup, int value) {
    BattleNew_SetBuff(player, isOur, usingGroup, value);  // A buff's group is its result type.
}

void core_api::BattleNew_ResetPlayerBuff() {
    Guard([&] { Battle().fight.ClearBonuses(); });
}

void core_api::BattleNew_SetShipBuff(int serverId, int buff, int seconds, int interval, int stacks) {
    Guard([&] { Battle().fight.AddEffect(serverId, buff, seconds, interval, stacks); });
}

// The interval is matched against the round of the battle, so a skill with interval 5 first acts
// in round 5, or in the next multiple of 5 if set later. The last argument is ignored.
void core_api::BattleNew_SetShipSkill(int serverId, int skill, int uses, int interval, int) {
    Battle().fight.AddSkill(serverId, {skill, uses, interval});
}

void core_api::BattleNew_ClearShipBuff(int serverId) {
    Guard([&] { Battle().fight.ClearEffects(serverId); });
}

void core_api::BattleNew_ClearShipSkill(int serverId) {
    Battle().fight.ClearSkills(serverId);
}

void core_api::BattleNew_ClearAllShipBuff() {
    Guard([&] { Battle().fight.ClearEffects(); });
}

void core_api::BattleNew_ClearAllShipSkill() {
    Battle().fight.ClearSkills();
}

// Held back until the siege begins, and then laid on the attackers still in action.
void core_api::BattleNew_AddBaseTrapBuff(int buff) {
    Battle().fight.AddTrap(buff);
}

// Handlers are called from inside this call, after the round they tell of has been fought. One
// that reads a unit's condition there sees it as the round left it, not as it was at the event.
void core_api::BattleNew_UpdateBattle(float seconds) {
    Guard([&] { Battle().Update(seconds); });
}

// Also ends a battle that is still undecided: from here on BattleNew_IsEnd is true and further
// updates fight no round.
void core_api::BattleNew_UpdateBattleEnd() {
    Guard([&] { Battle().Close(); });
}

core_api::Bool core_api::BattleNew_IsEnd() {
    return Battle().IsOver();
}

int core_api::BattleNew_GetRound() {
    return Battle().fight.Round();
}

int core_api::BattleNew_GetBattleState() {
    return Battle().State();
}

// This handler and the four below outlive BattleNew_Init, so they can be set once for many
// battles. Null turns an event off.
void core_api::Battle_SetOnMoveCallback(OnRespMoveCallback handler) {
    Battle().onMove = handler;
}

void core_api::Battle_SetOnAtkCallback(OnRespAtkCallback handler) {
    Battle().onAttack = handler;
}

void core_api::Battle_SetOnBuffCallback(OnRespBuffCallback handler) {
    Battle().onBuff = handler;
}

void core_api::Battle_SetOnSkillCallback(OnRespSkillCallback handler) {
    Battle().onSkill = handler;
}

void core_api::Battle_SetOnHpUpdateCallback(OnRespHpUpdateCallback handler) {
    Battle().onCondition = handler;
}

void core_api::Battle_GetDefCenterPos(int* x, int* y) {
    *x = SteppedBattle::kCentre.x;
    *y = SteppedBattle::kCentre.y;
}

// Fills the first count places of both arrays, which must be large enough, for one section at a
// time with its ships numbered from 0. The argument after the section is ignored.
void core_api::GamePlayer_GetPveBattleShipBornPos(Bool isAttack, int section, int, int count, int* xs, int* ys) {
    for (int index = 0; index < count; ++index) {
        const Square square = SteppedBattle::StartingSquare(isAttack, section, index);
        xs[index] = square.x;
        ys[index] = square.y;
    }
}

const UnitData* core_api::BattleNew_GetUnitDataByUnitID(int unit) {
    return Battle().fight.DesignOf(unit);
}

int core_api::BattleNew_GetUnitPower(int unit) {
    return Battle().fight.Unit(unit).Power();
}

int core_api::BattleNew_GetUnitModuleCnt(int unit) {
    return engine::Count(Battle().fight.Unit(unit).modules);
}

// Writes an entry for each module without knowing the arrays' size, so both need room for as many
// as BattleNew_GetUnitModuleCnt gives.
void core_api::BattleNew_GetUnitModuleVec(int unit, int* modules, int* qualities) {
    for (const Combatant::Module& module : Battle().fight.Unit(unit).modules) {
        *modules++ = module.id;
        *qualities++ = module.quality;
    }
}

void core_api::BattleNew_GetUnitQuality(int unit, int* quality) {
    if (const Combatant* found = Battle().fight.Find(unit)) *quality = found->quality;
}

void core_api::BattleNew_GetUnitHPShield(int unit, int* hp, int* shield) {
    Report(unit, &Combatant::now, hp, shield);
}

// Differs from the call above only in the member it reads: the condition the unit started with.
void core_api::BattleNew_GetUnitInitHPShield(int unit, int* hp, int* shield) {
    Report(unit, &Combatant::start, hp, shield);
}

int core_api::BattleNew_GetTotalAward() {
    return Battle().fight.Award();
}

int64_t core_api::BattleNew_GetUnitPlayerID(int unit) {
    return Battle().fight.Unit(unit).side.player;
}

void core_api::BattleNew_GetZoneUnitCnt(Bool isAttack, int zone, int* count) {
    *count = Battle().fight.CountInZone(isAttack, zone);
}

core_api::Bool core_api::BattleNew_GetZoneUnitID(Bool isAttack, int zone, int count, int* units, int64_t* players) {
    return Battle().fight.ListZone(isAttack, zone, count, units, players);
}

// The three log handlers matter only when BattleNew_UpdateBattleEnd writes the log, which it does
// if BattleNew_Init was asked for a report. They have to be set before that call.
void core_api::BattleNew_SetLogStartCallback(OnRespNotifyCallBack_Void handler) {
    Battle().log.start = handler;
}

void core_api::BattleNew_SetLogSendCallback(OnLogSendCallBack handler) {
    Battle().log.send = handler;
}

void core_api::BattleNew_SetLogEndCallback(OnRespNotifyCallBack_Void handler) {
    Battle().log.end = handler;
}
