/*
 * Plays a recorded battle back on the scene. RunWholeBattle has the battle worked out and reads
 * its records; OnFrame then moves CurRound on about once a second and sends the records that are
 * due through DoEvent to the handler of their command. IsRun, CurEventIndex and CurRound hold the
 * position: a handler may clear IsRun to hold the playback while a task or an effect runs. SetTime
 * jumps instead of playing, by folding the records up to a second into the state to show. Phase
 * records may wait for pending deaths, until CheckBattleEnd releases them.
 */
#include "client/battle/replay/BattleCalculate.h"
#include "client/core_bridge/TextId.h"

#include "client/battle/camera/DogFight.h"
#include "client/battle/camera/DogFightManager.h"

#include <algorithm>

#include "client/battle/BattleMain.h"
#include "client/battle/camera/CamAttackBaseSetting.h"
#include "client/battle/camera/CameraControl.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/hud/GameReadyStep.h"
#include "client/battle/replay/BattleLookAtTarget.h"
#include "client/battle/units/BattleUtil.h"
#include "client/battle/units/GroupSetting.h"
#include "client/battle/units/ShipRandomMove.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/battle/SysPluginBattleSingle.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/LookAtFollower.h"

REGISTER_COMPONENT(BattleCalculate);

namespace {

using Record = SingleBattleRecord;
using core_api::BattleState;
using core_api::HPUpdateType;

constexpr int kMindControl = 717;
constexpr int kElectricShock = 716;
constexpr int kShieldBreakBuff = 715;
constexpr int kBegins = 1;
constexpr int kEnds = 2;
// Attacks whose record has a higher level than this are still fired, but get no line in the
// message list.
constexpr int kListedLevel = 2;
constexpr int kCaptainEffect = 20002;
// Upper bound, in seconds, of the random delay before a shot, which keeps attacks played in one
// tick from all firing in the same frame.
constexpr float kShotSpread = 1.5f;
constexpr float kEndPanelDelay = 10;
constexpr TextId kFiresAt{102002903};
constexpr TextId kManyTargets{955000077};
constexpr std::string_view kBaseAttack = "start to attack enemies's base";

// Gives an empty string for a null unit and for one without a data row, so callers can put the
// result straight into a text.
std::string NameOf(const Ref<UnitBehavior>& unit) {
    if (!unit) return {};
    const Maybe<UnitData> row = SysPluginData::GetUnitData(unit->m_DataID, unit->m_IsShip);
    return row ? SysPlugin::Sys_GetTextData(TextId{row->m_NameID}) : std::string();
}

}  // namespace

void BattleCalculate::OnCreated() {
    Instance = this;
}

void BattleCalculate::OnDestroyed() {
    // The callbacks of waiting shots hold this object's pointer, so they are killed before it goes
    // away.
    for (engine::Tween& shot : m_Shots) shot.Kill();
    // Cleared only while it still points here, so that destroying an old object does not unset a
    // newer one.
    if (Instance.Get() == this) Instance = nullptr;
}

void BattleCalculate::OnStarted() {
    Start(WaitingTable());
}

// Polls once a frame until the tables are loaded, then finds the dogfight manager by its node's
// name unless one is already set. Until dogFightMgr is there, DoDogFight does nothing.
Task BattleCalculate::WaitingTable() {
    while (!SysPlugin::instance || !SysPlugin::instance->LoadXML || !SysPlugin::instance->LoadXML->bLoadXMLFinish)
        co_await Wait::Frame();
    m_DataLoadEnd = true;
    if (!dogFightMgr)
        dogFightMgr =
            Node::FindInWorld("DogFight") ? Node::FindInWorld("DogFight")->GetComponent<DogFightManager>() : nullptr;
    if (dogFightMgr) dogFightMgr->Init();
}

void BattleCalculate::RunWholeBattle() {
    CurRound = -1;
    SysPluginBattleSingle::UpdateWholeBattle();
    const int count = SysPluginBattleSingle::FuncBattle_GetRecordCount();
    std::vector<Record> read;
    for (int index = 0; index < count; ++index) {
        // Records that can't be read are skipped, so a place in m_Records need not be the index
        // the battle plugin uses for the same record.
        if (const Maybe<Record> record = SysPluginBattleSingle::FuncBattle_GetRecord(index)) read.push_back(*record);
    }
    m_Records = Sanitize(std::move(read));
    // The result and the round of the fortress phase are picked out before playback starts,
    // because PlayPhase and CheckBattleEnd need IsWin to know which side is losing.
    for (const Record& record : m_Records) {
        if (record.m_CMD != Record::kPhase) continue;
        if (record.m_Val1 == BattleState::FORTRESS) RoundToHomeState = record.m_Round;
        if (record.m_Val1 == BattleState::END) IsWin = record.m_Val3 == 1;
    }
}

void BattleCalculate::OnFrame() {
    if (!IsRun || m_Records.empty() || CurEventIndex >= GetRecordCount()) return;
    const double now = Time::Now();
    // A tick needs more than a second since the last one. As CurRound starts at -1, the first tick
    // plays only what lies before round 0; the second plays round 0 and opens the HP bars.
    if (now - m_PreUpdateTime <= 1.0) return;
    while (CurEventIndex < GetRecordCount() && m_Records[CurEventIndex].m_Round <= CurRound) {
        DoEvent(m_Records, CurEventIndex);
        ++CurEventIndex;
        // An event may have stopped the playback. CurEventIndex is already past that event, while
        // CurRound and m_PreUpdateTime are unchanged, so once IsRun is set again the rest of the
        // same round follows on the next frame.
        if (!IsRun) return;
    }
    const Ref<BattleMain> battle = BattleMain::Instance;
    if (CurRound == 0 && battle) {
        battle->SetHPBarOpen(true, {});
        battle->UpdateUI();
    }
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->SetTime(static_cast<float>(CurRound));
    ++CurRound;
    m_PreUpdateTime = now;
}

// Tests BattleMain::Instance for all the handlers, several of which use it without a test of their
// own. The unit may still be null here; the handlers that take it return early in that case.
void BattleCalculate::DoEvent(const std::vector<Record>& records, int index) {
    const Ref<BattleMain> battle = BattleMain::Instance;
    if (!battle || index < 0 || index >= static_cast<int>(records.size())) return;
    const Record& record = records[index];
    const Ref<UnitBehavior> unit = battle->GetUnit(record.m_UnitID);
    switch (record.m_CMD) {
        case Record::kAttack: return PlayAttack(record, unit);
        case Record::kSkillEffect:
            battle->CastSkillEffect(record.IsOur(), kCaptainEffect, 0, 0, SkillTargets(record.m_Val1), false);
            return;
        case Record::kBreak:
            if (!unit) return;
            record.m_Val1 == Record::kShieldBroken ? unit->SetAlreadyShieldBreak() : unit->SetAlreadyDead();
            return;
        case Record::kState: return PlayState(record, unit);
        case Record::kHPUpdate: return PlayHPUpdate(record);
        case Record::kPhase: return PlayPhase(record);
        case Record::kDogfight: return DoDogFight(unit, battle->GetUnit(record.m_TargetUnitID));
        case Record::kInitiativeSkill: return PlayInitiativeSkill(record);
        default: return;
    }
}

// Resolves the attack, tells the targets what damage is coming, and only then schedules the shot.
// If the unit or its weapon is not found, neither the damage nor the shot is set up.
void BattleCalculate::PlayAttack(const Record& record, const Ref<UnitBehavior>& unit) {
    const Maybe<AtkRecord> attack = SysPluginBattleSingle::FuncBattle_GetAtkRecord(record.m_Val1);
    if (!unit || !attack) return;
    const auto weapon = unit->m_Weapons.find(attack->ModuleDataID);
    if (weapon == unit->m_Weapons.end() || !weapon->second) return;
    const Ref<BattleMain> battle = BattleMain::Instance;
    std::vector<Ref<UnitBehavior>> targets;
    for (const int id : SysPluginBattleSingle::FuncBattle_GetAtkIDs(attack->TargetStartIdx, attack->TargetsCount)) {
        if (const Ref<UnitBehavior> target = battle->GetUnit(id)) targets.push_back(target);
    }
    const int updates = SysPluginBattleSingle::FuncBattle_GetAtkRecordHPUpdateCnt(record.m_Val1);
    for (int place = 0; place < updates; ++place) {
        const int index = SysPluginBattleSingle::FuncBattle_GetAtkRecordHPUpdateRecIdx(record.m_Val1, place);
        const Maybe<HPUpdateRecord> update = SysPluginBattleSingle::FuncBattle_GetHPUpdateRecord(index);
        if (!update) continue;
        // The damage is stored on the target under the attacker and weapon before the shot is
        // scheduled, since even the shortest delay must find it there. It goes to the update's own
        // target, which is looked up apart from the list above.
        if (const Ref<UnitBehavior> target = battle->GetUnit(update->TargetID))
            target->AddDamageRecord(unit->m_ID, update->WpnDataID, update->HP, update->Shield, update->State);
    }
    ShotDelay(unit, std::move(targets), record, kShotSpread);
}

// Takes its arguments by value because the callback runs after the tick that made them; the
// captured copies keep the units and the record alive until then.
void BattleCalculate::ShotDelay(Ref<UnitBehavior> unit, std::vector<Ref<UnitBehavior>> targets, Record record,
                                float randomTime) {
    // Finished tweens are dropped on each new shot, so the list holds little more than the shots
    // still waiting.
    std::erase_if(m_Shots, [](const engine::Tween& shot) { return !shot; });
    const float delay = engine::Random::Global().Range(0.0f, randomTime);
    m_Shots.push_back(
        engine::Tween::After(delay, {this, [this, unit, targets, record] { ShotDelay_(unit, targets, record); }}));
}

void BattleCalculate::ShotDelay_(const Ref<UnitBehavior>& unit, const std::vector<Ref<UnitBehavior>>& targets,
                                 const Record& record) {
    const Maybe<AtkRecord> attack = SysPluginBattleSingle::FuncBattle_GetAtkRecord(record.m_Val1);
    if (!unit || !attack) return;
    if (unit->ReadyOnFire) {
        // A wreck fires nothing, but what it did still counts.
        for (const Ref<UnitBehavior>& target : targets) {
            if (target) target->TakeDamageNow(unit->m_ID, attack->ModuleDataID);
        }
        return;
    }
    // The weapon is looked up again, as up to 1.5 seconds have gone by since PlayAttack found it.
    const auto found = unit->m_Weapons.find(attack->ModuleDataID);
    if (found == unit->m_Weapons.end() || !found->second) return;
    const Ref<Weapon> weapon = found->second;
    // A weapon tells its notices to one attack at a time: the one before lands first, and the targets are armed for
    // this one as it fires, so that no attack's start, hits or end are lost to another's.
    weapon->CompleteAttack();
    for (const Ref<UnitBehavior>& target : targets) {
        if (!target) continue;
        target->SetWeaponAtkStartCallback(weapon);
        target->SetWeaponAtkEndCallback(weapon);
    }
    weapon->m_ShowShieldFunc = [unit] { return unit && unit->IsShieldExist(); };
    weapon->SetUnitNotice({unit.Get(), &UnitBehavior::OnWeaponStartUnitNotice},
                          {unit.Get(), &UnitBehavior::OnWeaponEndUnitNotice},
                          {unit.Get(), &UnitBehavior::OnWeaponShotEndNotice});
    // Whom a unit shoots at is whom it is fighting, as far as the locked-ship panel is concerned.
    if (!targets.empty()) unit->m_TempTargetUnit = targets.front();
    unit->SetEffect(unit, targets, weapon);
    unit->PlayWeaponAnime(attack->ModuleDataID, true);
    if (record.m_Level > kListedLevel) return;
    const std::string weaponName = BattleUtil::WeaponName(*unit, attack->ModuleDataID);
    // Just one target is named. With three, for example, the shared text stands in for the names.
    const std::string target = targets.size() == 1 ? NameOf(targets.front()) : SysPlugin::Sys_GetTextData(kManyTargets);
    const std::string line = Format::Fill(SysPlugin::Sys_GetTextData(kFiresAt), NameOf(unit), weaponName, target);
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->AddMsg(line, unit->m_IsOur);
}

// Shows the start or end of a state on a unit: m_Val1 says which state and m_Val2 whether it
// begins or ends. Rings and lines are drawn for any unit, but the camera and the focus panel react
// only when the player's camera is locked on this one.
void BattleCalculate::PlayState(const Record& record, const Ref<UnitBehavior>& unit) {
    const Ref<BattleMain> battle = BattleMain::Instance;
    const Ref<UnitBehavior> target = battle->GetUnit(record.m_TargetUnitID);
    if (!unit) return;
    if (record.m_Val2 == kBegins) unit->m_TempTargetUnit = target;
    const Ref<CameraControl> camera = CameraControl::Instance;
    const auto lockedHere = [&] {
        if (!camera) return false;
        const auto [isOur, index] = camera->GetCurrLockCamera();
        // Side and index are compared together, because the index alone does not tell the sides
        // apart. A negative index means that no ship is locked.
        return index >= 0 && isOur == unit->m_IsOur && index == unit->m_Index;
    };
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    if (record.m_Val1 == kMindControl && record.m_Val2 == kBegins) {
        // The order of the tests matters: the skill camera is tried even without a HUD, and the
        // panel is shown only if that camera was accepted.
        if (lockedHere() && camera->SetSkillCamera(kMindControl, unit, target) && hud)
            hud->ShowFocusSkill(unit->m_IsOur, record.m_Val3, BattleUtil::UnitName(unit));
        battle->PlaySkillRing(unit, record.m_Val4, unit->m_IsOur, unit->GetNode(), target ? target->GetNode() : nullptr,
                              -1, false);
        battle->PlaySkillLine(unit, target, false);
    } else if (record.m_Val1 == kMindControl && record.m_Val2 == kEnds) {
        if (hud && lockedHere()) camera->SetLockCamera(unit->m_IsOur, unit->m_Index);
        // m_Val4 is the key the ring was made under, so the end record has to carry the same value
        // as the begin record.
        unit->RemoveSkillRing(record.m_Val4);
        battle->RemoveSkillLine(unit, target);
    } else if (record.m_Val1 == kElectricShock && record.m_Val2 == kBegins) {
        if (target) target->SetOnElectricShock();
    } else if (record.m_Val1 == kShieldBreakBuff && record.m_Val2 == kBegins) {
        if (lockedHere() && camera->SetSkillCamera(kShieldBreakBuff, unit, target) && hud)
            hud->ShowFocusSkill(unit->m_IsOur, record.m_Val4, BattleUtil::UnitName(unit));
    }
}

// Applies starting values and the changes made by buffs. Other sources are passed over here, since
// the hits of an attack reach their targets through AddDamageRecord in PlayAttack.
void BattleCalculate::PlayHPUpdate(const Record& record) {
    const Maybe<HPUpdateRecord> update = SysPluginBattleSingle::FuncBattle_GetHPUpdateRecord(record.m_Val1);
    const Ref<UnitBehavior> unit = update ? BattleMain::Instance->GetUnit(record.m_TargetUnitID) : nullptr;
    if (!unit) return;
    if (update->Source == HPUpdateType::SRC_INIT) {
        // This marker in the weapon field means that the row carries the unit's maximum values;
        // without it an initial row carries the current ones.
        if (update->WpnDataID == HPUpdateRecord::kMaximumValues) {
            unit->m_TotalHP = update->HP;
            unit->m_TotalShield = update->Shield;
        } else {
            unit->m_TempHP = update->HP;
            unit->m_TempShield = update->Shield;
            unit->UpdateHPUI(0);
        }
    } else if (update->Source == HPUpdateType::SRC_BUFF) {
        // A buff's values are signed changes, and the result stops at zero: 300 HP with a change
        // of -500 gives 0, while the full -500 is still passed on as the change.
        unit->SetCurrHP(std::max(0, unit->m_TempHP + update->HP), std::max(0, unit->m_TempShield + update->Shield),
                        update->HP, update->Shield, update->State);
    }
}

// True while some unit of the side is marked dead but has not yet reached ReadyOnFire, which means
// its explosion is still to come. Without a battle or units it is false, so nobody waits.
bool BattleCalculate::HasPendingDeath(bool isOur) const {
    const Ref<BattleMain> battle = BattleMain::Instance;
    if (!battle) return false;
    const std::vector<Ref<UnitBehavior>> units = battle->GetUnits(isOur);
    return std::ranges::any_of(units,
                               [](const Ref<UnitBehavior>& unit) { return unit->ReadyDead && !unit->ReadyOnFire; });
}

void BattleCalculate::PlayPhase(const Record& record) {
    engine::Log::Info("Battle replay: phase {} at second {}", record.m_Val1, record.m_Round);
    if (record.m_Val1 == BattleState::FORTRESS) {
        // Playback stops at once, also when the move to the base has to wait for a death;
        // WaitBattleNext sets it going again at its end.
        IsRun = false;
        // Waiting for an explosion that will never come would stop the replay for good.
        if (HasPendingDeath(true) || HasPendingDeath(false)) {
            ReadyDefeatHome = true;
        } else {
            Start(WaitBattleNext());
        }
    } else if (record.m_Val1 == BattleState::END) {
        // Only the losing side is asked about: after a win, !IsWin is false and so selects the
        // enemy's units. With a m_Val2 of 0 or 2 the end does not wait for deaths at all.
        if (record.m_Val2 == 0 || record.m_Val2 == 2 || !HasPendingDeath(!IsWin)) {
            Start(WaitBattleEnd(IsWin));
        } else {
            ReadyDefeatEnd = true;
        }
    }
}

// Ids without a unit are left out, so the list can be shorter than the count in the effect record,
// and its places need not match.
std::vector<Ref<Node>> BattleCalculate::SkillTargets(int effectRecord) const {
    std::vector<Ref<Node>> targets;
    const int count = SysPluginBattleSingle::FuncBattle_GetSkillEffectTargetCnt(effectRecord);
    for (int place = 0; place < count; ++place) {
        const int id = SysPluginBattleSingle::FuncBattle_GetSkillEffectTargetID(effectRecord, place);
        if (const Ref<UnitBehavior> unit = BattleMain::Instance->GetUnit(id)) targets.push_back(unit->GetNode());
    }
    return targets;
}

void BattleCalculate::PlayInitiativeSkill(const Record& record) {
    int skill = 0, updates = 0;
    if (!SysPluginBattleSingle::GetInitiativeSkillRecord(record.m_Val1, skill, updates)) return;
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->ShowSkill(record.IsOur(), skill);
    // The skill record only points to its effect record, so this second index, not m_Val1, is what
    // SkillTargets needs.
    const int effect = SysPluginBattleSingle::FuncBattle_GetInitiativeSkillRecordSkillRecIdx(record.m_Val1);
    // A true result from CastSkillEffect holds the playback. When the skill record can't be read,
    // the early return above leaves IsRun as it was.
    IsRun = !BattleMain::Instance->CastSkillEffect(record.IsOur(), kCaptainEffect, record.m_Val1, updates,
                                                   SkillTargets(effect), true);
}

// Goes on with a phase that PlayPhase put off. The end waits for a call with the losing side:
// after a win that is isOur false. The fortress phase goes on with either side. Each flag is
// cleared before its task starts, so a second call can't start it twice.
void BattleCalculate::CheckBattleEnd(bool isOur) {
    if (ReadyDefeatEnd && isOur != IsWin) {
        ReadyDefeatEnd = false;
        if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->HideMainUI();
        Start(WaitBattleEnd(IsWin));
    }
    if (ReadyDefeatHome) {
        ReadyDefeatHome = false;
        Start(WaitBattleNext());
    }
}

Task BattleCalculate::WaitBattleEnd(bool isWin) {
    co_await Wait::Seconds(kEndPanelDelay);
    // The HUD is fetched after the wait, not before, because it may have changed or gone in those
    // ten seconds.
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->EnableBattleEnd(isWin);
}

// Works out the state at a given round without showing anything on the way: HP and shields, the
// dead, the running dogfights and the next record to play. The records must be ordered by round,
// since it stops at the first later one.
BattleCalculate::Folded BattleCalculate::Fold(const std::vector<Record>& records, int curRound, int fromEvent) {
    Folded folded{.nextEvent = fromEvent};
    for (size_t index = 0; index < records.size(); ++index) {
        const Record& record = records[index];
        if (record.m_Round != 0 && record.m_Round > curRound) {
            // The first record that lies ahead is where playback goes on. With rounds 0, 0, 1, 3
            // and curRound 1, that is index 3.
            folded.nextEvent = static_cast<int>(index);
            return folded;
        }
        if (record.m_CMD == Record::kDogfight) {
            // A later record for the same unit replaces the earlier one, so only its latest target
            // remains.
            folded.dogfights[record.m_UnitID] = record.m_TargetUnitID;
        } else if (record.m_CMD == Record::kBreak && record.m_Val1 == Record::kDestroyed) {
            folded.dead.push_back(record.m_UnitID);
            // A destroyed ship must not be sent back into its fight after the jump.
            folded.dogfights.erase(record.m_UnitID);
        } else if (record.m_CMD == Record::kHPUpdate) {
            const Maybe<HPUpdateRecord> update = SysPluginBattleSingle::FuncBattle_GetHPUpdateRecord(record.m_Val1);
            if (!update) continue;
            const int unit = record.m_TargetUnitID;
            if (update->Source == HPUpdateType::SRC_INIT) {
                if (update->WpnDataID == HPUpdateRecord::kMaximumValues) continue;
                folded.hp[unit] = update->HP;
                folded.shield[unit] = update->Shield;
            } else if (folded.hp.contains(unit)) {
                folded.hp[unit] += update->HP;
                folded.shield[unit] += update->Shield;
            }
        }
    }
    // Past the last record: nothing is left to play.
    folded.nextEvent = static_cast<int>(records.size());
    return folded;
}

// Jumps to a round: the position is set first, then the old tasks are stopped, the scene is reset,
// and the folded state is laid over it. CurRound is one below the round asked for, with 0 as the
// floor, so 0 and 1 both give 0.
void BattleCalculate::SetTime(bool isOur, int unitID, int round) {
    CurRound = std::max(round - 1, 0);
    ReadyDefeatEnd = false;
    ReadyDefeatHome = false;
    // Set a second back so that the next tick comes almost at once instead of after a full second.
    m_PreUpdateTime = std::max(Time::Now() - 1, 0.0);
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    if (hud) {
        hud->SetTime(static_cast<float>(CurRound));
        hud->ClearMsg();
    }
    const Folded folded = Fold(m_Records, CurRound, CurEventIndex);
    CurEventIndex = folded.nextEvent;
    // Ends a base staging or a wait for the end panel that belongs to the time just left, which
    // would otherwise go on after the jump.
    StopAllTasks();
    if (hud) hud->SetHomeBattleState(IsUsingHomeView());
    const Ref<BattleMain> battle = BattleMain::Instance;
    if (battle) {
        battle->ResetAllUnit();
        battle->ForceRemoveAllSkillLine();
        battle->ForceRemoveAllSkillRing();
        battle->ClearSkillZone();
        battle->ResetDeadState(folded.dead);
        battle->ResetGroupRotate(CurRound);
        battle->ResetMoveState(IsUsingHomeView());
    }
    if (const Ref<CameraControl> camera = CameraControl::Instance) camera->SetFreeCameraIsHome(IsUsingHomeView());
    ResetDogFight(folded.dogfights);
    if (hud) {
        // A unit id of 0 means no ship was chosen. Then, or when the unit isn't found, the HUD
        // refreshes the camera it has.
        const Ref<UnitBehavior> unit = battle && unitID != 0 ? battle->GetUnit(unitID) : nullptr;
        unit ? hud->SetLockShip(isOur, unit->m_Index) : hud->RefreshCurrentCamera();
    }
    if (battle) battle->ResetHP(folded.hp, folded.shield);
    // A jump also gets a playback going that a phase or a skill had stopped.
    IsRun = true;
}

void BattleCalculate::SetUITimeline(bool isOur) {
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    if (!hud) return;
    // The last record's round is taken as the length, which relies on the records being in order;
    // without records it is 0.
    hud->SetTotalTime(m_Records.empty() ? 0.0f : static_cast<float>(m_Records.back().m_Round));
    hud->SetTimelineData(m_Records);
    hud->SetupTimeline(isOur);
}

// Gives units their starting and maximum values straight from the records, without playing events
// or moving CurEventIndex. The HUD is refreshed once at the end rather than for every unit.
void BattleCalculate::SetHPToStart() {
    const Ref<BattleMain> battle = BattleMain::Instance;
    if (!battle) return;
    for (const Record& record : m_Records) {
        if (record.m_CMD != Record::kHPUpdate) continue;
        const Maybe<HPUpdateRecord> update = SysPluginBattleSingle::FuncBattle_GetHPUpdateRecord(record.m_Val1);
        const Ref<UnitBehavior> unit = update ? battle->GetUnit(record.m_TargetUnitID) : nullptr;
        if (!unit || update->Source != HPUpdateType::SRC_INIT) continue;
        if (update->WpnDataID == HPUpdateRecord::kMaximumValues) {
            unit->m_TotalHP = update->HP;
            unit->m_TotalShield = update->Shield;
        } else {
            unit->m_TempHP = update->HP;
            unit->m_TempShield = update->Shield;
        }
    }
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) {
        hud->UpdateHP();
        hud->UpdateShipCount();
    }
}

// With a target the ship enters a dogfight; without one it wanders around the point of its side.
void BattleCalculate::DoDogFight(const Ref<UnitBehavior>& unit, const Ref<UnitBehavior>& target) {
    if (!unit || !dogFightMgr) return;
    const Ref<BattleMain> battle = BattleMain::Instance;
    // Only frigates leave their slots; the bigger ships hold the line, and nothing leaves it in a boss's fight.
    const bool flies = unit->m_ShipType == BattleUtil::kFrigate && !unit->ReadyDead && !(battle && battle->m_IsMonster);
    const Ref<Node> ship = unit->GetNode();
    if (!target) {
        // Turned over for ships that don't fly too, so the direction depends on how many such
        // orders came before and not only on those carried out.
        isClockwise_ = !isClockwise_;
        if (!flies) return;
        const Ref<DogFight> fight = dogFightMgr->GetDogFightCs(ship);
        fight->StartWanderMode(unit->m_IsOur ? dogFightMgr->GetDefenceWanderPt() : dogFightMgr->GetAttackWanderPt(),
                               isClockwise_);
        return;
    }
    if (!flies) return;
    // The random drift is switched off so that the dogfight alone steers the ship.
    if (const Ref<ShipRandomMove> drift = ship->GetComponent<ShipRandomMove>()) {
        drift->Stop();
        drift->SetEnabled(false);
    }
    const Ref<DogFight> fight = dogFightMgr->GetDogFightCs(ship);
    const Ref<DogFight> opponent = dogFightMgr->GetDogFightCs(target->GetNode());
    fight->SetDogFightManager(dogFightMgr);
    // Both ships have to be known to the manager before its information for this ship is fetched
    // below.
    for (const Ref<Node>& each : {ship, target->GetNode()}) {
        if (!dogFightMgr->IsShipExists(each)) dogFightMgr->AddShip(each);
    }
    fight->attackTarget = target->GetNode();
    fight->dogFightInfo = dogFightMgr->GetDogFightInfo(ship);
    // A ship that attacks one already in a group joins that group; otherwise the manager supplies
    // one.
    fight->dogFightGroup =
        opponent && opponent->dogFightGroup ? opponent->dogFightGroup : dogFightMgr->GetDogFightGroup();
    fight->SetEnabled(true);
    // The other side joins the fight only if it flies too; a cruiser that is fought keeps its slot.
    if (opponent && opponent != fight && (target->m_ShipType != BattleUtil::kFrigate || target->ReadyDead))
        opponent->SetEnabled(false);
}

void BattleCalculate::ResetDogFight(const std::map<int, int>& dogFightList) {
    const Ref<BattleMain> battle = BattleMain::Instance;
    if (!battle) return;
    if (dogFightMgr) dogFightMgr->ResetAllShipTrackingTargetPos();
    // Targets that are not found arrive as null, which DoDogFight takes as an order to wander.
    for (const auto& [unit, target] : dogFightList) DoDogFight(battle->GetUnit(unit), battle->GetUnit(target));
}

// Stages the move to the enemy base: the camera looks at the live ships, then at the base while
// the ships turn towards it, and then everything is put back and playback goes on. Slots are
// tested again after each wait, because ships may vanish meanwhile.
Task BattleCalculate::WaitBattleNext() {
    Msg::Show(std::string(kBaseAttack), 0);
    GameReadyStep::bReadyOK = false;
    const Ref<BattleMain> battle = BattleMain::Instance;
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    const Ref<CamAttackBaseSetting> setting = CamAttackBaseSetting::Instance;
    if (hud) hud->HideAllBattleUI();
    if (!battle || !setting) {
        // Without the settings of the move there is no staging: the battle goes on at the base.
        co_await Wait::Seconds(0.5);
    } else {
        // The live ships, and what of them is put back when the staging ends.
        struct Staged {
            Ref<Node> slot;
            Vec3 position;
            Quat rotation;
            bool drifting = false;
            bool fighting = false;
        };
        std::vector<Staged> ships;
        for (const Ref<Node>& slot : battle->ShipSlots(true)) {
            const Ref<UnitBehavior> unit = slot ? slot->GetComponent<UnitBehavior>() : nullptr;
            // The position and rotation here are only fillers; the real ones are taken after the
            // first wait, just before the ships begin to turn.
            if (unit && !unit->ReadyDead) ships.push_back({.slot = slot, .position = {}, .rotation = Quat::Identity()});
        }
        const Ref<engine::Camera> camera = CameraControl::CurrentCamera;
        Ref<Node> eye = camera ? camera->GetNode() : nullptr;
        Ref<Node> formerParent = eye ? eye->Parent() : nullptr;
        Ref<Node> aim;
        engine::Tween move;
        if (eye && !ships.empty()) {
            Vec3 middle;
            for (const Staged& ship : ships) middle += ship.slot->Position();
            aim = Node::Create("CameraTarget", ships.front().slot->Parent());
            // The camera aims at the average of the ship positions: x of 10 and 30 gives 20. The
            // test for ships above keeps this from dividing by zero.
            aim->SetPosition(middle / static_cast<float>(ships.size()));
            if (const Ref<Node> formation = battle->GetCampTransform(true))
                eye->SetParent(formation, engine::Keep::World);
            move = engine::Tween::MoveLocal(eye, setting->Cam_Moveto_Position, setting->Cam_Moveto_TotalTime)
                       .Eased(setting->Cam_Moveto_Curve);
            const Ref<engine::LookAtFollower> follower = eye->GetOrAddComponent<engine::LookAtFollower>();
            follower->target = aim;
            follower->damping = setting->Cam_Follow_Ship_Speed;
        }
        for (Staged& ship : ships) {
            const Ref<ShipRandomMove> drift = ship.slot->GetComponent<ShipRandomMove>();
            // Whether each mover was on is remembered before it is switched off, so that the end
            // of the staging doesn't wake one that was idle.
            ship.drifting = drift && drift->IsEnabled();
            if (drift) {
                drift->Stop();
                drift->SetEnabled(false);
            }
            if (const Ref<DogFight> fight = ship.slot->GetComponent<DogFight>()) {
                ship.fighting = fight->IsEnabled();
                fight->SetEnabled(false);
            }
        }
        co_await Wait::Seconds(setting->Ship_StartMove_Delay);
        for (Staged& ship : ships) {
            if (!ship.slot) continue;
            ship.position = ship.slot->LocalPosition();
            ship.rotation = ship.slot->LocalRotation();
            const Ref<BattleLookAtTarget> look = ship.slot->GetOrAddComponent<BattleLookAtTarget>();
            look->target = battle->m_BaseRoot;
            look->speed = setting->Ship_Rotate_Speed;
        }
        // Fills the first part up to two seconds: a delay of 0.5 leaves 1.5 to wait, and a delay
        // of 3 leaves nothing.
        co_await Wait::Seconds(std::max(0.0f, 2 - setting->Ship_StartMove_Delay));
        // Moving the aim node is enough to swing the camera to the base, as the follower keeps
        // looking at it.
        if (aim && battle->m_BaseRoot) aim->SetPosition(battle->m_BaseRoot->Position());
        if (eye) {
            if (const Ref<engine::LookAtFollower> follower = eye->GetComponent<engine::LookAtFollower>())
                follower->damping = setting->Cam_Follow_Base_Speed;
        }
        co_await Wait::Seconds(4.5);
        // Runs as the HUD's own task, so this one doesn't wait for it; the mask gets half a second
        // before ships and camera jump back.
        if (hud) hud->Start(hud->PlaySwitchMask2());
        co_await Wait::Seconds(0.5);
        for (const Staged& ship : ships) {
            if (!ship.slot) continue;
            if (const Ref<ShipRandomMove> drift = ship.slot->GetComponent<ShipRandomMove>())
                drift->SetEnabled(ship.drifting);
            if (const Ref<DogFight> fight = ship.slot->GetComponent<DogFight>()) fight->SetEnabled(ship.fighting);
            // The look-at component is removed before the rotation is put back, or it could turn
            // the ship away again.
            if (const Ref<BattleLookAtTarget> look = ship.slot->GetComponent<BattleLookAtTarget>())
                look->DestroyComponentNow();
            ship.slot->SetLocalPosition(ship.position);
            ship.slot->SetLocalRotation(ship.rotation);
        }
        // The tween has to end before the camera changes parent, since its local positions would
        // mean other places under the old one.
        move.Kill();
        if (eye) {
            eye->SetParent(formerParent, engine::Keep::World);
            if (const Ref<engine::LookAtFollower> follower = eye->GetComponent<engine::LookAtFollower>())
                follower->DestroyComponentNow();
        }
        if (aim) aim->Destroy();
    }
    // Reached with or without the staging, so that missing settings can't leave the playback
    // stopped.
    IsRun = true;
    GameReadyStep::bReadyOK = true;
    if (const Ref<CameraControl> director = CameraControl::Instance) director->SetFreeCameraIsHome(true);
    if (hud) {
        hud->ChangeFreeCamera(true);
        hud->EnableBattleScene();
        hud->SetHomeBattleState(true);
        hud->UpdateHP();
    }
    if (battle) {
        // Both formations return to their saved state before the ships' movement is reset for the
        // base view.
        for (const Ref<GroupSettingBase>& formation : {battle->m_GroupSettingOur, battle->m_GroupSettingEnemy}) {
            if (formation) formation->ResetToSaveState();
        }
        battle->ResetMoveState(true);
        battle->ResetAllTrail();
    }
}
