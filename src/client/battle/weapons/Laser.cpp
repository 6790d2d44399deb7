/*
 * Fires a laser attack as a train of beams for each group of hit points and reports its progress
 * through the Notice calls. FireStart queues the groups, LaserFireStart queues the beams of one
 * group, and FireRoutine_ spawns a beam and hooks OnBurn, OnReduce and OnOver to its stages.
 * m_CtrlDatas lists the beams in flight, and m_SeqID marks the queued sequences, so killing that
 * ID cancels the launches still to come. CompleteAttack reports the rest of the attack at once and
 * lets flying beams finish, whereas FireEnd removes them.
 */
#include "client/battle/weapons/Laser.h"

#include <algorithm>

#include "client/battle/units/BattleUtil.h"
#include "client/battle/weapons/LaserController.h"
#include "client/content/loading/ResourcesLoader.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"

namespace {

// Size of the explosion pool and, when decals are on, of the decal pool too.
constexpr int kExplosionPool = 5;
/// How far in front of the hull a shield ripple stands, towards the shooter.
constexpr float kRippleStandOff = 100;

}  // namespace

namespace weapon_kinds {

// Reads the effect record into the weapon's settings and loads its prefabs. The burn time is
// turned into seconds here, so 1500 becomes 1.5, while the interval stays in milliseconds until
// the beams are queued.
void Laser::SetupEffect(const ModuleEffect& effect) {
    m_ShakeLens = effect.m_ShakeLens;
    m_ShotCnt = static_cast<float>(effect.m_CheckValue1);
    LaserWidth = effect.m_CheckValue2;
    FireTime = static_cast<float>(effect.m_CheckValue3) * 0.001f;
    m_ShotInterval = static_cast<float>(effect.m_CheckValue4);
    BombEffectPrefab = LoadTemplate(effect.m_HitedEffectName);
    LaserPerfab = LoadTemplate(effect.m_MainEffectName);
    ShieldEffectObj = ResourcesLoader::Instance()->GetAssetObject<Node>(BattleUtil::FORCE_FIELD_HIT_PATH);
    CreatePool(BombEffectPrefab, kExplosionPool);
    if (BattleUtil::bDecal) {
        DecalEffectObj = ResourcesLoader::Instance()->GetAssetObject<Node>("Effect/Prefabs/fx_charred_decal_1");
        CreatePool(DecalEffectObj, kExplosionPool);
    }
    bUpdateLaserPos = false;
}

// Waits once, then calls LayOutNextGroup as many times as there are groups, with no pause between
// them. The hit flag is cleared here so that each attack reports its own hits.
bool Laser::FireStart() {
    if (m_ShotPointList.empty()) return false;
    m_CurBeHitPointGroupsIdx = 0;
    m_HasHit = false;
    engine::Tween sequence = engine::Tween::Sequence().Wait(kFirstBeamDelay);
    for (size_t group = 0; group < m_BeHitPointGroups.size(); ++group) sequence.Call({this, &Laser::LayOutNextGroup});
    sequence.Id(m_SeqID);
    return true;
}

// Rounds the shot count up and never goes below one: 2.5 gives 3, and 0 gives 1. The same number
// divides the hit among the beams, so launching and reporting must both use it.
int Laser::BeamsAGroup() const {
    return std::max(1, static_cast<int>(std::ceil(m_ShotCnt)));
}

// Steps through the groups in a circle, so three groups give 0, 1, 2 and then 0 again. The groups
// may have changed since the call was queued, hence the test for empty and the remainder.
void Laser::LayOutNextGroup() {
    if (m_BeHitPointGroups.empty()) return;
    const size_t group = static_cast<size_t>(m_CurBeHitPointGroupsIdx) % m_BeHitPointGroups.size();
    m_CurBeHitPointGroupsIdx = static_cast<int>((group + 1) % m_BeHitPointGroups.size());
    LaserFireStart(group);
}

void Laser::LaserFireStart(size_t group) {
    FireForceEnd = false;
    const std::vector<Ref<Node>> fires = m_ShotPointList;
    const std::vector<Ref<Node>> hits = m_BeHitPointGroups.at(group);
    engine::Random& random = engine::Random::Global();
    if (!fires.empty() && !hits.empty()) {
        const int firstFire = random.Range(0, static_cast<int>(fires.size()));
        // One hit point is drawn for the whole group, while the fire points take turns. With three
        // of them, a first index of 2 and four beams, the order is 2, 0, 1, 2.
        const Ref<Node> hit = hits.at(static_cast<size_t>(random.Range(0, static_cast<int>(hits.size()))));
        const int beams = BeamsAGroup();
        engine::Tween sequence = engine::Tween::Sequence();
        for (int beam = 0; beam < beams; ++beam) {
            const Ref<Node> fire = fires.at(static_cast<size_t>((firstFire + beam) % static_cast<int>(fires.size())));
            sequence.Call({this, [this, fire, hit] { FireRoutine_(fire, hit); }});
            // The wait also follows the last beam, so BeamsDone comes one interval after the final
            // launch.
            sequence.Wait(m_ShotInterval * 0.001f);
        }
        sequence.OnComplete({this, &Laser::BeamsDone}).Id(m_SeqID);
        NoticeStart();
    } else {
        // A group with nothing to aim at has nothing to launch either.
        NoticeStart();
        BeamsDone();
    }
}

void Laser::BeamsDone() {
    NoticeShotEnd();
    // No beam of the attack is burning or about to: none will end it, so it ends here.
    if (m_CtrlDatas.empty()) {
        // When no beam could be launched, the hit is still reported, once and as a whole share of
        // 1. Whoever waits for the damage is then not left waiting.
        if (!m_HasHit) NoticeHit(m_ShakeLens, 1, GetNode()->Position());
        m_HasHit = true;
        NoticeEnd();
    }
}

void Laser::FireRoutine_(const Ref<Node>& fire, const Ref<Node>& hit) {
    if (!fire || !hit || !LaserPerfab) return;
    if (m_MainAudio) m_MainAudio->Play();
    // These two members hold the ends of the latest beam, and the shield ripple and the decal use
    // them. The ends of each separate beam are kept in m_CtrlDatas.
    from = fire;
    target = hit;
    const Ref<Node> beamObject = Spawn(LaserPerfab);
    if (!beamObject) return;
    beamObject->SetActive(true);
    const Ref<LaserController> beam = beamObject->GetComponent<LaserController>();
    if (!beam) return Despawn(beamObject);
    if (!beam->laserExplosionEffect && BombEffectPrefab) {
        // The explosion stays with this beam instance for good, so the pool hands it out no more.
        beam->laserExplosionEffect = BombEffectPrefab->Clone(beamObject);
    }
    beam->SetEnabled(true);
    _LaserData data{beam, fire, hit, beam->laserExplosionEffect};
    beam->startWidth = beam->endWidth = static_cast<float>(LASER_BASE_WIDTH * LaserWidth);
    beam->chargeDuration = ChargeTime;
    beam->burnDuration = FireTime;
    beam->RegisterOnLaserBurn({this, [this, beam] { OnBurn(beam); }});
    beam->RegisterOnLaserReduce({this, &Laser::OnReduce});
    beam->RegisterOnLaserOver({this, [this, beam] { OnOver(beam); }});
    beam->SetFromPosition(fire->Position());
    beam->SetToPosition(hit->Position());
    beam->Fire(false, true);
    bUpdateLaserPos = true;
    m_CtrlDatas.push_back(std::move(data));
}

// Moves both ends of each flying beam along with the ships. An end whose node is gone stays at its
// last position.
void Laser::OnFrame() {
    for (const _LaserData& data : m_CtrlDatas) {
        if (!data.m_Ctrl) continue;
        if (data.m_From) data.m_Ctrl->SetFromPosition(data.m_From->Position());
        if (data.m_Target) data.m_Ctrl->SetToPosition(data.m_Target->Position());
    }
}

// The beam's own record supplies the direction of the punch. If the record or its fire node is
// gone, the zero position is used.
void Laser::OnBurn(Ref<LaserController> beam) {
    const auto found = std::ranges::find(m_CtrlDatas, beam, &_LaserData::m_Ctrl);
    const Vec3 punchFrom = found != m_CtrlDatas.end() && found->m_From ? found->m_From->Position() : Vec3();
    m_HasHit = true;
    // Each beam carries its share, so that a train of them does what the record says and no more.
    NoticeHit(m_ShakeLens, BeamsAGroup(), punchFrom);
    if (m_ShowShieldFunc && m_ShowShieldFunc()) ShowShieldRipple();
}

void Laser::ShowShieldRipple() {
    if (!ShieldEffectObj) return engine::Log::Debug("Laser: no shield ripple at {}", BattleUtil::FORCE_FIELD_HIT_PATH);
    if (target && from) PlayShieldRipple(ShieldEffectObj, target, from->Position(), kRippleStandOff);
}

// The end is reported when the beam begins to shrink, while its object lives on until OnOver. A
// charred mark is placed only if the shield is not showing.
void Laser::OnReduce() {
    NoticeEnd();
    if ((m_ShowShieldFunc && m_ShowShieldFunc()) || !from) return;
    PlaceDecal(DecalEffectObj, target, from->Position(), targetShipRenderer);
}

void Laser::OnOver(Ref<LaserController> beam) {
    bUpdateLaserPos = false;
    const auto found = std::ranges::find(m_CtrlDatas, beam, &_LaserData::m_Ctrl);
    if (found != m_CtrlDatas.end()) m_CtrlDatas.erase(found);
    if (beam) Despawn(beam->GetNode());
}

// Ends the attack early but in full. It does nothing when neither end notice is outstanding, so a
// finished attack is not reported again.
void Laser::CompleteAttack() {
    if (!m_EndTargetNotice && !m_EndOwnerNotice) return;
    engine::Tweens::Kill(m_SeqID);
    // The beams still in the air finish their look, but what they would tell belongs to the attack that ends here.
    for (const _LaserData& data : m_CtrlDatas) {
        if (!data.m_Ctrl) continue;
        // Burn and reduce are unhooked so that a late beam cannot report into the next attack. The
        // over callback stays, because it is what despawns the beam.
        data.m_Ctrl->RegisterOnLaserBurn(nullptr);
        data.m_Ctrl->RegisterOnLaserReduce(nullptr);
    }
    NoticeStart();
    if (!m_HasHit)
        for (int beam = 0; beam < BeamsAGroup(); ++beam) NoticeHit(m_ShakeLens, BeamsAGroup(), GetNode()->Position());
    m_HasHit = true;
    NoticeShotEnd();
    NoticeEnd();
}

void Laser::FireEnd(bool, bool) {
    FireForceEnd = true;
    engine::Tweens::Kill(m_SeqID);
    // The list is emptied before the beams are despawned, so a callback during the despawn finds
    // no record and cannot change the list being walked.
    for (const _LaserData& data : std::exchange(m_CtrlDatas, {})) {
        if (data.m_Ctrl) Despawn(data.m_Ctrl->GetNode());
    }
    // The beams that would have said the weapon is free again are gone with them.
    bUpdateLaserPos = false;
    NoticeEnd();
}

void Laser::Pause() {
    engine::Tweens::Pause(m_SeqID);
    for (const _LaserData& data : m_CtrlDatas) {
        if (data.m_Ctrl) data.m_Ctrl->Pause();
    }
}

void Laser::Resume() {
    for (const _LaserData& data : m_CtrlDatas) {
        if (data.m_Ctrl) data.m_Ctrl->Resume();
    }
}

}  // namespace weapon_kinds

REGISTER_COMPONENT_AS("Laser", weapon_kinds::Laser);
