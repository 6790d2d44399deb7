#pragma once

#include <utility>
#include <vector>

#include "platform/scene/Component.h"

class ShipSpecPoint;
class UnitBehavior;

namespace engine {
class Camera;
class LookAtFollower;
}  // namespace engine

/// The one camera director of the battle replay. Of its six rigs exactly one is on: the free camera over either
/// fleet, the lock camera round one ship, and the ship, automatic, close-up and skill rigs of the scripted shots. It
/// tells the scene which kind of camera took over, and keeps the lock on a ship until that ship dies.
class CameraControl : public engine::Component {
public:
    enum CameraType { Free, Lock, Ship, Auto, CloseUp, Skill };
    using SwitchCallback = Action<int, Ref<engine::Camera>>;

    static inline Ref<CameraControl> Instance;
    static inline Ref<engine::Camera> CurrentCamera;

    /// The list place is the lock index of the ship.
    void AddShipTransform(bool isOur, const Ref<Node>& shipTransform);
    void SetCameraChangeCallback(SwitchCallback callback) { CameraSwitchCallback = std::move(callback); }
    /// The side and index that the lock camera holds, or (false, -1).
    std::pair<bool, int> GetCurrLockCamera() const;
    int GetFreeCameraGroup() const { return currFreeGroup; }
    void SetFreeCameraIsHome(bool isHome) { bFreeCamIsHome = isHome; }
    /// Whether the point is ahead of the current camera and near.
    static bool CheckNear(Vec3 targetPos);

    void SetFreeCamera(bool bMine, bool bResetPos);
    /// Locks on the first shown ship from that index on; -1 when the side has none, and then nothing changes.
    int SetLockCamera(bool bMine, int forceSetIndex);
    /// The same side again, at its last index or the next one.
    int SetLockCamera(bool bMine, bool bForceStay);
    // The ship rig's fixed shots, placed on one ship.
    void SetCameraIdx(int idx);
    void RandomCameraIdx();
    void RandomShipCamera(bool isOur);
    void SetCameraShip(float rotAngle, Vec3 pos, float scale);
    void RandomCamera();
    void CameraReset(const Ref<Node>& cameraObj);
    void SetShipIdx(int idx) { ShipCurrIdx = idx; }
    void SetAutoCamera();
    /// A weapon mount of one of our ships, by shot; false when no ship has mounts.
    bool SetCloseUpCamera(int selectedCameraIdx);
    void SetCloseUpCamera();
    /// Aims the current camera's follower at a new point on `target`; the point, or none without a follower.
    Ref<Node> SetHandheldTarget(const Ref<Node>& target, const Ref<Node>& prefab);
    void SetCameraFocus(const Ref<Node>& focusTarget);
    /// A scripted shot on the skill rig while the ship on screen uses a skill: two close-ups for a break-shield (715)
    /// or mind-control (717) skill, a look at the base for the base skills (1 to 3); any other skill hands back to the
    /// lock camera at once. False while a skill shot is already on.
    bool SetSkillCamera(int buffType, const Ref<UnitBehavior>& unit, const Ref<UnitBehavior>& target);
    /// A ride on a homing missile (`TRACKING`) or a look from a carrier's fighters (`SHIPBORNE`) fired by the ship on
    /// screen; only the lock camera gives way to it, and only for an event level of 2 or less.
    bool SetWeaponCamera(const Ref<Node>& followTarget, const Ref<Node>& attackTarget, int type, int eventLV);
    /// The flight is over: a shake, and a second later back to the lock camera.
    void OnWeaponFinish(float Shake);
    void OnShipBorneFinish(float shake, const Ref<Node>& shipBorneObj);
    /// The battle focus overlay's tap: back to the lock camera.
    void OnTouchSkipFocus();
    /// Shakes the lock rig, and only that.
    void SetCameraShake(float strength);
    /// Shakes the skill rig, and only that.
    void SetSkillCameraShake(float strength);
    /// Rides a rig on a flying object (`followObj`, or the current camera), or lets the last one go.
    void SetCameraFollow(const Ref<Node>& followTarget, const Ref<Node>& followObj, bool bFirstPerson);
    bool IsSkillRigActive() const;
    bool IsLockRigActive() const;
    Ref<Node> LockTarget() const { return m_CurrCamLookTarget; }

    const std::vector<Ref<ShipSpecPoint>>& ShipSpecPoints(bool isOur) const {
        return isOur ? m_ShipSpecPoint : m_EnemySpecPoint;
    }

    bool m_ContinuityCamera = false;
    /// Shows the debug panel of shots over the screen; the battle scene turns it off.
    bool m_ShowTestBtn = true;
    bool m_ShowAutoCamera = false;
    Ref<Node> m_ShipCameraRoot;
    Ref<Node> m_FreeCameraRoot;
    Ref<Node> m_AutoCameraRoot;
    Ref<Node> m_CloseUpCameraRoot;
    Ref<Node> m_LockCameraRoot;
    Ref<Node> m_SkillCameraRoot;
    bool m_SwitchFreeCamMove = true;
    bool m_SwitchFreeCamRotate = true;
    bool m_SwitchFreeCamElevation = true;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    /// A row of buttons for each ship shot, each of our ships and each enemy, and the free and automatic cameras.
    void DrawDebugPanel();
    void SwitchTo(const Ref<Node>& rig);
    /// The HUD's share of a switch: the locked ship's panel emptied and the bars opened or closed.
    void RefreshHud(bool open);
    void OnLockedUnitDead(Ref<Node> unit, bool isOur);
    void OnLateFrame() override;
    Ref<engine::Camera> CameraOf(const Ref<Node>& rig) const;
    /// The skill rig's child of that place, alone on; none when there is no such child.
    Ref<Node> OnlySkillChild(int index);
    void HandBack();
    Task BaseSkillShot();
    Task CloseUpShot(Ref<UnitBehavior> attacker, Ref<UnitBehavior> target, bool breakShield);
    Task WeaponFinishShot(float shake);
    Task CarrierFinishShot();

    std::vector<Ref<Node>> m_ShipCamera;
    std::vector<int> m_ShipCameraTime;
    Ref<Node> m_CameraAnchor;
    int CamCurrIdx = -1;
    int ShipCurrIdx = -1;
    float m_PassDuration = 0;
    int m_CurrUIScale = 1;
    std::vector<Ref<Node>> m_ShipTransform;
    std::vector<Ref<Node>> m_EnemyShipTransform;
    std::vector<Ref<ShipSpecPoint>> m_ShipSpecPoint;
    std::vector<Ref<ShipSpecPoint>> m_EnemySpecPoint;
    Ref<Node> m_CurrCamLookTarget;
    /// The follower on the automatic rig's camera, found when the director wakes.
    Ref<engine::LookAtFollower> m_AutoCameraHandheld;
    Ref<Node> m_CurrHandheldCameraTgt;
    Ref<Node> m_CurrCamFollowObj;
    Ref<Node> m_aricraftTgt;
    int currFreeGroup = 1;
    int currLockGroup = 0;
    int currLockShipIdx = 0;
    int currLockEnemyIdx = 0;
    bool bFreeCamIsHome = false;
    SwitchCallback CameraSwitchCallback;
    Vec3 m_CloseCamInitPos;
    Quat m_CloseCamInitRot;

    FIELDS(m_ContinuityCamera, m_ShowTestBtn, m_ShipCameraRoot, m_FreeCameraRoot, m_AutoCameraRoot, m_CloseUpCameraRoot,
           m_LockCameraRoot, m_SkillCameraRoot, m_SwitchFreeCamMove, m_SwitchFreeCamRotate, m_SwitchFreeCamElevation);
};
