/*
 * Directs which battle camera rig is on and where it stands. Most switches go through SwitchTo,
 * which leaves one rig active, then set currLockGroup and tell the scene through
 * CameraSwitchCallback. CurrentCamera is what CheckNear and SetHandheldTarget work from, so a
 * switch has to set it before an aim is placed. The ship lists are filled by AddShipTransform, and
 * the lock, ship and close-up shots find nothing to show until then. Each late frame advances the
 * timed ship shots and carries the lock rig along with its ship.
 */
#include "client/battle/camera/CameraControl.h"

#include "client/battle/BattleMain.h"
#include "client/battle/camera/BattleTouch2.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/units/ShipRandomMove.h"
#include "client/battle/units/ShipSpecPoint.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/startup/helpers/Extension.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/LookAtFollower.h"
#include "platform/tween/Tween.h"
#include "platform/ui/DebugPanel.h"

#include <string>
#include <tuple>

#include <charconv>
#include "platform/scene/Lookups.h"

REGISTER_COMPONENT(CameraControl);

namespace {

constexpr float kNear = 10000;

}  // namespace

// Collects the parts of the rigs that later switches rely on. m_ShipCamera and m_ShipCameraTime
// grow together, so one index serves both.
void CameraControl::OnCreated() {
    Instance = this;
    if (m_AutoCameraRoot) m_AutoCameraHandheld = m_AutoCameraRoot->FindInChildren<engine::LookAtFollower>(true);
    if (m_ShipCameraRoot) m_CameraAnchor = m_ShipCameraRoot->Find("ship_pt");
    if (m_CameraAnchor) {
        for (const Ref<Node>& shot : m_CameraAnchor->Children()) {
            const std::string& name = shot->Name();
            // A shot's name ends in the seconds it is held: "shot_a_5" is cut after the last
            // underscore and gives 5. A name without an underscore is read whole.
            const size_t cut = name.rfind('_');
            const std::string hold = cut == std::string::npos ? name : name.substr(cut + 1);
            // Text that does not start with a number leaves this at 0, so with m_ContinuityCamera
            // on such a shot is passed over on the next late frame.
            int seconds = 0;
            std::from_chars(hold.data(), hold.data() + hold.size(), seconds);
            m_ShipCamera.push_back(shot);
            m_ShipCameraTime.push_back(seconds);
            // The first shot found active becomes the current one and the rest are turned off, so
            // that no two shots show together. If none is active, CamCurrIdx stays -1.
            if (CamCurrIdx < 0 && shot->IsActiveInHierarchy()) {
                CamCurrIdx = static_cast<int>(m_ShipCamera.size()) - 1;
            } else {
                shot->SetActive(false);
            }
        }
    }
    // Remembers the lock camera's authored pose, which SetLockCamera puts back at each new lock.
    if (m_LockCameraRoot) {
        if (const Ref<Node> close = m_LockCameraRoot->Find("close_up_cam")) {
            m_CloseCamInitPos = close->LocalPosition();
            m_CloseCamInitRot = close->LocalRotation();
        }
    }
}

void CameraControl::OnEnabled() {
    if (m_ShowTestBtn) ui::DebugPanel::Add({this, &CameraControl::DrawDebugPanel});
}

void CameraControl::OnDisabled() {
    ui::DebugPanel::Remove({this, &CameraControl::DrawDebugPanel});
}

// Picking any shot here turns m_ShowAutoCamera off; only the "Auto Camera" button turns it on
// again.
void CameraControl::DrawDebugPanel() {
    if (!m_ShowTestBtn) return;
    for (size_t shot = 0; shot < m_ShipCamera.size(); ++shot) {
        if (!ui::DebugPanel::Button("Cam " + std::to_string(shot + 1))) continue;
        m_ShowAutoCamera = false;
        SetCameraIdx(static_cast<int>(shot));
        CameraReset(m_ShipCamera[shot]);
    }
    ui::DebugPanel::NewRow();
    // The angle is the yaw given to the ship rig's anchor: 90 for our ships and 270 for the
    // enemy's, the same pair as in RandomShipCamera.
    for (const auto& [label, isOur, angle] : {std::tuple{"Ship", true, 90.0f}, std::tuple{"Enemy", false, 270.0f}}) {
        const std::vector<Ref<Node>>& ships = isOur ? m_ShipTransform : m_EnemyShipTransform;
        for (size_t index = 0; index < ships.size(); ++index) {
            // The button is drawn before the ship is tested, so an empty entry still keeps its
            // place and number in the row.
            if (!ui::DebugPanel::Button(std::string(label) + " " + std::to_string(index + 1)) || !ships[index])
                continue;
            m_ShowAutoCamera = false;
            if (isOur) ShipCurrIdx = static_cast<int>(index);
            SetCameraShip(angle, ships[index]->Position(), ships[index]->LocalScale().x);
            CameraReset(m_ShipCameraRoot);
        }
        ui::DebugPanel::NewRow();
    }
    if (ui::DebugPanel::Button("Free Camera")) {
        m_ShowAutoCamera = false;
        SetFreeCamera(true, false);
    }
    if (ui::DebugPanel::Button("Auto Camera")) {
        m_ShowAutoCamera = true;
        SetAutoCamera();
    }
}

void CameraControl::OnDestroyed() {
    // Clears the statics only while they belong to this director, so one that has since taken over
    // Instance keeps its own.
    if (Instance.Get() == this) {
        Instance = nullptr;
        CurrentCamera = nullptr;
    }
}

Ref<engine::Camera> CameraControl::CameraOf(const Ref<Node>& rig) const {
    return rig ? rig->FindInChildren<engine::Camera>(true) : nullptr;
}

// Compares every assigned rig with the wanted one, so a null rig turns them all off.
void CameraControl::SwitchTo(const Ref<Node>& rig) {
    for (const Ref<Node>& each : {m_ShipCameraRoot, m_FreeCameraRoot, m_AutoCameraRoot, m_CloseUpCameraRoot,
                                  m_LockCameraRoot, m_SkillCameraRoot}) {
        if (each) each->SetActive(each == rig);
    }
}

// Both lists of a side are extended together, even when the ship has no ShipSpecPoint, so the same
// index means the same ship in each. Readers of the anchor lists must therefore expect null
// entries.
void CameraControl::AddShipTransform(bool isOur, const Ref<Node>& shipTransform) {
    if (!shipTransform) return;
    (isOur ? m_ShipTransform : m_EnemyShipTransform).push_back(shipTransform);
    (isOur ? m_ShipSpecPoint : m_EnemySpecPoint).push_back(shipTransform->GetComponent<ShipSpecPoint>());
}

// currLockGroup is 1 for a lock on our side, -1 for one on the enemy's and 0 for no lock. The
// index is remembered separately for each side.
std::pair<bool, int> CameraControl::GetCurrLockCamera() const {
    if (currLockGroup == 0) return {false, -1};
    return {currLockGroup == 1, currLockGroup == 1 ? currLockShipIdx : currLockEnemyIdx};
}

bool CameraControl::CheckNear(Vec3 targetPos) {
    if (!CurrentCamera) return false;
    const Ref<Node> eye = CurrentCamera->GetNode();
    const Vec3 along = targetPos - eye->Position();
    // A positive dot product means the point is less than 90 degrees off the view direction; it
    // may still lie outside the picture.
    return Vec3::Dot(eye->Forward(), along.Normalized()) > 0 && along.Length() < kNear;
}

void CameraControl::RefreshHud(bool open) {
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->UpdateUIHpBar(nullptr, nullptr);
    if (const Ref<BattleMain> battle = BattleMain::Instance) battle->SetHPBarOpen(open, {});
}

// Shows one fixed shot of the ship rig; an index out of range changes nothing. CurrentCamera is
// left alone here, so callers follow up with CameraReset on the shot.
void CameraControl::SetCameraIdx(int idx) {
    if (idx < 0 || idx >= static_cast<int>(m_ShipCamera.size())) return;
    SwitchTo(m_ShipCameraRoot);
    currLockGroup = 0;
    StopAllTasks();
    // The old shot goes off before the new one comes on, so that choosing the present shot again
    // leaves it on.
    if (CamCurrIdx >= 0 && m_ShipCamera.at(CamCurrIdx)) m_ShipCamera.at(CamCurrIdx)->SetActive(false);
    if (m_ShipCamera.at(idx)) m_ShipCamera.at(idx)->SetActive(true);
    CamCurrIdx = idx;
    CameraSwitchCallback(Ship, CameraOf(m_ShipCamera.at(idx)));
    RefreshHud(false);
}

void CameraControl::RandomCameraIdx() {
    if (!m_ShipCamera.empty()) SetCameraIdx(engine::Random::Global().Range(0, static_cast<int>(m_ShipCamera.size())));
}

// Moves the anchor that carries all the fixed shots onto a ship, so whichever shot is active
// frames that ship.
void CameraControl::SetCameraShip(float rotAngle, Vec3 pos, float scale) {
    SwitchTo(m_ShipCameraRoot);
    currLockGroup = 0;
    StopAllTasks();
    RefreshHud(false);
    if (m_CameraAnchor) {
        const Ref<Node> parent = m_CameraAnchor->Parent();
        // `pos` is a world position, while the anchor is placed within its parent, hence the
        // conversion.
        m_CameraAnchor->SetLocalPosition(parent ? parent->ToLocal(pos) : pos);
        // Only the yaw is replaced; the anchor keeps its own pitch and roll.
        const Vec3 angles = m_CameraAnchor->LocalEuler();
        m_CameraAnchor->SetLocalEuler({angles.x, rotAngle, angles.z});
        m_CameraAnchor->SetLocalScale(scale);
    }
    m_CurrUIScale = 1;
    CameraSwitchCallback(Ship, CameraOf(m_ShipCameraRoot));
}

void CameraControl::RandomShipCamera(bool isOur) {
    const std::vector<Ref<Node>>& ships = isOur ? m_ShipTransform : m_EnemyShipTransform;
    if (ships.empty()) return;
    const Ref<Node> ship = ships.at(engine::Random::Global().Range(0, static_cast<int>(ships.size())));
    if (ship) SetCameraShip(isOur ? 90.0f : 270.0f, ship->Position(), ship->LocalScale().x);
}

// Picks a shot first and then a ship of a random side to stand it on. CameraReset comes last, to
// make the shot's camera current and to restart its hold time.
void CameraControl::RandomCamera() {
    if (!m_ContinuityCamera) return;
    RandomCameraIdx();
    RandomShipCamera(engine::Random::Global().Range(0, 2) == 0);
    if (CamCurrIdx >= 0) CameraReset(m_ShipCamera.at(CamCurrIdx));
}

void CameraControl::CameraReset(const Ref<Node>& cameraObj) {
    if (!cameraObj) return;
    Extension::ReTween(cameraObj, false, 0);
    CurrentCamera = CameraOf(cameraObj);
    // The hold time that OnLateFrame measures counts from here.
    m_PassDuration = 0;
}

void CameraControl::SetAutoCamera() {
    SwitchTo(m_AutoCameraRoot);
    currLockGroup = 0;
    StopAllTasks();
    RefreshHud(false);
    CurrentCamera = CameraOf(m_AutoCameraRoot);
}

void CameraControl::SetCloseUpCamera() {
    const int shots = m_CloseUpCameraRoot ? m_CloseUpCameraRoot->ChildCount() : 0;
    if (shots > 0) SetCloseUpCamera(engine::Random::Global().Range(0, shots));
}

// Puts a close-up shot on a weapon mount of a random ship of ours. The shot's name decides the
// kind of mount, and the size of the ship's model decides the shot's scale.
bool CameraControl::SetCloseUpCamera(int selectedCameraIdx) {
    constexpr int kFirstWrapped = 3;
    constexpr float kModelHeight = 601;
    const int shots = m_CloseUpCameraRoot ? m_CloseUpCameraRoot->ChildCount() : 0;
    if (shots == 0) return false;
    int index = selectedCameraIdx;
    // Too large an index wraps round the shots from the fourth on, so the first three come up only
    // by their own index. With 5 shots, index 7 gives (7 - 3) % 2 + 3 = 3. With three shots or
    // fewer, the last one is taken.
    if (index > shots - 1)
        index = shots > kFirstWrapped ? (index - kFirstWrapped) % (shots - kFirstWrapped) + kFirstWrapped : shots - 1;
    std::vector<Ref<ShipSpecPoint>> mounts;
    // Only ships with a weapon gate root qualify, since it is the fallback mount below. Null
    // entries in the list are skipped too.
    for (const Ref<ShipSpecPoint>& anchors : m_ShipSpecPoint) {
        if (anchors && anchors->m_WeaponGateRoot) mounts.push_back(anchors);
    }
    if (mounts.empty()) {
        SwitchTo(m_FreeCameraRoot);
        return false;
    }
    engine::Random& random = engine::Random::Global();
    const Ref<ShipSpecPoint> chosen = mounts.at(random.Range(0, static_cast<int>(mounts.size())));
    SwitchTo(m_CloseUpCameraRoot);
    currLockGroup = 0;
    StopAllTasks();
    const Ref<Node> shot = m_CloseUpCameraRoot->ChildAt(index);
    CameraSwitchCallback(CloseUp, CameraOf(m_CloseUpCameraRoot));
    RefreshHud(false);
    for (const Ref<Node>& other : m_CloseUpCameraRoot->Children()) other->SetActive(other == shot);
    CurrentCamera = shot->Find<engine::Camera>("move/close_up_cam");
    if (!CurrentCamera) CurrentCamera = CameraOf(shot);
    // The shot grows with the ship: a box 1202 high on a mesh of scale 1 gives 1202 / 601 = 2.
    // Without a mesh or a box collider it stays at 1.
    float size = 1;
    if (chosen->m_MainShipMesh) {
        if (const Ref<engine::BoxCollider> box = chosen->m_MainShipMesh->GetComponent<engine::BoxCollider>())
            size = box->size.y / kModelHeight * chosen->m_MainShipMesh->LocalScale().y;
    }
    const std::string& name = shot->Name();
    Ref<Node> mount = chosen->GetNode();
    // Chooses left or right by chance, then a random mount on that side. The gate root is set
    // first and stands when that side's list is empty.
    const auto pick = [&](const std::vector<Ref<Node>>& left, const std::vector<Ref<Node>>& right) {
        mount = chosen->m_WeaponGateRoot;
        const std::vector<Ref<Node>>& side = random.Range(0, 2) == 1 ? right : left;
        if (!side.empty()) mount = side.at(random.Range(0, static_cast<int>(side.size())));
    };
    // A shot named for none of these weapons keeps the ship's own node as its mount.
    if (name.find("missile") != std::string::npos) {
        pick(chosen->m_MissilePointLeft, chosen->m_MissilePointRight);
    } else if (name.find("laser") != std::string::npos) {
        pick(chosen->m_LaserPointLeft, chosen->m_LaserPointRight);
    } else if (name.find("cannon") != std::string::npos) {
        pick(chosen->m_CannonPointLeft, chosen->m_CannonPointRight);
    }
    // The rig itself takes the mount's world pose; the shot below is then zeroed within the rig,
    // so its own camera offsets count from the mount.
    if (mount) {
        m_CloseUpCameraRoot->SetPosition(mount->Position());
        m_CloseUpCameraRoot->SetRotation(mount->Rotation());
    }
    shot->SetLocalPosition({});
    shot->SetLocalRotation(Quat::Identity());
    shot->SetLocalScale(size);
    // The aim goes to the follower on CurrentCamera, so this has to come after the shot's camera
    // is chosen.
    SetHandheldTarget(mount, nullptr);
    Extension::ReTween(chosen->m_WeaponGateRoot, false, 0);
    Extension::ReTween(shot, false, 0);
    return true;
}

// Hangs a new aim point on the target and gives it to the current camera's follower. With a prefab
// the aim is a copy of it; without one, an empty node placed by the rig's "tgt" mark.
Ref<Node> CameraControl::SetHandheldTarget(const Ref<Node>& target, const Ref<Node>& prefab) {
    const Ref<engine::LookAtFollower> follower =
        CurrentCamera ? CurrentCamera->GetNode()->GetComponent<engine::LookAtFollower>() : nullptr;
    if (!target || !follower) return nullptr;
    // Only one aim exists at a time. The old one goes only after the checks above, so a failed
    // call leaves the present aim in place.
    if (m_CurrHandheldCameraTgt) m_CurrHandheldCameraTgt->Destroy();
    Ref<Node> aim;
    if (prefab) {
        aim = prefab->Clone(target);
        aim->SetActive(true);
        // The prefab's local pose is applied again under the new parent, so its offset now counts
        // from the target.
        aim->SetLocalPosition(prefab->LocalPosition());
        aim->SetLocalRotation(prefab->LocalRotation());
        aim->SetLocalScale(prefab->LocalScale());
        Extension::ReTween(aim, false, 0);
    } else {
        aim = Node::Create("HandheldTarget", target);
        const Ref<Node> holder = CurrentCamera->GetNode()->Parent();
        // The rig's look-at mark stands beside the camera or one up; without one the aim is the target itself.
        Ref<Node> mark = engine::FindOptional(holder, "tgt");
        if (!mark && holder) mark = engine::FindOptional(holder->Parent(), "tgt");
        aim->SetLocalPosition(mark ? mark->LocalPosition() : Vec3());
    }
    m_CurrHandheldCameraTgt = aim;
    follower->target = aim;
    return aim;
}

// A null target also disables the follower, so the automatic camera stops following.
void CameraControl::SetCameraFocus(const Ref<Node>& focusTarget) {
    if (!m_AutoCameraHandheld) return;
    m_AutoCameraHandheld->target = focusTarget;
    m_AutoCameraHandheld->SetEnabled(static_cast<bool>(focusTarget));
}

// With bResetPos the free rig goes back to its set placement over the chosen fleet; otherwise it
// shows from where it was last left.
void CameraControl::SetFreeCamera(bool bMine, bool bResetPos) {
    SwitchTo(m_FreeCameraRoot);
    currFreeGroup = bMine ? 1 : 0;
    currLockGroup = 0;
    if (const Ref<BattleMain> battle = BattleMain::Instance) battle->SetHPBarOpen(true, {});
    if (!m_FreeCameraRoot) return;
    const Ref<BattleTouch2> touch = BattleTouch2::Instance;
    if (bResetPos && touch) {
        if (const Ref<BattleMain> battle = BattleMain::Instance) {
            // The camp becomes the parent before the placement is applied, because the position
            // and angles from FreePlacement are local to it.
            if (const Ref<Node> camp = battle->GetCampTransform(bMine))
                m_FreeCameraRoot->SetParent(camp, engine::Keep::Local);
        }
        const auto [position, angles] = touch->FreePlacement(bMine, bFreeCamIsHome);
        m_FreeCameraRoot->SetLocalPosition(position);
        m_FreeCameraRoot->SetLocalEuler(angles);
    }
    CurrentCamera = CameraOf(m_FreeCameraRoot);
    // No target is given, which leaves the touches steering the free rig rather than orbiting a
    // ship.
    if (touch) touch->SetCurrCamera(m_FreeCameraRoot, nullptr);
    CameraSwitchCallback(Free, CurrentCamera);
}

int CameraControl::SetLockCamera(bool bMine, bool bForceStay) {
    const std::vector<Ref<Node>>& ships = bMine ? m_ShipTransform : m_EnemyShipTransform;
    if (ships.empty()) return -1;
    const int last = bMine ? currLockShipIdx : currLockEnemyIdx;
    // Steps on from the side's last index and wraps: with 3 ships, 2 is followed by 0, while
    // bForceStay keeps 2. The result is an int, so the index overload is called, not this one
    // again.
    return SetLockCamera(bMine, (last + (bForceStay ? 0 : 1)) % static_cast<int>(ships.size()));
}

// Finds a ship that can be shown, moves the lock rig onto it, restores the camera's pose, and then
// hands the rig to the touches and the ship to the HUD.
int CameraControl::SetLockCamera(bool bMine, int forceSetIndex) {
    UnitBehavior::RegisterOnExplosion({this, &CameraControl::OnLockedUnitDead});
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->CloseBattleFocus();
    const std::vector<Ref<Node>>& ships = bMine ? m_ShipTransform : m_EnemyShipTransform;
    const int count = static_cast<int>(ships.size());
    if (count == 0 || forceSetIndex < 0) return -1;
    int index = forceSetIndex % count;
    // Walks the list once, skipping null and hidden ships: with 4 ships and a start at 2 it tries
    // 2, 3, 0 and 1, and gives up on reaching 2 again. The rig and the lock state are not changed
    // until a ship is found.
    while (!ships[index] || !ships[index]->IsActiveInHierarchy()) {
        index = (index + 1) % count;
        if (index == forceSetIndex % count) return -1;
    }
    (bMine ? currLockShipIdx : currLockEnemyIdx) = index;
    SwitchTo(m_LockCameraRoot);
    currLockGroup = bMine ? 1 : -1;
    // The list holds a ship's model node; the unit with its behavior and drift is the parent, and
    // that is what the camera follows.
    const Ref<Node> unitNode = ships[index]->Parent();
    m_CurrCamLookTarget = unitNode;
    const Ref<UnitBehavior> unit = unitNode ? unitNode->GetComponent<UnitBehavior>() : nullptr;
    if (m_LockCameraRoot && unitNode) {
        if (const Ref<BattleMain> battle = BattleMain::Instance) {
            if (const Ref<Node> camp = battle->GetCampTransform(bMine))
                m_LockCameraRoot->SetParent(camp, engine::Keep::World);
        }
        m_LockCameraRoot->SetPosition(unitNode->Position());
        // The enemy's rig is turned half round relative to its ship. Pitch and roll are zeroed, so
        // the rig stays level even if the ship leans.
        const float yaw = unitNode->Euler().y + (bMine ? 0.0f : 180.0f);
        m_LockCameraRoot->SetEuler({0, yaw, 0});
    }
    if (unitNode) {
        // The locked ship's random drift is halted while the camera settles on it.
        if (const Ref<ShipRandomMove> drift = unitNode->GetComponent<ShipRandomMove>()) drift->Stop();
    }
    CurrentCamera = CameraOf(m_LockCameraRoot);
    if (CurrentCamera) {
        const Ref<Node> eye = CurrentCamera->GetNode();
        // Starts from the pose saved in OnCreated, so nothing done to the camera during an earlier
        // lock carries over.
        eye->SetLocalPosition(m_CloseCamInitPos);
        eye->SetLocalRotation(m_CloseCamInitRot);
        SetHandheldTarget(unitNode, m_LockCameraRoot->Find("tgt"));
        // Snapping comes after the new aim is set, so that the follower jumps to this ship instead
        // of swinging over from the last one.
        if (const Ref<engine::LookAtFollower> follower = eye->GetComponent<engine::LookAtFollower>()) follower->Snap();
    }
    // Panning is switched off, since OnLateFrame would put the rig back on the ship anyway;
    // turning and tilting stay allowed.
    if (const Ref<BattleTouch2> touch = BattleTouch2::Instance)
        touch->SetCurrCamera(m_LockCameraRoot, unitNode, false, true, true);
    CameraSwitchCallback(Lock, CurrentCamera);
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance())
        hud->UpdateUIHpBar(unit, unit ? unit->m_TempTargetUnit : nullptr);
    if (const Ref<BattleMain> battle = BattleMain::Instance) battle->SetHPBarOpen(false, {});
    return index;
}

void CameraControl::OnLateFrame() {
    m_PassDuration += Time::Delta();
    // A shot held for 5 seconds changes on the first late frame after more than 5 have passed. The
    // range check covers the -1 of a rig with no current shot.
    if (m_ContinuityCamera && CamCurrIdx >= 0 && CamCurrIdx < static_cast<int>(m_ShipCameraTime.size()) &&
        m_PassDuration > static_cast<float>(m_ShipCameraTime.at(CamCurrIdx)))
        RandomCamera();
    // The lock rig rides along with the ship it looks at, however that ship drifts.
    if (!IsLockRigActive() || !m_CurrCamLookTarget) return;
    m_LockCameraRoot->SetPosition(m_CurrCamLookTarget->Position());
}

// Runs for any unit's explosion, so the side and index are both compared with the present lock;
// the same index exists on either side. The HUD then picks the next ship to lock.
void CameraControl::OnLockedUnitDead(Ref<Node> unitNode, bool isOur) {
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    if (!IsLockRigActive() || !hud || !unitNode) return;
    const Ref<UnitBehavior> unit = unitNode->GetComponent<UnitBehavior>();
    const auto [lockOur, lockIndex] = GetCurrLockCamera();
    if (unit && unit->m_Index == lockIndex && unit->m_IsOur == lockOur) hud->ChangeLockShip(isOur);
}

bool CameraControl::IsSkillRigActive() const {
    return m_SkillCameraRoot && m_SkillCameraRoot->IsActiveInHierarchy();
}

// Goes by the rig's real state in the scene, not by currLockGroup, and is false when no lock rig
// is assigned.
bool CameraControl::IsLockRigActive() const {
    return m_LockCameraRoot && m_LockCameraRoot->IsActiveInHierarchy();
}
