/*
 * Holds what the weapon kinds share: creating the component, filling in owner and module, sending
 * notices, and showing impacts, ripples and decals. Setup stores the identity and hands the effect
 * row to the kind's own SetupEffect; listeners gather in the notice members, and the Notice
 * methods pass the attack's progress on to them. Start, shot end and end empty their members as
 * they send, while hit listeners stay for further hits. The effects are borrowed from one shared
 * pool, and the helpers show nothing when that pool or the prefab is absent.
 */
#include "client/battle/weapons/Weapon.h"

#include "client/battle/camera/CameraControl.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/units/BattleUtil.h"
#include "client/battle/weapons/Decal.h"
#include "client/battle/weapons/EffectScripts.h"
#include "client/battle/weapons/Laser.h"
#include "client/battle/weapons/Missile.h"
#include "client/battle/weapons/MonsterWeapon.h"
#include "client/battle/weapons/ShieldPlaneController.h"
#include "client/battle/weapons/ShipBorne.h"
#include "client/battle/weapons/SweepLaser.h"
#include "client/battle/weapons/Wait.h"
#include "client/content/loading/ResourcesLoader.h"
#include "platform/scene/SpawnPool.h"

namespace {

// The counter restarts after passing this value: the weapon that takes it to 100000 keeps that
// number, and the next one gets 1. An id can therefore come up again in a long session.
constexpr int kLastSequence = 99999;

// Looked up by name on each call instead of being kept, so the result can be none and each caller
// here tests it.
Ref<engine::SpawnPool> BattlePool() {
    return engine::SpawnPool::Find(Weapon::PoolName);
}

}  // namespace

Weapon::Weapon() {
    m_SeqID = ++LastSeqID;
    if (LastSeqID > kLastSequence) LastSeqID = 0;
}

// Three types share the Missile component, and the type is not passed on to it, so the component's
// class alone does not tell which of them was asked for.
Ref<Weapon> Weapon::CreateWeaponByType(const Ref<Node>& baseObject, int type) {
    if (!baseObject) return nullptr;
    switch (type) {
        case BULLET:
        case MISSILE:
        case BALLISTIC: return baseObject->AddComponent<weapon_kinds::Missile>();
        case LASER: return baseObject->AddComponent<weapon_kinds::Laser>();
        case SHIPBORNE: return baseObject->AddComponent<weapon_kinds::ShipBorne>();
        case MONSTER: return baseObject->AddComponent<weapon_kinds::MonsterWeapon>();
        case WAIT: return baseObject->AddComponent<weapon_kinds::Wait>();
        case SWEEP_LASER: return baseObject->AddComponent<weapon_kinds::SweepLaser>();
        default: return nullptr;
    }
}

// With a module, m_ShakeShip and m_EventLv keep the values they had; only the branch without one
// resets them.
void Weapon::SetupData(int ownerID, bool isOur, const Maybe<ModuleData>& module) {
    OwnerUnitID = ownerID;
    m_IsOur = isOur;
    if (module) {
        m_DataID = module->m_ID;
        m_ModuleType = module->m_ModuleType;
        m_NameID = module->m_NameID;
    } else {
        m_DataID = 0;
        m_ShakeShip = 0;
        m_ModuleType = 0;
        m_NameID = 0;
        // Far above the highest level that CameraFollows accepts, so the camera does not follow a
        // weapon without a module.
        m_EventLv = 999;
    }
}

// The order matters to the overrides of SetupEffect: they find the owner and module fields already
// filled.
void Weapon::Setup(int ownerID, bool isOur, const Maybe<ModuleData>& module, const ModuleEffect& effect) {
    SetupData(ownerID, isOur, module);
    SetupEffect(effect);
}

// Adds to the listeners already there and replaces none, so arming twice before an attack tells
// both sets.
void Weapon::SetUnitNotice(Action<> start, Action<int> end, Action<int> shotEnd) {
    m_StartOwnerNotice += std::move(start);
    m_EndOwnerNotice += std::move(end);
    m_ShotEndOwnerNotice += std::move(shotEnd);
}

bool Weapon::IsAtkVisible(int limitBand) const {
    return !m_FuncQueryVisible || m_FuncQueryVisible(m_AtkCullingIdx, limitBand);
}

bool Weapon::IsDefVisible(int limitBand) const {
    return !m_FuncQueryVisible || m_FuncQueryVisible(m_DefCullingIdx, limitBand);
}

void Weapon::ClearNotices() {
    m_StartTargetNotice.Clear();
    m_EndTargetNotice.Clear();
    m_HitTargetNotice.Clear();
    m_StartOwnerNotice.Clear();
    m_EndOwnerNotice.Clear();
    m_ShotEndOwnerNotice.Clear();
}

void Weapon::NoticeStart() {
    // A notice is taken before it is sent, since what it reaches may arm this weapon again.
    const Event<> targets = std::exchange(m_StartTargetNotice, {});
    targets();
    const Event<> owner = std::exchange(m_StartOwnerNotice, {});
    owner();
}

// Sends from a copy and leaves the member set, because one attack may hit several times. The
// listeners go when NoticeEnd or ClearNotices drops them.
void Weapon::NoticeHit(float shakeCam, int totalHitCount, Vec3 punchFrom) {
    const Event<HitDetail, Vec3> hit = m_HitTargetNotice;
    hit(HitDetail{OwnerUnitID, m_DataID, m_ShakeShip, shakeCam, totalHitCount}, punchFrom);
}

// The exchange empties the member, so a second call tells nobody until the owner arms the weapon
// again.
void Weapon::NoticeShotEnd() {
    const Event<int> owner = std::exchange(m_ShotEndOwnerNotice, {});
    owner(m_DataID);
}

void Weapon::NoticeEnd() {
    if (m_EndTargetNotice) {
        const Event<int, int> targets = std::exchange(m_EndTargetNotice, {});
        // Dropped before the targets are told: a target that arms the weapon again from its end
        // callback adds a new hit listener, which clearing afterwards would lose.
        m_HitTargetNotice.Clear();
        targets(OwnerUnitID, m_DataID);
    }
    if (m_EndOwnerNotice) {
        const Event<int> owner = std::exchange(m_EndOwnerNotice, {});
        owner(m_DataID);
    }
}

bool Weapon::GroupInView(size_t index) const {
    // The size test comes first because the list of queries may be shorter than the list of
    // groups. With two groups and one query, group 1 counts as in view.
    return index >= m_BeHitIsInCamera.size() || !m_BeHitIsInCamera[index] || m_BeHitIsInCamera[index]();
}

void Weapon::CreatePool(const Ref<Node>& prefab, int count) {
    const Ref<engine::SpawnPool> pool = BattlePool();
    // The first registration of a prefab wins: after a call with count 3, a later one with 10
    // changes nothing.
    if (!prefab || !pool || pool->HasTemplate(prefab)) return;
    // One count serves both as the number preloaded and as the number above which spare copies are
    // culled.
    pool->AddTemplate(prefab, {.preload = count, .cull = true, .cullAbove = count, .cullDelay = 5});
}

Ref<Node> Weapon::Spawn(const Ref<Node>& prefab) {
    const Ref<engine::SpawnPool> pool = BattlePool();
    return pool ? pool->Spawn(prefab) : nullptr;
}

void Weapon::Despawn(const Ref<Node>& copy, float recycleTime) {
    if (const Ref<engine::SpawnPool> pool = BattlePool()) pool->Despawn(copy, recycleTime);
}

void Weapon::DespawnBack(std::string_view prefabName, const Ref<Node>& copy) {
    const Ref<engine::SpawnPool> pool = BattlePool();
    if (!pool || !copy || !pool->FindTemplate(prefabName)) return;
    // The copy may already have been returned, so it is despawned only while the pool still lists
    // it as spawned. Reparenting and hiding happen either way.
    if (pool->IsSpawned(copy)) pool->Despawn(copy);
    copy->SetParent(pool->GetNode(), engine::Keep::Local);
    copy->SetActive(false);
}

Ref<Node> Weapon::LoadTemplate(const RowText& path) {
    const std::string name = path;
    return name.empty() ? nullptr : ResourcesLoader::Instance()->GetAssetObject<Node>(name);
}

// The copy is placed before it is activated, so it does not appear at the spot of its last use.
// Its return is scheduled at once, so a caller may use the result only for that many seconds.
Ref<Node> Weapon::SpawnFor(const Ref<Node>& prefab, Vec3 at, float seconds) {
    if (!prefab) return nullptr;
    const Ref<Node> copy = Spawn(prefab);
    if (!copy) return nullptr;
    copy->SetPosition(at);
    copy->SetActive(true);
    Despawn(copy, seconds);
    return copy;
}

// Visibility decides only which impacts are shown. The hit and the end are sent once, after the
// loop, even when no group is in view.
void Weapon::StrikeGroups(const Ref<Node>& impact, float impactSeconds, float shakeCam) {
    constexpr float kShortestImpact = 1;
    // With no impact to show, the blow comes from the owner's side of the field.
    Vec3 punchFrom = GetNode()->Position();
    for (size_t group = 0; group < m_BeHitPointGroups.size(); ++group) {
        const std::vector<Ref<Node>>& points = m_BeHitPointGroups[group];
        if (!impact || !GroupInView(group) || points.empty() || !points.front()) continue;
        // An effect time of 0 is raised to 1 s, while 2.5 s stays as it is.
        const Ref<Node> bomb = SpawnFor(impact, points.front()->Position(), std::max(impactSeconds, kShortestImpact));
        if (!bomb) continue;
        if (const Ref<BuffEffect> sized = bomb->GetComponent<BuffEffect>()) sized->SetSize(points.front());
        if (const Ref<FollowTarget> follow = bomb->GetComponent<FollowTarget>()) follow->SetTarget(points.front());
        // The last impact placed wins: with three groups in view, the punch comes from the third.
        punchFrom = bomb->Position();
    }
    NoticeHit(shakeCam, 1, punchFrom);
    // Must follow the hit, since ending the attack drops the hit listeners.
    NoticeEnd();
}

bool Weapon::CameraFollows() const {
    constexpr int kHighestFollowedEvent = 2;
    return CameraControl::Instance && m_EventLv <= kHighestFollowedEvent && m_IsOnFocus;
}

void Weapon::FollowWithCamera(const Ref<Node>& flying, const Ref<Node>& target) const {
    // CameraFollows is tested first because it also proves that the camera instance exists. If the
    // camera declines, the HUD is left alone.
    if (!CameraFollows() || !CameraControl::Instance->SetWeaponCamera(flying, target, m_ModuleType, m_EventLv)) return;
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->ShowFocusWeapon(m_IsOur, m_DataID);
}

void Weapon::PlayShieldRipple(const Ref<Node>& prefab, const Ref<Node>& hit, Vec3 from, float standOff) {
    constexpr float kRippleSeconds = 2;
    if (!prefab || !hit) return;
    const Ref<Node> ripple = Spawn(prefab);
    if (!ripple) return;
    ripple->SetParent(hit, engine::Keep::World);
    const Vec3 towards = (from - hit->Position()).Normalized();
    // With the hit at z 0, the source at z 10 and a stand-off of 2, the ripple sits at z 2 and
    // looks towards the source.
    ripple->SetPosition(hit->Position() + towards * standOff);
    // When the source lies exactly on the hit there is no direction to look in, and the ripple
    // keeps its rotation.
    if (towards.Length() > 0) ripple->SetRotation(Quat::LookRotation(towards));
    ripple->SetActive(true);
    const Ref<ShieldPlaneController> plane = ripple->GetComponent<ShieldPlaneController>();
    // Without a controller nothing reports the end of the ripple, so a fixed time returns it.
    if (!plane) return Despawn(ripple, kRippleSeconds);
    plane->SetEnabled(true);
    // The ripple hangs under its target until it ends, so it goes back to the pool's own node.
    plane->RegisterOnComplete(Action<>::Ownerless([ripple, plane, name = prefab->Name()] {
        if (plane) {
            // The pool hands the same copy out again, so the finished callback must not stay on
            // it.
            plane->RegisterOnComplete(nullptr);
            plane->SetEnabled(false);
        }
        Weapon::DespawnBack(name, ripple);
    }));
    // Comes after the registration, so that the end of the ripple finds its callback in place.
    plane->OnHit();
}

void Weapon::PlaceDecal(const Ref<Node>& prefab, const Ref<Node>& hit, Vec3 from, const Ref<Node>& hull) {
    constexpr float kMarkGoes = 1;
    if (!BattleUtil::bDecal || !prefab || !hit || !CameraControl::CheckNear(hit->Position())) return;
    const Ref<Node> decal = Spawn(prefab);
    if (!decal) return;
    decal->SetParent(hit, engine::Keep::World);
    decal->SetLocalPosition({});
    const Vec3 along = hit->Position() - from;
    // The direction is negated to look back along the shot: with the source at z 0 and the hit at
    // z 10, the decal looks towards negative z.
    if (along.Length() > 0) decal->SetRotation(Quat::LookRotation(-along.Normalized()));
    const Ref<DecalController> controller = decal->GetComponent<DecalController>();
    if (!controller || !hull) return;
    // The mark is hidden in two stages: after the first it is handed to DecalManager under its
    // hull, and after the second it goes back to the pool with a delay of 1 s. Both callbacks are
    // set before PlayFirstHide starts the first stage.
    controller->RegisterOnFirstHidden(
        Action<>::Ownerless([hull, controller] { DecalManager::AddDecal(hull, controller); }));
    controller->RegisterOnSecondHidden(Action<>::Ownerless([decal] { Weapon::Despawn(decal, kMarkGoes); }));
    controller->SetUp();
    // The hull has to be known before BuildDecals runs.
    controller->SetAffectedObjs({hull});
    controller->BuildDecals();
    controller->PlayFirstHide();
}
