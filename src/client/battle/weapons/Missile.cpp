/*
 * Fires projectiles in salvos and flies each along a path by tween. FireStart lays out a sequence
 * of salvos for each target group; StartSalvo pairs fire points with hit points, FireOnce launches
 * from a free slot of MissileData, and OnUpdate and OnComplete move and land what that slot holds.
 * FireCountDown counts the flights that still matter to the attack and m_HitsSent the arrivals
 * reported. Salvos and flights share m_SeqID, so one call reaches both, while m_Salvos lets the
 * salvos be stopped alone.
 */
#include "client/battle/weapons/Missile.h"

#include <algorithm>
#include <limits>

#include "client/battle/camera/CameraControl.h"
#include "client/battle/units/BattleUtil.h"
#include "client/battle/weapons/EffectScripts.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/content/utilities/Bezier.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/render/effects/Particles.h"
#include "platform/render/effects/Trail.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

namespace {

constexpr int kMuzzlePool = 10;
constexpr int kPathPoints = 20;
constexpr float kMuzzleSeconds = 1;
// Floor, in seconds, for how long an impact effect is kept, whatever shorter time the effect row
// gives.
constexpr float kShortestImpact = 1;
constexpr float kRippleStandOff = 100;
/// How far ahead on its way a bending projectile looks to point its nose.
constexpr float kLookAhead = 0.05f;
constexpr float kCurveLift = 5000;
constexpr int kDecalPool = 5;
constexpr std::string_view kBulletDecal = "Effect/Prefabs/fx_bullet_hole_decal";
constexpr std::string_view kCharredDecal = "Effect/Prefabs/fx_charred_decal_1";
constexpr float kArcHeight = 20000;

// Dividing by one less than the count puts the first sample at 0 and the last at exactly 1, so the
// path includes both ends of the curve.
std::vector<Vec3> SampleBezier(const Bezier& curve) {
    std::vector<Vec3> points;
    for (int i = 0; i < kPathPoints; ++i)
        points.push_back(curve.GetPointAtTime(static_cast<float>(i) / (kPathPoints - 1)));
    return points;
}

/// The point at `t` (0 to 1) of a Catmull-Rom spline through the points, each stretch between two of them taking an
/// equal share of `t`.
Vec3 CatmullRom(const std::vector<Vec3>& points, float t) {
    if (points.empty()) return {};
    if (points.size() == 1) return points.front();
    const int stretches = static_cast<int>(points.size()) - 1;
    // With 20 points there are 19 stretches: t = 0.5 gives 9.5, which is halfway along stretch 9.
    // At t = 1 the cap picks stretch 18 with u = 1, which is the last point.
    const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(stretches);
    const int i = std::min(static_cast<int>(along), stretches - 1);
    const float u = along - static_cast<float>(i);
    // The first and last stretches lack an outer neighbour, so the index is clamped and the end
    // point stands in for it.
    const auto at = [&](int index) { return points.at(static_cast<size_t>(std::clamp(index, 0, stretches))); };
    const Vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    return ((p1 * 2) + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * (u * u) +
            (p1 * 3 - p0 - p2 * 3 + p3) * (u * u * u)) *
           0.5f;
}

}  // namespace

namespace weapon_kinds {

void Missile::SetupEffect(const ModuleEffect& effect) {
    PlayType = effect.m_PlayType;
    m_ShakeLens = effect.m_ShakeLens;
    m_HitedEffectTime = effect.m_HitedEffectTime;
    BombEffectObj = LoadTemplate(effect.m_HitedEffectName);
    FireEffectObj = LoadTemplate(effect.m_ChargeEffectName);
    missile = LoadTemplate(effect.m_MainEffectName);
    CurrCount = effect.m_CheckValue1;
    // The row holds thousandths: 1500 becomes 1.5.
    missileSpeed = static_cast<float>(effect.m_CheckValue2) * 0.001f;
    missileFireTotalTime = static_cast<float>(effect.m_CheckValue3) * 0.001f;
    missileFireGroupInterval = static_cast<float>(effect.m_CheckValue4) * 0.001f;
    missileRepeatTime = effect.m_CheckValue5;
    ShieldEffectObj = ResourcesLoader::Instance()->GetAssetObject<Node>(BattleUtil::FORCE_FIELD_HIT_PATH);
    if (BattleUtil::bDecal) {
        DecalBulletEffectObj = ResourcesLoader::Instance()->GetAssetObject<Node>(kBulletDecal);
        DecalMissileEffectObj = ResourcesLoader::Instance()->GetAssetObject<Node>(kCharredDecal);
        CreatePool(DecalBulletEffectObj, kDecalPool);
        CreatePool(DecalMissileEffectObj, kDecalPool);
    }
    // Room for twice the projectiles of one group's attack: 5 a salvo in 3 salvos asks for 30
    // copies. A row with zeros still asks for one.
    const int projectiles = std::max(effect.m_CheckValue1 * effect.m_CheckValue5 * 2, 1);
    CreatePool(BombEffectObj, projectiles);
    CreatePool(FireEffectObj, kMuzzlePool);
    CreatePool(missile, projectiles);
    // A row without a total time fires a single salvo, whatever repeat count it gives.
    if (missileFireTotalTime == 0) {
        missileRepeatTime = 1;
        missileFireTotalTime = 1;
    }
}

// FireStart calls this for each group, but the body runs only once, so later attacks leave the
// slots of projectiles still flying alone.
void Missile::Init() {
    if (bInit) return;
    EffectLayer = Node::FindWithTag("TagEffectLayer");
    if (!EffectLayer) EffectLayer = GetNode()->Root();
    // A salvo can't hold more projectiles than there are slots.
    CurrCount = std::min(CurrCount, MaxCount);
    for (_MissileData& slot : MissileData) slot = _MissileData{.IsFixUpdate = bMoveAtFixUpdate};
    bInit = true;
}

bool Missile::FireStart() {
    // Without a fire point the attack is refused before any counter changes or any notice goes
    // out.
    if (m_ShotPointList.empty()) return false;
    FireCountDown = 0;
    m_HitsSent = 0;
    m_CurBeHitPointGroupsIdx = 0;
    for (size_t group = 0; group < m_BeHitPointGroups.size(); ++group) {
        Init();
        NoticeStart();
        LayOutSalvos(group);
    }
    return true;
}

void Missile::LayOutSalvos(size_t group) {
    // With no projectile template nothing could ever land, so the end is reported at once.
    if (!missile) return NoticeEnd();
    // A row that spreads its salvos over no time at all gives them one each second rather than dividing by none.
    const float gap = missileRepeatTime > 0 ? missileFireTotalTime / static_cast<float>(missileRepeatTime) : 1;
    engine::Tween salvos = engine::Tween::Sequence();
    for (int salvo = 0; salvo < missileRepeatTime; ++salvo) {
        salvos.Call({this, [this, group] { StartSalvo(group); }});
        // The wait also follows the last salvo: 3 salvos over 1.5 seconds start at 0, 0.5 and 1,
        // and SalvosDone runs at 1.5.
        salvos.Wait(gap);
    }
    m_Salvos.push_back(salvos.OnComplete({this, &Missile::SalvosDone}).Id(m_SeqID));
}

void Missile::SalvosDone() {
    NoticeShotEnd();
    // Nothing took off, or all has landed while the end was not due: the attack ends here, or it would never.
    if (FireCountDown == 0) {
        // When no projectile arrived, one hit with a count of 1 is still reported, ahead of the
        // end.
        if (m_HitsSent == 0) NoticeHit(m_ShakeLens, 1, GetNode()->Position());
        NoticeEnd();
    }
}

void Missile::StartSalvo(size_t group) {
    const std::vector<Ref<Node>> fires = m_ShotPointList;
    const std::vector<Ref<Node>> hits =
        group < m_BeHitPointGroups.size() ? m_BeHitPointGroups[group] : std::vector<Ref<Node>>{};
    // A group without hit points launches nothing; SalvosDone still runs for it and settles the
    // attack.
    if (fires.empty() || hits.empty()) return;
    engine::Random& random = engine::Random::Global();
    const int fire = random.Range(0, static_cast<int>(fires.size()));
    const int hit = random.Range(0, static_cast<int>(hits.size()));
    engine::Tween salvo = engine::Tween::Sequence();
    for (int shot = 0; shot < CurrCount; ++shot) {
        // Each salvo starts at a random point and then goes round in order: with 3 fire points and
        // a start of 2, the shots leave from 2, 0, 1, 2. Hit points go round in the same way from
        // a start of their own.
        const Ref<Node> from = fires.at(static_cast<size_t>((fire + shot) % static_cast<int>(fires.size())));
        const Ref<Node> to = hits.at(static_cast<size_t>((hit + shot) % static_cast<int>(hits.size())));
        salvo.Call({this, [this, from, to, group] { FireOnce(from, to, group); }});
        salvo.Wait(missileFireGroupInterval);
    }
    m_Salvos.push_back(salvo.Id(m_SeqID));
}

void Missile::FireOnce(Ref<Node> fire, Ref<Node> hit, size_t group) {
    if (!fire || !hit || !missile) return;
    from = fire;
    target = hit;
    const auto free = std::ranges::find_if(MissileData, [](const _MissileData& slot) { return !slot.bAlive; });
    // With all slots taken the shot is dropped. FireCountDown has not been raised yet, so nothing
    // waits for an arrival that can't come.
    if (free == MissileData.end()) return;
    const Ref<Node> projectile = Spawn(missile);
    if (!projectile) return;
    projectile->SetPosition(fire->Position());
    projectile->SetActive(true);
    _MissileData& slot = *free;
    // Assigning a whole new slot also clears the spent mark and the path of the flight that used
    // it before.
    slot = _MissileData{.FromTransform = fire,
                        .obj = projectile,
                        .objTransform = projectile,
                        .Target = hit,
                        .bAlive = true,
                        .IsFixUpdate = bMoveAtFixUpdate};
    // A projectile with a BulletHide goes back through m_OnHide instead of directly from
    // MissileEnd. The callback captures nothing, so it does not depend on this weapon.
    if (const Ref<BulletHide> hide = projectile->GetComponent<BulletHide>()) {
        hide->Reset();
        hide->m_OnHide = Action<Ref<Node>>::Ownerless([](Ref<Node> copy) { Weapon::Despawn(copy); });
    }
    engine::Random& random = engine::Random::Global();
    const int side = random.Range(-missileStartPosOffsetRange, missileStartPosOffsetRange);
    const float roll = static_cast<float>(random.Range(20, 50));
    const Vec3 aim = hit->Position() - GetNode()->Position();
    if (aim.Length() > 0)
        projectile->SetRotation(Quat::AngleAxis(side < 1 ? -roll : roll, Vec3::Forward()) *
                                Quat::LookRotation(aim, Vec3::Right()));
    // Despite its name this is the flight time in seconds, which Fly hands to the tween. A
    // missileSpeed of 2 over 30000 units gives 2 / 15000 * 30000 = 4 seconds, so a larger value
    // means a slower flight.
    slot.speed = missileSpeed / kSpeedDistance * Vec3::Distance(projectile->Position(), hit->Position());
    // A group without a view check gets an empty one, which MissileFlyEnd treats as in view.
    slot.IsTargetInView = group < m_BeHitIsInCamera.size() ? m_BeHitIsInCamera[group] : nullptr;
    if (m_MainAudio) m_MainAudio->Play();
    switch (PlayType) {
        case BALLISTIC: LaunchCurved(slot, true); break;
        case MISSILE: LaunchCurved(slot, false); break;
        default: LaunchStraight(slot); break;
    }
}

void Missile::ShowMuzzle(const Ref<Node>& fire, Vec3 facing) {
    if (!m_IsInCamera || !FireEffectObj) return;
    const Ref<Node> muzzle = SpawnFor(FireEffectObj, fire->Position(), kMuzzleSeconds);
    if (muzzle && facing.Length() > 0) muzzle->SetRotation(Quat::LookRotation(facing));
}

void Missile::LaunchStraight(_MissileData& slot) {
    const Vec3 along = slot.Target->Position() - slot.FromTransform->Position();
    if (IsAtkVisible(1)) ShowMuzzle(slot.FromTransform, along);
    if (along.Length() > 0) slot.obj->SetRotation(Quat::FromTo(Vec3::Right(), along.Normalized()));
    // Only the projectile in the first slot is offered to the camera, so the others of a salvo
    // don't compete for it.
    if (&slot == MissileData.data()) FollowWithCamera(slot.obj, slot.Target);
    slot.start = slot.obj->Position();
    slot.EndPos = slot.Target->Position();
    // OnUpdate tells a straight flight by its path having exactly two points.
    slot.path = {slot.start, slot.EndPos};
    // Has to be raised before the flight starts, since each arrival lowers it.
    ++FireCountDown;
    Fly(slot);
}

void Missile::LaunchCurved(_MissileData& slot, bool ballistic) {
    const Ref<Node> fire = slot.FromTransform;
    Vec3 launch = fire->Forward();
    if (ballistic) {
        ShowMuzzle(fire, slot.Target->Position() - fire->Position());
    } else {
        engine::Random& random = engine::Random::Global();
        const float pitch = static_cast<float>(random.Range(-75, 75));
        const float twist = static_cast<float>(random.Range(-180, 180));
        // The twist turns the bending axis around the launcher's forward direction and the pitch
        // then tilts away from it, so missiles fan out on all sides by up to 75 degrees.
        const Vec3 axis = Quat::AngleAxis(twist, fire->Forward()) * fire->Right();
        launch = Quat::AngleAxis(pitch, axis) * fire->Forward();
        ShowMuzzle(fire, fire->Forward());
        if (launch.Length() > 0) slot.obj->SetRotation(Quat::LookRotation(launch));
    }
    if (&slot == MissileData.data()) FollowWithCamera(slot.obj, slot.Target);
    ++FireCountDown;
    const Vec3 start = slot.obj->Position();
    const Vec3 end = slot.Target->Position();
    // A shell's inner control points stand straight above both ends. Between ends of equal height
    // the top of the arc is three quarters of kArcHeight, 15000. A missile's curve leaves along
    // its nose, so its rotation has to be set before this line; its last two control points are
    // both the target.
    const Bezier curve = ballistic ? Bezier(start, start + Vec3::Up() * kArcHeight, end + Vec3::Up() * kArcHeight, end)
                                   : Bezier(start, start + slot.obj->Forward() * kCurveLift, end, end);
    slot.start = start;
    slot.EndPos = end;
    slot.path = SampleBezier(curve);
    Fly(slot);
}

void Missile::Fly(_MissileData& slot) {
    // The callbacks keep the slot's index, so the slot passed in must be an element of MissileData
    // and not a copy.
    const size_t index = static_cast<size_t>(&slot - MissileData.data());
    slot.m_PathTween =
        engine::Tween::Value(0.0f, 1.0f, slot.speed, {this, [this, index](float t) { OnUpdate(index, t); }})
            .Eased(engine::Ease::Linear)
            .OnComplete({this, [this, index] { OnComplete(index); }})
            .Id(m_SeqID);
}

void Missile::OnUpdate(size_t index, float progress) {
    _MissileData& slot = MissileData.at(index);
    if (!slot.obj || !slot.Target) return;
    // The way was laid out to where the target stood at launch; the projectile follows wherever it has gone since.
    const Vec3 shift = slot.Target->Position() - slot.EndPos;
    if (slot.path.size() == 2) {
        slot.obj->SetPosition(Vec3::Lerp(slot.path[0], slot.path[1], progress) + shift);
        return;
    }
    slot.obj->SetPosition(CatmullRom(slot.path, progress) + shift);
    // The shift is left out because it would cancel in the difference. At the end of the path both
    // points coincide, and the last rotation is kept.
    const Vec3 ahead = CatmullRom(slot.path, std::min(progress + kLookAhead, 1.0f)) - CatmullRom(slot.path, progress);
    if (ahead.Length() > 0) slot.obj->SetRotation(Quat::LookRotation(ahead.Normalized()));
}

void Missile::OnComplete(size_t index) {
    _MissileData& slot = MissileData.at(index);
    // CompleteAttack has already reported the hits of a spent flight and zeroed the count, so
    // counting it here would take FireCountDown below zero. It still shows its impact below.
    if (!slot.spent) {
        --FireCountDown;
        ++m_HitsSent;
        // Every hit carries the total for the group, so 5 projectiles in 3 salvos each report 15.
        NoticeHit(m_ShakeLens, CurrCount * missileRepeatTime,
                  slot.FromTransform ? slot.FromTransform->Position() : GetNode()->Position());
        if (FireCountDown == 0) NoticeEnd();
        if (CameraFollows()) CameraControl::Instance->OnWeaponFinish(m_ShakeLens);
    }
    MissileFlyEnd(slot);
    MissileEnd(slot);
}

void Missile::MissileFlyEnd(_MissileData& slot) {
    if (slot.IsTargetInView && !slot.IsTargetInView()) return;
    if (!slot.Target) return;
    targetPos = slot.Target->Position();
    if (const Ref<Node> bomb = SpawnFor(BombEffectObj, targetPos, std::max(m_HitedEffectTime, kShortestImpact))) {
        if (const Ref<FollowTarget> follow = bomb->GetComponent<FollowTarget>()) follow->SetTarget(slot.Target);
        if (m_HitAudio) m_HitAudio->Play();
    }
    // A raised shield shows a ripple and takes no decal; the decal below is for a bare hull.
    if (m_ShowShieldFunc && m_ShowShieldFunc()) {
        const float now = static_cast<float>(engine::Time::Real());
        if (!ShieldEffectObj)
            return engine::Log::Debug("Missile: no shield ripple at {}", BattleUtil::FORCE_FIELD_HIT_PATH);
        // At most one ripple per gap: after one at 10.0 seconds, a hit at 10.2 shows none and one
        // at 10.4 does. The starting value of -1000 lets the first one through.
        if (now - ShieldShowSec <= kRippleGap) return;
        PlayShieldRipple(ShieldEffectObj, slot.Target, from ? from->Position() : GetNode()->Position(),
                         kRippleStandOff);
        ShieldShowSec = now;
        return;
    }
    PlaceDecal(PlayType == MISSILE || PlayType == BALLISTIC ? DecalMissileEffectObj : DecalBulletEffectObj, slot.Target,
               from ? from->Position() : GetNode()->Position(), targetShipRenderer);
}

void Missile::MissileEnd(_MissileData& slot) {
    // Frees the slot for FireOnce. Clearing obj below keeps FireEnd from giving the same copy back
    // a second time.
    slot.bAlive = false;
    if (slot.obj) {
        const Ref<BulletHide> hide = slot.obj->GetComponent<BulletHide>();
        hide ? hide->OnHit() : Despawn(slot.obj);
    }
    slot.obj = nullptr;
}

int Missile::FlyingCount() const {
    return static_cast<int>(std::ranges::count_if(MissileData, [](const _MissileData& slot) { return slot.bAlive; }));
}

void Missile::CompleteAttack() {
    // With neither end notice set there is nobody to tell, and the attack is left to run its
    // course.
    if (!m_EndTargetNotice && !m_EndOwnerNotice) return;
    // Kills the salvos one by one instead of by m_SeqID, which would also stop the projectiles
    // already in the air.
    for (const engine::Tween& salvo : std::exchange(m_Salvos, {})) salvo.Kill();
    for (_MissileData& slot : MissileData) slot.spent = slot.spent || slot.bAlive;
    NoticeStart();
    // What has not landed yet lands now, so that the targets take the whole of the attack.
    for (int hit = m_HitsSent; hit < CurrCount * missileRepeatTime && m_HitTargetNotice; ++hit)
        NoticeHit(m_ShakeLens, CurrCount * missileRepeatTime, GetNode()->Position());
    FireCountDown = 0;
    NoticeShotEnd();
    NoticeEnd();
}

void Missile::FireEnd(bool bEndByDead, bool bEndByTargetDead) {
    NoticeEnd();
    // An ordinary end only reports; projectiles in the air fly on. The death of either side clears
    // them away.
    if (!bEndByDead && !bEndByTargetDead) return;
    // The tweens go first, so that no update or arrival reaches a slot being emptied below.
    engine::Tweens::Kill(m_SeqID);
    m_Salvos.clear();
    for (_MissileData& slot : MissileData) {
        slot.objTransform = nullptr;
        if (slot.obj) Despawn(slot.obj);
        slot.obj = nullptr;
        slot.bAlive = false;
    }
    FireCountDown = 0;
}

void Missile::OnDisabled() {
    // A disabled weapon is treated like a dead owner, so no projectile or tween outlives it.
    FireEnd(true, false);
}

void Missile::Pause() {
    engine::Tweens::Pause(m_SeqID);
    m_TrailTimes.clear();
    for (const _MissileData& slot : MissileData) {
        if (!slot.bAlive || !slot.obj) continue;
        for (const Ref<engine::Particles>& particles : slot.obj->FindAllInChildren<engine::Particles>())
            particles->Pause(false);
        // A trail that keeps every mark keeps its length while nothing moves.
        for (const Ref<engine::Trail>& trail : slot.obj->FindAllInChildren<engine::Trail>()) {
            // The length is saved before it is overwritten, since Resume has no other source for
            // it.
            m_TrailTimes.emplace_back(trail, trail->time);
            trail->time = std::numeric_limits<float>::max();
        }
    }
}

void Missile::Resume() {
    for (const _MissileData& slot : MissileData) {
        if (!slot.bAlive || !slot.obj) continue;
        for (const Ref<engine::Particles>& particles : slot.obj->FindAllInChildren<engine::Particles>())
            particles->Play(false);
    }
    // Goes by the saved list and not by the slots, so a trail gets its length back even if its
    // slot has been freed; trails that no longer exist are skipped.
    for (const auto& [trail, time] : std::exchange(m_TrailTimes, {})) {
        if (trail) trail->time = time;
    }
}

}  // namespace weapon_kinds

REGISTER_COMPONENT_AS("Missile", weapon_kinds::Missile);
