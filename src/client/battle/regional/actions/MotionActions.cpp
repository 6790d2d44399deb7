/*
 * Moves, turns, locks, revokes and kills battle objects, and updates their hit points. Several
 * actions extend Tick: BaseAction::Tick runs first, and once it leaves the action finished they
 * settle the object's end state, such as its exact rotation or its hidden node. Moves and turns
 * share ClampedStep, which relies on the elapsed time already including the current tick.
 * SeekAction stands apart: it is a component driven by OnFrame, steers a node after its target and
 * smooths its speed with SmoothDampStep.
 */
#include "client/battle/regional/actions/MotionActions.h"

#include <algorithm>

#include "client/battle/regional/BattleInterface.h"
#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/effects/EffectManager.h"
#include "client/battle/regional/objects/BattleShip.h"
#include "client/battle/regional/objects/SpaceStation.h"
#include "client/battle/regional/records/SplineCurve.h"
#include "client/core_bridge/SysPluginData.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(SeekAction);

namespace {

constexpr int kMonster = 4;
constexpr int kFortress = 5;

Vec3 CellPosition(const Grid_Coordinate& cell) {
    return MainBattle::instance ? MainBattle::instance->Grid().GetCellPosition_3(cell) : Vec3{};
}

/// The time left of this tick, clamped so that the last tick ends on the record's time.
float ClampedStep(float elapsed, float dt, float total) {
    // Elapsed already contains dt. With a total of 1 and ticks of 0.3, elapsed times 0.3 and 0.6
    // give 0.3, 0.9 gives 0.1, and 1.2 gives -0.2; a negative result tells the caller that the
    // time has passed.
    return elapsed + dt >= total ? total - elapsed : dt;
}

}  // namespace

void MoveAction::Inited() {
    if (m_object) m_object->bMove = true;
    InitSplineMove();
    BaseAction::Inited();
}

void MoveAction::InitSplineMove() {
    if (!m_object) return;
    // The object takes its destination cell at the start of the move, so whatever is placed by its
    // cell, such as a hit effect, appears there while the object is still under way.
    m_object->m_gridCoordinate = DataAs<MoveData>().targetPos;
    InitSplineCurve();
}

// Builds a two-key path from the present position and heading to the target cell. It reads the
// record's time and target, so it must be called again whenever they change.
void MoveAction::InitSplineCurve() {
    if (!m_object) return;
    const float total = _data->time;
    const Ref<Node> node = m_object->GetNode();
    const Vec3 here = node->Position();
    const Vec3 forward = node->Forward();
    const Vec3 cell = CellPosition(*DataAs<MoveData>().targetPos);
    const Vec3 toward = (cell - here).Normalized();
    const float length = Vec3::Distance(cell, here);
    if (!m_pCurve) m_pCurve = MakeShared<SplineCurve>();
    m_object->Curve = m_pCurve;
    m_pCurve->Clear();
    // The first tangent follows the current heading, as long as the distance to go, so the object
    // leaves without a sudden turn. The eulerAngle fields hold direction vectors here.
    m_pCurve->AddKey(MakeShared<SplineCurve::KeyFrame>(
        SplineCurve::KeyFrame{.time = 0, .outTan = forward * length, .position = here, .eulerAngle = forward}));
    m_pCurve->AddKey(MakeShared<SplineCurve::KeyFrame>(
        SplineCurve::KeyFrame{.time = total, .inTan = toward * -200.f, .position = cell, .eulerAngle = toward}));
    const float half = 0.5f * total;
    // A move of no duration gets a flat slope instead of a division by zero.
    const float slope = total > 0 ? 1 / total : 0;
    m_pSpeed = engine::Curve({{0, 1, 0, slope}, {half, 2, slope, slope}, {total, 2, 0, 0}});
    // The first step's direction is measured from here.
    m_prePos = here;
}

void MoveAction::Excute(float deltaTime) {
    if (!m_object) return;
    const float total = _data->time;
    const float step = ClampedStep(m_excuteTime, deltaTime, total);
    // A negative step means the elapsed time is past the record's time; the object is then put
    // exactly on its cell.
    if (step >= 0) {
        PlayEnterTween(step);
        return;
    }
    m_excuteTime = total + 1;
    m_object->GetNode()->SetPosition(CellPosition(*m_object->m_gridCoordinate));
}

void MoveAction::PlayEnterTween(float x) {
    // The clamped step selects a factor, which then scales the elapsed time at which the path is
    // sampled.
    const float speed = m_pSpeed(x);
    SplineCurve::Sample sample;
    sample.position = m_object->GetNode()->Position();
    m_pCurve->Evaluate(speed * m_excuteTime, sample);
    const Ref<Node> node = m_object->GetNode();
    node->SetPosition(sample.position);
    const Vec3 moved = sample.position - m_prePos;
    // A step without movement has no direction, so the rotation is kept.
    if (moved != Vec3{}) node->SetRotation(Quat::LookRotation(moved));
    m_prePos = sample.position;
}

void MoveAction::Tick(float time) {
    BaseAction::Tick(time);
    if (m_actionState == ActionState::Finished && m_object) m_object->bMove = false;
}

void MoveAction::ResetActionData(const MoveData& next) {
    MoveData& own = DataAs<MoveData>();
    // The rest of the current move is added to the next one: 2 seconds with 0.5 elapsed plus
    // another 2 gives 3.5. An overrun counts as 0.
    own.time = std::max(own.time - m_excuteTime, 0.f) + next.time;
    own.targetPos = next.targetPos;
    own.targetId = next.targetId;
    own.targetFleetId = next.targetFleetId;
    // The new time counts from now. The path is rebuilt last, because it reads the time and target
    // written above.
    m_excuteTime = 0;
    InitSplineMove();
}

void RotationAction::Inited() {
    RecountSpeed();
    BaseAction::Inited();
}

void RotationAction::RecountSpeed() {
    if (!m_object || !MainBattle::instance) return;
    const RotationData& data = DataAs<RotationData>();
    const Ref<BattleObject> target = MainBattle::instance->FindBattleObject(
        data.targetFleetId, data.targetId, BattleInterface::GetBattleObjectType(data.targetFleetId));
    const Ref<Node> node = m_object->GetNode();
    const Vec3 here = node->Position();
    // A target that cannot be found is replaced by the record's cell. Levelling the height keeps
    // the turn horizontal.
    Vec3 aim = target ? target->GetNode()->Position() : CellPosition(*data.targetPos);
    aim.y = here.y;
    _targetRotation = Vec3::Near(aim, here) ? node->Rotation() : Quat::LookRotation(aim - here);
    _angle = Quat::Angle(node->Rotation(), _targetRotation);
    // Nothing to turn, as when the aim lies on the object itself: the action ends in its first
    // tick.
    if (_angle <= 0) {
        Finish();
        node->SetRotation(_targetRotation);
        return;
    }
    m_object->RotationSpeed = kDegreesPerSecond;
    // Replaces the record's own time, so the turn lasts as long as its angle requires; twice the
    // angle takes twice the time. BaseAction::Tick compares against this value in the same tick.
    _data->time = _angle / kDegreesPerSecond;
}

void RotationAction::Excute(float deltaTime) {
    if (!m_object) return;
    const float step = ClampedStep(m_excuteTime, deltaTime, _data->time);
    const Ref<Node> node = m_object->GetNode();
    if (step > 0)
        node->SetRotation(Quat::RotateTowards(node->Rotation(), _targetRotation, step * m_object->RotationSpeed));
    else
        node->SetRotation(_targetRotation);
}

void RotationAction::Tick(float time) {
    BaseAction::Tick(time);
    if (m_actionState != ActionState::Finished || !m_object) return;
    // Ends on the exact rotation, whatever the last step left over.
    m_object->GetNode()->SetRotation(_targetRotation);
    if (const Ref<SpaceStation> station = m_object.As<SpaceStation>()) station->SetRotating(false);
}

void LockAction::Excute(float) {
    if (!m_object || !MainBattle::instance) return;
    // Repeated at every tick from delayTime until the action finishes; an object that is not found
    // as a ship is left alone.
    if (const Ref<BattleShip> ship = MainBattle::instance->FindBattleShip(m_object->FleetId, m_object->Id))
        ship->SetMoveTarget(CellPosition(*DataAs<LockData>().targetPos));
}

void RevokeAction::Excute(float) {
    if (isPlayRevoke_ || !m_object || !MainBattle::instance) return;
    const Ref<BattleShip> ship = MainBattle::instance->FindBattleShip(m_object->FleetId, m_object->Id);
    if (ship) {
        if (m_object->FleetId != BattleInterface::m_spaceStationFleetId) ship->HideSelectEffect();
        ship->StartTransitionOut();
    }
    // Set even when no ship was found, so the lookup is not repeated.
    isPlayRevoke_ = true;
}

// The transition starts at delayTime, and the node is hidden once the record's time is up; the
// span between them is what the transition has to play in.
void RevokeAction::Tick(float time) {
    BaseAction::Tick(time);
    if (m_actionState != ActionState::Finished || !m_object) return;
    const Ref<BattleObject> object = m_object;
    object->bDead = true;
    Destory();
    object->GetNode()->SetActive(false);
}

void DeadAction::Excute(float) {
    if (isPlayDeaded_ || !m_object || !MainBattle::instance) return;
    // Set before the lookups, so a death that fails one of them is not tried again.
    isPlayDeaded_ = true;
    const Ref<MainBattle> battle = MainBattle::instance;
    const BattleObjectType type = BattleInterface::GetBattleObjectType(m_object->FleetId);
    if (type == BattleObjectType::eShip) {
        if (const Ref<BattleShip> ship = battle->FindBattleShip(m_object->FleetId, m_object->Id))
            ship->HideSelectEffect();
    }
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(m_object->TableId);
    if (!row) return;
    if (row->m_ShipType == kFortress || row->m_ShipType == kMonster) {
        const Ref<SpaceStation> station = battle->FindSpaceStation(m_object->FleetId, m_object->Id);
        if (!station) return;
        if (row->m_ShipType == kFortress) {
            station->PlaySpaceStationDead();
        } else {
            // A monster already dying is not started again, and this action then runs on until its
            // record's time.
            if (station->IsPlayMonsterDead()) return;
            station->PlayMonsterDead();
        }
        // The station plays its own death, so the action need not wait for the record's time.
        Finish();
        return;
    }
    const Maybe<NewEffect> effect = SysPluginData::GetNewEffect(row->m_DeadEff);
    if (!effect) return;
    const Ref<Node> at = m_object->GetModelTransform(false);
    if (!at) return;
    const Ref<Node> spawned = EffectManager::Instance()->Spawn(
        effect->m_MainEffectName, at->Position(), m_object->GetNode()->Rotation(), battle->m_effectUnitsNode);
    const Ref<EffectBase> controller = EffectManager::Instance()->GetEffectBase(spawned);
    if (!controller) return;
    // The effect stays where it was spawned in the sense that it gets no source, no target and a
    // third argument of 0.
    controller->Init(nullptr, nullptr, 0);
    if (battle->CanSpawnSound(spawned->Position()))
        EffectManager::Instance()->SpawnSound(effect->m_MainEffectSound, false, 0, spawned->Position(),
                                              spawned->Rotation(), battle->m_effectUnitsNode);
}

void DeadAction::Tick(float time) {
    BaseAction::Tick(time);
    if (m_actionState != ActionState::Finished || !m_object) return;
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(m_object->TableId);
    // Monsters, fortresses and objects without a table row are neither marked dead nor hidden
    // here, so a station's node stays active for its death to play.
    if (!row || row->m_ShipType == kMonster || row->m_ShipType == kFortress) return;
    const Ref<BattleObject> object = m_object;
    object->bDead = true;
    Destory();
    object->GetNode()->SetActive(false);
}

void HpUpdateAction::Tick(float time) {
    BaseAction::Tick(time);
    // Ends after a single tick, so the record takes effect only if that tick reaches its
    // delayTime.
    Finish();
}

void HpUpdateAction::Excute(float) {
    if (!m_object) return;
    const HpUpdateData& data = DataAs<HpUpdateData>();
    // Compared before UpdateShield: a shield going from 40 to 0 breaks, while one that was already
    // 0 does not break again.
    if (m_object->Shield != data.newShield && data.newShield < 1 && MainBattle::instance) {
        if (const Ref<BattleShip> ship = MainBattle::instance->FindBattleShip(m_object->FleetId, m_object->Id))
            ship->ShieldBroken();
    }
    m_object->UpdateShield(data.newShield);
    m_object->UpdateHp(data.newHp);
}

// One step of a critically damped spring, with a polynomial in place of the exponential decay. The
// caller keeps rate between steps. When smoothTime equals dt, x is 2 and decay 1/6.8, so from 0
// towards 10 with no rate the result is about 5.59, whatever the frame length.
float SmoothDampStep(float current, float target, float& rate, float smoothTime, float dt) {
    if (smoothTime <= 0 || dt <= 0) return current;
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (rate + omega * change) * dt;
    rate = (rate - omega * temp) * decay;
    return target + (change + temp) * decay;
}

void SeekAction::OnFrame() {
    if (!seekTarget) return;
    const float dt = engine::Time::Delta();
    const Ref<Node> node = GetNode();
    const Vec3 here = node->Position();
    const float distance = Vec3::Distance(here, seekTarget->Position());
    const bool inside = distance < stopDistance;
    // Inside the stop distance turning weakens in proportion: 4 of 10 gives 0.4. The test for a
    // positive distance guards the division.
    const float slowing = inside && stopDistance > 0 ? distance / stopDistance : 1;
    // The wanted rotation itself trails the target and the node turns after it, which smooths the
    // turn twice. At distance 0 there is no direction, so the last one stays.
    if (distance > 0)
        trackingTargetRot_ = Quat::Lerp(trackingTargetRot_, Quat::LookRotation(seekTarget->Position() - here), dt);
    node->SetRotation(Quat::Slerp(node->Rotation(), trackingTargetRot_, slowing * dt * rotateSpeed));
    // Moves along the new heading at the speed left by the previous frame.
    node->SetPosition(here + node->Forward() * (dt * velocity_));
    float rate = 0;
    // The wanted speed is the distance, capped at moveSpeed: with a cap of 8, a target 3 away asks
    // for 3. Inside the stop distance a second step, carrying on the same rate, pulls the speed
    // towards 0.
    velocity_ = SmoothDampStep(velocity_, std::clamp(distance, 0.f, moveSpeed), rate, dt, dt);
    if (inside) velocity_ = SmoothDampStep(velocity_, 0, rate, dt, dt);
}
