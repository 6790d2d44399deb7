/*
 * Loads reported battles into the one simulator behind SysPluginBattleNew and drives their
 * playback in three modes: a war fetched stage by stage through a ReportLoader, a single plunder
 * battle, and a war whose stages arrive in a queue. Start sets the simulator up and has to run
 * first. Each stage then resets the player buffs, adds its buffs and troops, and calls
 * ProcessBattleBefore once they are in. The two war modes share the stage helpers and vary them
 * through StageRules. ExistFleetID keeps a fleet from being placed twice across stages, and
 * AccumulationRound tells where on the common timeline a later stage begins.
 */
#include "client/battle/regional/modes/ReportRunModes.h"

#include <algorithm>

#include "client/battle/ReportedLosses.h"
#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/battle/regional/BattleLog.h"
#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/modes/ReportLoader.h"
#include "client/battle/regional/objects/SpaceStation.h"
#include "client/battle/regional/records/ReportShip.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/battle/SysPluginBattleNew.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/mail/SysPluginMail.h"
#include "client/startup/flow/FlowMgr.h"
#include "platform/base/Format.h"
#include "platform/scene/Time.h"

namespace {

constexpr TextId kReportGone{998000009};
// Goes to Init where the two war modes pass their Sec of 30. A plunder battle has no next stage to
// take over, so it gets room to run to its end.
constexpr int kPlunderSeconds = 9999999;
// The base's number among the simulator's ships; RemoveShipBuffAndSkill finds the base by it. It
// shares the number range of TroopServerId: fleet 999999 with ship 99 would give 99999999 as well,
// so fleet ids have to stay below that.
constexpr int kStationServerId = 99999999;
// The plunder replay starts its ships with this as both hp and shield, whatever the side lost; the
// losses are brought in afterwards through FollowLosses.
constexpr int kWhole = 10000;
// The time step that lets TakeStage compute a stage in a single call. It equals the 30 seconds
// that the watch mode gives to Init, so change the two together.
constexpr float kStageSeconds = 30.0f;
constexpr int kPlunderSection = 2;

// Set-up for the two replays. The watch mode does not come through here, because it passes true as
// the first argument of Init and opens no new log.
void BeginSimulator(int seconds) {
    if (BattleLog::SAVELOG) BattleLog::NewLog();
    SysPluginBattleNew::Init(false, 0, seconds);
    BattleInterface::RegisterHandlers();
}

void SetState(const Ref<BattleInterface>& bi, BattleInterface::State state) {
    if (bi) bi->SetCurState(state);
}

// One frame of a replay that is computed while it is shown. The End state is set in the same frame
// in which the simulator reports its end. The watch mode computes its stages ahead and does not
// use this.
void Step(const Ref<BattleInterface>& bi) {
    SysPluginBattleNew::UpdateBattle(engine::Time::Delta());
    if (SysPluginBattleNew::IsEnd()) SetState(bi, BattleInterface::State::End);
}

// Only raises the flag; a caller that also wants another state has to set it itself.
void Finish() {
    if (MainBattle::instance) MainBattle::instance->bBattleFinished = true;
}

// Call it after the first stage's buffs and troops are in, since ProcessBattleBefore works on what
// has been added. TakeStage does the same steps by hand because it needs them in its own order.
void Begin(bool atkWin) {
    SysPluginBattleNew::ProcessBattleBefore();
    if (const Ref<MainBattle> battle = MainBattle::instance) {
        battle->bInited = true;
        battle->bBattleFinished = false;
        battle->bAtkWin = atkWin;
    }
}

GridCell Centre() {
    int x = 0, y = 0;
    SysPluginBattleNew::GetBattleFieldCenterPos(x, y);
    return MakeCell(x, y);
}

/// The viewer's side in a stage: 0 defends, 1 attacks, 2 neither.
uint8_t StageSide(const BaseWarBattleReport& report) {
    return report.IsAtker(SysPluginPlayer::GetUserID());
}

// Empties one pair of lists, the base-war pair or the player-report pair, and leaves the other
// alone. It has to run before AddStageTroops, which fills the same pair again through ListFleet.
void ClearFleetLists(bool baseWar) {
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!battle) return;
    (baseWar ? battle->BaseReportAtkFleetList : battle->PlayerReportAtkFleetList).clear();
    (baseWar ? battle->BaseReportDefFleetList : battle->PlayerReportDefFleetList).clear();
}

void ListFleet(bool baseWar, bool attacking, int fleetId) {
    const Ref<MainBattle> battle = MainBattle::instance;
    if (!battle) return;
    if (baseWar) {
        (attacking ? battle->BaseReportAtkFleetList : battle->BaseReportDefFleetList).push_back(fleetId);
    } else {
        (attacking ? battle->PlayerReportAtkFleetList : battle->PlayerReportDefFleetList).push_back(fleetId);
    }
}

// A linear search, which is enough for the few fleets of a battle and keeps the list in order of
// arrival.
bool Holds(const std::vector<int>& fleets, int fleetId) {
    return std::find(fleets.begin(), fleets.end(), fleetId) != fleets.end();
}

void SetMaxHP(const BaseWarBattleReport& report) {
    if (MainBattle::instance) MainBattle::instance->SetMaxHP(report);
}

/// How a stage's troops join the running battle; the two stage modes differ only in these.
struct StageRules {
    // The round on the common timeline at which this stage's fleets are entered. The mail replay
    // gives the rounds played so far, the watch mode the larger of that and the time already
    // passed.
    int fps = 0;
    // True for the watch mode. It selects the base-war fleet lists, the detailed log lines, the
    // total damage per troop and the base's place among the troops; when false, born positions are
    // saved instead.
    bool baseWar = false;
    /// Ships of continuing troops read where they go next.
    bool nextPositions = false;
};

/// The defender's base of a stage: an existing one shows its owner's smoke and fire, else it is added once.
void AddStageStation(const BaseWarBattleReport& report, const StageRules& rules, std::vector<int>& exist) {
    constexpr int fleetId = BattleInterface::m_spaceStationFleetId;
    const bool smoking = SysPluginGalaxy::IsPlayer_Smoke(report.DefPlayerID());
    const bool burning = SysPluginGalaxy::IsPlayer_Fire(report.DefPlayerID());
    if (Holds(exist, fleetId)) {
        // The id can be in the list without a station to show, because it is recorded below even
        // when the simulator refuses the unit. Hence the null checks.
        const Ref<SpaceStation> station =
            MainBattle::instance ? MainBattle::instance->GetSpaceStation(fleetId) : nullptr;
        if (station && smoking) station->ShowSmokeEffect();
        if (station && burning) station->ShowFireEffect(false);
        return;
    }
    const GridCell centre = Centre();
    // The seven zeros stand where AddStageTroop passes the data on a ship's next position; a base
    // has none to give.
    const int unit = SysPluginBattleNew::AddUnitByID(false, report.DefCenterShipDataID(), 1, true, centre->x, centre->y,
                                                     fleetId, kStationServerId, static_cast<int>(report.DefHp()),
                                                     static_cast<int>(report.DefShield()), 0, 0, 0, 0, 0, 0, 0, 1);
    if (rules.baseWar) {
        BattleLog::Save(engine::Concat("[space station]:id-", kStationServerId, "|DefHpPercent-", report.DefHp(),
                                       "|DefShieldPercent", report.DefShield()));
    }
    // A unit number of 0 means that the simulator did not take the base, so it gets no owner,
    // modules or station on the map.
    if (unit != 0) {
        SysPluginBattleNew::SetUnitPlayerID(unit, report.DefPlayerID());
        for (uint64_t i = 0; i < report.BaseWarBattleBaseModuleCnt(); ++i) {
            const int slot = static_cast<int>(i);
            SysPluginBattleNew::AddWeaponByID(unit, report.BaseWarBattleBaseModule(slot),
                                              report.BaseWarBattleBaseModuleQuality(slot), slot);
        }
        // Without a MainBattle the side counts as 0, which makes the base an ally.
        const uint8_t side = MainBattle::instance ? MainBattle::instance->selfForce : 0;
        BattleInterface::AddSpaceStation(rules.fps, CampType::Defend, ReportBaseFriendType(side),
                                         report.DefPlayerName(), rules.baseWar ? report.DefPlayerID() : 0, fleetId,
                                         unit, report.DefCenterShipDataID(), centre, report.BaseFlag(),
                                         report.BaseLv());
        if (!rules.baseWar) BattleInterface::SaveBornInfo(rules.fps, fleetId, unit, centre->x, centre->y);
    }
    // Recorded whether or not the unit was accepted, so the base is tried once per battle and
    // later stages only refresh its effects.
    exist.push_back(fleetId);
}

/// One troop's ships: the first accepted one makes the fleet with its captains, later ones join it.
void AddStageTroop(const BaseWarBattleReport& report, int troopIndex, const StageRules& rules,
                   std::vector<int>& exist) {
    const BaseWarBattleReport::Troop troop = report.GetTroopData(troopIndex);
    int64_t player = 0;
    std::string name;
    report.GetPlayerData(troop.PlayerIndex, player, name);
    const int fleetId = report.GetTroopFleetID(troopIndex);
    const bool attacking = troop.AtkSide == 1;
    // ClearFleetLists has emptied the lists for this stage, so the mail replay must list a fleet
    // before the return below, or fleets carried over from earlier stages would drop out.
    if (!rules.baseWar) ListFleet(false, attacking, fleetId);
    if (Holds(exist, fleetId)) return;
    // Past the return above, so the watch mode does this once per fleet, at the stage that brings
    // it in.
    if (rules.baseWar) {
        ListFleet(true, attacking, fleetId);
        SysPluginBattleNew::SetTroopTotalDamage(fleetId, report.GetTroopTotalDamage(troopIndex));
    }
    // Not the opposite of being in `exist`. A viewer who joins at wave 3 meets troops that the
    // report calls old but that were never placed here, and those are the ones that may need next
    // positions.
    const bool isNew = report.GetTroopIsNewTroop(troopIndex) == 1;
    const uint8_t side = MainBattle::instance ? MainBattle::instance->selfForce : 0;
    const FriendType friendType = ReportFriendType(attacking, side, player, SysPluginPlayer::GetUserID());
    // These stay 0 unless the ship is read as moving, so the log line further down prints zeros
    // for a troop that has just arrived.
    uint8_t nextX = 0, nextY = 0, waitSec = 0, finishTag = 0, stopAndFire = 0;
    int target = 0;
    Shared<CreateFleetData> fleet;
    const int ships = static_cast<int>(report.GetTroopShipCnt(troopIndex));
    for (int s = 0; s < ships; ++s) {
        const int typeIndex = static_cast<int>(report.GetTroopShip(troopIndex, s));
        const int hp = report.GetTroopShipHp(troopIndex, s);
        const int shield = report.GetTroopShipShield(troopIndex, s);
        const BaseWarBattleReport::ShipType type = report.GetShipType(typeIndex);
        // A ship already destroyed is not placed, but its index still counts. With ship 2 of fleet
        // 12 gone, ship 3 keeps the number 1203, which the report's buffs and skills and
        // RemoveShipBuffAndSkill rely on.
        if (hp == 0) continue;
        int x = 0, y = 0;
        report.GetTroopPos(troopIndex, s, x, y);
        const int serverId = TroopServerId(fleetId, s);
        // Only a troop that was already fighting, in a stage joined midway, has a movement to
        // resume; the others start from their position alone.
        const bool moves = !isNew && rules.nextPositions;
        if (moves) {
            report.GetShipNextPosInfo(troopIndex, s, nextX, nextY, waitSec, finishTag, target, stopAndFire);
            BattleLog::Save(engine::Concat("[ship pos]:id-", serverId, "|x-", x, "|y", y, "|shipHp-", hp,
                                           "|ShipShield-", shield, "|NextX-", int{nextX}, "|NextY-", int{nextY},
                                           "|moveWaitSec-", int{waitSec}, "|finishTag-", int{finishTag},
                                           "|targetServerId-", target, "|stopAndFireTag-", int{stopAndFire}));
        }
        // In a stage the first argument is the attacking side. When the ship does not move, all
        // seven movement values are passed as 0 rather than left over from an earlier ship.
        const int unit = SysPluginBattleNew::AddUnitByID(attacking, type.DataId, type.ShipQuality, true, x, y, fleetId,
                                                         serverId, hp, shield, moves ? 1 : 0, moves ? nextX : 0,
                                                         moves ? nextY : 0, moves ? waitSec : 0, moves ? finishTag : 0,
                                                         moves ? target : 0, moves ? stopAndFire : 0, 1);
        if (unit == 0) continue;
        SysPluginBattleNew::SetUnitPlayerID(unit, player);
        SysPluginBattleNew::SetUnitPolicy(unit, troop.Policy);
        if (rules.baseWar) {
            BattleLog::Save(engine::Concat("[FleetID]: ", fleetId, " id- ", isNew ? 1 : 0, " id- ", unit, " data id- ",
                                           type.DataId, " data quality- ", int{type.ShipQuality}, " x- ", x, " y- ", y,
                                           " nextX- ", int{nextX}, " NextY- ", int{nextY}));
        }
        if (!fleet) {
            fleet = BattleInterface::AddFleet(rules.fps, attacking ? CampType::Attack : CampType::Defend, friendType,
                                              fleetId, MakeCell(x, y), unit, type.DataId);
            // Reached only once a ship has been accepted. A troop whose ships are all destroyed or
            // refused stays out of the list and is tried again if a later stage names it.
            exist.push_back(fleetId);
            if (fleet) fleet->fleetName = name;
            for (uint64_t c = 0; c < report.GetTroopCaptainCnt(troopIndex); ++c) {
                const uint64_t captain = report.GetTroopCaptain(troopIndex, static_cast<int>(c));
                // The simulator takes captains per fleet, not per ship, so they are added once
                // along with the fleet and not for the ships that follow.
                SysPluginBattleNew::AddCaptain(attacking, static_cast<int>(captain), player, fleetId);
                if (fleet) fleet->listCaptainID.push_back(captain);
                if (rules.baseWar) {
                    BattleLog::Save(engine::Concat("[CaptainID]: id- ", captain, "|IsAtk-", attacking ? 1 : 0,
                                                   "|PlayerID", player));
                }
            }
        } else {
            BattleInterface::AddShipDataToFleetData(rules.fps, fleetId, unit, type.DataId, MakeCell(x, y), fleet);
        }
        if (!rules.baseWar) BattleInterface::SaveBornInfo(rules.fps, fleetId, unit, x, y);
        // The smallest of the stated count and both list lengths, so that neither list is read
        // past its end: 5 modules stated with 4 ids and 3 qualities fill slots 0 to 2.
        const int slots = std::min({int{type.NumModule}, static_cast<int>(type.ModuleDataId.size()),
                                    static_cast<int>(type.ModuleQuality.size())});
        for (int slot = 0; slot < slots; ++slot) {
            SysPluginBattleNew::AddWeaponByID(unit, type.ModuleDataId[static_cast<std::size_t>(slot)],
                                              type.ModuleQuality[static_cast<std::size_t>(slot)], slot);
        }
    }
}

/// A stage's troops in order; the base-war watch puts the defender's base before the troop it names.
void AddStageTroops(const BaseWarBattleReport& report, const StageRules& rules, std::vector<int>& exist) {
    bool stationAdded = false;
    // The report counts in 64 bits; the cap keeps the cast to int from turning negative.
    const int troops = static_cast<int>(std::min<uint64_t>(report.TroopCnt(), 0x7fffffff));
    for (int t = 0; t < troops; ++t) {
        // With an order of 2 and five troops the sequence is troop 0, troop 1, the base, then
        // troops 2 to 4. The troops before the base are thus added to the simulator ahead of it.
        if (rules.baseWar && t == report.DefBaseOrder()) {
            AddStageStation(report, rules, exist);
            stationAdded = true;
        }
        AddStageTroop(report, t, rules, exist);
    }
    // The mail replay takes this way for every stage, and so does the watch mode when the order
    // names no troop of the stage. The base then comes last.
    if (!stationAdded) AddStageStation(report, rules, exist);
}

// Expects ResetPlayerBuff to have been called for the stage, as both war modes do, so that the
// report's list replaces the previous stage's buffs instead of adding to them.
void AddStagePlayerBuffs(const BaseWarBattleReport& report) {
    for (int p = 0; p < report.BaseWarPlayerCnt(); ++p) {
        int64_t player = 0;
        bool attacking = false;
        report.BaseWarPlayerAtk(p, player, attacking);
        const auto index = static_cast<uint8_t>(p);
        for (uint64_t b = 0; b < report.GetBuffCnt(index); ++b) {
            int group = 0, value = 0;
            report.GetBuff(index, static_cast<int>(b), group, value);
            SysPluginBattleNew::SetBuffByUsingType(player, attacking, group, value);
        }
    }
}

// Gives null when nothing runs or another kind of mode does. The loader's callbacks are static and
// look the mode up here, so an answer that comes after the mode has gone holds no dangling pointer
// to it; the returned pointer also keeps the mode alive during the call.
template <class Mode>
std::shared_ptr<Mode> Playing() {
    return std::dynamic_pointer_cast<Mode>(BattleInterface::m_RunningDelegate);
}

}  // namespace

// For a viewer who attacks, their own fleets are Self, other attackers Ally and defenders Enemy;
// for one who defends it is the mirror image. With `selfForce` 2 the attackers show as Ally and
// the defenders as Enemy, so a neutral viewer can still tell the sides apart, and nothing is Self.
FriendType ReportFriendType(bool attacking, uint8_t selfForce, int64_t player, int64_t viewer) {
    if (attacking) {
        if (selfForce == 1) return player == viewer ? FriendType::Self : FriendType::Ally;
        return selfForce == 2 ? FriendType::Ally : FriendType::Enemy;
    }
    if (selfForce == 0) return player == viewer ? FriendType::Self : FriendType::Ally;
    return FriendType::Enemy;
}

// A base war of a player's mail

PlayerReportRunnging::PlayerReportRunnging(Ref<BattleInterface> bi, Shared<BaseWarBattleReportPlayerMail> mail)
    : m_PlayerMail(std::move(mail)), m_BI(std::move(bi)) {}

// Without a mail the simulator is set up but nothing is requested and the state stays as it was.
// Otherwise the mode waits in Idle until LoadFirstReportSuccess sets Update.
void PlayerReportRunnging::Start() {
    BeginSimulator(Sec);
    if (!m_PlayerMail) return;
    SetState(m_BI, BattleInterface::State::Idle);
    m_Loader = MakeShared<ReportLoader>();
    // Both callbacks are in place before the request goes out, or the answer would end in the
    // loader's default handlers.
    m_Loader->m_CBSuccess = &PlayerReportRunnging::FirstLoaded;
    m_Loader->m_CBFail = &PlayerReportRunnging::FirstFailed;
    m_Loader->LoadPlayerReport(m_PlayerMail);
}

void PlayerReportRunnging::FirstLoaded(Shared<BaseWarBattleReport> result) {
    if (const auto mode = Playing<PlayerReportRunnging>()) mode->LoadFirstReportSuccess(std::move(result));
}

void PlayerReportRunnging::NextLoaded(Shared<BaseWarBattleReport> result) {
    if (const auto mode = Playing<PlayerReportRunnging>()) mode->LoadNextReportSuccess(std::move(result));
}

void PlayerReportRunnging::NextFailed(bool isFinish, std::string msg) {
    if (const auto mode = Playing<PlayerReportRunnging>()) mode->LoadNextReportFail(isFinish, std::move(msg));
}

void PlayerReportRunnging::FirstFailed(bool, std::string msg) {
    // Logged before the check, so the reason is kept even if the mode has been left meanwhile. The
    // rest is skipped in that case, or a late failure would throw the player out of whatever is
    // playing by then.
    Debuger::Log(msg);
    if (!Playing<PlayerReportRunnging>()) return;
    if (FlowMgr::instance) FlowMgr::instance->BigLoadingEnd();
    Msg::Show(kReportGone);
    if (MainBattle::instance) MainBattle::instance->ExitMainBattle();
}

// Needs a report that is not null. Troops go in before Begin, and the state turns to Update only
// after that, so that no frame steps a half-filled simulator.
void PlayerReportRunnging::LoadFirstReportSuccess(Shared<BaseWarBattleReport> result) {
    BattleInterface::SaveGetTroopInfo(++dataRound);
    SysPluginBattleNew::ResetPlayerBuff();
    AddPlayerBuff(*result);
    AddTroopByReport(*result);
    Begin(result->IsAtkWin());
    SysPluginBattleNew::SetTroopDeadStop(result->IsStopByAddTroop());
    SysPluginBattleNew::SetTroopDeadStopKeyFleetId(result->BaseWarOnTroopDeadStopFleetId());
    SetState(m_BI, BattleInterface::State::Update);
    if (MainBattle::instance) MainBattle::instance->SetCurFps(0);
    SetMaxHP(*result);
}

void PlayerReportRunnging::Update() {
    Step(m_BI);
}

// Closes the stage just played and asks for the following one. The mode stays Idle until
// LoadNextReportSuccess resumes it or LoadNextReportFail ends it.
void PlayerReportRunnging::Next() {
    // Read before Continue is called for the next stage. If the first stage gives 12 rounds and
    // the second 9, the second stage's fleets enter at round 12 and the third's at 21.
    AccumulationRound += SysPluginBattleNew::GetRound();
    if (!m_Loader) return;
    SetState(m_BI, BattleInterface::State::Idle);
    // Swapped after the first stage: from here on the simulator is continued rather than begun,
    // and a failure ends the replay where it stands instead of leaving the battle with a toast.
    m_Loader->m_CBSuccess = &PlayerReportRunnging::NextLoaded;
    m_Loader->m_CBFail = &PlayerReportRunnging::NextFailed;
    m_Loader->LoadNextReport();
}

// Continue takes the place of Init, so the surviving units fight on and AddTroopByReport only has
// to add fleets that are not in ExistFleetID.
void PlayerReportRunnging::LoadNextReportSuccess(Shared<BaseWarBattleReport> result) {
    BattleInterface::SaveGetTroopInfo(++dataRound);
    SysPluginBattleNew::Continue();
    SysPluginBattleNew::ResetPlayerBuff();
    AddPlayerBuff(*result);
    AddTroopByReport(*result);
    SysPluginBattleNew::ProcessBattleBefore();
    SysPluginBattleNew::SetTroopDeadStop(result->IsStopByAddTroop());
    SetState(m_BI, BattleInterface::State::Update);
    if (const Ref<MainBattle> battle = MainBattle::instance) {
        battle->bAtkWin = result->IsAtkWin();
        // The displayed round may have run past what was computed. At 25 with 21 rounds
        // accumulated it goes back to 21, where the new stage starts; a display that lags behind
        // is left to catch up.
        if (battle->CurFps() > AccumulationRound) battle->SetCurFps(AccumulationRound);
    }
    SetMaxHP(*result);
}

// The state is still the Idle that Next set, so raising the finished flag is enough. dataRound
// goes up once more to save the fleets as the last stage left them.
void PlayerReportRunnging::LoadNextReportFail(bool, std::string) {
    BattleInterface::SaveGetTroopInfo(++dataRound);
    Finish();
}

void PlayerReportRunnging::AddPlayerBuff(const BaseWarBattleReport& report) {
    AddStagePlayerBuffs(report);
}

// The order matters: `selfForce` must be set before the troops are added, since their friend types
// are worked out from it, and the fleet lists must be cleared before they are filled.
void PlayerReportRunnging::AddTroopByReport(const BaseWarBattleReport& report) {
    BattleInterface::SaveSpaceStationLog(AccumulationRound);
    if (MainBattle::instance) MainBattle::instance->selfForce = StageSide(report);
    SetMaxHP(report);
    ClearFleetLists(false);
    BattleInterface::RecallFleetInfo(AccumulationRound, report);
    AddStageTroops(report, {AccumulationRound, false, false}, ExistFleetID);
}

// One plunder battle of a battle-report mail

PlayerPlunderRunning::PlayerPlunderRunning(Ref<BattleInterface> bi, Shared<BattleReportBase> mail)
    : m_PlayerMail(std::move(mail)), m_BI(std::move(bi)) {}

// The mail already holds the whole report, so there is no loader and the battle is set up within
// this call.
void PlayerPlunderRunning::Start() {
    BeginSimulator(kPlunderSeconds);
    if (!m_PlayerMail) return;
    SetState(m_BI, BattleInterface::State::Idle);
    LoadReport(*m_PlayerMail);
}

void PlayerPlunderRunning::LoadReport(const BattleReportBase& result) {
    SysPluginBattleNew::ResetPlayerBuff();
    AddTroopByReport(result);
    Begin(result.IsAtkWin());
    SetState(m_BI, BattleInterface::State::Update);
    if (MainBattle::instance) MainBattle::instance->SetCurFps(0);
}

void PlayerPlunderRunning::Update() {
    Step(m_BI);
}

// There is no further stage, so this closes the battle. With 40 rounds computed and the display at
// 43, FallShort gets 43, the later of the two.
void PlayerPlunderRunning::Next() {
    if (const Ref<MainBattle> battle = MainBattle::instance)
        battle->FallShort(std::max(SysPluginBattleNew::GetRound(), battle->CurFps()));
    Finish();
}

// Places both fleets, then their buffs, then the base. The fleet ids are fixed at 1 and 2 because
// a plunder battle has one fleet on each side.
void PlayerPlunderRunning::AddTroopByReport(const BattleReportBase& report) {
    const uint32_t id = report.ID();
    const bool viewerAttacks = report.IsAtker(SysPluginPlayer::GetUserID());
    const Ref<MainBattle> battle = MainBattle::instance;
    if (battle) {
        // Set before SetShips, which reads it for the friend types. There is no neutral value
        // here: a viewer who does not attack counts as the defender.
        battle->selfForce = viewerAttacks ? 1 : 0;
        battle->PlayerReportAtkFleetList.clear();
        battle->PlayerReportDefFleetList.clear();
    }
    const int attackers = SysPluginMail::GetBattleReportAtkShipCount(id);
    const int defenders = SysPluginMail::GetBattleReportDefShipCount(id);
    // Ships, captains and buffs go to the simulator by whether they are on the viewer's side, not
    // by whether they attack as in the war stages. SetShips and SetBuff must therefore get the
    // same flag for the same player.
    SetShips(report, viewerAttacks, true, report.AtkPlayerID(), attackers, id, 0, kAtkFleetId);
    SetShips(report, !viewerAttacks, false, report.DefPlayerID(), defenders, id, 2, kDefFleetId);
    if (battle) {
        // The viewer's side is named on the left, whether it attacked or defended.
        battle->LeftPlayerName = viewerAttacks ? report.AtkPlayerName() : report.DefPlayerName();
        battle->RightPlayerName = viewerAttacks ? report.DefPlayerName() : report.AtkPlayerName();
    }
    SetBuff(report.AtkPlayerID(), id, true, viewerAttacks);
    SetBuff(report.DefPlayerID(), id, false, !viewerAttacks);
    constexpr int fleetId = BattleInterface::m_spaceStationFleetId;
    // A defender without a base design has no base to show, and one already placed is not added
    // again.
    if (report.DefCenterShipDataID() == 0 || Holds(ExistFleetID, fleetId)) return;
    const GridCell centre = Centre();
    const int unit =
        SysPluginBattleNew::AddUnitByID(false, report.DefCenterShipDataID(), 1, true, centre->x, centre->y, fleetId,
                                        kStationServerId, report.DefHPPercent(), kWhole, 0, 0, 0, 0, 0, 0, 0, 0);
    if (unit != 0) {
        SysPluginBattleNew::SetUnitPlayerID(unit, report.DefPlayerID());
        BattleInterface::AddSpaceStation(0, CampType::Defend, ReportBaseFriendType(battle ? battle->selfForce : 0),
                                         report.DefPlayerName(), 0, fleetId, unit, report.DefCenterShipDataID(), centre,
                                         0, 0);
    }
    ExistFleetID.push_back(fleetId);
}

// Places up to `shipNum` ships of one side as a single fleet. `isAtk` chooses what is read from
// the report, `isOur` the side that the simulator puts it on.
void PlayerPlunderRunning::SetShips(const BattleReportBase& report, bool isOur, bool isAtk, int64_t playerId,
                                    int shipNum, uint32_t mailId, int source, int fleetId) {
    const uint8_t side = MainBattle::instance ? MainBattle::instance->selfForce : 0;
    const FriendType friendType = ReportFriendType(isAtk, side, playerId, SysPluginPlayer::GetUserID());
    // The report tells no places, so each side starts on its own cells rather than all on one.
    std::vector<int> xs, ys;
    SysPluginBattleNew::GetPveBattleShipBornPos(isAtk, kPlunderSection, 1, shipNum, xs, ys);
    Shared<CreateFleetData> fleet;
    int placed = 0;
    for (int i = 0; i < shipNum; ++i) {
        const Maybe<BattleReport_ShipTypeInfo> record =
            source == 0   ? SysPluginMail::GetBattleReportAtkShipInfo(mailId, i)
            : source == 1 ? SysPluginMail::GetBattleReportRallyMemberShipInfo(mailId, i)
                          : SysPluginMail::GetBattleReportDefShipInfo(mailId, i);
        // A count that runs past the ships the core holds, or a record of no design, loads the ships there are.
        const Maybe<ReportShip> ship = record ? ReportShip::Read(*record) : Maybe<ReportShip>();
        if (!ship) continue;
        const auto at = static_cast<std::size_t>(i);
        // Each coordinate falls back to 0 if the list of start cells is shorter than the ship
        // count, so x and y hold a value before they go to GetShipPos.
        int x = at < xs.size() ? xs[at] : 0, y = at < ys.size() ? ys[at] : 0;
        report.GetShipPos(isAtk, i, x, y);
        const int unit = SysPluginBattleNew::AddUnitByID(isOur, ship->design, ship->quality, true, x, y, fleetId, 0,
                                                         kWhole, kWhole, 0, 0, 0, 0, 0, 0, 0, 0);
        if (unit == 0) continue;
        // Counts accepted ships only, because the losses below are scaled to what really stands on
        // the field and not to the mail's count.
        ++placed;
        SysPluginBattleNew::SetUnitPlayerID(unit, playerId);
        SysPluginBattleNew::SetUnitPolicy(unit, report.GetTroopPolicy(isAtk));
        if (!fleet) {
            fleet = BattleInterface::AddFleet(0, isAtk ? CampType::Attack : CampType::Defend, friendType, fleetId,
                                              MakeCell(x, y), unit, ship->design);
            ExistFleetID.push_back(fleetId);
            // A troop the report gives no name of goes by its commander's, so that no row of the troop list is blank.
            if (fleet) fleet->fleetName = isAtk ? report.AtkTroopName() : report.DefTroopName();
            if (fleet && fleet->fleetName.empty())
                fleet->fleetName = isAtk ? report.AtkPlayerName() : report.DefPlayerName();
            for (int c = 0; c < SysPluginMail::GetBattleReportCaptainCount(isAtk, mailId); ++c) {
                const int captain = SysPluginMail::GetBattleReportCaptain(isAtk, mailId, c);
                SysPluginBattleNew::AddCaptain(isOur, captain, playerId, fleetId);
                if (fleet) fleet->listCaptainID.push_back(static_cast<uint64_t>(captain));
            }
        } else {
            BattleInterface::AddShipDataToFleetData(0, fleetId, unit, ship->design, MakeCell(x, y), fleet);
        }
        // The slot comes from the record itself, unlike in a war stage, where it is the module's
        // index in the list.
        for (const ReportShip::Module& module : ship->modules) {
            SysPluginBattleNew::AddWeaponByID(unit, module.id, module.quality, module.slot);
        }
    }
    // The ships placed stand for the side's fleet: as many fall as its account says it lost.
    const Maybe<BattleReportBase::ShipLosses> losses = report.GetShipLosses(isAtk);
    // A side without a loss account, or with no ship placed, gets no losses to follow; the check
    // on `placed` also keeps the losses from being spread over zero ships.
    if (losses && MainBattle::instance && placed > 0)
        MainBattle::instance->FollowLosses(fleetId, friendType == FriendType::Enemy, placed,
                                           ReportedLosses::ShownDead(losses->before, losses->lost, placed),
                                           ReportedLosses::ShareLeft(losses->before, losses->lost));
}

// `isAtk` picks which side's buffs are read from the mail, `isOur` the side they act on in the
// simulator. For a viewer who defends, the attacker's buffs are read with true and applied with
// false.
void PlayerPlunderRunning::SetBuff(int64_t playerId, uint32_t mailId, bool isAtk, bool isOur) {
    int type = 0, value = 0;
    for (int i = 0; i < SysPluginMail::GetBattleReportBuffInfoCount(isAtk, mailId); ++i) {
        SysPluginMail::GetBattleReportGetBuffInfo(isAtk, mailId, i, type, value);
        SysPluginBattleNew::SetBuffByUsingType(playerId, isOur, type, value);
    }
}

// A base war watched while its stages arrive

void BaseWarBattleReportRunning::Start() {
    // Goes straight to Update, since stages are taken from the queue there instead of being
    // requested. `Rnd` at 0 marks that no stage has been taken yet.
    SysPluginBattleNew::Init(true, 0, Sec);
    BattleInterface::RegisterHandlers();
    SetState(m_BI, BattleInterface::State::Update);
    Rnd = 0;
}

void BaseWarBattleReportRunning::Update() {
    const Ref<MainBattle> battle = MainBattle::instance;
    // The display has reached the last computed round. The test on `Rnd` is needed because before
    // the first stage both numbers can be 0, which would end the battle before it began.
    if (Rnd > 0 && battle && battle->CurFps() >= AccumulationRound) {
        WaitStartTime = static_cast<float>(engine::Time::Real());
        SetState(m_BI, BattleInterface::State::End);
    }
    std::vector<Shared<BaseWarBattleReport>>& queue = BattleInterface::m_warBattleReport;
    if (queue.empty()) return;
    // Held by its own pointer, so the report survives its removal from the queue. One entry is
    // taken per call, in order of arrival, and a null one is dropped.
    const Shared<BaseWarBattleReport> report = queue.front();
    queue.erase(queue.begin());
    if (report) TakeStage(*report);
}

// Computes one whole stage ahead of the display. AccumulationRound and `Rnd` must keep their old
// values until near the end, because the steps before that read them as the stage's start round
// and as the mark of the first stage.
void BaseWarBattleReportRunning::TakeStage(const BaseWarBattleReport& report) {
    const Ref<MainBattle> battle = MainBattle::instance;
    const uint32_t id = report.ID();
    const bool first = Rnd == 0;
    if (first) {
        // How long the war had been going when the viewer joined: a report of time 1000 taken at
        // 1045 gives 45. AddTroopByReport uses it, so it has to be set before the troops are
        // added.
        m_PassedTime = SysPlugin::CurrentTime() - static_cast<int>(report.Time());
    } else {
        SysPluginBattleNew::Continue();
    }
    SysPluginBattleNew::ResetPlayerBuff();
    AddPlayerBuff(report);
    AddTroopByReport(report);
    // The waves before this one were never simulated here, so the effects that ships carry over
    // from them have to come from the report. This follows the troops because the effects are
    // attached to ships by number.
    if (first && report.ReportWave() != 1) {
        RemoveShipBuffAndSkill(report);
        AddShipBuffs(report);
        AddShipSkills(report);
    }
    if (battle) battle->bAtkWin = report.IsAtkWin();
    SysPluginBattleNew::SetTroopDeadStop(report.IsStopByAddTroop());
    SysPluginBattleNew::SetTroopDeadStopKeyFleetId(report.BaseWarOnTroopDeadStopFleetId());
    SysPluginBattleNew::ProcessBattleBefore();
    if (first && battle) {
        battle->bInited = true;
        battle->bBattleFinished = false;
    }
    SysPluginBattleNew::UpdateBattle(kStageSeconds);
    // AccumulationRound still excludes this stage. A display at 33 with 30 rounds accumulated goes
    // back to 30, so that the new stage is shown from its first round.
    if (!first && battle && battle->CurFps() > AccumulationRound) battle->SetCurFps(AccumulationRound);
    SysPluginBattleNew::UpdateBattleEnd();
    AccumulationRound += SysPluginBattleNew::GetRound();
    // Starts the display at the present instead of at the beginning: 45 passed gives round 44.
    if (first && battle) battle->SetCurFps(m_PassedTime - 1);
    ++Rnd;
    // This was the last stage to wait for. Clearing the flag lets Next finish once the queue is
    // empty, rather than go on waiting.
    if (id == BattleInterface::m_endWartchWarMailId) BattleInterface::m_isWarBattleReport = false;
}

// A waiting stage comes first, even after the last one has been announced, so that nothing in the
// queue is skipped. If the war is still on but no stage is there, the mode stays in End until one
// arrives.
void BaseWarBattleReportRunning::Next() {
    if (!BattleInterface::m_warBattleReport.empty()) return SetState(m_BI, BattleInterface::State::Update);
    if (!BattleInterface::m_isWarBattleReport) {
        Finish();
        return SetState(m_BI, BattleInterface::State::Idle);
    }
    if (SysPluginBattleNew::IsEnd()) SetState(m_BI, BattleInterface::State::End);
}

void BaseWarBattleReportRunning::AddPlayerBuff(const BaseWarBattleReport& report) {
    AddStagePlayerBuffs(report);
}

void BaseWarBattleReportRunning::AddTroopByReport(const BaseWarBattleReport& report) {
    // A first stage joined after 45 gives max(0, 45) = 45, so its fleets enter where the display
    // will start. Once 70 rounds have accumulated, later stages enter at 70.
    const int fps = std::max(AccumulationRound, m_PassedTime);
    if (MainBattle::instance) MainBattle::instance->selfForce = StageSide(report);
    SetMaxHP(report);
    ClearFleetLists(true);
    BattleInterface::RecallFleetInfo(fps, report);
    // The last value relies on `Rnd` still being 0 during the first stage; TakeStage raises it
    // only after the troops are in.
    AddStageTroops(report, {fps, true, Rnd == 0 && report.ReportWave() != 1}, ExistFleetID);
}

// Leaves the base and the continuing troops without buffs and skills, so that AddShipBuffs and
// AddShipSkills can set exactly what the report lists.
void BaseWarBattleReportRunning::RemoveShipBuffAndSkill(const BaseWarBattleReport& report) {
    SysPluginBattleNew::ClearShipBuff(kStationServerId);
    SysPluginBattleNew::ClearShipSkill(kStationServerId);
    const int troops = static_cast<int>(std::min<uint64_t>(report.TroopCnt(), 0x7fffffff));
    for (int t = 0; t < troops; ++t) {
        // A troop that arrives with this stage has nothing to carry over, so it keeps what it got
        // when it was added.
        if (report.GetTroopIsNewTroop(t) == 1) continue;
        const int fleetId = report.GetTroopFleetID(t);
        for (uint64_t s = 0; s < report.GetTroopShipCnt(t); ++s) {
            SysPluginBattleNew::ClearShipBuff(TroopServerId(fleetId, static_cast<int>(s)));
            SysPluginBattleNew::ClearShipSkill(TroopServerId(fleetId, static_cast<int>(s)));
        }
    }
}

void BaseWarBattleReportRunning::AddShipBuffs(const BaseWarBattleReport& report) {
    for (int i = 0; i < report.GetBaseWarBuffInstCnt(); ++i) {
        int unit = 0, buff = 0, time = 0, interval = 0, overlay = 0;
        report.GetBaseWarBuffInst(i, unit, buff, time, interval, overlay);
        // An entry without a ship or a buff is an empty one and sets nothing.
        if (unit == 0 || buff == 0) continue;
        SysPluginBattleNew::SetShipBuff(unit, buff, time, interval, overlay);
        BattleLog::Save(engine::Concat("[ship buff]:id-", unit, "|buffId-", buff, "|time-", time, "|intervalTime",
                                       interval, "|overlayCnt-", overlay));
    }
}

void BaseWarBattleReportRunning::AddShipSkills(const BaseWarBattleReport& report) {
    for (int i = 0; i < report.BaseWarSkillInstCnt(); ++i) {
        int server = 0, skill = 0, source = 0, round = 0, count = 0;
        report.GetBaseWarSkillInst(i, server, skill, source, round, count);
        if (skill == 0) continue;
        // The report yields source, round, count, while the simulator takes count, round, source.
        // All are ints, so a mix-up would compile without a word.
        SysPluginBattleNew::SetShipSkill(server, skill, count, round, source);
        BattleLog::Save(engine::Concat("[ship skill]:id-", server, "|skillId-", skill, "|TriCount-", count,
                                       "|intervalTime", round, "|SourceId-", source));
    }
}
