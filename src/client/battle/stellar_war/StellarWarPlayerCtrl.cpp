/*
 * Runs one group of ships: its formation, its flight to its seat, its death and its label. SetShip
 * fills the ships and lays out their places; SetTargetPoint puts the group at its start, and
 * MoveTo flies it to the target point once m_IsOut is set. Visibility and camera level both lead
 * to CheckShipMove, which chooses between drifting and standing ships and refreshes the label.
 * DeadShip takes ships away and, when none is left, tells the scene, whose seats and front depend
 * on it.
 */
#include "client/battle/stellar_war/StellarWarPlayerCtrl.h"

#include <algorithm>
#include <cmath>

#include "client/battle/base_war/CullingGroupSubject.h"
#include "client/battle/stellar_war/LevelChangeObserver.h"
#include "client/battle/stellar_war/MarkColour.h"
#include "client/battle/stellar_war/PoissonDiscSampler.h"
#include "client/battle/stellar_war/StellarWarMain.h"
#include "client/battle/stellar_war/StellarWarShipCtrl.h"
#include "client/battle/stellar_war/StellarWarUICtrl.h"
#include "client/battle/stellar_war/UIStellarWarCtrl.h"
#include "platform/render/Drawable.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(StellarWarPlayerCtrl);

namespace {

constexpr float kReportSeconds = 1;
constexpr float kFormationSide = 80;
constexpr float kFormationRadius = 15;
constexpr int kSpreadPasses = 2;
constexpr float kMostWait = 3;
constexpr float kTurnNearEnd = 0.9f;
constexpr float kFullTurnSeconds = 5;
constexpr float kDriftSeconds = 20;
constexpr int kDrift = 10;
constexpr float kShrinkSeconds = 0.4f;
constexpr float kLabelSeconds = 2;

StellarWarMain* Scene() {
    return StellarWarMain::Instance.Get();
}

// Null when there is no scene, so callers test the result before using it.
Ref<StellarWarUICtrl> Hud() {
    return StellarWarMain::Instance ? StellarWarMain::Instance->m_UICtrl : nullptr;
}

}  // namespace

void StellarWarPlayerCtrl::OnCreated() {
    m_TempShips.clear();
    for (const Ref<StellarWarShipCtrl>& ship : m_ShipCtrls) {
        if (ship) m_TempShips.push_back(ship->GetNode());
    }
    // Until this is set, MoveTo stores its offset and starts no flight.
    m_IsOut = false;
    if (m_PlayerName.empty()) m_PlayerName = DEFAULT_NAME;
    // The group hears its visibility from its culling observer and the camera's level from its level setters.
    if (m_Observer) m_Observer->m_NotifyEvent += {this, &StellarWarPlayerCtrl::OnCullingStateChange};
    if (const Ref<LevelChangeObserver> levels = GetComponent<LevelChangeObserver>()) {
        for (const Ref<LevelChangeSetter>& setter : levels->m_Setters) {
            if (setter) setter->m_CallbackLevel += {this, &StellarWarPlayerCtrl::OnLevelChange};
        }
    }
    // The culling observer gets the group's position once a second instead of on each frame;
    // OnFrame has to keep this timer running.
    m_IUpdate = IntervalUpdate(kReportSeconds, {this, [this] {
                                                    if (m_Observer) m_Observer->UpdatePosition(GetNode()->Position());
                                                }});
}

void StellarWarPlayerCtrl::OnFrame() {
    m_IUpdate.Update();
}

void StellarWarPlayerCtrl::SetAppearance(bool isAtk) {
    for (const Ref<StellarWarShipCtrl>& ship : m_ShipCtrls) {
        if (ship) ship->SetAppearance(isAtk);
    }
    const Color colour =
        Color::Parse(isAtk ? StellarWarShipCtrl::kAttackColour : StellarWarShipCtrl::kDefenceColour).value_or(Color());
    for (const Ref<Node>& mark : {m_Point, m_Range1, m_Range2}) TintMark(mark, colour);
}

// Places the group at its start, facing the target. The target is just stored, for MoveTo or
// MoveToImmediately to use. Equal points give no direction, so the rotation is then left alone.
void StellarWarPlayerCtrl::SetTargetPoint(Vec3 startPoint, Vec3 targetPoint, int) {
    m_TargetPoint = targetPoint;
    const Vec3 facing = targetPoint - startPoint;
    if (facing.LengthSquared() > 0) GetNode()->SetRotation(Quat::LookRotation(facing.Normalized()));
    GetNode()->SetPosition(startPoint);
}

// Pushes overlapping ships apart in two passes, then centres the whole. Offsets change in place,
// so later ships already see the moved ones: with radii adding up to 20 and a distance of 12, the
// first ship moves 8 and the second finds no overlap.
std::vector<Vec3> StellarWarPlayerCtrl::MakeFormation(std::vector<Vec3> offsets, const std::vector<int>& kinds) {
    const auto radius = [&](std::size_t i) { return RadiusOf(i < kinds.size() ? kinds[i] : 0); };
    for (int pass = 0; pass < kSpreadPasses; ++pass) {
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            Vec3 push;
            int pushers = 0;
            for (std::size_t j = 0; j < offsets.size(); ++j) {
                if (j == i) continue;
                const float reach = radius(i) + radius(j);
                const Vec3 apart = offsets[i] - offsets[j];
                const float distance = apart.Length();
                if (distance >= reach) continue;
                push = push + apart.Normalized() * (reach - distance);
                ++pushers;
            }
            // The mean of the pushes, so a ship crowded from several sides isn't thrown out by
            // their sum.
            if (pushers > 0) offsets[i] = offsets[i] + push * (1.0f / static_cast<float>(pushers));
        }
    }
    // The box starts at the origin and so always covers it: a lone ship at x = 30 with radius 10
    // gives 0 to 40, and ends at x = 10.
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        minX = std::min(minX, offsets[i].x - radius(i));
        maxX = std::max(maxX, offsets[i].x + radius(i));
        minZ = std::min(minZ, offsets[i].z - radius(i));
        maxZ = std::max(maxZ, offsets[i].z + radius(i));
    }
    const Vec3 centre{(maxX + minX) / 2, 0, (maxZ + minZ) / 2};
    for (Vec3& offset : offsets) offset = offset - centre;
    return offsets;
}

void StellarWarPlayerCtrl::SetShip(const std::vector<WarUnit>& sizeAry, const std::vector<Ref<Node>>& prototypeShips) {
    m_TotalPower = 0;
    std::vector<int> kinds;
    for (std::size_t i = 0; i < m_ShipCtrls.size(); ++i) {
        const Ref<StellarWarShipCtrl>& ship = m_ShipCtrls[i];
        if (!ship) continue;
        if (i < sizeAry.size()) {
            const WarUnit& unit = sizeAry[i];
            const auto kind = static_cast<std::size_t>(unit.ShipType);
            // A kind outside the prototypes gives an empty node; a negative one turns into a huge
            // index and fails the same test.
            ship->SetShip(unit, kind < prototypeShips.size() ? prototypeShips[kind] : Ref<Node>());
            m_TotalPower += unit.Power;
        } else {
            // Ships beyond the units given are taken out at once, so a group of three units keeps
            // three of its ships.
            ship->SetDead();
            std::erase(m_TempShips, ship->GetNode());
        }
        // Ships taken out get a place too, which keeps the places in step with m_ShipCtrls.
        kinds.push_back(ship->m_ShipType);
    }
    PoissonDiscSampler sampler(kFormationSide, kFormationSide, kFormationRadius);
    std::vector<Vec3> offsets;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const Maybe<Vec2> sample = sampler.Next();
        // Moves the sampled square's middle to the group's centre: a sample of (60, 10) becomes
        // (20, -30). When the sampler has no more points, the ship starts at the centre.
        offsets.push_back(sample ? Vec3(sample->x - kFormationSide / 2, 0, sample->y - kFormationSide / 2) : Vec3());
    }
    m_RandomPosList = MakeFormation(std::move(offsets), kinds);
}

// Uses the offset last given to MoveTo, including one given before the group was out.
void StellarWarPlayerCtrl::MoveToImmediately() {
    GetNode()->SetPosition(m_TargetPoint + Vec3(TempOffsetX, 0, 0));
}

// Replaces a flight under way with one to the new end. The offset is stored before the m_IsOut
// test, so it is not lost for a group still waiting to come in.
void StellarWarPlayerCtrl::MoveTo(float offsetX) {
    TempOffsetX = offsetX;
    if (!m_IsOut) return;
    const bool wasMoving = static_cast<bool>(m_CurrTweener);
    if (wasMoving) m_CurrTweener.Kill();
    const Vec3 end = m_TargetPoint + Vec3(offsetX, 0, 0);
    const Vec3 here = GetNode()->Position();
    const float speed = Scene() ? Scene()->m_GroupMoveSpeed : 0.01f;
    // The speed is in seconds per unit of distance: 500 units at 0.01 take 5 s, plus up to 3 s at
    // random so that groups don't arrive together.
    m_MoveSeconds = speed * (end - here).Length() + engine::Random::Global().Range(0.0f, kMostWait);
    const Vec3 way = end - here;
    if (way.LengthSquared() > 0) ShipTurnToTarget(way.Normalized());
    // A group already flying turns to its new end without a pause.
    const float wait = wasMoving ? 0 : engine::Random::Global().Range(0.0f, kMostWait);
    // Counts from the end of the wait, so OnMoveStep measures the flight alone.
    m_MoveStarted = Time::Now() + wait;
    m_MoveTurned = false;
    m_CurrTweener = engine::Tween::Move(GetNode(), end, m_MoveSeconds)
                        .Delay(wait)
                        .OnStep({this, &StellarWarPlayerCtrl::OnMoveStep})
                        .OnComplete({this, [this] { m_CurrTweener = {}; }});
}

// Turns the ships to face the enemy once nine tenths of the flight time are over, after 9 s of a
// 10 s flight. The flag keeps later steps from starting the turn again.
void StellarWarPlayerCtrl::OnMoveStep() {
    if (m_MoveTurned || m_MoveSeconds <= 0) return;
    if ((Time::Now() - m_MoveStarted) / m_MoveSeconds <= kTurnNearEnd) return;
    m_MoveTurned = true;
    ShipTurnToTarget(m_IsAtk ? Vec3(1, 0, 0) : Vec3(-1, 0, 0));
}

void StellarWarPlayerCtrl::ShipTurnToTarget(Vec3 direction) {
    if (direction.LengthSquared() == 0) return;
    const Quat wanted = Quat::LookRotation(direction);
    for (const Ref<StellarWarShipCtrl>& ship : m_ShipCtrls) {
        if (!ship || !ship->m_Slot) continue;
        const float yaw = wanted.ToEuler().y - ship->m_Slot->Rotation().ToEuler().y;
        // A turn of 90 degrees takes 1.25 s, so small corrections are quick.
        const float seconds = std::abs(yaw) / 360 * kFullTurnSeconds;
        engine::Tween::Rotate(ship->m_Slot, wanted, seconds);
    }
}

// Leaves a ship out from the moment it is killed, even while it still shows.
std::vector<Ref<Node>> StellarWarPlayerCtrl::GetShipsTransform() const {
    std::vector<Ref<Node>> ships;
    for (const Ref<StellarWarShipCtrl>& ship : m_ShipCtrls) {
        if (ship && !ship->m_Dead) ships.push_back(ship->GetNode());
    }
    return ships;
}

// Goes by list order, so a group's doomed ships are killed from the front of the list.
Ref<StellarWarShipCtrl> StellarWarPlayerCtrl::GetCanDeadShip() const {
    for (const Ref<StellarWarShipCtrl>& ship : m_ShipCtrls) {
        if (ship && ship->m_IsCanDead && !ship->m_Dead) return ship;
    }
    return nullptr;
}

// True as well for a group that never had a doomed ship; it doesn't mean that the group is dead.
bool StellarWarPlayerCtrl::IsDestoryAllShipNeedDead() const {
    return !GetCanDeadShip();
}

Ref<StellarWarShipCtrl> StellarWarPlayerCtrl::GetShipByType(int type) const {
    for (const Ref<StellarWarShipCtrl>& ship : m_ShipCtrls) {
        if (ship && ship->m_ShipType == type && !ship->m_Dead) return ship;
    }
    return nullptr;
}

// The ship falls before the group's m_Dead is tested, because a shot can land after the group has
// died: with two last ships both marked killed, the first shot to land ends the group, and the
// second must still drop its own ship.
void StellarWarPlayerCtrl::DeadShip(const Ref<StellarWarShipCtrl>& shipCtrl) {
    if (shipCtrl) {
        shipCtrl->SetDead();
        std::erase(m_TempShips, shipCtrl->GetNode());
    }
    if (m_Dead) return;
    for (const Ref<StellarWarShipCtrl>& ship : m_ShipCtrls) {
        if (ship && !ship->m_Dead) return;
    }
    // Set before NotifyPlayerDead, which counts the living groups by this flag, and it also keeps
    // the group from being reported twice.
    m_Dead = true;
    for (const Ref<Node>& mark : {m_Range1, m_Range2, m_Point}) {
        if (!mark) continue;
        engine::Tween::Scale(mark, Vec3(), kShrinkSeconds).OnComplete(Action<>::Ownerless([mark] {
            if (mark) mark->SetActive(false);
        }));
    }
    if (Scene()) Scene()->NotifyPlayerDead(this);
    if (const Ref<StellarWarUICtrl> hud = Hud()) hud->RemoveHP(GetNode());
}

void StellarWarPlayerCtrl::OnCullingStateChange(bool isVisible, int) {
    IsCullingVisible = isVisible;
    CheckShipMove();
}

void StellarWarPlayerCtrl::OnLevelChange(int level) {
    m_CurrentLevel = level;
    CheckShipMove();
}

// A state of 0 means no standing label. The label also goes when the group is out of view, not yet
// out, or dead.
void StellarWarPlayerCtrl::CheckHPState() {
    const Ref<StellarWarUICtrl> hud = Hud();
    if (!hud) return;
    if (!IsCullingVisible || m_HPState == 0 || !m_IsOut || m_Dead) {
        hud->RemoveHP(GetNode());
        return;
    }
    if (const Ref<UIStellarWarHPCtrl> label = hud->GenerateHP(GetNode(), m_HPState)) SetHPState(label);
}

void StellarWarPlayerCtrl::SetHPState(const Ref<UIStellarWarHPCtrl>& hpCtrl) {
    if (!hpCtrl) return;
    hpCtrl->SetPower(m_TotalPower);
    hpCtrl->SetName(m_PlayerName);
    hpCtrl->SetRank(m_Rank);
}

void StellarWarPlayerCtrl::StopDrift() {
    for (const engine::Tween& tween : m_Tweens) tween.Kill();
    m_Tweens.clear();
}

// Called on each change of view or level. Ships in view drift at level 0 and stand in formation up
// to level 2; out of view at level 0 the drift stops. In the other cases the ships are left as
// they are.
void StellarWarPlayerCtrl::CheckShipMove() {
    CheckHPState();
    if (IsCullingVisible && m_Dead) {
        GetNode()->SetActive(false);
        return;
    }
    engine::Random& random = engine::Random::Global();
    if (IsCullingVisible && m_CurrentLevel == 0) {
        m_Tweens.clear();
        for (std::size_t i = 0; i < m_ShipCtrls.size() && i < m_RandomPosList.size(); ++i) {
            const Ref<StellarWarShipCtrl>& ship = m_ShipCtrls[i];
            if (!ship) continue;
            // Each ship swings without end between where it is and a point up to 10 units from its
            // place on each axis.
            const Vec3 to = m_RandomPosList[i] + Vec3(static_cast<float>(random.Range(-kDrift, kDrift)), 0,
                                                      static_cast<float>(random.Range(-kDrift, kDrift)));
            m_Tweens.push_back(engine::Tween::MoveLocal(ship->GetNode(), to, kDriftSeconds).Forever().BackAndForth());
            ship->SetRingSwitch(true);
        }
    } else if (IsCullingVisible && m_CurrentLevel <= 2) {
        for (std::size_t i = 0; i < m_ShipCtrls.size() && i < m_RandomPosList.size(); ++i) {
            const Ref<StellarWarShipCtrl>& ship = m_ShipCtrls[i];
            if (!ship) continue;
            ship->GetNode()->SetLocalPosition(m_RandomPosList[i]);
            ship->SetRingSwitch(false);
        }
    } else if (!IsCullingVisible && m_CurrentLevel == 0) {
        // Nobody sees the drift now, so its endless tweens are ended.
        StopDrift();
        for (const Ref<StellarWarShipCtrl>& ship : m_ShipCtrls) {
            if (ship) ship->SetRingSwitch(false);
        }
    }
}

// Shows a label for a short while on a group that has no standing one, of kind 1 for attackers and
// 2 for defenders.
void StellarWarPlayerCtrl::OnSelect(bool) {
    if (m_HPState != 0) return;
    const Ref<StellarWarUICtrl> hud = Hud();
    if (!hud) return;
    const Ref<UIStellarWarHPCtrl> label = hud->GenerateHP(GetNode(), m_IsAtk ? 1 : 2);
    if (!label) return;
    SetHPState(label);
    Start(RemoveLabelLater());
}

Task StellarWarPlayerCtrl::RemoveLabelLater() {
    co_await Wait::Seconds(kLabelSeconds);
    // The HUD is looked up afresh, as the scene may have gone during the wait.
    if (const Ref<StellarWarUICtrl> hud = Hud()) hud->RemoveHP(GetNode());
}
