#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core_api/records/BattleRecords.h"
#include "core_api/records/ShipRecords.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace engine {
class SoundPlayer;
}

/// A weapon of a unit in the battle replay. Each call of FireStart plays one attack, which reports to the units that
/// armed it through six notices: start, hit and end to the targets, and start, shot end and end to the owner. A notice
/// is sent at most once per arming, except the hit, which comes once for each hit; after the end nothing more is sent.
class Weapon : public engine::Component {
public:
    enum TYPE { BULLET = 1, LASER, MISSILE, SHIPBORNE, MONSTER, WAIT, BALLISTIC, SWEEP_LASER };

    /// What every hit tells its targets.
    struct HitDetail {
        int UnitID = 0;
        int WeaponDataID = 0;
        float ShakeShip = 0;
        float ShakeCam = 0;
        /// Into how many hits the attack's damage is split.
        int TotalHitCount = 1;
    };

    using IsTargetInView = std::function<bool()>;
    using FuncQueryVisible = std::function<bool(int cullingIndex, int limitBand)>;
    using IsShowShield = std::function<bool()>;

    static constexpr std::string_view PoolName = "Battle";

    Weapon();

    /// Adds the component of that kind to the object; none for a kind that does not exist.
    static Ref<Weapon> CreateWeaponByType(const Ref<Node>& baseObject, int type);

    /// False when the weapon cannot fire at all.
    virtual bool FireStart() = 0;
    /// Ends the attack early and sends the end notices that are still due.
    virtual void FireEnd(bool bEndByDead, bool bEndByTargetDead) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual int GetEffectType() const = 0;
    virtual void SetupEffect(const ModuleEffect& effect) = 0;
    /// Whether a random shot should leave it alone.
    virtual bool IsBusy() const { return false; }
    /// Lands the attack that is still under way at once, with all it has still to tell, so that the next one starts
    /// with notices of its own.
    virtual void CompleteAttack() {}

    void Setup(int ownerID, bool isOur, const Maybe<ModuleData>& module, const ModuleEffect& effect);
    void SetupData(int ownerID, bool isOur, const Maybe<ModuleData>& module);
    void SetUnitNotice(Action<> start, Action<int> end, Action<int> shotEnd);
    void SetIsInCamera(bool inCamera) { m_IsInCamera = inCamera; }
    bool IsAtkVisible(int limitBand) const;
    bool IsDefVisible(int limitBand) const;
    void AddBeHitPointGroup(std::vector<Ref<Node>> points) { m_BeHitPointGroups.push_back(std::move(points)); }
    /// Forgets every notice, so that what ends next tells nobody.
    void ClearNotices();

    // The pool "Battle" that every battle effect comes from.
    static void CreatePool(const Ref<Node>& prefab, int count);
    static Ref<Node> Spawn(const Ref<Node>& prefab);
    static void Despawn(const Ref<Node>& copy, float recycleTime = 0);
    /// For a copy that was put under a foreign parent: back under the pool's node, hidden.
    static void DespawnBack(std::string_view prefabName, const Ref<Node>& copy);
    static void PoolDelete() {}

    static inline int LastSeqID = 0;
    static inline FuncQueryVisible m_FuncQueryVisible;

    Ref<engine::SoundPlayer> m_MainAudio;
    Ref<engine::SoundPlayer> m_HitAudio;
    bool m_IsOur = false;
    int OwnerUnitID = 0;
    int m_DataID = 0;
    float m_ShakeShip = 0;
    int m_EventLv = 999;
    int m_ModuleType = 0;
    int m_NameID = 0;
    int m_SeqID = 0;
    bool m_IsInCamera = true;
    bool m_IsOnFocus = false;
    std::vector<Ref<Node>> m_ShotPointList;
    std::vector<Ref<Node>> m_BeHitPointList;
    std::vector<std::vector<Ref<Node>>> m_BeHitPointGroups;
    std::vector<IsTargetInView> m_BeHitIsInCamera;
    int m_CurBeHitPointGroupsIdx = 0;
    int m_AtkCullingIdx = -1;
    int m_DefCullingIdx = -1;
    IsShowShield m_ShowShieldFunc;
    bool bMoveAtFixUpdate = true;

    Event<> m_StartTargetNotice;
    Event<HitDetail, Vec3> m_HitTargetNotice;
    Event<int, int> m_EndTargetNotice;
    Event<> m_StartOwnerNotice;
    Event<int> m_EndOwnerNotice;
    Event<int> m_ShotEndOwnerNotice;

protected:
    /// The scene object at an effect row's path; none for an empty path or another kind of asset.
    static Ref<Node> LoadTemplate(const RowText& path);
    /// Spawns the template at `at` and returns it to the pool after `seconds`; none without a template.
    static Ref<Node> SpawnFor(const Ref<Node>& prefab, Vec3 at, float seconds);

    /// A shield ripple under `hit`, `standOff` in front of it towards `from`: it runs its ripple and goes back to the
    /// pool when the ripple ends, or after 2 s when it has none.
    static void PlayShieldRipple(const Ref<Node>& prefab, const Ref<Node>& hit, Vec3 from, float standOff);
    /// A hit decal on the hull at `hit`, facing away from `from`, when decals are on and the camera is near enough.
    static void PlaceDecal(const Ref<Node>& prefab, const Ref<Node>& hit, Vec3 from, const Ref<Node>& hull);

    /// Places the impact on the first hit point of every target group in view, then hits and ends: how the kinds that
    /// strike all at once land.
    void StrikeGroups(const Ref<Node>& impact, float impactSeconds, float shakeCam);

    /// Whether this attack's flight may be followed by the camera: only the ship on screen's, and only for an event
    /// of level 2 or less.
    bool CameraFollows() const;
    /// Asks the camera to follow `flying` towards `target`; when it does, the HUD names the weapon.
    void FollowWithCamera(const Ref<Node>& flying, const Ref<Node>& target) const;

    /// The notices of the contract, each sent only while still set.
    void NoticeStart();
    void NoticeHit(float shakeCam, int totalHitCount, Vec3 punchFrom);
    void NoticeShotEnd();
    void NoticeEnd();
    /// Whether the target group at `index` is in view; a group without a query is.
    bool GroupInView(size_t index) const;
};
