/*
 * Turns a battle report, or a fixed test line-up, into a simulated battle and then into commands
 * queued on ship groups. Both ways follow the same path: start SysPluginBattleSingle, add units
 * tagged with a key, make a group per key, add the base, simulate, and translate the records
 * through BaseWarCommandPlan. The key holds it together: m_AtkList, m_DefList and m_GroupUnits are
 * indexed by it, and a unit in a record leads back to its group through it. Groups must therefore
 * exist before SetActionCommand runs. The last methods reset and drop groups, so that a following
 * report can reuse the survivors.
 */
#include <string>

#include <algorithm>

#include "client/battle/PlayerBattleMain.h"
#include "client/battle/ReportedLosses.h"
#include "client/battle/base_war/BaseWarCommandPlan.h"
#include "client/battle/base_war/CullingGroupSubject.h"
#include "client/battle/base_war/FlockGroup.h"
#include "client/battle/base_war/PlayerBattlePlayerCtrl.h"
#include "client/battle/base_war/hud/PlayerBattleUICtrl.h"
#include "client/battle/regional/BaseWarBattleReport.h"
#include "client/battle/stellar_war/LevelChangeObserver.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/battle/SysPluginBattleSingle.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

// Building a battle from a report, and its records as commands of the groups.

namespace {

constexpr int kZones = 3;
// The group loops cover zones 0 to kZones - 1, so 3 is the first number past them and no ship
// group is cloned for the base.
constexpr int kBaseZone = 3;
constexpr int kSecondStageType = 101;
constexpr int kFirstStageType = 100;
// Leaves room for the troop's index below the player's id in a group key: player 7 with troop 3
// gives 7 * 32 + 3 = 227. Keys of neighbouring ids stay apart only while the index is below 32.
constexpr int kTroopsPerPlayer = 32;
constexpr int kShipWeapons = kFullCondition;
constexpr float kGroupScale = 3;

// The test battle.
constexpr int kTestAttackerIds = 1000;
// The test ids serve directly as group keys, so the ranges must not meet: attackers count up from
// 1000 and would reach this one at the 1001st player. GroupByKey would then answer with the
// attacker.
constexpr int kTestDefenderId = 2000;
constexpr int kTestDefenderIds2 = 2050;
constexpr int kTestBaseId = 2999;
constexpr int kTestBase = 5001;
constexpr int kTestTrap = 40281;
// Pairs of design and ship count: an attacking player brings 5 + 3 + 2 = 10 ships. Defenders use
// the first design only, with a count of their own.
constexpr int kTestDesigns[][2] = {{1001, 5}, {2001, 3}, {3001, 2}};
constexpr int kTestDefenders = 3;

// UpdateFuncTroop subtracts StateStartTime from the same real-time clock, so both places have to
// read the same source.
float Now() {
    return static_cast<float>(engine::Time::Real());
}

}  // namespace

// Builds in a fixed order: troops with their ships, captains and buffs, then the groups, the base
// and the traps, then the simulation, whose records become commands. A report whose base has no
// hull skips all this and goes to the explosion state.
void PlayerBattleMain::AddTroopByReport(const BaseWarBattleReport& report) {
    // Only holds while building: SetStateBaseBoom or SetActionCommand puts another state in its
    // place before the method returns.
    CurUpdateFunc = &PlayerBattleMain::UpdateFuncIdle;
    // CheckHasNoNextReport compares this id with the report in TempRepo to tell a new one from the
    // one just played.
    TempCurPlayReportID = report.ID();
    m_AttackersWon = report.AttackersWon();
    if (report.DefHpPercent() == 0) {
        // The base falls at once.
        SetStateBaseBoom(m_Base);
        return;
    }
    engine::Log::Info("{}", "== AddTroopByReport TroopCnt : " + std::to_string(report.TroopCnt()));
    // AddGroup clones m_PlayerUnitSelf for attackers and m_PlayerUnitEnemy for defenders. The pair
    // gets true and false when the viewer is on the attacking side, false and true otherwise, and
    // has to get it before the cloning starts.
    const bool isAtker = report.IsAtker(SysPluginPlayer::GetUserID()) != 0;
    if (const Ref<PlayerBattlePlayerCtrl> self =
            m_PlayerUnitSelf ? m_PlayerUnitSelf->GetComponent<PlayerBattlePlayerCtrl>() : nullptr)
        self->SetAppearance(isAtker);
    if (const Ref<PlayerBattlePlayerCtrl> enemy =
            m_PlayerUnitEnemy ? m_PlayerUnitEnemy->GetComponent<PlayerBattlePlayerCtrl>() : nullptr)
        enemy->SetAppearance(!isAtker);
    // Battle state 2 selects type 101 and any other value type 100. The same test further down
    // decides whether the scene moves to the second stage.
    SysPluginBattleSingle::Init(false, report.BattleState() == 2 ? kSecondStageType : kFirstStageType,
                                SysPluginBattleSingle::BATTLE_BASE_SEC);

    // Names by group key, gathered here because the simulator later hands back only keys and unit
    // ids.
    std::map<int64_t, std::string> names;
    for (int t = 0; t < static_cast<int>(report.TroopCnt()); ++t) {
        const BaseWarBattleReport::Troop troop = report.GetTroopData(t);
        int64_t playerID = 0;
        std::string name;
        // Several troops can point to the same player. The troop number in the key keeps their
        // groups apart.
        report.GetPlayerData(troop.PlayerIndex, playerID, name);
        // The troop's place is taken as a signed 16-bit value and added, not or-ed.
        const int64_t key = playerID * kTroopsPerPlayer + static_cast<int16_t>(t);
        names[key] = name;
        const bool attacking = troop.AtkSide == 1;
        for (int s = 0; s < static_cast<int>(report.GetTroopShipCnt(t)); ++s) {
            const int hp = report.GetTroopShipHp(t, s);
            // A ship without hull never enters the simulation, so a troop that has only such ships
            // adds no unit under its key.
            if (hp == 0) continue;
            const BaseWarBattleReport::ShipType type = report.GetShipType(static_cast<int>(report.GetTroopShip(t, s)));
            const int unit =
                SysPluginBattleSingle::AddUnitByID(attacking, type.DataId, true, troop.SectionNo, 0, hp, kShipWeapons);
            // The tag does two jobs: AddZoneGroups receives the units sorted by it, and GroupOf
            // uses it to get from a unit in a battle record to its group.
            SysPluginBattleSingle::SetUnitPlayerID(unit, key);
            // Bounded by the declared count and by the list's real length: a type that declares 6
            // modules but lists 4 arms slots 0 to 3.
            for (int slot = 0; slot < type.NumModule && slot < static_cast<int>(type.ModuleDataId.size()); ++slot)
                SysPluginBattleSingle::AddWeaponByID(unit, type.ModuleDataId[static_cast<std::size_t>(slot)], slot);
        }
        for (int c = 0; c < static_cast<int>(report.GetTroopCaptainCnt(t)); ++c) {
            // Every captain goes to the attacking side, of type 2, level 1 and rank 1; the report's captain value is
            // passed where the player's id goes.
            SysPluginBattleSingle::AddCaptainByDetail(true, 2, 1, 1,
                                                      static_cast<int64_t>(report.GetTroopCaptain(t, c)));
        }
        // The report keeps buffs per player, the simulator per key, so every troop of a player
        // gets the player's whole set under its own key.
        for (int b = 0; b < static_cast<int>(report.GetBuffCnt(troop.PlayerIndex)); ++b) {
            int group = 0, value = 0;
            report.GetBuff(troop.PlayerIndex, b, group, value);
            SysPluginBattleSingle::SetBuffByUsingType(key, attacking, group, value);
        }
    }
    // Has to follow the troop loop, because the groups are made from the units that the simulator
    // now holds in each zone.
    for (int zone = 0; zone < kZones; ++zone) {
        AddZoneGroups(zone, true, &names, true);
        AddZoneGroups(zone, false, &names, true);
    }

    const int base = SysPluginBattleSingle::AddUnitByID(false, report.DefCenterShipDataID(), true, kBaseZone, 0,
                                                        report.DefHpPercent(), report.DefShieldPercent());
    // The base is keyed by the defender's plain id, without the troop multiplier, and the same
    // value is its key in m_DefList below.
    SysPluginBattleSingle::SetUnitPlayerID(base, report.DefPlayerID());
    // The base uses the control already on m_Base instead of a clone, so the fields AddZoneGroups
    // would set are filled by hand. Its place in m_DefList lets GroupByKey find it, but it joins
    // neither side's control list, so AllGroups leaves it out.
    baseCtrl = m_Base ? m_Base->GetComponent<PlayerBattlePlayerCtrl>() : nullptr;
    if (baseCtrl) {
        baseCtrl->PlayerID = report.DefPlayerID();
        baseCtrl->Main = this;
        baseCtrl->ShipCnt = 1;
        baseCtrl->IsActivation = true;
        baseCtrl->m_PlayerName = report.DefPlayerName();
        m_DefList[report.DefPlayerID()] = baseCtrl;
    }
    for (int i = 0; i < static_cast<int>(report.GetTrapCnt()); ++i)
        SysPluginBattleSingle::AddBaseTrapBuff(report.GetTrap(i));

    // Whatever is to influence the fight must be added before this call. The base's remaining hull
    // and the action records are read from its result.
    SysPluginBattleSingle::UpdateWholeBattle();
    // Hull shares are kept in hundredths of a percent, as the report gives them.
    constexpr float kWholeHull = 10'000;
    // A reported 7,500 gives 0.75.
    m_HomeHullFrom = std::clamp(static_cast<float>(report.DefHpPercent()) / kWholeHull, 0.f, 1.f);
    // The report says what the stage left of the hull, which the simulated fight, brought to the report's losses,
    // may not have reached; the bar ends at the lower of the two.
    m_HomeHullTo = std::clamp(static_cast<float>(report.DefHpPercentAfter()) / kWholeHull, 0.f, m_HomeHullFrom);
    // With a start of 0.75 and a reported end of 0.6, a simulated hull of 2,500 out of 10,000
    // lowers the end to 0.25, while 7,000 leaves it at 0.6. If the lookup fails or the whole is
    // zero, the reported share stands.
    if (int hull = 0, whole = 0; SysPluginBattleSingle::FuncBattle_GetUnitHP(base, hull, whole) && whole > 0)
        m_HomeHullTo = std::clamp(static_cast<float>(hull) / static_cast<float>(whole), 0.f, m_HomeHullTo);
    if (m_UICtrl) m_UICtrl->SetHomeHP(m_HomeHullFrom);
    // Does nothing when the second stage is already showing, so a further report of that stage
    // does not repeat the dive.
    if (report.BattleState() == 2) SwitchSecondState();
    // FollowReport is evaluated first, so each group has its reported share and troop size before
    // InitTroops hands the groups to the UI.
    SetActionCommand(FollowReport(report));
    // Groups made just now have not been told the current level; repeating it brings them and
    // their observers into line.
    OnLevelChange(CurrLevel);
}

// Finds the group that each reported troop became and says how many of its units have to die.
// Troops are matched by position: entry t of TroopLosses belongs to GetTroopData(t).
std::map<int64_t, BaseWarCommandPlan::Losses> PlayerBattleMain::FollowReport(const BaseWarBattleReport& report) {
    std::map<int64_t, BaseWarCommandPlan::Losses> losses;
    const std::vector<BaseWarBattleReport::TroopLoss> told = report.TroopLosses();
    for (int t = 0; t < static_cast<int>(told.size()); ++t) {
        int64_t playerID = 0;
        std::string name;
        report.GetPlayerData(report.GetTroopData(t).PlayerIndex, playerID, name);
        // Has to be the same formula as in AddTroopByReport, cast included, or the lookup misses
        // and the troop's losses are not applied.
        const int64_t key = playerID * kTroopsPerPlayer + static_cast<int16_t>(t);
        const Ref<PlayerBattlePlayerCtrl> group = GroupByKey(key);
        const auto units = m_GroupUnits.find(key);
        const BaseWarBattleReport::TroopLoss& loss = told[static_cast<std::size_t>(t)];
        // Passes over a troop without a group or unit list, and one that began with no ships,
        // which has no share to compute.
        if (!group || units == m_GroupUnits.end() || loss.before < 1) continue;
        // The group shows some of the troop's ships; its tag reads the share of the troop that the report leaves.
        const int dead = ReportedLosses::ShownDead(loss.before, loss.lost, static_cast<int>(units->second.size()));
        // The count of dead is on the scale of the ships shown, while the share on the tag is
        // worked out from the troop's full numbers.
        losses[key] = {.units = units->second, .dead = dead};
        group->SetReportedShare(dead, ReportedLosses::ShareLeft(loss.before, loss.lost));
        // The size of the whole troop, which can be larger than ShipCnt, the number of ships in
        // the group.
        group->m_TroopShips = loss.before;
    }
    return losses;
}

// Makes or refreshes one side's groups in one zone. Null names mark a test battle: groups that
// exist already then get only a new unit list, and new ones get no name. The activate flag marks a
// group as part of the current report, which RemoveNotActivation checks afterwards.
void PlayerBattleMain::AddZoneGroups(int zone, bool attacking, const std::map<int64_t, std::string>* names,
                                     bool activate) {
    const int count = SysPluginBattleSingle::GetZoneUnitCnt(attacking, zone);
    const Maybe<UnitsByPlayer> units = SysPluginBattleSingle::GetZoneUnitID(attacking, zone, count);
    if (!units) return;
    GroupMap& groups = attacking ? m_AtkList : m_DefList;
    for (const auto& [key, ids] : *units) {
        // Replaced for a kept group too, because the units were added anew for this battle and
        // FollowReport needs the current ids.
        m_GroupUnits[key] = ids;
        const auto found = groups.find(key);
        if (found != groups.end() && found->second) {
            // A group kept from an earlier report.
            if (!names) continue;
            // The clone keeps its place and its name, so it carries on from where the earlier
            // report left it.
            found->second->ShipCnt = static_cast<int>(ids.size());
            // ResetThenReload cleared this flag; setting it again is what saves the group from
            // RemoveNotActivation.
            if (activate) found->second->IsActivation = true;
            continue;
        }
        const Ref<PlayerBattlePlayerCtrl> group = attacking ? AddAtk(zone, ids) : AddDef(zone, ids);
        if (!group) continue;
        groups[key] = group;
        group->PlayerID = key;
        group->Main = this;
        if (names) {
            const auto name = names->find(key);
            if (name != names->end()) group->m_PlayerName = name->second;
        }
        Vec3 at = group->GetNode()->LocalPosition();
        // Only x and z are kept from the entry point. HaltGroups sets BaseHeight to -500 for the
        // second stage, so a group added while that stage shows starts on its plane.
        at.y = static_cast<float>(BaseHeight);
        group->GetNode()->SetLocalPosition(at);
        if (const Ref<FlockGroup> flock = group->GetComponent<FlockGroup>()) flock->BaseHeight = BaseHeight;
        if (activate) group->IsActivation = true;
    }
}

Ref<PlayerBattlePlayerCtrl> PlayerBattleMain::AddAtk(int area, const std::vector<int>& IDList) {
    return AddGroup(area, IDList, true);
}

Ref<PlayerBattlePlayerCtrl> PlayerBattleMain::AddDef(int area, const std::vector<int>& IDList) {
    return AddGroup(area, IDList, false);
}

// Clones the side's template under this node, enters the copy in the side's lists, gives it its
// ships and moves it to an entry point. Returns null without a template or a control on it. Key,
// name and height are left to AddZoneGroups.
Ref<PlayerBattlePlayerCtrl> PlayerBattleMain::AddGroup(int area, const std::vector<int>& IDList, bool attacking) {
    const Ref<Node>& prefab = attacking ? m_PlayerUnitSelf : m_PlayerUnitEnemy;
    if (!prefab) return nullptr;
    const Ref<Node> copy = prefab->Clone(GetNode());
    copy->SetActive(true);
    (attacking ? m_AtkTran : m_DefTran).push_back(copy);
    const Ref<PlayerBattlePlayerCtrl> group = copy->GetComponent<PlayerBattlePlayerCtrl>();
    if (!group) return nullptr;
    PlayerBattlePlayerCtrl::RegisterOnDead({this, &PlayerBattleMain::OnDead_});
    group->m_IsAtk = attacking;
    (attacking ? selfPlayerCtrlList_ : enemyPlayerCtrlList_).push_back(group);
    std::vector<UnitData> rows;
    // A unit without data still adds a default row, so rows and IDList keep the same length and
    // order.
    for (const int id : IDList) rows.push_back(SysPluginBattleSingle::FuncBattle_GetUnitData(id).Or({}));
    group->SetShip(IDList, rows);
    if (m_CullingGroupSubject) m_CullingGroupSubject->RegisterObserver(group->m_Observer);

    const std::vector<Ref<Node>>& holders = attacking ? m_EntryAtkPoint : m_EntryDefPoint;
    // A zone without a holder is allowed: the group then keeps the position it was cloned with.
    if (area >= 0 && area < static_cast<int>(holders.size()) && holders[static_cast<std::size_t>(area)]) {
        const Ref<Node>& holder = holders[static_cast<std::size_t>(area)];
        // Also keeps the modulo below from dividing by zero.
        if (holder->ChildCount() > 0) {
            // One counter over both sides and all zones, so consecutive groups take consecutive points.
            EntryPoint %= holder->ChildCount();
            // Holders may differ in their number of points, so the counter is wrapped just before
            // use: 5 with 4 points picks point 1 and leaves 2 for the next group.
            copy->SetPosition(holder->ChildAt(EntryPoint)->Position());
            ++EntryPoint;
        }
    }
    copy->SetLocalScale(kGroupScale);
    RegisterObserver(copy->GetComponent<LevelChangeObserver>());
    return group;
}

Ref<PlayerBattlePlayerCtrl> PlayerBattleMain::GroupOf(int unit) const {
    return GroupByKey(SysPluginBattleSingle::GetUnitPlayerID(unit));
}

// Gives the planner callbacks to ask with. Groups are named by key, so the plan's steps hold no
// scene objects. Some callbacks capture this, so the source must not outlive the battle.
BaseWarCommandPlan::Source PlayerBattleMain::PlanSource() const {
    BaseWarCommandPlan::Source source;
    source.groupOf = [this](int unit) -> std::optional<int64_t> {
        const Ref<PlayerBattlePlayerCtrl> group = GroupOf(unit);
        return group ? std::optional(group->PlayerID) : std::nullopt;
    };
    source.shipCount = [this](int64_t key) { return GroupByKey(key) ? GroupByKey(key)->ShipCnt : 0; };
    source.attack = [](int record) -> std::optional<AtkRecord> {
        const Maybe<AtkRecord> attack = SysPluginBattleSingle::FuncBattle_GetAtkRecord(record);
        return attack ? std::optional(*attack) : std::nullopt;
    };
    source.targets = &SysPluginBattleSingle::FuncBattle_GetAtkIDs;
    // The skill record has to exist before its effect index is used to collect targets. No value
    // means there is no such record; an empty list means a record without targets.
    source.skillTargets = [](int record) -> std::optional<std::vector<int>> {
        int skill = 0, updates = 0;
        if (!SysPluginBattleSingle::GetInitiativeSkillRecord(record, skill, updates)) return std::nullopt;
        const int effect = SysPluginBattleSingle::FuncBattle_GetInitiativeSkillRecordSkillRecIdx(record);
        std::vector<int> targets;
        for (int i = 0; i < SysPluginBattleSingle::FuncBattle_GetSkillEffectTargetCnt(effect); ++i)
            targets.push_back(SysPluginBattleSingle::FuncBattle_GetSkillEffectTargetID(effect, i));
        return targets;
    };
    // Set only while the base is registered under its key, so a base named in the plan can be
    // resolved by GroupByKey.
    if (baseCtrl && m_DefList.contains(baseCtrl->PlayerID)) source.base = baseCtrl->PlayerID;
    return source;
}

// Attackers are searched first, so a key found on both sides yields the attacker. The result can
// be null, and callers have to allow for it.
Ref<PlayerBattlePlayerCtrl> PlayerBattleMain::GroupByKey(int64_t key) const {
    if (const auto found = m_AtkList.find(key); found != m_AtkList.end()) return found->second;
    if (const auto found = m_DefList.find(key); found != m_DefList.end()) return found->second;
    return nullptr;
}

// Fetches the simulated records, adjusts them to the reported losses, lets the planner order them
// and queues one command per step. It needs a finished simulation and all groups in place.
// Afterwards the troop state runs, or the trap state if the plan has a trap phase.
void PlayerBattleMain::SetActionCommand(const std::map<int64_t, BaseWarCommandPlan::Losses>& losses) {
    if (m_UICtrl) m_UICtrl->InitTroops(m_AtkList, m_DefList);
    BaseWarCommandPlan::Records records = SysPluginBattleSingle::GetPlayerBattleActionList();
    // Must come before Make, which plans from the adjusted records. A test battle passes no losses
    // and plays the records as simulated.
    if (!losses.empty()) BaseWarCommandPlan::FollowLosses(records, losses, PlanSource().groupOf);
    CurUpdateFunc = &PlayerBattleMain::UpdateFuncTroop;
    // The hull bar and the battle's length count from here. After a trap phase SetStateTroopUpdate
    // starts the clock again.
    StateStartTime = Now();
    engine::Log::Info("== SetActionCommand ActionList : {}", records.size());

    const BaseWarCommandPlan plan = BaseWarCommandPlan::Make(records, PlanSource());
    if (plan.trapPhase) {
        // The groups hold still while the traps act; SetStateTroopUpdate enables them again.
        for (const Ref<PlayerBattlePlayerCtrl>& group : AllGroups()) group->SetEnabled(false);
        CurUpdateFunc = &PlayerBattleMain::UpdateFuncBaseAtk;
        if (m_GridState1) m_GridState1->SetActive(true);
    }
    for (const int attack : plan.baseAttacks) {
        engine::Log::Debug("AHEAD_BASE_ATK add {}", attack);
        baseAtkList_.push_back(attack);
    }
    // Entry i is the command of step i, which is how waitsFor refers back by number. A step must
    // come after the one it waits for, or at() throws.
    std::vector<PlayerBattlePlayerCtrl::CommandPtr> made;
    for (const BaseWarCommandPlan::Step& step : plan.steps) {
        using Kind = BaseWarCommandPlan::Step::Kind;
        // Must name an existing group, because it is dereferenced in each case below.
        const Ref<PlayerBattlePlayerCtrl> group = GroupByKey(step.group);
        const PlayerBattlePlayerCtrl::CommandPtr pre =
            step.waitsFor >= 0 ? made.at(static_cast<std::size_t>(step.waitsFor)) : nullptr;
        PlayerBattlePlayerCtrl::CommandPtr command;
        switch (step.kind) {
            case Kind::Attack:
                command = group->AddCommandAttack(step.round, GroupByKey(step.target), pre, step.unit, step.targetUnit,
                                                  step.weapon);
                engine::Log::Debug("Atk_{}", step.round);
                break;
            case Kind::Dead:
                command = group->AddCommandDead(step.round, this,
                                                step.preDeadGroup ? GroupByKey(*step.preDeadGroup) : nullptr, step.unit,
                                                step.trigger, pre, step.teamEnd);
                engine::Log::Debug("{}{}", step.teamEnd ? "Dead team_" : "Dead_", step.round);
                break;
            case Kind::Skill:
                command = group->AddCommandSkill(step.round, GroupByKey(step.target), nullptr);
                engine::Log::Debug("Skill_{}", step.round);
                break;
            case Kind::Stage:
                command = group->AddCommandState(step.round, this, pre);
                engine::Log::Debug("BATTLE_STATE to secode{}", step.round);
                break;
        }
        // Pushed for each step without exception, since a gap would shift the numbers that later
        // steps refer to.
        made.push_back(command);
    }
}

// Fixes the looks as for an attacking viewer, since a test has no report to say which side the
// viewer is on.
void PlayerBattleMain::AddTestData(int BattleType, int TestPlayerCount) {
    CurUpdateFunc = &PlayerBattleMain::UpdateFuncIdle;
    if (const Ref<PlayerBattlePlayerCtrl> self =
            m_PlayerUnitSelf ? m_PlayerUnitSelf->GetComponent<PlayerBattlePlayerCtrl>() : nullptr)
        self->SetAppearance(true);
    if (const Ref<PlayerBattlePlayerCtrl> enemy =
            m_PlayerUnitEnemy ? m_PlayerUnitEnemy->GetComponent<PlayerBattlePlayerCtrl>() : nullptr)
        enemy->SetAppearance(false);
    BuildTestBattle(BattleType, TestPlayerCount, false);
}

// A repeat run on a used scene: groups are reset and the dead dropped before building, and this
// variant puts defenders in with every attacker and adds a trap.
void PlayerBattleMain::AddTestData2(int BattleType, int TestPlayerCount) {
    ResetThenReload();
    CurUpdateFunc = &PlayerBattleMain::UpdateFuncIdle;
    BuildTestBattle(BattleType, TestPlayerCount, true);
}

// Keeps the order of AddTroopByReport, with units before groups and everything before the
// simulation. Ships start at full condition, and player ids are used as keys without a troop
// number.
void PlayerBattleMain::BuildTestBattle(int BattleType, int TestPlayerCount, bool defendersEverywhere) {
    SysPluginBattleSingle::Init(true, BattleType, SysPluginBattleSingle::BATTLE_BASE_SEC);
    const auto addUnit = [](bool attacking, int design, int zone, int64_t player) {
        const int unit =
            SysPluginBattleSingle::AddUnitByID(attacking, design, true, zone, 0, kFullCondition, kFullCondition);
        SysPluginBattleSingle::SetUnitPlayerID(unit, player);
    };
    // Player i fights in zone i % 3, so five players fill zones 0, 1, 2, 0 and 1 with ten ships
    // each.
    for (int i = 0; i < TestPlayerCount; ++i) {
        for (const auto& [design, count] : kTestDesigns) {
            for (int n = 0; n < count; ++n) addUnit(true, design, i % kZones, kTestAttackerIds + i);
        }
    }
    // Three defenders in the first zone, or three for every attacking player in its zone.
    for (int j = 0; j < (defendersEverywhere ? TestPlayerCount : 1); ++j) {
        for (int n = 0; n < kTestDefenders; ++n) {
            addUnit(false, kTestDesigns[0][0], defendersEverywhere ? j % kZones : 0,
                    defendersEverywhere ? kTestDefenderIds2 + j : kTestDefenderId);
        }
    }
    for (int zone = 0; zone < kZones; ++zone) {
        AddZoneGroups(zone, true, nullptr, false);
        AddZoneGroups(zone, false, nullptr, false);
    }
    addUnit(false, kTestBase, kBaseZone, kTestBaseId);
    baseCtrl = m_Base ? m_Base->GetComponent<PlayerBattlePlayerCtrl>() : nullptr;
    if (baseCtrl) {
        baseCtrl->PlayerID = kTestBaseId;
        baseCtrl->Main = this;
        baseCtrl->ShipCnt = 1;
        m_DefList[kTestBaseId] = baseCtrl;
    }
    for (int i = 0; i < TestPlayerCount; ++i)
        SysPluginBattleSingle::AddCaptainByDetail(true, 2, 1, 1, kTestAttackerIds + i);
    if (defendersEverywhere) SysPluginBattleSingle::AddBaseTrapBuff(kTestTrap);
    SysPluginBattleSingle::UpdateWholeBattle();
    SetActionCommand();
    OnLevelChange(CurrLevel);
}

// Returns a new list without nulls, attackers first. The base is not in it, because the two lists
// are filled by AddGroup, which the base does not pass through.
std::vector<Ref<PlayerBattlePlayerCtrl>> PlayerBattleMain::AllGroups() const {
    std::vector<Ref<PlayerBattlePlayerCtrl>> groups;
    for (const auto* list : {&selfPlayerCtrlList_, &enemyPlayerCtrlList_}) {
        for (const Ref<PlayerBattlePlayerCtrl>& group : *list) {
            if (group) groups.push_back(group);
        }
    }
    return groups;
}

// Removes the groups for which drop answers true, along with their list entries and scene nodes.
// The base is exempt, as it is not one of AddGroup's clones and later battles use it again.
void PlayerBattleMain::DropGroups(GroupMap& groups, bool (*drop)(const PlayerBattlePlayerCtrl&)) {
    for (auto it = groups.begin(); it != groups.end();) {
        const Ref<PlayerBattlePlayerCtrl> group = it->second;
        if (!group || group == baseCtrl || !drop(*group)) {
            ++it;
            continue;
        }
        const Ref<Node> node = group->GetNode();
        std::erase(selfPlayerCtrlList_, group);
        std::erase(enemyPlayerCtrlList_, group);
        std::erase(m_AtkTran, node);
        std::erase(m_DefTran, node);
        // Otherwise UpdateFuncTroop would still meet this group as the source of a weapon line.
        playerCtrlAtkLink_.erase(group);
        node->Destroy();
        // The iterator moves on here or in the branch above, never in the loop head, since erasing
        // ends the current one.
        it = groups.erase(it);
    }
}

// First half of the change to a next report: all groups lose their activation and the dead ones
// go. AddTroopByReport then marks the groups it meets again, and RemoveNotActivation drops the
// rest.
void PlayerBattleMain::ResetThenReload() {
    for (GroupMap* groups : {&m_AtkList, &m_DefList}) {
        for (const auto& [key, group] : *groups) {
            if (!group) continue;
            group->Reset();
            group->IsActivation = false;
        }
        // The flag is read after Reset has run, so the drop relies on Reset leaving it as it was.
        DropGroups(*groups, [](const PlayerBattlePlayerCtrl& group) { return group.m_Dead; });
    }
}

// Belongs after AddTroopByReport; called straight after ResetThenReload it would drop every group
// but the base. A report that ends in the base's explosion marks no group, so there too only the
// base is left.
void PlayerBattleMain::RemoveNotActivation() {
    for (GroupMap* groups : {&m_AtkList, &m_DefList})
        DropGroups(*groups, [](const PlayerBattlePlayerCtrl& group) { return !group.IsActivation; });
}
