/*
 * Launches fighters by a timed sequence and steps each through its states in OnFrame: Outbound,
 * Attacking, then EndRun, which picks a crash or FlyingOff, both ending in Remove. A fighter hangs
 * under an empty holder: the holder carries the position, the fighter the heading, so the two are
 * moved separately. FireCount holds the fighters whose run is not over and m_HitsSent the hits
 * told so far; together they decide when the attack ends. Launches and crash clean-up carry
 * m_SeqID, so killing that ID stops both.
 */
#include "client/battle/weapons/ShipBorne.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/battle/camera/CameraControl.h"
#include "client/battle/units/BattleUtil.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPluginData.h"
#include "platform/base/Random.h"
#include "platform/render/effects/Particles.h"
#include "platform/render/effects/Trail.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int kFighterPool = 3;
constexpr float kLaunchGap = 0.05f;
constexpr float kAttackSeconds = 5;
constexpr float kStraightSeconds = 0.3f;
constexpr float kCloseEnough = 1000;
constexpr float kSlowest = 5000;
constexpr float kWedgeStep = 300;
constexpr float kOrbitDegreesASecond = 36;
constexpr float kCrashGlide = 4;
constexpr float kCrashHide = 1;
constexpr float kCrashClear = 5;
constexpr float kHomeReach = 200;
constexpr float kLongestFlyOff = 14;
/// A fighter whose planned flight takes no time at all gets there at once rather than dividing by none.
constexpr float kShortestGoTime = 0.01f;

// Looks at direct children only. A part whose name holds both words ends up shown, as the second
// test has the last word.
void ShowParts(const Ref<Node>& fighter) {
    for (const Ref<Node>& part : fighter->Children()) {
        if (part->Name().find("HIGH") != std::string::npos) part->SetActive(false);
        if (part->Name().find("LOD") != std::string::npos) part->SetActive(true);
    }
}

}  // namespace

namespace weapon_kinds {

void ShipBorne::SetupEffect(const ModuleEffect& effect) {
    m_SubModuleID = effect.m_CheckValue2;
    m_GoTime = effect.m_CheckValue3;
    m_FireWave = effect.m_CheckValue5;
    m_ShakeLens = effect.m_ShakeLens;
    m_ShipPrefab = ResourcesLoader::Instance()->GetAssetObject<Node>(kFighterPath);
    // Without the prefab nothing below is set up, and FireStart refuses to fire.
    if (!m_ShipPrefab) return;
    // Pause overwrites the trail time of flying fighters, so the prefab's value is kept for
    // Resume.
    if (const Ref<engine::Trail> trail = m_ShipPrefab->FindInChildren<engine::Trail>()) m_TrailTime = trail->time;
    CreatePool(m_ShipPrefab, kFighterPool);
    m_ShotWeapon = BattleUtil::SetWeaponComponentByModuleID(GetNode(), m_IsOur, OwnerUnitID, m_SubModuleID);
    if (m_ShotWeapon) m_ShotWeapon->bMoveAtFixUpdate = false;
    m_AttackContinueTime = kAttackSeconds;
}

// Serves both as the number of fighters for each target group and as the number of parts a hit is
// split into. A wave of 3 against two groups sends six fighters, each hitting with a share of 3; a
// wave of 0 counts as 1.
int ShipBorne::TotalHits() const {
    return std::max(1, m_FireWave);
}

bool ShipBorne::FireStart() {
    if (m_ShotPointList.empty() || !m_ShipPrefab) return false;
    if (m_ShotWeapon) {
        m_ShotWeapon->m_BeHitPointGroups = m_BeHitPointGroups;
        m_ShotWeapon->m_BeHitIsInCamera = m_BeHitIsInCamera;
    }
    m_CurBeHitPointGroupsIdx = 0;
    FireCount = 0;
    m_HitsSent = 0;
    bCam = true;
    for (const std::vector<Ref<Node>>& group : m_BeHitPointGroups) FireStart_(group);
    return true;
}

void ShipBorne::FireStart_(const std::vector<Ref<Node>>& group) {
    engine::Random& random = engine::Random::Global();
    m_RndRot = Quat::Euler(0, static_cast<float>(random.Range(0, 360)), static_cast<float>(random.Range(-20, 20)));
    m_RndRadius = static_cast<float>(random.Range(10, 13) * 300);
    engine::Tween launches = engine::Tween::Sequence();
    for (int fighter = 0; fighter < TotalHits(); ++fighter) {
        // The wait comes before each launch, so three fighters leave at 0.05, 0.10 and 0.15
        // seconds. The group is captured by value because the launches run after this method has
        // returned.
        launches.Wait(kLaunchGap);
        launches.Call({this, [this, group] { Launch(group); }});
    }
    launches.OnComplete({this, &ShipBorne::LaunchesDone}).Id(m_SeqID);
}

void ShipBorne::LaunchesDone() {
    NoticeShotEnd();
    // No fighter got away, so no run will end the attack.
    if (FireCount == 0 && m_HitsSent == 0) {
        // A zero FireCount alone could also mean that the runs are already over, which is why
        // m_HitsSent is tested with it. The one hit sent here is not split.
        NoticeStart();
        NoticeHit(m_ShakeLens, 1, GetNode()->Position());
        NoticeEnd();
    }
}

void ShipBorne::Launch(std::vector<Ref<Node>> group) {
    const Ref<Node> fire = m_ShotPointList.empty() ? nullptr : m_ShotPointList.front();
    const Ref<Node> hit = group.empty() ? nullptr : group.front();
    if (!fire || !hit) return;
    const Ref<Node> fighter = Spawn(m_ShipPrefab);
    if (!fighter) return;
    // Counted only once nothing can fail any more, so each count is matched by an entry whose run
    // will lower it again.
    ++FireCount;
    BattleUtil::SetupShipBooster(fighter, m_IsOur, true, false);
    m_TempShipBorne = fighter;
    const Ref<Node> holder = Node::Create("ShipBorne");
    fighter->SetParent(holder, engine::Keep::Local);
    ShowParts(fighter);
    holder->SetPosition(fire->Position());
    fighter->SetLocalPosition({});
    fighter->SetLocalScale(1);
    fighter->SetRotation(Quat::LookRotation(fire->Forward()));
    fighter->SetActive(true);
    // Milliseconds become seconds: 1500 gives 1.5, and 0 gives 0.01.
    const float goTime = std::max(static_cast<float>(m_GoTime) * 0.001f, kShortestGoTime);
    // FireCount has just been raised, so the first fighter gets index 0, the leader's place in the
    // wedge.
    m_ShipBornesStateData.push_back({.m_ShipBornes = fighter,
                                     .m_ShotPoint = fire,
                                     .m_ShipBornesTarget = hit,
                                     .m_ShipBornesRot = m_RndRot,
                                     .m_ShipBornesRadius = m_RndRadius,
                                     .m_GoTime = goTime,
                                     .m_Idx = FireCount - 1,
                                     .m_RndCrashTime = engine::Random::Global().Range(0, 10),
                                     .holder = holder});
    // The speed is one field shared by all fighters in the air. Covering 20000 units in 2 seconds
    // gives 10000 a second; 6000 units in the same time would give 3000, which is raised to 5000.
    FlyPerSec = std::max(kSlowest, Vec3::Distance(fire->Position(), hit->Position()) / goTime);
    // The exchange clears bCam, so only the first fighter of an attack takes the camera.
    if (std::exchange(bCam, false)) FollowWithCamera(holder, hit);
    NoticeStart();
}

// The frame time is used as the fraction of the turn: a frame of 0.02 seconds closes 2 percent of
// the angle that is left, which makes the fighter swing round gradually. Standing exactly on the
// point gives no direction, and the heading is kept.
void ShipBorne::TurnTowards(const ShipBorneStateData& fighter, Vec3 point, float delta) const {
    const Vec3 towards = (point - fighter.m_ShipBornes->Position()).Normalized();
    if (towards.Length() == 0) return;
    const Vec3 forward = Vec3::Slerp(fighter.m_ShipBornes->Forward(), towards, delta);
    if (forward.Length() > 0) fighter.m_ShipBornes->SetRotation(Quat::LookRotation(forward, Vec3::Up()));
}

// Moves along the nose rather than straight at the point, so the path curves as TurnTowards works.
// The step is never longer than the distance left: at 5000 a second a 0.02-second frame moves 100
// units, but only 40 when the point is 40 away.
void ShipBorne::Advance(const ShipBorneStateData& fighter, Vec3 point, float delta) const {
    const Vec3 at = fighter.holder->Position();
    const float step = std::min(Vec3::Distance(at, point), delta * FlyPerSec);
    fighter.holder->SetPosition(at + fighter.m_ShipBornes->Forward() * step);
}

void ShipBorne::OnFrame() {
    if (m_IsPause) return;
    const float delta = engine::Time::Delta();
    // Goes backwards because Remove erases the current entry, which leaves the lower indices
    // valid. The reference must not be used after that call.
    for (size_t i = m_ShipBornesStateData.size(); i-- > 0;) {
        ShipBorneStateData& fighter = m_ShipBornesStateData[i];
        if (!fighter.m_ShipBornes || !fighter.holder) continue;
        fighter.m_ShipBornesTime += delta;
        switch (fighter.m_State) {
            case 0: Outbound(fighter, delta); break;
            case 1: Attacking(fighter, delta); break;
            case 3:
                if (FlyingOff(fighter, delta)) Remove(fighter.m_ShipBornes);
                break;
            // State 2 is not stepped here: the tweens started by Crash move and clear the fighter.
            default: break;
        }
    }
}

void ShipBorne::Outbound(ShipBorneStateData& fighter, float delta) {
    const Vec3 point = fighter.m_ShipBornesTarget ? fighter.m_ShipBornesTarget->Position() : fighter.holder->Position();
    if (fighter.m_ShipBornesTime > kStraightSeconds) TurnTowards(fighter, point, delta);
    const float distance = Vec3::Distance(fighter.holder->Position(), point);
    Advance(fighter, point, delta);
    // The run begins within 1000 units of the target or once the planned time is up, whichever is
    // first. The clock is not reset, so the limit in Attacking has to include m_GoTime.
    if (distance >= kCloseEnough && fighter.m_ShipBornesTime <= fighter.m_GoTime) return;
    fighter.m_State = 1;
    if (m_ShotWeapon && fighter.m_ShipBornesTarget)
        UnitBehavior::SetEffect({fighter.m_ShipBornes}, {fighter.m_ShipBornesTarget}, m_ShotWeapon, nullptr, nullptr,
                                false);
}

void ShipBorne::Attacking(ShipBorneStateData& fighter, float delta) {
    const float radius = fighter.m_ShipBornesRadius;
    // If the target is gone, the fighter keeps heading for the last orbit point it was given.
    Vec3 point = fighter.m_TargetPos;
    if (fighter.m_ShipBornesTarget) {
        const Vec3 up = fighter.m_ShipBornesRot * Vec3::Up();
        const Vec3 right = fighter.m_ShipBornesRot * Vec3::Right();
        const Vec3 target = fighter.m_ShipBornesTarget->Position();
        point = target;
        // Farther out than the radius plus half a second of flight the fighter aims at the target
        // itself. With a radius of 3000 and a speed of 5000 it joins the orbit inside 5500.
        if (Vec3::Distance(fighter.m_ShipBornes->Position(), target) < radius + FlyPerSec * 0.5f) {
            // An ellipse twice as long as it is wide, and the wedge behind the leader turning with it.
            const float theta = static_cast<float>(engine::Time::Real()) * kOrbitDegreesASecond;
            const float radians = theta * engine::math::kDegToRad;
            const float sine = std::sin(radians), cosine = std::cos(radians);
            // Distance from the centre of the ellipse at this angle: with a radius of 3000 it is
            // 3000 at 0 degrees and 6000 at 90.
            const float r =
                radius * 2 * radius / std::sqrt(radius * radius * sine * sine + 4 * radius * radius * cosine * cosine);
            const Quat turn = Quat::AngleAxis(theta, up);
            // Indices 1 and 2 form the first row, 3 and 4 the second, odd ones on the positive
            // side. Index 2 gets the offset (-300, 0, 300) and index 3 gets (600, 0, 600).
            const int k = (fighter.m_Idx + 1) / 2;
            const int side = fighter.m_Idx == 0 ? 0 : fighter.m_Idx % 2 == 1 ? 1 : -1;
            const Vec3 wedge(static_cast<float>(side * k) * kWedgeStep, 0, static_cast<float>(k) * kWedgeStep);
            point = target + (turn * right) * r + turn * wedge;
            fighter.m_TargetPos = point;
        }
    }
    TurnTowards(fighter, point, delta);
    Advance(fighter, point, delta);
    // With 2 seconds of flight out and a random extra of 3, the run ends after 10 seconds, counted
    // from the launch.
    if (fighter.m_ShipBornesTime > m_AttackContinueTime + fighter.m_GoTime + static_cast<float>(fighter.m_RndCrashTime))
        EndRun(fighter);
}

void ShipBorne::EndRun(ShipBorneStateData& fighter) {
    fighter.m_State = engine::Random::Global().Range(0, 2) == 0 ? 2 : 3;
    // FlyingOff measures its time limit from the end of the run, so the clock starts again.
    fighter.m_ShipBornesTime = 0;
    fighter.m_ShipBornesTarget = From;
    if (CameraFollows()) CameraControl::Instance->OnShipBorneFinish(m_ShakeLens, fighter.m_ShipBornes);
    if (!fighter.spent) {
        --FireCount;
        ++m_HitsSent;
        // Each fighter carries its share of the attack, so that the wave as a whole does what the record says.
        NoticeHit(m_ShakeLens, TotalHits(), fighter.m_ShipBornes->Position());
        if (FireCount == 0) NoticeEnd();
    }
    if (fighter.m_State == 2) Crash(fighter);
}

void ShipBorne::Crash(ShipBorneStateData& fighter) {
    const Ref<Node> holder = fighter.holder;
    const Ref<Node> ship = fighter.m_ShipBornes;
    if (const Ref<Node> prefab = ResourcesLoader::Instance()->GetAssetObject<Node>(kCrashPath)) {
        // As a child of the holder, the explosion glides along with the wreck and goes when the
        // holder is destroyed.
        const Ref<Node> boom = prefab->Clone(holder);
        boom->SetLocalPosition({});
        boom->SetRotation(Quat::LookRotation(ship->Forward()));
        boom->SetActive(true);
        m_ShipBoomEffects.push_back(boom);
    }
    // Four seconds' worth of flight is covered in 4 seconds without easing, so the wreck keeps the
    // speed it had.
    engine::Tween::Move(holder, holder->Position() + ship->Forward() * FlyPerSec * kCrashGlide, kCrashGlide)
        .Eased(engine::Ease::Linear);
    // The ship is hidden after 1 second and removed 5 seconds later, 2 seconds after the glide has
    // stopped.
    engine::Tween::Sequence()
        .Wait(kCrashHide)
        .Call(Action<>::Ownerless([ship] {
            if (ship) ship->SetActive(false);
        }))
        .Wait(kCrashClear)
        .Call({this, [this, ship] { Remove(ship); }})
        .Id(m_SeqID);
}

// The fighter is taken by value because callers pass the reference held in the entry that is
// erased here. It is handed back before the holder is destroyed, since it hangs under that holder.
void ShipBorne::Remove(Ref<Node> fighter) {
    const auto found = std::ranges::find(m_ShipBornesStateData, fighter, &ShipBorneStateData::m_ShipBornes);
    if (found == m_ShipBornesStateData.end()) return;
    const Ref<Node> holder = found->holder;
    m_ShipBornesStateData.erase(found);
    std::erase_if(m_ShipBoomEffects, [&](const Ref<Node>& boom) { return !boom || boom->Parent() == holder; });
    DespawnBack(kFighterName, fighter);
    if (holder) holder->Destroy();
}

// Own fighters make for a point twice as far from the world origin as their fire point, so one at
// (0, 0, -4000) sends them to (0, 0, -8000); the others make for the origin. The time limit clears
// a fighter that never comes within reach of its point.
bool ShipBorne::FlyingOff(ShipBorneStateData& fighter, float delta) {
    const Vec3 point = m_IsOur && fighter.m_ShotPoint ? fighter.m_ShotPoint->Position() * 2 : Vec3();
    const float distance = Vec3::Distance(fighter.holder->Position(), point);
    Advance(fighter, point, delta);
    TurnTowards(fighter, point, delta);
    return distance < kHomeReach || fighter.m_ShipBornesTime > kLongestFlyOff;
}

std::vector<int> ShipBorne::FighterStates() const {
    std::vector<int> states;
    for (const ShipBorneStateData& fighter : m_ShipBornesStateData) states.push_back(fighter.m_State);
    return states;
}

void ShipBorne::CompleteAttack() {
    if (!m_EndTargetNotice && !m_EndOwnerNotice) return;
    // Stops the launches still waiting, which would otherwise add fighters to an attack that has
    // ended.
    engine::Tweens::Kill(m_SeqID);
    // Fighters in the air fly on for show, and EndRun then sends neither hit nor end for them.
    for (ShipBorneStateData& fighter : m_ShipBornesStateData) fighter.spent = true;
    NoticeStart();
    // The hits still owed land now, so that the targets take the whole of the attack.
    const int planned = TotalHits() * std::max(1, static_cast<int>(m_BeHitPointGroups.size()));
    // A wave of 3 on two groups plans six hits; if two were sent, four follow. The event is tested
    // before each one because a handler may clear it during the loop.
    for (int hit = m_HitsSent; hit < planned && m_HitTargetNotice; ++hit)
        NoticeHit(m_ShakeLens, TotalHits(), GetNode()->Position());
    FireCount = 0;
    NoticeShotEnd();
    NoticeEnd();
}

void ShipBorne::FireEnd(bool bEndByDead, bool bEnByTargetEnd) {
    NoticeEnd();
    if (m_ShotWeapon) m_ShotWeapon->FireEnd(bEndByDead, bEnByTargetEnd);
    FireEndByDead();
}

void ShipBorne::FireEndByDead() {
    engine::Tweens::Kill(m_SeqID);
    // The list is emptied before the loop, so nothing called from it finds a fighter that is being
    // put away.
    for (const ShipBorneStateData& fighter : std::exchange(m_ShipBornesStateData, {})) {
        // The crash glide does not carry m_SeqID, so it is stopped through its holder before that
        // is destroyed.
        if (fighter.holder) engine::Tweens::Kill(fighter.holder.Get());
        DespawnBack(kFighterName, fighter.m_ShipBornes);
        // An empty holder left behind at every reset would pile up over a long replay.
        if (fighter.holder) fighter.holder->Destroy();
    }
    m_ShipBoomEffects.clear();
    FireCount = 0;
}

void ShipBorne::OnDisabled() {
    FireEnd(true, false);
}

void ShipBorne::Pause() {
    engine::Tweens::Pause(m_SeqID);
    m_IsPause = true;
    // A trail fades by age even when its fighter stands still, so its lifetime is stretched to the
    // longest possible until Resume.
    for (const ShipBorneStateData& fighter : m_ShipBornesStateData) {
        if (!fighter.m_ShipBornes) continue;
        for (const Ref<engine::Trail>& trail : fighter.m_ShipBornes->FindAllInChildren<engine::Trail>())
            trail->time = std::numeric_limits<float>::max();
    }
    for (const Ref<Node>& boom : m_ShipBoomEffects) {
        if (boom)
            for (const Ref<engine::Particles>& particles : boom->FindAllInChildren<engine::Particles>())
                particles->Pause(false);
    }
}

void ShipBorne::Resume() {
    m_IsPause = false;
    for (const ShipBorneStateData& fighter : m_ShipBornesStateData) {
        if (!fighter.m_ShipBornes) continue;
        for (const Ref<engine::Trail>& trail : fighter.m_ShipBornes->FindAllInChildren<engine::Trail>())
            trail->time = m_TrailTime;
    }
    for (const Ref<Node>& boom : m_ShipBoomEffects) {
        if (boom)
            for (const Ref<engine::Particles>& particles : boom->FindAllInChildren<engine::Particles>())
                particles->Play(false);
    }
}

}  // namespace weapon_kinds

REGISTER_COMPONENT_AS("ShipBorne", weapon_kinds::ShipBorne);
