/*
 * Plays one ship group's part of a battle from a queue of commands. About every 0.2 s the queue is
 * walked, and each command whose round has come and whose predecessor has ended is started or
 * updated. Attacks steer the flock at the target, fire, and on ending raise the target's
 * AttackTotalCnt; that count releases the target's queued deaths, which remove ships and refresh
 * its strength. Groups therefore depend on one another's counters, and an attack that ended
 * without counting would hold deaths back. SetShip has to fill the slots before deaths can find
 * their ships by unit ID.
 */
#include "client/battle/base_war/PlayerBattlePlayerCtrl.h"

#include <algorithm>

#include "client/battle/PlayerBattleMain.h"
#include "client/battle/ReportedLosses.h"
#include "client/battle/base_war/CullingGroupSubject.h"
#include "client/battle/base_war/FlockAgent.h"
#include "client/battle/base_war/FlockGroup.h"
#include "client/battle/base_war/hud/PlayerBattleUICtrl.h"
#include "client/battle/stellar_war/StellarWarShipCtrl.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(PlayerBattlePlayerCtrl);

namespace {

constexpr float kPositionInterval = 1;
constexpr float kCommandInterval = 0.2f;
constexpr float kUnderAttackInterval = 5;
// How long an attack lasts after its shot; only then does it count towards the target's deaths.
constexpr float kFireSeconds = 3;
/// An attack whose group cannot close in on its target fires from where it is after this long, so that a chase that
/// never ends cannot hold the battle up.
constexpr float kMostApproachSeconds = 8;
constexpr float kFleeRadius = 3000;
constexpr int kFleeCandidates = 5;
constexpr Color kBlue = Color::Rgba(0x42EFFFFF);
constexpr Color kRed = Color::Rgba(0xFF627FFF);

// Clock for the timers inside commands. Whether a command's round has come is measured separately,
// against PlayerBattleMain::StateRunTime.
float Now() {
    return static_cast<float>(engine::Time::Real());
}

void Colour(const Ref<Node>& node, Color color) {
    if (!node) return;
    if (const Ref<engine::Drawable> renderer = node->GetComponent<engine::Drawable>()) {
        if (const Ref<engine::Material> material = renderer->SharedMaterial()) material->SetColor("_Color", color);
    }
}

}  // namespace

// Commands

bool PlayerBattlePlayerCtrl::Command::IsActive() const {
    // The shared pointer keeps a predecessor alive after its own queue has dropped it, so it can
    // still be asked whether it ended.
    return !m_PreCommand || m_PreCommand->IsEnd();
}

void PlayerBattlePlayerCtrl::CommandAttack::SetInfo(int weaponType, int fromUnitID, int targetID) {
    m_WeaponType = weaponType;
    m_FromUnitID = fromUnitID;
    m_TargetID = targetID;
}

void PlayerBattlePlayerCtrl::CommandAttack::Start_() {
    // With either group missing nothing is started; the next Update then ends the command.
    if (!m_Self || !m_Target) return;
    StartAtkTime = Now();
    if (m_Self->Main) m_Self->Main->SetAtkLink(m_Self, m_Target);
    // The traced group is set before the state changes, so the keep-distance ticks already follow
    // the new target.
    m_Self->SetTraceGroup(m_Target);
    engine::Log::Debug("{}", std::to_string(m_Round) + "_" + std::to_string(m_Self->PlayerID) + "_CommandAttack_" +
                                 std::to_string(m_Target->PlayerID));
    if (const Ref<FlockGroup> flock = m_Self->Flock()) flock->SetStateKeepDistance();
}

// Runs through State 0 (closing in), 1 (firing) and 2 (done). An attack started at 10 s that never
// gets in range fires at the first tick after 18 s and ends at the first tick after 21 s.
bool PlayerBattlePlayerCtrl::CommandAttack::Update() {
    if (!m_Self || !m_Target) {
        State = 2;
        IsStop = true;
        return true;
    }
    if (State == 0) {
        const bool inRange = [&] {
            // A static group on either side, or a group without children, counts as in range,
            // since there is no approach to wait for or no position to measure.
            if (m_Self->IsStatic || m_Target->IsStatic) return true;
            const Ref<Node> self = m_Self->GetNode(), target = m_Target->GetNode();
            if (self->ChildCount() == 0 || target->ChildCount() == 0) return true;
            return Vec3::Distance(self->ChildAt(0)->Position(), target->ChildAt(0)->Position()) <
                   static_cast<float>(m_Self->AtkRange);
        }();
        if (inRange || Now() - StartAtkTime > kMostApproachSeconds) {
            State = 1;
            // The same field now times the firing phase; without the new stamp an attack that
            // approached for more than three seconds would end on the next tick.
            StartAtkTime = Now();
            m_Self->StartFire(m_Target, m_WeaponType, m_FromUnitID, m_TargetID);
        }
    } else if (State == 1 && Now() - StartAtkTime > kFireSeconds) {
        State = 2;
        // Undoes the increment made when the attack was queued. The total next to it goes up
        // instead, and may make a waiting CommandDead of the target active.
        --m_Target->AttackRefCnt;
        ++m_Target->AttackTotalCnt;
        if (m_Self->Main) m_Self->Main->SetAtkLink(m_Self, nullptr);
    }
    IsStop = State == 2;
    return State == 2;
}

bool PlayerBattlePlayerCtrl::CommandDead::IsActive() const {
    // The death waits for attacks on this group to finish, not merely to be fired: with a trigger
    // count of 3 it stays inactive until the third one has ended.
    return Command::IsActive() && m_Self && m_Self->AttackTotalCnt >= m_TriggerCnt;
}

void PlayerBattlePlayerCtrl::CommandDead::Start_() {
    StartTime = Now();
    if (m_Self)
        engine::Log::Debug("{}", std::to_string(m_Round) + "_" + std::to_string(m_Self->PlayerID) + "_CommandDead");
}

bool PlayerBattlePlayerCtrl::CommandDead::Update() {
    // State 3 marks the death as applied, so a further call cannot take the same ship off twice.
    if (State != 3 && m_Self) {
        // Must come before CountHP, which reads the ShipCnt lowered here. When the last ship goes
        // this also deactivates the group's node, yet the rest of this call still runs.
        m_Self->AddDead(m_DeadID);
        if (m_IsTeamEnd) {
            m_Self->StopFire(true);
            m_Self->FinishAttacks();
            // Set before the callback, so that whoever is told of the death already sees the group
            // as dead.
            m_Self->m_Dead = true;
            if (OnDead_) OnDead_(m_Self->PlayerID, m_Self);
        }
        // The strength is recomputed before the display calls below, so they are handed the group
        // with its new value.
        m_Self->CountHP();
        if (m_Main && m_Main->m_UICtrl) m_Main->m_UICtrl->SetTroop(m_Self->PlayerID, m_Self);
        if (m_Main) m_Main->ShowSidesPower();
        State = 3;
    }
    IsStop = true;
    return true;
}

void PlayerBattlePlayerCtrl::CommandSkill::Start_() {
    if (m_Self && m_Target)
        engine::Log::Debug(
            "{}", "_Skill Start" + std::to_string(m_Self->PlayerID) + "," + std::to_string(m_Target->PlayerID));
}

bool PlayerBattlePlayerCtrl::CommandSkill::Update() {
    if (State == 0) {
        // The buff is shown once and the command stops in the same call, so a skill does not hold
        // up commands that wait for it.
        if (m_Self && m_Target) m_Self->StartBuff(m_Target);
        State = 1;
    }
    IsStop = true;
    return true;
}

void PlayerBattlePlayerCtrl::CommandState::Start_() {
    engine::Log::Debug("{}", "State change");
}

bool PlayerBattlePlayerCtrl::CommandState::Update() {
    // The command stays in the queue once it has switched the stage.
    if (State != 0) return true;
    if (m_Main) m_Main->SwitchSecondState();
    State = 1;
    return false;
}

// The group

void PlayerBattlePlayerCtrl::RegisterOnDead(DeadCallback callback) {
    OnDead_ = std::move(callback);
}

void PlayerBattlePlayerCtrl::OnCreated() {
    // Collects the nodes AddDead searches; SetShip later takes out those whose slot stays empty.
    m_TempShips.clear();
    for (const Ref<StellarWarShipCtrl>& ship : m_ShipCtrls) {
        if (ship) m_TempShips.push_back(ship->GetNode());
    }
    if (m_PlayerName.empty()) m_PlayerName = DEFAULT_NAME;
    m_IUpdate = IntervalUpdate(kPositionInterval, {this, &PlayerBattlePlayerCtrl::PositionUpdate});
    m_CMDUpdate = IntervalUpdate(kCommandInterval, {this, &PlayerBattlePlayerCtrl::CmdUpdate});
    m_UnderAtkUpdate = IntervalUpdate(kUnderAttackInterval, {this, &PlayerBattlePlayerCtrl::NotifyUnderAttack});
    if (const Ref<FlockGroup> flock = Flock()) m_MoveTarget = flock->m_GroupHint;
    if (!m_Observer) m_Observer = GetComponent<CullingGroupObserver>();
}

void PlayerBattlePlayerCtrl::OnFrame() {
    m_IUpdate.Update();
    m_CMDUpdate.Update();
    m_UnderAtkUpdate.Update();
    // Agents step after the command tick, so a target given in this frame already steers them in
    // this frame.
    for (const Ref<FlockAgent>& agent : m_Agents) {
        if (agent) agent->UpdatePos();
    }
}

Ref<FlockGroup> PlayerBattlePlayerCtrl::Flock() const {
    return GetComponent<FlockGroup>();
}

void PlayerBattlePlayerCtrl::PositionUpdate() {
    if (m_Observer) m_Observer->UpdatePosition(GetNode()->Position());
}

// Commands do not wait for those before them in the list; only the round, the predecessor and a
// command's own condition hold one back. Starting and updating take separate ticks, so an attack
// fires at the earliest one tick after its start.
void PlayerBattlePlayerCtrl::CmdUpdate() {
    const float runTime = PlayerBattleMain::StateRunTime;
    for (std::size_t i = 0; i < m_CommandList.size(); ++i) {
        // The index and the copied pointer stay usable if running a command adds to the list,
        // where an iterator or a reference into it could dangle.
        const CommandPtr command = m_CommandList[i];
        if (static_cast<float>(command->m_Round) > runTime || !command->IsActive()) continue;
        if (!command->IsStarted) {
            command->Start();
        } else {
            command->Update();
        }
    }
    // Stopped commands are removed only after the walk, so no index shifts during it.
    std::erase_if(m_CommandList, [](const CommandPtr& command) { return command->IsStop; });
}

PlayerBattlePlayerCtrl::CommandPtr PlayerBattlePlayerCtrl::Queue(CommandPtr command) {
    command->m_Self = this;
    m_CommandList.push_back(command);
    return command;
}

PlayerBattlePlayerCtrl::CommandPtr PlayerBattlePlayerCtrl::AddCommandAttack(int Round,
                                                                            Ref<PlayerBattlePlayerCtrl> Target,
                                                                            CommandPtr PreCommand, int FromUnitID,
                                                                            int ToUnitID, int WeaponID) {
    auto command = std::make_shared<CommandAttack>();
    command->m_Round = Round;
    command->m_PreCommand = std::move(PreCommand);
    command->m_Target = Target;
    command->SetInfo(WeaponID, FromUnitID, ToUnitID);
    // Counted when queued, not when started, so the target knows of attacks still to come. Update
    // or FinishAttacks takes it back.
    if (Target) ++Target->AttackRefCnt;
    return Queue(command);
}

// TargetID is the unit ID of the ship that dies, and TriggerCnt the number of finished attacks on
// this group that must come first. TeamEnd marks the death that ends the whole group and sets off
// its clean-up.
PlayerBattlePlayerCtrl::CommandPtr PlayerBattlePlayerCtrl::AddCommandDead(int Round, Ref<PlayerBattleMain> Main,
                                                                          Ref<PlayerBattlePlayerCtrl> PreDeadCtrl,
                                                                          int TargetID, int TriggerCnt,
                                                                          CommandPtr PreCommand, bool TeamEnd) {
    auto command = std::make_shared<CommandDead>();
    command->m_Round = Round;
    command->m_Main = std::move(Main);
    command->m_PreDeadCtrl = std::move(PreDeadCtrl);
    command->m_DeadID = TargetID;
    command->m_TriggerCnt = TriggerCnt;
    command->m_PreCommand = std::move(PreCommand);
    command->m_IsTeamEnd = TeamEnd;
    return Queue(command);
}

PlayerBattlePlayerCtrl::CommandPtr PlayerBattlePlayerCtrl::AddCommandSkill(int Round,
                                                                           Ref<PlayerBattlePlayerCtrl> Target,
                                                                           CommandPtr PreCommand) {
    auto command = std::make_shared<CommandSkill>();
    command->m_Round = Round;
    command->m_Target = std::move(Target);
    command->m_PreCommand = std::move(PreCommand);
    return Queue(command);
}

PlayerBattlePlayerCtrl::CommandPtr PlayerBattlePlayerCtrl::AddCommandState(int Round, Ref<PlayerBattleMain> Main,
                                                                           CommandPtr PreCommand) {
    auto command = std::make_shared<CommandState>();
    command->m_Round = Round;
    command->m_Main = std::move(Main);
    command->m_PreCommand = std::move(PreCommand);
    return Queue(command);
}

void PlayerBattlePlayerCtrl::FinishAttacks() {
    // A wiped-out group plays no more: what it still had to fire counts as fired, or the deaths that wait for those
    // attacks would never be shown.
    for (const CommandPtr& command : m_CommandList) {
        auto* attack = dynamic_cast<CommandAttack*>(command.get());
        // Attacks that have already ended were counted then; counting them again would release the
        // target's deaths too early.
        if (!attack || attack->IsEnd()) continue;
        attack->State = 2;
        // Only flagged, not erased: this runs from a CommandDead while CmdUpdate is still walking
        // the same list, and that tick's clean-up removes them.
        attack->IsStop = true;
        if (attack->m_Target) {
            --attack->m_Target->AttackRefCnt;
            ++attack->m_Target->AttackTotalCnt;
        }
    }
}

bool PlayerBattlePlayerCtrl::IsCommandEmpty() const {
    // A dead group reports empty whatever is still in its queue.
    return m_Dead || Idx >= static_cast<int>(m_CommandList.size());
}

// A negative share or a dead count below 1 means there is no report; CountHP and ShipsLeft then
// work from the ship counts alone.
void PlayerBattlePlayerCtrl::SetReportedShare(int dead, float share) {
    m_ReportedDead = dead;
    m_ReportedShare = share;
}

void PlayerBattlePlayerCtrl::CountHP() {
    const int dead = AllShipCnt - ShipCnt;
    if (m_ReportedShare < 0 || m_ReportedDead < 1) {
        // Integer division drops the fraction: 7 of 9 ships give 700 / 9 = 77 percent. A group
        // without ships reads 0 instead of dividing by zero.
        m_HP = AllShipCnt == 0 ? 0 : static_cast<float>(ShipCnt * 100 / AllShipCnt);
        return;
    }
    m_HP = ReportedLosses::Reading(dead, m_ReportedDead, m_ReportedShare);
}

// Scales the troop's real ship number by the share of displayed ships left: with 900 troop ships
// and 7 of 9 shown, 77.78 percent gives about 700. Unlike CountHP it keeps the fraction. Without a
// troop number the displayed count itself is returned.
float PlayerBattlePlayerCtrl::ShipsLeft() const {
    if (m_TroopShips < 1 || AllShipCnt == 0) return static_cast<float>(ShipCnt);
    const int dead = AllShipCnt - ShipCnt;
    const float percent = m_ReportedShare < 0 || m_ReportedDead < 1
                              ? static_cast<float>(ShipCnt) * 100 / static_cast<float>(AllShipCnt)
                              : ReportedLosses::Reading(dead, m_ReportedDead, m_ReportedShare);
    return static_cast<float>(m_TroopShips) * percent / 100;
}

void PlayerBattlePlayerCtrl::Reset() {
    AttackTotalCnt = 0;
    m_CommandList.clear();
    for (auto& [target, sequences] : m_AtkToSeq) {
        // Killed while the map still holds the handles; once it is cleared nothing here could
        // reach them.
        for (const engine::Tween& sequence : sequences) sequence.Kill();
    }
    m_AtkToSeq.clear();
    m_AtkToCtrls.clear();
    m_AtkFromCtrls.clear();
}

void PlayerBattlePlayerCtrl::OnLevelChange(int Level) {
    m_CurrentLevel = Level;
    for (auto& [target, sequences] : m_AtkToSeq) {
        for (const engine::Tween& sequence : sequences) {
            if (Level > 0 || sequence.IsPlaying()) {
                sequence.Pause();
            } else {
                sequence.Resume();
            }
        }
    }
}

void PlayerBattlePlayerCtrl::SetTraceGroup(Ref<PlayerBattlePlayerCtrl> Target, bool) {
    const Ref<FlockGroup> flock = Flock();
    // A null target leaves the present trace alone, while a target without a flock clears it.
    if (flock && Target) flock->m_TraceGroup = Target->Flock();
}

// Seats the ships by kind: kind 0 takes the first free slot, kind 1 the free slot nearest the
// middle, and the others the last free slot. Rows are seated in list order, so earlier rows get
// the better places of their kind.
void PlayerBattlePlayerCtrl::SetShip(const std::vector<int>& IDList, const std::vector<UnitData>& ShipDtas) {
    AllShipCnt = ShipCnt = static_cast<int>(ShipDtas.size());
    const int n = static_cast<int>(m_ShipCtrls.size());
    std::vector<bool> used(static_cast<std::size_t>(n), false);
    // Claims a slot and tells whether that worked. Indexes outside the row are refused, which lets
    // the search from the middle run past one end while the other still has slots.
    const auto take = [&](int slot) {
        if (slot < 0 || slot >= n || used[static_cast<std::size_t>(slot)]) return false;
        used[static_cast<std::size_t>(slot)] = true;
        return true;
    };
    for (std::size_t k = 0; k < ShipDtas.size(); ++k) {
        const int type = StellarWarShipCtrl::KindOf(ShipDtas[k].m_ShipType);
        int slot = -1;
        if (type == 0) {
            for (int s = 0; s < n && slot < 0; ++s)
                if (take(s)) slot = s;
        } else if (type == 1) {
            // From the middle outwards; with an odd count the middle slot is tried as left and as right.
            for (int left = n / 2 - 1 + n % 2, right = n / 2; slot < 0 && (left >= 0 || right < n); --left, ++right) {
                if (take(left)) {
                    slot = left;
                } else if (take(right)) {
                    slot = right;
                }
            }
        } else {
            for (int s = n - 1; s >= 0 && slot < 0; --s)
                if (take(s)) slot = s;
        }
        if (slot < 0) continue;  // every slot is taken: the row gets no ship, though ShipCnt counts it
        const Ref<StellarWarShipCtrl>& ship = m_ShipCtrls[static_cast<std::size_t>(slot)];
        if (!ship) continue;
        // A row beyond the end of IDList gets unit ID 0.
        ship->SetShip2(k < IDList.size() ? IDList[k] : 0, ShipDtas[k]);
        if (const Ref<FlockAgent> agent = ship->GetComponent<FlockAgent>()) agent->SetDefaultSpeedSetting(type - 1);
    }
    for (int s = 0; s < n; ++s) {
        const Ref<StellarWarShipCtrl>& ship = m_ShipCtrls[static_cast<std::size_t>(s)];
        // Slots nobody took are shown as dead and leave m_TempShips, so that a later death cannot
        // pick one of them.
        if (used[static_cast<std::size_t>(s)] || !ship) continue;
        ship->SetDead();
        std::erase(m_TempShips, ship->GetNode());
    }
    // Rebuilt after the unused slots are set dead, so agents switched off by then are not stepped
    // by OnFrame.
    m_Agents.clear();
    for (const Ref<FlockAgent>& agent : GetNode()->FindAllInChildren<FlockAgent>()) {
        if (agent->IsEnabled() && agent->GetNode()->IsActiveInHierarchy()) m_Agents.push_back(agent);
    }
}

bool PlayerBattlePlayerCtrl::AddDead(int UnitID) {
    // Lowered even if no ship carries the ID, because rows that found no free slot were counted
    // too. The group thus still reaches zero after as many deaths as SetShip received rows.
    --ShipCnt;
    for (const Ref<Node>& ship : m_TempShips) {
        const Ref<StellarWarShipCtrl> ctrl = ship ? ship->GetComponent<StellarWarShipCtrl>() : nullptr;
        if (!ctrl || ctrl->m_ID != UnitID) continue;
        ctrl->SetDead();
        // The explosion is spawned only at level 0, the level last passed to OnLevelChange.
        if (m_CurrentLevel == 0) SpawnDeathExplosion(ship);
        break;
    }
    if (ShipCnt > 0) return false;
    GetNode()->SetActive(false);
    return true;
}

Ref<Node> PlayerBattlePlayerCtrl::GetSpecifiedChild(int UnitID) const {
    for (const Ref<StellarWarShipCtrl>& ship : m_ShipCtrls) {
        if (ship && ship->m_ID == UnitID) return ship->GetNode();
    }
    return nullptr;
}

void PlayerBattlePlayerCtrl::StartFire(Ref<PlayerBattlePlayerCtrl> TargetCtrl, int WeaponType, int FromUnitID,
                                       int ToUnitID) {
    if (!TargetCtrl) return;
    const Ref<Node> from = GetSpecifiedChild(FromUnitID);
    const Ref<Node> to = TargetCtrl->GetSpecifiedChild(ToUnitID);
    if (WeaponType < 0 || WeaponType > 2) return;
    const float range = static_cast<float>(TargetCtrl->AtkRange);
    engine::Tween::Sequence().Call({this, [this, from, to, range, WeaponType] {
                                        // Checked when the sequence runs the call, not when it is
                                        // built, so the ships' positions at that moment decide
                                        // whether a shot appears.
                                        if (!from || !to || Vec3::Distance(from->Position(), to->Position()) >= range)
                                            return;
                                        switch (WeaponType) {
                                            case 0: SpawnCannon(m_IsAtk, from, to); break;
                                            case 1: SpawnMissile(m_IsAtk, from, to); break;
                                            default: SpawnLaser(m_IsAtk, from, to); break;
                                        }
                                    }});
}

void PlayerBattlePlayerCtrl::StartBuff(Ref<PlayerBattlePlayerCtrl> Ctrl) {
    const Ref<Node> self = GetRandomAliveChild();
    // A skill aimed at the own group shows the increase effect on one of its ships; aimed at
    // another group it shows the decrease effect from a ship here to one there.
    if (Ctrl.Get() == this) {
        SpawnIncreaseBuff(self);
    } else if (Ctrl) {
        SpawnDecreaseBuff(m_IsAtk, self, Ctrl->GetRandomAliveChild());
    }
}

// Picks a random start among the children from index 1 on and walks forward to the first active
// one. Child 0 is never chosen. With four children and start 3 it tries 3, 1, 2 and then returns
// the marker, which may be null. A static group returns its own node.
Ref<Node> PlayerBattlePlayerCtrl::GetRandomAliveChild() const {
    if (IsStatic) return GetNode();
    const Ref<Node> node = GetNode();
    const int count = node->ChildCount();
    const Ref<Node> marker = m_MoveTarget;
    if (count < 2) return marker;
    // The upper bound has to be exclusive, as count is one past the last child index.
    const int start = engine::Random::Global().Range(1, count);
    int i = start;
    while (!node->ChildAt(i)->IsActive()) {
        i = (i + 1) % count;
        if (i == 0) i = 1;
        if (i == start) return marker;
    }
    return node->ChildAt(i);
}

Ref<Node> PlayerBattlePlayerCtrl::GetReadomShip(const Ref<Node>& parentTransforms) {
    if (!parentTransforms || parentTransforms->ChildCount() == 0) return nullptr;
    return parentTransforms->ChildAt(engine::Random::Global().Range(0, parentTransforms->ChildCount()));
}

// Cuts the group's fire links both ways: it leaves its targets' attacker lists, kills its own
// sequences, and has its attackers stop firing at it. IsDead only adds log lines.
void PlayerBattlePlayerCtrl::StopFire(bool IsDead) {
    if (IsDead) {
        engine::Log::Debug("{}",
                           "__" + std::to_string(PlayerID) + " AtkToCtrls " + std::to_string(m_AtkToCtrls.size()));
        engine::Log::Debug("{}",
                           "__" + std::to_string(PlayerID) + " AtkFromCtrls " + std::to_string(m_AtkFromCtrls.size()));
    }
    for (const Ref<PlayerBattlePlayerCtrl>& target : m_AtkToCtrls) {
        if (!target) continue;
        engine::Log::Debug("{}",
                           "__" + std::to_string(target->PlayerID) + " AtkFromCtrl remove " + std::to_string(PlayerID));
        std::erase(target->m_AtkFromCtrls, Ref<PlayerBattlePlayerCtrl>(this));
    }
    for (auto& [target, sequences] : m_AtkToSeq) {
        for (const engine::Tween& sequence : sequences) sequence.Kill();
    }
    m_AtkToSeq.clear();
    m_AtkToCtrls.clear();
    for (const Ref<PlayerBattlePlayerCtrl>& attacker : std::vector(m_AtkFromCtrls)) {
        // The explicit Ref selects the overload for a single target; a bare this would convert to
        // bool and make the attacker stop all its fire.
        if (attacker) attacker->StopFire(Ref<PlayerBattlePlayerCtrl>(this));
    }
}

void PlayerBattlePlayerCtrl::StopFire(Ref<PlayerBattlePlayerCtrl> RemoveCtrl) {
    engine::Log::Debug("{}", "__" + std::to_string(PlayerID) + " AtkToCtrls remove " +
                                 std::to_string(RemoveCtrl ? RemoveCtrl->PlayerID : 0));
    if (const auto found = m_AtkToSeq.find(RemoveCtrl); found != m_AtkToSeq.end()) {
        for (const engine::Tween& sequence : found->second) sequence.Kill();
        m_AtkToSeq.erase(found);
    }
    std::erase(m_AtkToCtrls, RemoveCtrl);
}

// Sends a fleeing attacker to the candidate point that lies most away from its enemies. Each
// candidate scores the sum of the cosines between its direction and the direction to each enemy
// marker, and the lowest sum wins: with one enemy due east, a point due west scores -1 and one due
// east +1.
void PlayerBattlePlayerCtrl::NotifyUnderAttack() {
    if (!m_IsAtk || !m_FleeUnderAtk || m_AtkFromCtrls.empty()) return;
    const Ref<FlockGroup> flock = Flock();
    if (!flock) return;
    const Vec3 own = flock->MarkerPosition();
    Vec3 best;
    float bestScore = 999999;
    for (int i = 0; i < kFleeCandidates; ++i) {
        const Vec2 u = engine::Random::Global().InsideCircle();
        // Candidates are scattered around the world origin, not around the group.
        const Vec3 point{kFleeRadius * u.x, 0, kFleeRadius * u.y};
        const Vec3 toPoint = (point - own).Normalized();
        float score = 0;
        for (const Ref<FlockGroup>& other : FlockGroup::TotalGroup()) {
            if (!other || other == flock || !other->m_GroupHint) continue;
            const Ref<PlayerBattlePlayerCtrl> ctrl = other->GetComponent<PlayerBattlePlayerCtrl>();
            // Groups of the same side, and flocks without a battle control, do not affect the
            // choice.
            if (!ctrl || ctrl->m_IsAtk == m_IsAtk) continue;
            score += Vec3::Dot(toPoint, (other->m_GroupHint->Position() - own).Normalized());
        }
        if (score < bestScore) {
            bestScore = score;
            best = point;
        }
    }
    flock->SetStateForceLeave(best);
}

void PlayerBattlePlayerCtrl::SetAppearance(bool IsBlue) {
    IsBlueColor = IsSameSide = IsBlue;
    for (const Ref<StellarWarShipCtrl>& ship : m_ShipCtrls) {
        if (ship) ship->SetAppearance(IsBlue);
    }
    // Markers that are not set are skipped inside Colour, so a group may lack some of them.
    for (const Ref<Node>& marker : {m_Point, m_Range1, m_Range2}) Colour(marker, IsBlue ? kBlue : kRed);
}
