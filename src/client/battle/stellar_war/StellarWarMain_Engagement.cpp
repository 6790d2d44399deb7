// The fighting half of the stellar war: who shoots whom, how a shot shows, seats that fell empty, and the front.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "client/battle/stellar_war/StellarWarLine.h"
#include "client/battle/stellar_war/StellarWarMain.h"
#include "client/battle/stellar_war/StellarWarPlayerCtrl.h"
#include "client/battle/stellar_war/StellarWarShipCtrl.h"
#include "client/battle/weapons/Weapon.h"
#include "platform/tween/Tween.h"

namespace {

// Compared with the cosine of the angle to the x axis, so a shooter counts as lined up within
// about 37 degrees of it on either side.
constexpr float kAlongAxis = 0.8f;
constexpr float kFrontReach = 400;
constexpr float kFillReach = 300;
constexpr float kFillStart = 0.9f;
constexpr float kLineLingerSeconds = 1;
constexpr std::size_t kFirstGroups = 5;

using GroupList = std::vector<Ref<StellarWarPlayerCtrl>>;

engine::Random& Dice() {
    return engine::Random::Global();
}

// Reads the group's own m_Dead, which DeadShip sets, so a group whose last ships were killed by
// shots still in flight passes.
bool IsOutAndAlive(const Ref<StellarWarPlayerCtrl>& group) {
    return group && group->m_IsOut && !group->m_Dead;
}

}  // namespace

// Keeps the groups that are out and still hold a doomed ship not yet killed, then draws one at
// random. A living group with no doomed ship is left out, so the kills stay within the ships meant
// to die.
Ref<StellarWarPlayerCtrl> StellarWarMain::GetAliveGroup(const GroupList& ctrls) {
    GroupList alive;
    for (const Ref<StellarWarPlayerCtrl>& group : ctrls) {
        if (group && group->m_IsOut && !group->IsDestoryAllShipNeedDead()) alive.push_back(group);
    }
    if (alive.empty()) return nullptr;
    return alive[static_cast<std::size_t>(Dice().Range(0, static_cast<int>(alive.size())))];
}

// Finds the target group, the shooter and the doomed ship before it changes a count, so a false
// return leaves powers and counts as they were. The loss is booked here at once, and the shot that
// Attack shows catches up with it later.
bool StellarWarMain::PlayerAttack(bool isAtk) {
    const GroupList& own = isAtk ? m_AtkerCtrls : m_DefenderCtrls;
    const GroupList& targets = isAtk ? m_DefenderCtrls : m_AtkerCtrls;
    StellarWarForceData& loser = Force(!isAtk);
    int& cursor = isAtk ? m_CurrFlowAtkPlayerIdx : m_CurrFlowDefPlayerIdx;

    const Ref<StellarWarPlayerCtrl> to = GetAliveGroup(targets);
    if (!to) return false;
    const Vec3 at = to->GetNode()->Position();
    GroupList aligned;
    Ref<StellarWarPlayerCtrl> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<StellarWarPlayerCtrl>& group : own) {
        if (!IsOutAndAlive(group)) continue;
        const Vec3 apart = group->GetNode()->Position() - at;
        // An offset of (40, 0, 20) gives 40 / 44.7 = 0.89 and is lined up; (30, 0, 40) gives 0.6
        // and is not.
        if (std::abs(Vec3::Dot(Vec3(1, 0, 0), apart.Normalized())) > kAlongAxis) aligned.push_back(group);
        if (apart.Length() < nearestDistance) {
            nearestDistance = apart.Length();
            nearest = group;
        }
    }
    // The nearest group shoots only when none is lined up with the target.
    const Ref<StellarWarPlayerCtrl> from =
        aligned.empty() ? nearest
                        : aligned[static_cast<std::size_t>(Dice().Range(0, static_cast<int>(aligned.size())))];
    if (!from) return false;
    const Ref<StellarWarShipCtrl> target = to->GetCanDeadShip();
    if (!target) return false;

    // Marked before the shot shows, so that GetCanDeadShip gives the next kill another ship. The
    // node stays up until DeadShip runs for it.
    target->m_Dead = true;
    const auto kind = static_cast<std::size_t>(target->m_ShipType);
    to->m_TotalPower -= target->m_Power;
    loser.CurrPower -= target->m_Power;
    loser.ShipPower.at(kind) -= target->m_Power;
    --loser.ShipCount.at(kind);
    UIUpdate(false);
    ++loser.DeadCount;
    from->m_Target = to;
    Attack(from, to, target, isAtk, cursor, CurrLevel);
    // Runs from 0 to 4 and round again, so shots in a row draw on different weapon slots, and the
    // sixth comes back to the slot of the first.
    cursor = (cursor + 1) % kWeaponSlots;
    return true;
}

void StellarWarMain::DropKilledShips(bool isAtk) {
    for (const Ref<StellarWarPlayerCtrl>& group : isAtk ? m_AtkerCtrls : m_DefenderCtrls) {
        if (!group) continue;
        // Walks a copy of the list, so the loop does not depend on DeadShip leaving the group's
        // own list alone.
        for (const Ref<StellarWarShipCtrl>& ship : std::vector(group->m_ShipCtrls)) {
            if (ship && ship->m_Dead && ship->GetNode()->IsActive()) group->DeadShip(ship);
        }
    }
}

// The copy hangs under the prototype's parent and is switched on, so the prototype itself can stay
// hidden in the scene.
Ref<StellarWarLine> StellarWarMain::CopyLine(const Ref<Node>& prototype) {
    if (!prototype) return nullptr;
    const Ref<Node> copy = prototype->Clone(prototype->Parent());
    copy->SetActive(true);
    return copy->GetComponent<StellarWarLine>();
}

Ref<StellarWarLine> StellarWarMain::GenLine(bool isAtk) {
    return CopyLine(isAtk ? m_PlayerLineAtk : m_PlayerLineDef);
}

Ref<StellarWarLine> StellarWarMain::GenLine2(bool isAtk) {
    return CopyLine(isAtk ? m_ShipLineAtk : m_ShipLineDef);
}

// Takes the groups in list order and does not ask m_IsOut. With groups 0 and 2 dead, the draw is
// among 1, 3, 4, 5 and 6.
Ref<StellarWarPlayerCtrl> StellarWarMain::GetFirstAliveGroup(const GroupList& ctrls, int) {
    GroupList first;
    for (const Ref<StellarWarPlayerCtrl>& group : ctrls) {
        if (group && !group->m_Dead) first.push_back(group);
        if (first.size() == kFirstGroups) break;
    }
    if (first.empty()) return nullptr;
    return first[static_cast<std::size_t>(Dice().Range(0, static_cast<int>(first.size())))];
}

void StellarWarMain::Attack(const Ref<StellarWarPlayerCtrl>& from, const Ref<StellarWarPlayerCtrl>& to,
                            const Ref<StellarWarShipCtrl>& target, bool isAtk, int weaponIdx, int level) {
    // The fallback where a weapon or line can't show: the ship falls at once instead of at the end
    // of the shot.
    const auto kill = Action<>::Ownerless([to, target] {
        if (to) to->DeadShip(target);
    });
    if (level == 0) {
        const std::vector<int>& kinds = isAtk ? m_WeaponAtk : m_WeaponDef;
        const std::vector<Ref<Weapon>>& copies = isAtk ? m_ClonedWeaponAtk : m_ClonedWeaponDef;
        const int n = static_cast<int>(kinds.size());
        if (n == 0) return;
        // The copies are read slot by slot, each slot holding one of every kind: with 3 kinds,
        // slot 2 covers indices 6 to 8.
        const std::size_t index = static_cast<std::size_t>(Dice().Range(0, n) + weaponIdx * n);
        const Ref<Weapon> weapon = index < copies.size() ? copies[index] : nullptr;
        if (!weapon) {
            kill();
            return;
        }
        // A copy fired again before its last shot ended: the ship that shot was for falls now, where it stayed on.
        if (weapon->m_EndOwnerNotice) std::exchange(weapon->m_EndOwnerNotice, {})(0);
        weapon->m_ShotPointList = from->GetShipsTransform();
        weapon->m_BeHitPointList = {target->GetNode()};
        if (isAtk) {
            weapon->m_BeHitPointGroups.clear();
            weapon->AddBeHitPointGroup(weapon->m_BeHitPointList);
        }
        weapon->ClearNotices();
        if (!weapon->FireStart()) {
            kill();
            return;
        }
        // Set after FireStart succeeded, as a failed start has already dropped the ship through
        // kill.
        weapon->m_EndOwnerNotice.Set(Action<int>::Ownerless([to, target](int) {
            if (to) to->DeadShip(target);
        }));
        return;
    }
    // Level 1 draws a line from ship to ship, and the levels beyond it one from group to group.
    const bool shipToShip = level == 1;
    const Ref<StellarWarLine> line = shipToShip ? GenLine2(isAtk) : GenLine(isAtk);
    if (!line) {
        kill();
        return;
    }
    if (shipToShip) {
        const std::vector<Ref<Node>> ships = from->GetShipsTransform();
        // The list leaves out killed ships, so it can be empty for a shooter whose last ships wait
        // for their shots to land; the line then starts at the group itself.
        const Ref<Node> start = ships.empty()
                                    ? from->GetNode()
                                    : ships[static_cast<std::size_t>(Dice().Range(0, static_cast<int>(ships.size())))];
        line->SetLineTargetTransform(start, target->GetNode());
    } else {
        line->SetLineTargetTransform(from->GetNode(), to->GetNode());
    }
    // Set before Play, so that the end of the line finds it.
    line->m_OnPlayEndCallback = {this, [this, to, target](Ref<StellarWarLine> ended) {
                                     LinePlayEnd(ended);
                                     if (to) to->DeadShip(target);
                                 }};
    line->Play();
}

// Hides the line at once but destroys its node a second later. The node is tested again then, as
// it may be gone by that time.
void StellarWarMain::LinePlayEnd(const Ref<StellarWarLine>& line) {
    if (!line) return;
    const Ref<Node> node = line->GetNode();
    node->SetActive(false);
    engine::Tween::After(kLineLingerSeconds, Action<>::Ownerless([node] {
                             if (node) node->Destroy();
                         }));
}

std::pair<int, int> StellarWarMain::SeatMove(const std::vector<bool>& occupied, const std::vector<Vec3>& points,
                                             float deadRate) {
    const int seats = static_cast<int>(std::min(occupied.size(), points.size()));
    // Rounds down: 24 seats with half the ships dead give 10.8, so the search starts at seat 10.
    // Empty seats before that are given up as the front wears away.
    const int start = static_cast<int>(static_cast<float>(occupied.size()) * deadRate * kFillStart);
    int empty = -1, best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = std::max(start, 0); i < seats; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (empty == -1) {
            if (!occupied[at]) empty = i;
            // Movers are looked for behind the empty seat, since the points run outward from the
            // centre line.
            continue;
        }
        if (!occupied[at]) continue;
        const Vec3 e = points[static_cast<std::size_t>(empty)], p = points[at];
        const float d = (p - e).Length();
        // The x test lets a group move inward only: from x = -500 to an empty seat at x = -300,
        // but not the other way.
        if (d < kFillReach && std::abs(e.x) - std::abs(p.x) < 0 && d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    // An empty seat without a mover counts as no move, so a caller needs to test just one of the
    // two.
    return best == -1 ? std::pair{-1, -1} : std::pair{empty, best};
}

void StellarWarMain::FillEmptyPlayerSeat(bool isAtk) {
    Side side = SideOf(isAtk);
    // Also keeps the dead rate below from dividing by zero.
    if (side.force.TotalCount == 0 || side.seats.empty()) return;
    std::vector<bool> occupied;
    for (const Ref<StellarWarPlayerCtrl>& seat : side.seats) occupied.push_back(static_cast<bool>(seat));
    const float deadRate = static_cast<float>(side.force.DeadCount) / static_cast<float>(side.force.TotalCount);
    const auto [empty, best] = SeatMove(occupied, side.points, deadRate);
    if (empty == -1) return;
    const Ref<StellarWarPlayerCtrl> mover = side.seats[static_cast<std::size_t>(best)];
    side.seats[static_cast<std::size_t>(empty)] = mover;
    // The seat left behind is now empty itself, so later calls can fill it from farther out, and
    // the gaps drift away from the centre line.
    side.seats[static_cast<std::size_t>(best)] = nullptr;
    // Has to come before MoveTo, which works out its end from m_TargetPoint.
    mover->m_TargetPoint = side.points.at(static_cast<std::size_t>(empty));
    mover->MoveTo();
}

// With an offset of 100 the front runs from -100 with no losses through 100 at half to 300 when
// all are dead.
float StellarWarMain::FrontOf(int deadCount, int totalCount, float middleOffsetX) {
    if (totalCount == 0) return -middleOffsetX;
    return static_cast<float>(deadCount) / static_cast<float>(totalCount) * kFrontReach - middleOffsetX;
}

// DeadShip calls this once for a group, after setting its m_Dead, so the group no longer counts as
// alive here. Its seat is emptied first, which opens it to FillEmptyPlayerSeat, and then the
// attackers may advance.
void StellarWarMain::NotifyPlayerDead(const Ref<StellarWarPlayerCtrl>& deadPlayerCtrl) {
    for (GroupList* seats : {&m_AtkerSeats, &m_DefenderSeats}) {
        const auto found = std::ranges::find(*seats, deadPlayerCtrl);
        if (found != seats->end()) *found = nullptr;
    }
    for (auto* current : {&m_CurrAtkPlayers, &m_CurrDefPlayers}) {
        for (Ref<StellarWarPlayerCtrl>& entry : *current) {
            if (entry == deadPlayerCtrl) entry = nullptr;
        }
    }
    const auto anyAlive = [](const GroupList& groups) {
        return std::ranges::any_of(groups, [](const Ref<StellarWarPlayerCtrl>& g) { return g && !g->m_Dead; });
    };
    if (!anyAlive(m_AtkerCtrls) || !anyAlive(m_DefenderCtrls)) return;
    if (m_DefForceData.TotalCount == 0) return;
    const float e =
        static_cast<float>(m_DefForceData.DeadCount) / static_cast<float>(m_DefForceData.TotalCount) * kFrontReach -
        m_MiddleOffsetX;
    // The front never falls back: a value no farther than the present one moves nobody.
    if (e <= CurrAtkFront) return;
    for (const Ref<StellarWarPlayerCtrl>& group : m_AtkerCtrls) {
        // The shift is measured from each group's own target point, so the middle offset is added
        // back: with half the defenders dead it is 200.
        if (group && !group->m_Dead) group->MoveTo(e + m_MiddleOffsetX);
    }
    CurrAtkFront = e;
}
