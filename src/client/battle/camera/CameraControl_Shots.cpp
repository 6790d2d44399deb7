/*
 * Plays the camera shots for base skills, close-ups and weapon flights on one shared skill rig. An
 * entry call stops earlier tasks, detaches the rig from whatever it followed, picks one child of
 * the rig as the shot and switches the view to it. Timed tasks then move the rig, cut between
 * shots and return the view to a locked ship. The finish calls act only while the skill rig is
 * still active, so the order is start, fly, finish.
 */
#include "client/battle/BattleMain.h"
#include "client/battle/camera/CameraControl.h"
#include "client/battle/hud/BattleUIManager.h"
#include "client/battle/units/AngleRotate.h"
#include "client/battle/units/BattleUtil.h"
#include "client/battle/units/ShipRandomMove.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/startup/helpers/Extension.h"
#include "platform/render/Camera.h"
#include "platform/scene/LookAtFollower.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int kTracking = 3;
constexpr int kShipBorne = 4;
constexpr int kBaseSkills = 3;
constexpr int kBreakShield = 715;
constexpr int kMindControl = 717;
constexpr float kShakeSeconds = 1;
constexpr float kShakeRate = 10;

Ref<engine::LookAtFollower> FollowerOf(const Ref<Node>& node) {
    return node ? node->GetComponent<engine::LookAtFollower>() : nullptr;
}

/// Stops the ship's idle drift, so that a close-up holds still on it.
void StopDrift(const Ref<UnitBehavior>& unit) {
    if (!unit) return;
    if (const Ref<ShipRandomMove> drift = unit->GetNode()->GetComponent<ShipRandomMove>()) drift->SetEnabled(false);
}

// Position and rotation are zeroed after the reparenting because they are relative to the new
// parent. Done before it, they would place the rig at its old parent instead.
void Ride(const Ref<Node>& rig, const Ref<Node>& under) {
    if (!rig || !under) return;
    rig->SetParent(under, engine::Keep::World);
    rig->SetLocalPosition({});
    rig->SetLocalRotation(Quat::Identity());
}

}  // namespace

// Exactly one child is left on, and an index outside the range turns them all off and returns
// null. With eight children, index 5 leaves the sixth active; index 8 leaves none.
Ref<Node> CameraControl::OnlySkillChild(int index) {
    if (!m_SkillCameraRoot) return nullptr;
    Ref<Node> chosen;
    for (int i = 0; i < m_SkillCameraRoot->ChildCount(); ++i) {
        const Ref<Node> child = m_SkillCameraRoot->ChildAt(i);
        child->SetActive(i == index);
        if (i == index) chosen = child;
    }
    return chosen;
}

// Locks again whichever ship the lock camera last reported, so ending or skipping a shot returns
// to the same ship. Without a battle HUD it does nothing.
void CameraControl::HandBack() {
    const Ref<BattleUIManager> hud = BattleUIManager::Instance();
    if (!hud || !hud->m_BattleUIMain) return;
    const auto [isOur, index] = GetCurrLockCamera();
    hud->SetLockShip(isOur, index);
}

void CameraControl::OnTouchSkipFocus() {
    HandBack();
}

bool CameraControl::SetSkillCamera(int buffType, const Ref<UnitBehavior>& unit, const Ref<UnitBehavior>& target) {
    if (IsSkillRigActive()) return false;
    // Tasks stop before a new shot starts; otherwise an older shot could wake from its wait and
    // move the shared rig or cut to another child.
    StopAllTasks();
    SetCameraFollow(nullptr, nullptr, false);
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance())
        hud->PlayBattleFocus({this, &CameraControl::OnTouchSkipFocus});
    SwitchTo(m_SkillCameraRoot);
    CameraSwitchCallback(Skill, CameraOf(m_SkillCameraRoot));
    RefreshHud(false);
    // Types 1 to 3 play the base shot, while 715 and 717 play the close-up, with the shield
    // breaking for 715 alone. Any other type, say 9, hands the view straight back, yet the call
    // still returns true.
    if (buffType >= 1 && buffType <= kBaseSkills) {
        Start(BaseSkillShot());
    } else if (buffType == kBreakShield || buffType == kMindControl) {
        StopDrift(unit);
        Start(CloseUpShot(unit, target, buffType == kBreakShield));
    } else {
        HandBack();
    }
    return true;
}

// Runs 3.5 + 2 + 3 = 8.5 seconds: child 5 under the camp's transform, then child 6 under the
// parent of the locked ship.
Task CameraControl::BaseSkillShot() {
    const auto [isOur, index] = GetCurrLockCamera();
    const Ref<BattleMain> battle = BattleMain::Instance;
    const Ref<Node> base = battle ? battle->m_BaseRoot : nullptr;
    if (const Ref<Node> shot = OnlySkillChild(5)) {
        CurrentCamera = CameraOf(shot->Find("cam"));
        SetHandheldTarget(base, nullptr);
    }
    if (battle) Ride(m_SkillCameraRoot, battle->GetCampTransform(isOur));
    co_await Wait::Seconds(3.5);
    if (const Ref<Node> shot = OnlySkillChild(6)) {
        BattleUtil::ResetTween(shot, 0);
        CurrentCamera = CameraOf(shot->Find("cam"));
        SetHandheldTarget(base, m_SkillCameraRoot->ChildCount() > 7 ? m_SkillCameraRoot->ChildAt(7) : nullptr);
    }
    const std::vector<Ref<Node>>& ships = isOur ? m_ShipTransform : m_EnemyShipTransform;
    // The index is checked against the list of its own side, so with no valid locked ship the rig
    // simply stays under the camp.
    if (index >= 0 && index < static_cast<int>(ships.size()) && ships.at(index))
        Ride(m_SkillCameraRoot, ships.at(index)->Parent());
    co_await Wait::Seconds(2);
    co_await Wait::Seconds(3);
    // The lock is read again because it may have changed during the waits; the pair from the start
    // would bring back an outdated choice.
    const auto [heldOur, heldIndex] = GetCurrLockCamera();
    if (heldIndex >= 0 && BattleMain::Instance) {
        if (const Ref<BattleUIManager> hud = BattleUIManager::Instance()) hud->SetLockShip(heldOur, heldIndex);
    }
}

// The units are taken by value so that the coroutine holds its own references across the waits; a
// reference to a caller's argument could dangle by then. The lock is read at the start and
// restored after 3 + 5 seconds.
Task CameraControl::CloseUpShot(Ref<UnitBehavior> attacker, Ref<UnitBehavior> target, bool breakShield) {
    const auto [isOur, index] = GetCurrLockCamera();
    // An enemy's skill is seen from its own side: the shots are mirrored.
    const Vec3 mirrored = attacker && !attacker->m_IsOur ? Vec3(-1, 1, 1) : Vec3(1, 1, 1);
    if (const Ref<Node> first = OnlySkillChild(0)) {
        first->SetLocalScale(mirrored);
        if (const Ref<Node> cam = first->Find("close_up_cam")) {
            CurrentCamera = CameraOf(cam);
            Extension::ReTween(cam, false, 0);
        }
        if (attacker) SetHandheldTarget(attacker->GetNode(), first->Find("tgt"));
    }
    if (attacker) Ride(m_SkillCameraRoot, attacker->GetNode());
    co_await Wait::Seconds(3);
    // The shield breaks at the cut, after the first shot's three seconds, so its effect belongs to
    // the second shot.
    if (breakShield && target) target->BreakShield();
    if (attacker) Ride(m_SkillCameraRoot, attacker->GetNode());
    if (const Ref<Node> second =
            m_SkillCameraRoot && m_SkillCameraRoot->ChildCount() > 1 ? m_SkillCameraRoot->ChildAt(1) : nullptr) {
        second->SetLocalScale(mirrored);
        const Ref<Node> motion = second->Find("motion");
        if (motion) Extension::ReTween(motion, false, 0);
        if (const Ref<Node> cam = second->Find("motion/close_up_cam")) {
            CurrentCamera = CameraOf(cam);
            Extension::ReTween(cam, false, 0);
        }
        if (attacker) {
            if (const Ref<Node> aim = SetHandheldTarget(attacker->GetNode(), second->Find("tgt"))) {
                // The wrapper takes over the aim's local pose under the attacker and carries the
                // mirroring scale. The aim then hangs below it with its world pose kept, and the
                // handheld camera tracks the wrapper instead of the aim itself.
                const Ref<Node> wrapper = Node::Create("HandheldTargetWrapper", attacker->GetNode());
                wrapper->SetLocalPosition(aim->LocalPosition());
                wrapper->SetLocalRotation(aim->LocalRotation());
                wrapper->SetLocalScale(mirrored);
                aim->SetParent(wrapper, engine::Keep::World);
                m_CurrHandheldCameraTgt = wrapper;
            }
        }
        // The second shot is switched on last, once its scale, tweens and aim are set, so it
        // doesn't show a half-prepared pose.
        OnlySkillChild(1);
    }
    co_await Wait::Seconds(5);
    SetLockCamera(isOur, index);
}

bool CameraControl::SetWeaponCamera(const Ref<Node>& followTarget, const Ref<Node>& attackTarget, int type,
                                    int eventLV) {
    // A weapon shot may only take over from the lock camera, never from a running skill shot.
    // Event levels above 2 are refused, and an unknown type returns false below before any task or
    // rig is touched.
    if (eventLV > 2 || !IsLockRigActive() || IsSkillRigActive()) return false;
    Ref<Node> cam;
    if (type == kTracking) {
        StopAllTasks();
        SetCameraFollow(nullptr, nullptr, false);
        const Ref<Node> shot = OnlySkillChild(4);
        SetCameraFollow(followTarget, m_SkillCameraRoot, true);
        cam = shot ? shot->Find("cam") : nullptr;
        if (cam) {
            Extension::ReTween(cam, false, 0);
            if (const Ref<engine::LookAtFollower> follower = FollowerOf(cam)) follower->target = followTarget;
        }
    } else if (type == kShipBorne) {
        StopAllTasks();
        SetCameraFollow(nullptr, nullptr, false);
        const Ref<Node> launch = OnlySkillChild(2);
        if (m_aricraftTgt) m_aricraftTgt->Destroy();
        const Ref<Node> aimTemplate = m_SkillCameraRoot->ChildCount() > 3 ? m_SkillCameraRoot->ChildAt(3) : nullptr;
        if (aimTemplate && attackTarget) {
            // The aim is a copy placed under the attacked node with the template's own local pose,
            // which leaves the template in the rig for the next launch. The previous copy is
            // destroyed first, so they don't pile up.
            m_aricraftTgt = aimTemplate->Clone(attackTarget);
            m_aricraftTgt->SetLocalPosition(aimTemplate->LocalPosition());
            m_aricraftTgt->SetLocalRotation(aimTemplate->LocalRotation());
            m_aricraftTgt->SetActive(true);
            Extension::ReTween(m_aricraftTgt, false, 0);
            for (const Ref<Node>& child : m_aricraftTgt->Children()) Extension::ReTween(child, false, 0);
        }
        SetCameraFollow(followTarget, m_SkillCameraRoot, true);
        cam = launch ? launch->Find("cam") : nullptr;
        if (cam) Extension::ReTween(cam, false, 0);
        // Both children are needed: the camera looks at the first and the launch node at the
        // second.
        if (m_aricraftTgt && m_aricraftTgt->ChildCount() > 1) {
            if (const Ref<engine::LookAtFollower> follower = FollowerOf(cam))
                follower->target = m_aricraftTgt->ChildAt(0);
            if (const Ref<engine::LookAtFollower> follower = FollowerOf(launch))
                follower->target = m_aricraftTgt->ChildAt(1);
        }
    } else {
        return false;
    }
    CurrentCamera = CameraOf(cam);
    SwitchTo(m_SkillCameraRoot);
    CameraSwitchCallback(Skill, CameraOf(m_SkillCameraRoot));
    if (const Ref<BattleUIManager> hud = BattleUIManager::Instance())
        hud->PlayBattleFocus({this, &CameraControl::OnTouchSkipFocus});
    RefreshHud(false);
    return true;
}

void CameraControl::OnWeaponFinish(float Shake) {
    // If the player has already skipped the shot, the rig is inactive and no task starts, so a
    // late finish can't pull the view away.
    if (IsSkillRigActive()) Start(WeaponFinishShot(Shake));
}

void CameraControl::OnShipBorneFinish(float, const Ref<Node>&) {
    if (IsSkillRigActive()) Start(CarrierFinishShot());
}

// Letting go comes before the shake, because detaching resets the rig's rotation. The one-second
// wait equals kShakeSeconds, which lets the shake play out before the view returns.
Task CameraControl::WeaponFinishShot(float shake) {
    SetCameraFollow(nullptr, nullptr, false);
    SetSkillCameraShake(shake);
    co_await Wait::Seconds(1);
    HandBack();
}

Task CameraControl::CarrierFinishShot() {
    co_await Wait::Seconds(2);
    HandBack();
}

void CameraControl::SetCameraFollow(const Ref<Node>& followTarget, const Ref<Node>& followObj, bool bFirstPerson) {
    // A null target means let go: the rig moves to the top of the scene at its current world
    // position, with its rotation cleared.
    if (!followTarget) {
        if (m_CurrCamFollowObj) {
            m_CurrCamFollowObj->SetParent(nullptr, engine::Keep::World);
            m_CurrCamFollowObj->SetLocalEuler({});
        }
        return;
    }
    const Ref<Node> follower = followObj ? followObj : CurrentCamera ? CurrentCamera->GetNode() : nullptr;
    if (!follower) return;
    m_CurrCamFollowObj = follower;
    // The rig goes back to where it belongs if the flying object dies under it.
    followTarget->GetOrAddComponent<ChildSaver>()->saveObj = follower;
    const Vec3 offset = followObj ? followTarget->Position() - followObj->Position() : Vec3();
    follower->SetParent(followTarget, engine::Keep::World);
    // In first person the rig sits exactly on the target; otherwise it takes the offset measured
    // above, which is zero when the current camera's node is used.
    follower->SetLocalPosition(bFirstPerson ? Vec3() : offset);
    follower->SetLocalEuler({});
}

void CameraControl::SetCameraShake(float strength) {
    // The lock rig shakes only while it has the view; SetSkillCameraShake covers the opposite
    // case, so one of the two at most takes effect.
    if (IsSkillRigActive() || !IsLockRigActive()) return;
    engine::Tween::ShakeRotation(m_LockCameraRoot, strength, kShakeSeconds, kShakeRate);
}

void CameraControl::SetSkillCameraShake(float strength) {
    if (!IsSkillRigActive()) return;
    engine::Tween::ShakeRotation(m_SkillCameraRoot, strength, kShakeSeconds, kShakeRate);
}
