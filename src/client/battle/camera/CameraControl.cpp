#include "client/battle/camera/CameraControl.h"

#include "client/battle/BattleMain.h"
#include "client/battle/camera/BattleTouch2.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/units/ShipRandomMove.h"
#include "client/battle/units/ShipSpecPoint.h"
#include "client/battle/units/UnitBehavior.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/LookAtFollower.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(CameraControl);

namespace {

constexpr float kNear = 10000;
constexpr float kShakeSeconds = 0.4f;

}  // namespace

void CameraControl::OnCreated() {
    Instance = this;
    if (m_LockCameraRoot) {
        if (const Ref<Node> close = m_LockCameraRoot->Find("close_up_cam")) {
            m_CloseCamInitPos = close->LocalPosition();
            m_CloseCamInitRot = close->LocalRotation();
        }
    }
}

void CameraControl::OnDestroyed() {
    if (Instance.Get() == this) {
        Instance = nullptr;
        CurrentCamera = nullptr;
    }
}

Ref<engine::Camera> CameraControl::CameraOf(const Ref<Node>& rig) const {
    return rig ? rig->FindInChildren<engine::Camera>(true) : nullptr;
}

void CameraControl::SwitchTo(const Ref<Node>& rig) {
    for (const Ref<Node>& each : {m_ShipCameraRoot, m_FreeCameraRoot, m_AutoCameraRoot, m_CloseUpCameraRoot,
                                  m_LockCameraRoot, m_SkillCameraRoot}) {
        if (each) each->SetActive(each == rig);
    }
}

void CameraControl::AddShipTransform(bool isOur, const Ref<Node>& shipTransform) {
    if (!shipTransform) return;
    (isOur ? m_ShipTransform : m_EnemyShipTransform).push_back(shipTransform);
    (isOur ? m_ShipSpecPoint : m_EnemySpecPoint).push_back(shipTransform->GetComponent<ShipSpecPoint>());
}

std::pair<bool, int> CameraControl::GetCurrLockCamera() const {
    if (currLockGroup == 0) return {false, -1};
    return {currLockGroup == 1, currLockGroup == 1 ? currLockShipIdx : currLockEnemyIdx};
}

bool CameraControl::CheckNear(Vec3 targetPos) {
    if (!CurrentCamera) return false;
    const Ref<Node> eye = CurrentCamera->GetNode();
    const Vec3 along = targetPos - eye->Position();
    return Vec3::Dot(eye->Forward(), along.Normalized()) > 0 && along.Length() < kNear;
}

void CameraControl::SetFreeCamera(bool bMine, bool bResetPos) {
    SwitchTo(m_FreeCameraRoot);
    currFreeGroup = bMine ? 1 : 0;
    currLockGroup = 0;
    if (const Ref<BattleMain> battle = BattleMain::Instance) battle->SetHPBarOpen(true, {});
    if (!m_FreeCameraRoot) return;
    const Ref<BattleTouch2> touch = BattleTouch2::Instance;
    if (bResetPos && touch) {
        if (const Ref<BattleMain> battle = BattleMain::Instance) {
            if (const Ref<Node> camp = battle->GetCampTransform(bMine))
                m_FreeCameraRoot->SetParent(camp, engine::Keep::Local);
        }
        const auto [position, angles] = touch->FreePlacement(bMine, bFreeCamIsHome);
        m_FreeCameraRoot->SetLocalPosition(position);
        m_FreeCameraRoot->SetLocalEuler(angles);
    }
    CurrentCamera = CameraOf(m_FreeCameraRoot);
    if (touch) touch->SetCurrCamera(m_FreeCameraRoot, nullptr);
    CameraSwitchCallback(Free, CurrentCamera);
}

int CameraControl::SetLockCamera(bool bMine, bool bForceStay) {
    const std::vector<Ref<Node>>& ships = bMine ? m_ShipTransform : m_EnemyShipTransform;
    if (ships.empty()) return -1;
    const int last = bMine ? currLockShipIdx : currLockEnemyIdx;
    return SetLockCamera(bMine, (last + (bForceStay ? 0 : 1)) % static_cast<int>(ships.size()));
}

int CameraControl::SetLockCamera(bool bMine, int forceSetIndex) {
    UnitBehavior::RegisterOnExplosion({this, &CameraControl::OnLockedUnitDead});
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->CloseBattleFocus();
    const std::vector<Ref<Node>>& ships = bMine ? m_ShipTransform : m_EnemyShipTransform;
    const int count = static_cast<int>(ships.size());
    if (count == 0 || forceSetIndex < 0) return -1;
    int index = forceSetIndex % count;
    while (!ships[index] || !ships[index]->IsActiveInHierarchy()) {
        index = (index + 1) % count;
        if (index == forceSetIndex % count) return -1;
    }
    (bMine ? currLockShipIdx : currLockEnemyIdx) = index;
    SwitchTo(m_LockCameraRoot);
    currLockGroup = bMine ? 1 : -1;
    const Ref<Node> unitNode = ships[index]->Parent();
    m_CurrCamLookTarget = unitNode;
    const Ref<UnitBehavior> unit = unitNode ? unitNode->GetComponent<UnitBehavior>() : nullptr;
    if (m_LockCameraRoot && unitNode) {
        if (const Ref<BattleMain> battle = BattleMain::Instance) {
            if (const Ref<Node> camp = battle->GetCampTransform(bMine))
                m_LockCameraRoot->SetParent(camp, engine::Keep::World);
        }
        m_LockCameraRoot->SetPosition(unitNode->Position());
        const float yaw = unitNode->Euler().y + (bMine ? 0.0f : 180.0f);
        m_LockCameraRoot->SetEuler({0, yaw, 0});
    }
    if (unitNode) {
        if (const Ref<ShipRandomMove> drift = unitNode->GetComponent<ShipRandomMove>()) drift->Stop();
    }
    CurrentCamera = CameraOf(m_LockCameraRoot);
    if (CurrentCamera) {
        const Ref<Node> eye = CurrentCamera->GetNode();
        eye->SetLocalPosition(m_CloseCamInitPos);
        eye->SetLocalRotation(m_CloseCamInitRot);
        if (const Ref<engine::LookAtFollower> follower = eye->GetComponent<engine::LookAtFollower>()) {
            follower->target = unitNode;
            follower->Snap();
        }
    }
    if (const Ref<BattleTouch2> touch = BattleTouch2::Instance) touch->SetCurrCamera(m_LockCameraRoot, unitNode);
    CameraSwitchCallback(Lock, CurrentCamera);
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance())
        hud->UpdateUIHpBar(unit, unit ? unit->m_TempTargetUnit : nullptr);
    if (const Ref<BattleMain> battle = BattleMain::Instance) battle->SetHPBarOpen(false, {});
    return index;
}

void CameraControl::OnLateFrame() {
    // The lock rig rides along with the ship it looks at, however that ship drifts.
    if (!IsLockRigActive() || !m_CurrCamLookTarget) return;
    m_LockCameraRoot->SetPosition(m_CurrCamLookTarget->Position());
}

void CameraControl::OnLockedUnitDead(Ref<Node> unitNode, bool isOur) {
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    if (!IsLockRigActive() || !hud || !unitNode) return;
    const Ref<UnitBehavior> unit = unitNode->GetComponent<UnitBehavior>();
    const auto [lockOur, lockIndex] = GetCurrLockCamera();
    if (unit && unit->m_Index == lockIndex && unit->m_IsOur == lockOur) hud->ChangeLockShip(isOur);
}

bool CameraControl::SetSkillCamera(int, const Ref<UnitBehavior>&, const Ref<UnitBehavior>&) {
    return false;
}

void CameraControl::SetCameraShake(float strength) {
    if (!CurrentCamera) return;
    engine::Tween::ShakePosition(CurrentCamera->GetNode(), strength, kShakeSeconds);
}

bool CameraControl::IsSkillRigActive() const {
    return m_SkillCameraRoot && m_SkillCameraRoot->IsActiveInHierarchy();
}

bool CameraControl::IsLockRigActive() const {
    return m_LockCameraRoot && m_LockCameraRoot->IsActiveInHierarchy();
}
