/*
 * Stages a stellar war whose result is settled before the first shot. OnStarted prepares the
 * templates, has the simulator mark the ships that will die, and clones one unit for each group of
 * ships. WaitForHud then holds the war back until the HUD has loaded. From there OnFrame works by
 * timers, sending groups out, refilling seats and firing, until both sides have lost the ships
 * marked for them. Both sides share the same methods, told apart by an attacker flag.
 */
#include "client/battle/stellar_war/StellarWarMain.h"

#include <algorithm>
#include <cmath>

#include "client/battle/base_war/CullingGroupSubject.h"
#include "client/battle/regional/StellarWarReportBase.h"
#include "client/battle/stellar_war/LevelChangeObserver.h"
#include "client/battle/stellar_war/PoissonDiscSampler.h"
#include "client/battle/stellar_war/StellarWarCameraControl.h"
#include "client/battle/stellar_war/StellarWarLine.h"
#include "client/battle/stellar_war/StellarWarPlayerCtrl.h"
#include "client/battle/stellar_war/StellarWarShipCtrl.h"
#include "client/battle/stellar_war/StellarWarUICtrl.h"
#include "client/battle/stellar_war/UIStellarWarCtrl.h"
#include "client/battle/units/BattleUtil.h"
#include "client/battle/weapons/Weapon.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/battle/SysPluginStellarWar.h"
#include "client/mail/SysPluginMail.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/SpawnPool.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(StellarWarMain);

namespace {

constexpr int kFullScreenHeight = 720;
constexpr int kSeatsARow = 10;
constexpr int kRowDepth = 600;
constexpr float kSeatDistance = 100;
// How long a gate stands before its group appears. The linger time counts from that moment, so a
// gate lasts 2.5 s in all.
constexpr float kWarpShowSeconds = 1.5f;
constexpr float kWarpLingerSeconds = 1;
constexpr float kSelectReach = 50;
constexpr int kAttackTags = 6;
constexpr int kDefenceTags = 5;
// Counted from 0, so this is the sixth and last attacker tag. The defenders have five and do not
// reach it.
constexpr int kSpecialTag = 5;
/// What a war without a report shows in its header.
const char* const kPlanetName = "Lambda Olympia 9";
// Stands still on the HUD, as OnFrame moves the time on only for a war with a report.
constexpr int kShownSeconds = 62;
constexpr int kWhole = 100;
/// From this distance level on the groups' labels would only pile up.
constexpr int kLabelsUpToLevel = 3;

using GroupList = std::vector<Ref<StellarWarPlayerCtrl>>;

// Unscaled, so a change of the time scale does not shift the war's timers.
double Now() {
    return Time::UnscaledNow();
}

engine::Random& Dice() {
    return engine::Random::Global();
}

bool IsOutAndAlive(const Ref<StellarWarPlayerCtrl>& group) {
    return group && group->m_IsOut && !group->m_Dead;
}

Color SideColour(bool isAtk) {
    return Color::Parse(isAtk ? StellarWarShipCtrl::kAttackColour : StellarWarShipCtrl::kDefenceColour)
        .value_or(Color::White());
}

/// Gives a drawable its own copy of its material, drawn at `queue`. A mark drawn by its pattern has none to copy.
Ref<engine::Material> CloneSharedMaterial(const Ref<engine::Drawable>& drawable, int queue) {
    // Colouring a shared material would change every drawable that uses it, hence the copy.
    // Callers take a null result as the sign to set the drawable's own colour instead.
    if (!drawable || !drawable->HasMaterials()) return nullptr;
    const Ref<engine::Material> copy = drawable->SharedMaterial()->Copy();
    copy->queue = queue;
    drawable->SetMaterial(copy);
    return copy;
}

Ref<engine::Drawable> DrawableAt(const Ref<Node>& root, std::string_view path) {
    const Ref<Node> node = root ? root->Find(path) : nullptr;
    return node ? node->GetComponent<engine::Drawable>() : nullptr;
}

// Without a colour it only moves the drawable to its queue. With one, the colour goes to the
// copied material, or to the drawable itself when there was none to copy. A missing node or
// drawable changes nothing.
void CloneAt(const Ref<Node>& root, std::string_view path, int queue, const char* colourName = nullptr,
             Maybe<Color> colour = {}) {
    const Ref<engine::Drawable> drawable = DrawableAt(root, path);
    const Ref<engine::Material> copy = CloneSharedMaterial(drawable, queue);
    if (!colourName || !colour) return;
    if (copy)
        copy->SetColor(colourName, *colour);
    else if (drawable)
        drawable->color = *colour;
}

/// The group template's rings, and one copy for the marks of all its ships.
void CloneAllMaterial(const Ref<Node>& unit, int queue) {
    // Lower queues draw first, so the second range lies under the first, and the point lies over
    // both.
    CloneAt(unit, "range/rang_range2", queue + 1);
    CloneAt(unit, "range/rang_range1", queue + 2);
    CloneAt(unit, "range/range_point", queue + 3);
    const Ref<StellarWarPlayerCtrl> group = unit ? unit->GetComponent<StellarWarPlayerCtrl>() : nullptr;
    if (!group) return;
    const char* marks[] = {"ship_range", "ship_point", "ship_ring"};
    for (int m = 0; m < 3; ++m) {
        // The first ship that has this mark makes the copy and the others take it, so a colour set
        // on one shows on all. The three marks get queues 4 to 6 above the base, over the rings.
        Ref<engine::Material> shared;
        for (const Ref<StellarWarShipCtrl>& ship : group->m_ShipCtrls) {
            const Ref<engine::Drawable> drawable = ship ? DrawableAt(ship->GetNode(), marks[m]) : nullptr;
            if (!drawable) continue;
            if (!shared) {
                shared = CloneSharedMaterial(drawable, queue + 4 + m);
            } else {
                drawable->SetMaterial(shared);
            }
        }
    }
}

void CloneLineMererial(const Ref<Node>& line, bool isAtk, int queue) {
    // A line between ships has a bar and a light that runs along it; a line between groups is itself the bar.
    const engine::OptionalParts optional;
    CloneAt(line, "line", queue + 1, "_color", SideColour(isAtk));
    CloneAt(line, "move_light", queue + 2, "_Color", SideColour(isAtk));
    if (line) line->SetActive(false);
}

void CloneWarpMererial(const Ref<Node>& warp, bool isAtk, int queue) {
    const Color colour = SideColour(isAtk);
    // The three outer rings share one copy, so colouring it once is enough. Drawn by pattern they
    // have no material, and each takes the colour itself.
    if (const Ref<engine::Material> rings = CloneSharedMaterial(DrawableAt(warp, "ring2_1"), queue)) {
        rings->SetColor("_Color", colour);
        for (const char* path : {"ring2_2", "ring2_3"}) {
            if (const Ref<engine::Drawable> drawable = DrawableAt(warp, path)) drawable->SetMaterial(rings);
        }
    } else {
        for (const char* path : {"ring2_1", "ring2_2", "ring2_3"}) {
            if (const Ref<engine::Drawable> drawable = DrawableAt(warp, path)) drawable->color = colour;
        }
    }
    CloneAt(warp, "ring1_1", queue + 1, "_Color", colour);
    CloneAt(warp, "point", queue + 2, "_Color", colour);
    // The lights that rise from a gate, unseen at first, where its model has them.
    const engine::OptionalParts optional;
    CloneAt(warp, "up_light/light1", queue + 3, "_Color", colour.WithAlpha(0));
    CloneAt(warp, "up_light/light2", queue + 4, "_Color", colour.WithAlpha(0));
}

}  // namespace

// Has to come before OnStarted, which chooses between the report and the test data there. A null
// report leaves the war on its test data.
void StellarWarMain::SetWarReport(Shared<ReportBase> showReport) {
    Report = showReport ? showReport.As<StellarWarReportBase>() : Shared<StellarWarReportBase>();
}

StellarWarMain::Side StellarWarMain::SideOf(bool isAtk) {
    return isAtk ? Side{m_AtkerCtrls, m_AtkerSeats, m_AtkTargetPts, m_AtkForceData}
                 : Side{m_DefenderCtrls, m_DefenderSeats, m_DefTargetPts, m_DefForceData};
}

// Set-up

void StellarWarMain::OnCreated() {
    Instance = this;
    // The replay is laid out for a screen 720 pixels high; a desktop window keeps the size the player gave it.
    const int width =
        engine::ToInt(static_cast<float>(kFullScreenHeight) / static_cast<float>(engine::Screen::Height()) *
                      static_cast<float>(engine::Screen::Width()));
    engine::Log::Info("SetResolution {},{}", width, kFullScreenHeight);
    // Connected here so that the level check in OnStarted already has its listener.
    if (const Ref<StellarWarCameraControl> levels = GetComponent<StellarWarCameraControl>())
        levels->m_OnLevelChangeCallback = {this, &StellarWarMain::OnLevelChange};
    for (const bool atk : {true, false}) {
        StellarWarForceData& force = Force(atk);
        const std::vector<int>& counts = atk ? m_AtkTestShips : m_DefTestShips;
        // A short list is filled up with zeros and a long one is cut: {4, 2} becomes 4, 2, 0, 0.
        // With a report, CalculateData later replaces these test ships.
        for (std::size_t t = 0; t < force.ShipCount.size(); ++t) force.ShipCount[t] = t < counts.size() ? counts[t] : 0;
        force.Setup();
    }
}

// Goes round the effect list kWeaponSlots times, so each effect can get that many weapons; with
// three effects, weapons 0, 3 and 6 share the first. An effect that cannot be read is skipped, so
// a position in the result need not match the loop's index. An empty list makes no weapons.
void StellarWarMain::MakeWeapons(bool isAtk) {
    const std::vector<int>& effects = isAtk ? m_WeaponAtk : m_WeaponDef;
    std::vector<Ref<Weapon>>& copies = isAtk ? m_ClonedWeaponAtk : m_ClonedWeaponDef;
    copies.clear();
    const Ref<Node> holder = Node::Create(isAtk ? "WeaponsAtk" : "WeaponsDef", GetNode());
    for (std::size_t i = 0; i < kWeaponSlots * effects.size(); ++i) {
        const int effectId = effects[i % effects.size()];
        const Maybe<ModuleEffect> effect = SysPluginData::GetModuleEffectData(effectId);
        if (!effect) continue;
        const Ref<Node> node = Node::Create("Weapon" + std::to_string(i), holder);
        const Ref<Weapon> weapon = BattleUtil::SetWeaponComponentByModuleEffectID(node, *effect);
        if (!weapon) continue;
        weapon->Setup(0, isAtk, {}, *effect);
        copies.push_back(weapon);
    }
}

void StellarWarMain::OnStarted() {
    // Both are looked up first, so a pool or plugin that already exists is not made twice.
    if (!engine::SpawnPool::Find(Weapon::PoolName)) engine::SpawnPool::Create(std::string(Weapon::PoolName), GetNode());
    if (!GetComponent<SysPluginStellarWar>()) GetNode()->AddComponent<SysPluginStellarWar>();
    MakeWeapons(true);
    MakeWeapons(false);
    // The queue bases are ten apart and the largest offset used is 6, so no block runs into the
    // next: the attackers' unit takes 3101 to 3106, the defenders' 3111 to 3116. All this precedes
    // PlaceSide, which clones the units.
    CloneAllMaterial(m_PlayerUnitSelf, 3100);
    CloneAllMaterial(m_PlayerUnitEnemy, 3110);
    for (const auto& [unit, atk] : {std::pair{m_PlayerUnitSelf, true}, std::pair{m_PlayerUnitEnemy, false}}) {
        if (const Ref<StellarWarPlayerCtrl> group = unit ? unit->GetComponent<StellarWarPlayerCtrl>() : nullptr)
            group->SetAppearance(atk);
    }
    CloneLineMererial(m_PlayerLineAtk, true, 3120);
    CloneLineMererial(m_PlayerLineDef, false, 3130);
    CloneLineMererial(m_ShipLineAtk, true, 3140);
    CloneLineMererial(m_ShipLineDef, false, 3150);
    CloneWarpMererial(m_WarpAtk, true, 3160);
    CloneWarpMererial(m_WarpDef, false, 3170);
    // The outcome must be known before PlaceSide, which hands every group its list of ships with
    // the doomed ones already at 0 HP.
    if (Report)
        CalculateData();
    else
        CalculateTestData();
    PlaceSide(true);
    PlaceSide(false);
    // PlaceSide registers the observers, so a level change found here reaches all the groups.
    if (const Ref<StellarWarCameraControl> levels = GetComponent<StellarWarCameraControl>()) levels->CheckLevelChange();
    // The units were only patterns for the clones and are not part of the war.
    for (const Ref<Node>& unit : {m_PlayerUnitSelf, m_PlayerUnitEnemy}) {
        if (unit) unit->SetActive(false);
    }
    if (m_CullingGroupSubject) m_CullingGroupSubject->Setup();
    SetEarlyToPosition(true);
    SetEarlyToPosition(false);
    SetPlayerTags(true);
    SetPlayerTags(false);
    Start(WaitForHud());
}

void StellarWarMain::OnDestroyed() {
    // Another instance may have taken the place already, and that one must stay.
    if (Instance.Get() == this) Instance = nullptr;
}

// Both sides are read first, because the simulator needs them together. FollowReport comes last,
// as it corrects the simulator's dead to match the report's losses.
void StellarWarMain::CalculateData() {
    m_AtkForceData.Setup(*Report, true);
    m_DefForceData.Setup(*Report, false);
    CalculateTestData();
    FollowReport(true);
    FollowReport(false);
}

void StellarWarMain::FollowReport(bool isAtk) {
    const int64_t lost = Report->ShipsLost(isAtk);
    StellarWarForceData& force = Force(isAtk);
    // A negative number leaves the simulator's result as it is.
    if (lost < 0) return;
    // Losses above the side's size are capped. Say 12 of 40 ships died in the simulator: a report
    // of 9 revives the first three dead, a report of 15 kills the first three living, and a report
    // of 60 dooms all 40.
    const int doomed = static_cast<int>(std::min<int64_t>(lost, force.TotalCount));
    // The simulator's own dead go first, then the living in report order, until the report's losses are met.
    for (std::vector<WarUnit>& group : force.ShipList) {
        for (WarUnit& unit : group) {
            if (force.TotalDeadCount > doomed && unit.HP == 0) unit.HP = kWhole, --force.TotalDeadCount;
        }
    }
    for (std::vector<WarUnit>& group : force.ShipList) {
        for (WarUnit& unit : group) {
            if (force.TotalDeadCount < doomed && unit.HP != 0) unit.HP = 0, ++force.TotalDeadCount;
        }
    }
}

// Serves report and test wars alike. It feeds both sides to the simulator, runs it, and copies the
// resulting HP back.
void StellarWarMain::CalculateTestData() {
    // The simulator is reached through static calls, so units of an earlier war are cleared before
    // new ones are added.
    SysPluginStellarWar::Reset();
    for (const bool atk : {true, false}) {
        for (const std::vector<WarUnit>& group : Force(atk).ShipList) {
            for (const WarUnit& unit : group)
                SysPluginStellarWar::AddUnit(atk, unit.ID, unit.ShipType, unit.Power, unit.HP);
        }
    }
    SysPluginStellarWar::Run();
    for (const bool atk : {true, false}) {
        StellarWarForceData& force = Force(atk);
        for (int i = 0; i < SysPluginStellarWar::GetUnitCount(atk); ++i) {
            const Maybe<WarUnit> result = SysPluginStellarWar::GetUnit(atk, i);
            if (!result) continue;
            for (std::vector<WarUnit>& group : force.ShipList) {
                for (WarUnit& unit : group) {
                    // Matched by ID and not by position. IDs start at 1 on each side, so they are
                    // unique only together with the side's flag.
                    if (unit.ID == result->ID) unit.HP = result->HP;
                }
            }
            // Only marks the loss: the ship is still to be shown falling, and the war ends when
            // this many have.
            if (result->HP == 0) ++force.TotalDeadCount;
        }
    }
}

// Seats for up to getCount groups, those nearest the front first. The attackers' x is mirrored, so
// the two sides spread away from each other. Fewer seats come back when the region has no room for
// more.
std::vector<Vec3> StellarWarMain::GetTargetPointList(Vec3 offset, bool isAtk, int getCount) const {
    PoissonDiscSampler sampler(m_PlaceWidth, m_PlaceHeight, kSeatDistance);
    std::vector<Vec3> points;
    // Dropped because it would be the same seat in every war. The sampler still keeps other points
    // a full seat distance from it.
    sampler.Next();  // the region's centre
    for (Maybe<Vec2> sample = sampler.Next(); sample; sample = sampler.Next()) {
        points.push_back(offset + Vec3(isAtk ? -sample->x : sample->x, 0, sample->y));
    }
    // Depth weighs less than width: 500 along x counts as 500, but 500 along z as about 447. The
    // seats kept therefore reach further in depth than in width.
    const auto elliptic = [](Vec3 p) { return engine::ToInt(std::sqrt(p.x * p.x + 0.8f * p.z * p.z)); };
    std::stable_sort(points.begin(), points.end(), [&](Vec3 a, Vec3 b) { return elliptic(a) < elliptic(b); });
    if (static_cast<int>(points.size()) > getCount) points.resize(static_cast<std::size_t>(std::max(getCount, 0)));
    // The first sort chose which seats to keep; this one orders them by distance from the middle
    // line. Groups take seats in this order, so the first groups stand in front.
    std::stable_sort(points.begin(), points.end(),
                     [](Vec3 a, Vec3 b) { return engine::ToInt(std::abs(a.x)) < engine::ToInt(std::abs(b.x)); });
    return points;
}

// Picks at random among the three gates that lie most nearly in the seat's direction from the
// origin. A gate in exactly that direction scores 100, one at a right angle 0. With no gates the
// group starts on its seat.
Vec3 StellarWarMain::GetStartPoint(bool isOur, Vec3 targetPoint) const {
    const Ref<Node> parent = isOur ? m_WarpPtAtk : m_WarpPtDef;
    std::vector<Vec3> warps;
    if (parent) {
        for (const Ref<Node>& child : parent->Children()) warps.push_back(child->Position());
    }
    if (warps.empty()) return targetPoint;
    const Vec3 toward = targetPoint.Normalized();
    const auto alignment = [&](Vec3 p) { return engine::ToInt(100 * Vec3::Dot(p.Normalized(), toward)); };
    std::stable_sort(warps.begin(), warps.end(), [&](Vec3 a, Vec3 b) { return alignment(a) > alignment(b); });
    const int choices = std::min(3, static_cast<int>(warps.size()));
    return warps.at(static_cast<std::size_t>(Dice().Range(0, choices)));
}

void StellarWarMain::PlaceSide(bool isAtk) {
    Side side = SideOf(isAtk);
    const int n = side.force.GetGroupCount();
    // One row of depth for each full ten groups and one more: 23 groups give 2 * 600 + 600 = 1800,
    // and the offset of -900 centres that on z = 0. GetTargetPointList reads this member, so it is
    // set before the call.
    m_PlaceHeight = static_cast<float>((n / kSeatsARow) * kRowDepth + kRowDepth);
    const float halfDepth = static_cast<float>(engine::ToInt(m_PlaceHeight) / 2);
    const Vec3 offset{isAtk ? -m_MiddleOffsetX : m_MiddleOffsetX, 0, -halfDepth};
    side.points = GetTargetPointList(offset, isAtk, n);
    const Ref<Node> prototype = isAtk ? m_PlayerUnitSelf : m_PlayerUnitEnemy;
    if (!prototype) return;
    const std::vector<Ref<Node>>& ships = isAtk ? m_WarShipAtk : m_WarShipDef;
    for (int i = 0; i < n; ++i) {
        const Ref<Node> copy = prototype->Clone(prototype->Parent());
        const Ref<StellarWarPlayerCtrl> group = copy->GetComponent<StellarWarPlayerCtrl>();
        if (!group) {
            // A clone without its controller is thrown away, so later code must not take a
            // position in the side's list for a group number.
            copy->Destroy();
            continue;
        }
        side.ctrls.push_back(group);
        side.seats.push_back(group);
        group->m_IsAtk = isAtk;
        // With more groups than seats, those left over all stand at the region's corner.
        const Vec3 seat =
            static_cast<std::size_t>(i) < side.points.size() ? side.points[static_cast<std::size_t>(i)] : offset;
        group->SetTargetPoint(GetStartPoint(isAtk, seat), seat, i);
        group->SetShip(side.force.GetPlayerList(i), ships);
        if (m_CullingGroupSubject) m_CullingGroupSubject->RegisterObserver(group->m_Observer);
        if (const Ref<LevelChangeObserver> levels = copy->GetComponent<LevelChangeObserver>()) RegisterObserver(levels);
        // Stays hidden until SetEarlyToPosition or SetToPosition brings the group out.
        copy->SetActive(false);
    }
}

// Puts the first half of a side on its seats before the war begins, rounded down: 3 of 7 groups.
// Marking them out makes SetToPosition pass over them.
void StellarWarMain::SetEarlyToPosition(bool isAtk) {
    const GroupList& ctrls = isAtk ? m_AtkerCtrls : m_DefenderCtrls;
    const int early =
        std::min(static_cast<int>(static_cast<float>(ctrls.size()) * 0.5f), static_cast<int>(ctrls.size()));
    for (int i = 0; i < early; ++i) {
        const Ref<StellarWarPlayerCtrl>& group = ctrls[static_cast<std::size_t>(i)];
        group->GetNode()->SetActive(true);
        group->MoveToImmediately();
        group->m_IsOut = true;
    }
}

// Marks a few random groups of a side with a state and a rank from 1. With a report, the scored
// players' names go to the first tags; tags beyond the scored count keep their state and rank but
// get no name.
void StellarWarMain::SetPlayerTags(bool isAtk) {
    const GroupList& ctrls = isAtk ? m_AtkerCtrls : m_DefenderCtrls;
    const uint32_t id = Report ? Report->ID() : 0;
    const int scored = Report ? SysPluginMail::GetStellarWarScoreInfoCount(isAtk, id) : 0;
    const int tags = isAtk ? kAttackTags : kDefenceTags;
    // A war from a report names only the players it scored; the other groups carry no name.
    if (Report) {
        for (const Ref<StellarWarPlayerCtrl>& group : ctrls) {
            if (group) group->m_PlayerName.clear();
        }
    }
    for (int t = 0; t < tags && t < static_cast<int>(ctrls.size()); ++t) {
        Ref<StellarWarPlayerCtrl> group;
        // Draws again until it meets an untagged group. The loop's limit on t ensures that one is
        // left, provided every group starts in state 0: three groups get three tags, not six.
        do {
            group = ctrls[static_cast<std::size_t>(Dice().Range(0, static_cast<int>(ctrls.size())))];
        } while (group->m_HPState != 0);
        // Attackers get state 1, except that the sixth tag gets 3; defenders get 2.
        group->m_HPState = isAtk ? (t == kSpecialTag ? 3 : 1) : 2;
        group->m_Rank = t + 1;
        if (t < scored) {
            uint32_t score = 0;
            group->m_PlayerName = SysPluginMail::GetStellarWarScoreInfo(isAtk, id, t, score);
        }
    }
}

// The war's clock starts only after the wait, so loading time is not counted as playing time.
// OnFrame does nothing until m_Running is set.
Task StellarWarMain::WaitForHud() {
    while (!m_UICtrl || !m_UICtrl->IsLoadDone()) co_await Wait::EndOfFrame();
    m_Running = true;
    m_StartedAt = Now();
    UIUpdate(true);
}

// The frame

void StellarWarMain::OnFrame() {
    if (!m_Running || m_IsEnd) return;
    const double now = Now();
    if (Report && m_UICtrl) m_UICtrl->SetLastTime(static_cast<int>(now - m_StartedAt));
    if (now > NextAtkFillTime) {
        FillEmptyPlayerSeat(true);
        // Counted from now and not from the last due time, so a long frame is followed by one
        // fill, not by a burst to catch up.
        NextAtkFillTime = now + 1;
    }
    if (now > NextDefFillTime) {
        FillEmptyPlayerSeat(false);
        NextDefFillTime = now + 1;
    }
    // Each side passes its own timer, which the method checks and moves on itself.
    SetToPosition(true, NextAtkToPosTime);
    SetToPosition(false, NextDefToPosTime);
    // A side with no doomed ship to shoot at waits for ever: the interval is 90 s over nothing.
    if (now > NextAtkFireTime) {
        // The pace comes from the other side's doomed ships, since those are the ones this side
        // has to bring down.
        PlayerAttack(true);
        NextAtkFireTime = now + KillInterval(m_DefForceData.TotalDeadCount);
    }
    if (now > NextDefFireTime) {
        PlayerAttack(false);
        NextDefFireTime = now + KillInterval(m_AtkForceData.TotalDeadCount);
    }
    // Both sides must have lost their marked ships. The flag given to SwitchEnd is true when every
    // defender was doomed, and m_IsEnd makes this block run once.
    if (m_AtkForceData.IsDeadCountReachEnd() && m_DefForceData.IsDeadCountReachEnd()) {
        if (m_UICtrl) m_UICtrl->SwitchEnd(m_DefForceData.TotalDeadCount >= m_DefForceData.TotalCount);
        m_IsEnd = true;
        // The field agrees with the count: the ships of the last shots fall with them.
        DropKilledShips(true);
        DropKilledShips(false);
    }
}

// Brings out at most one group a second, in list order, through a gate opened at its position.
void StellarWarMain::SetToPosition(bool isAtk, double& curTime) {
    const double now = Now();
    if (now <= curTime) return;
    curTime = now + 1;
    const GroupList& ctrls = isAtk ? m_AtkerCtrls : m_DefenderCtrls;
    const auto next = std::ranges::find_if(ctrls, [](const Ref<StellarWarPlayerCtrl>& g) { return g && !g->m_IsOut; });
    if (next == ctrls.end()) return;
    const Ref<StellarWarPlayerCtrl> group = *next;
    // Set at once and not when the group appears: the gate takes 1.5 s but the next call comes
    // after about 1 s, and it would pick the same group again.
    group->m_IsOut = true;
    const Ref<Node> warpTemplate = isAtk ? m_WarpAtk : m_WarpDef;
    Ref<Node> warp;
    if (warpTemplate) {
        warp = warpTemplate->Clone(group->GetNode()->Position(), {}, warpTemplate->Parent());
        warp->SetActive(true);
    }
    // Runs in real time, to match the unscaled clock of the timers. The group may be gone by then,
    // so it is checked again.
    engine::Tween::After(kWarpShowSeconds, {this,
                                            [group, warp] {
                                                if (!group) return;
                                                group->GetNode()->SetActive(true);
                                                group->CheckHPState();
                                                group->MoveTo();
                                                if (warp)
                                                    engine::Tween::After(kWarpLingerSeconds,
                                                                         Action<>::Ownerless([warp] {
                                                                             if (warp) warp->Destroy();
                                                                         }));
                                            }})
        .RealTime();
}

// The first call also sets the totals, checks groups' states and shows the wave; later calls renew
// the header and the current numbers.
void StellarWarMain::UIUpdate(bool isInit) {
    if (!m_UICtrl) return;
    if (m_CullingGroupSubject) m_UICtrl->SetMainSceneCam(m_CullingGroupSubject->m_CullingCamera);
    // A war from a report shows its star, its round and wave, and how long it has played.
    const std::string planet = Report ? Report->ObjectName() : std::string();
    // A report without a name for its star falls back to the fixed one but keeps its own round and
    // wave.
    m_UICtrl->SetPlanetInfo(planet.empty() ? kPlanetName : planet, Report ? Report->Round() : 1,
                            Report ? Report->Wave() : 1);
    m_UICtrl->SetLastTime(Report ? static_cast<int>(Now() - m_StartedAt) : kShownSeconds);
    if (isInit) {
        m_UICtrl->SetTotalPower(true, m_AtkForceData.TotalPower);
        m_UICtrl->SetTotalPower(false, m_DefForceData.TotalPower);
    }
    m_UICtrl->SetCurrPower(true, m_AtkForceData.CurrPower);
    m_UICtrl->SetCurrPower(false, m_DefForceData.CurrPower);
    for (const bool atk : {true, false}) {
        for (int t = 0; t < StellarWarForceData::kKinds; ++t)
            m_UICtrl->SetTypeCount(atk, Force(atk).ShipCount[static_cast<std::size_t>(t)], t);
    }
    for (const bool atk : {true, false}) {
        for (int t = 0; t < StellarWarForceData::kKinds; ++t) {
            // On the first call the same number goes in as total and as current, so each kind
            // starts whole.
            const int power = Force(atk).ShipPower[static_cast<std::size_t>(t)];
            if (isInit) m_UICtrl->SetTypeTotalPower(atk, power, t);
            m_UICtrl->SetTypeCurrPower(atk, power, t);
        }
    }
    if (!isInit) return;
    for (const bool atk : {true, false}) {
        const GroupList& ctrls = atk ? m_AtkerCtrls : m_DefenderCtrls;
        for (std::size_t i = 0; i < ctrls.size(); ++i) {
            ctrls[static_cast<std::size_t>(Dice().Range(0, static_cast<int>(ctrls.size())))]->CheckHPState();
        }
    }
    m_UICtrl->ShowWave();
}

// Levels and selection

void StellarWarMain::RegisterObserver(const Ref<LevelChangeObserver>& observer) {
    m_ObserverList.push_back(observer);
}

void StellarWarMain::NotifyObserver(int level) {
    for (const Ref<LevelChangeObserver>& observer : m_ObserverList) {
        if (observer) observer->Notify(level);
    }
}

void StellarWarMain::OnLevelChange(int level) {
    engine::Log::Info("Change Level {}", level);
    NotifyObserver(level);
    CurrLevel = level;
    // Levels 0 to 2 show the labels; with the camera's default bands that is a measure below 3200.
    if (m_UICtrl && m_UICtrl->Hud()) m_UICtrl->Hud()->ShowLabels(level < kLabelsUpToLevel);
}

// Selects at most one group on each side, so one click can pick both an attacker and a defender.
// It takes the first group in list order within 50 of the point, which need not be the nearest.
// Groups still waiting or dead are passed over.
void StellarWarMain::Select(Vec3 targetPos) {
    for (const bool atk : {true, false}) {
        const GroupList& ctrls = atk ? m_AtkerCtrls : m_DefenderCtrls;
        for (std::size_t i = 0; i < ctrls.size(); ++i) {
            const Ref<StellarWarPlayerCtrl>& group = ctrls[i];
            if (!IsOutAndAlive(group) || (group->GetNode()->Position() - targetPos).Length() > kSelectReach) continue;
            engine::Log::Info("{}{}", atk ? "click Atker " : "click Defer ", i);
            group->OnSelect(false);
            break;
        }
    }
}
