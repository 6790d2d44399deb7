#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/battle/camera/IntervalUpdate.h"
#include "core_api/records/ShipRecords.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class CullingGroupObserver;
class FlockAgent;
class FlockGroup;
class PlayerBattleMain;
class StellarWarShipCtrl;
class StellarWarPlayerCtrl;

/// One ship group of the base war: a troop of the report, or the defender's base (`IsStatic`). The scene queues one
/// command per simulator record on it; every 0.2 s the group starts and steps the commands whose round the scene's
/// troop-phase clock (`PlayerBattleMain::StateRunTime`) has reached and whose predecessor has ended: approach and fire,
/// lose ships, be wiped out, use a skill, switch the battle stage. The weapon, buff and explosion hooks draw nothing.
class PlayerBattlePlayerCtrl : public engine::Component {
public:
    /// A command waits for its round and for `m_PreCommand` to end.
    class Command {
    public:
        virtual ~Command() = default;
        int m_Round = 0;
        std::shared_ptr<Command> m_PreCommand;
        bool IsStarted = false;
        bool IsStop = false;
        Ref<PlayerBattlePlayerCtrl> m_Self;

        virtual bool IsActive() const;
        virtual bool IsEnd() const = 0;
        virtual void Start_() = 0;
        virtual bool Update() = 0;
        void Start() {
            IsStarted = true;
            Start_();
        }
    };

    class CommandAttack : public Command {
    public:
        float StartAtkTime = 0;
        int State = 0;  ///< 0 approaching, 1 firing, 2 done
        Ref<PlayerBattlePlayerCtrl> m_Target;
        int m_WeaponType = 0;
        int m_FromUnitID = 0;
        int m_TargetID = 0;
        void SetInfo(int weaponType, int fromUnitID, int targetID);
        bool IsEnd() const override { return State == 2; }
        void Start_() override;
        bool Update() override;
    };

    class CommandDead : public Command {
    public:
        bool m_IsTeamEnd = false;
        int State = 0;  ///< 3 done
        float StartTime = 0;
        int m_DeadID = 0;
        int m_TriggerCnt = 0;
        Ref<PlayerBattleMain> m_Main;
        Ref<PlayerBattlePlayerCtrl> m_PreDeadCtrl;
        /// Also waits until as many attacks on the group have finished firing as the records counted on the ship.
        bool IsActive() const override;
        bool IsEnd() const override { return State == 3; }
        void Start_() override;
        bool Update() override;
    };

    class CommandSkill : public Command {
    public:
        int State = 0;
        Ref<PlayerBattlePlayerCtrl> m_Target;
        bool IsEnd() const override { return State == 1; }
        void Start_() override;
        bool Update() override;
    };

    class CommandState : public Command {
    public:
        int State = 0;
        Ref<PlayerBattleMain> m_Main;
        bool IsEnd() const override { return State == 1; }
        void Start_() override;
        bool Update() override;
    };

    using CommandPtr = std::shared_ptr<Command>;
    using DeadCallback = Action<int64_t, Ref<PlayerBattlePlayerCtrl>>;

    static inline const std::string DEFAULT_NAME = "[VYX] Test_Player";

    // Set-up
    static void RegisterOnDead(DeadCallback callback);
    /// Ships to slots by type: type 0 from the first slot, 1 from the middle outwards, others from the last.
    void SetShip(const std::vector<int>& IDList, const std::vector<UnitData>& ShipDtas);
    void SetAppearance(bool IsBlue);
    /// The group stands for a troop of which a report leaves `share` percent once `dead` of the group's ships fall:
    /// its share then goes from whole to that as they fall.
    void SetReportedShare(int dead, float share);
    /// The share of the group still fighting, which its tag reads.
    void CountHP();
    CommandPtr AddCommandAttack(int Round, Ref<PlayerBattlePlayerCtrl> Target, CommandPtr PreCommand, int FromUnitID,
                                int ToUnitID, int WeaponID);
    CommandPtr AddCommandDead(int Round, Ref<PlayerBattleMain> Main, Ref<PlayerBattlePlayerCtrl> PreDeadCtrl,
                              int TargetID, int TriggerCnt, CommandPtr PreCommand, bool TeamEnd);
    CommandPtr AddCommandSkill(int Round, Ref<PlayerBattlePlayerCtrl> Target, CommandPtr PreCommand);
    CommandPtr AddCommandState(int Round, Ref<PlayerBattleMain> Main, CommandPtr PreCommand);
    bool IsCommandEmpty() const;
    void Reset();
    void OnLevelChange(int Level);

    // Used by the commands and the scene
    void SetTraceGroup(Ref<PlayerBattlePlayerCtrl> Target, bool IsCharge = false);
    /// True when the group has no ship left.
    bool AddDead(int UnitID);
    void StartFire(Ref<PlayerBattlePlayerCtrl> TargetCtrl, int WeaponType, int FromUnitID, int ToUnitID);
    void StartBuff(Ref<PlayerBattlePlayerCtrl> Ctrl);
    Ref<Node> GetSpecifiedChild(int UnitID) const;
    Ref<Node> GetRandomAliveChild() const;
    /// A child of the node at random; none when it has none.
    static Ref<Node> GetReadomShip(const Ref<Node>& parentTransforms);
    void StopFire(bool IsDead);
    void StopFire(Ref<PlayerBattlePlayerCtrl> RemoveCtrl);
    void NotifyUnderAttack();
    /// Ends the attacks that a wiped-out group still had queued, as if they had been fired.
    void FinishAttacks();
    /// The commands waiting and running, in the order they were added.
    const std::vector<CommandPtr>& Commands() const { return m_CommandList; }
    /// One pass over the queue; the group runs it every 0.2 s.
    void CmdUpdate();

    // Effect hooks: they draw nothing.
    void SpawnWeaponLine(bool, Ref<Node>, Ref<Node>) {}
    void SpawnCannon(bool, Ref<Node>, Ref<Node>) {}
    void SpawnMissile(bool, Ref<Node>, Ref<Node>) {}
    void SpawnLaser(bool, Ref<Node>, Ref<Node>) {}
    void SpawnBuff(bool, Ref<Node>, Ref<Node>) {}
    void SpawnIncreaseBuff(Ref<Node>) {}
    void SpawnDecreaseBuff(bool, Ref<Node>, Ref<Node>) {}
    void SpawnDeathExplosion(Ref<Node>) {}

    bool IsStatic = false;
    int AtkRange = 800;
    bool IsBlueColor = false;
    Ref<Node> m_Range1, m_Range2, m_Point;
    Ref<CullingGroupObserver> m_Observer;
    std::vector<Ref<StellarWarShipCtrl>> m_ShipCtrls;
    int m_CurrentLevel = 0;
    bool m_Dead = false;
    std::vector<Ref<Node>> m_TempShips;
    std::string m_PlayerName;
    bool m_IsAtk = false;
    bool m_FleeUnderAtk = false;
    IntervalUpdate m_IUpdate, m_CMDUpdate, m_UnderAtkUpdate;
    std::vector<Ref<PlayerBattlePlayerCtrl>> m_AtkToCtrls, m_AtkFromCtrls;
    std::map<Ref<PlayerBattlePlayerCtrl>, std::vector<engine::Tween>> m_AtkToSeq;
    int AttackRefCnt = 0;
    int AttackTotalCnt = 0;
    int64_t PlayerID = 0;
    Ref<PlayerBattleMain> Main;
    bool IsActivation = false;
    std::vector<Ref<FlockAgent>> m_Agents;
    Ref<Node> m_MoveTarget;
    float m_HP = 100;
    bool IsSameSide = false;
    int Idx = 0;
    int AllShipCnt = 0;
    int ShipCnt = 0;
    /// The report's share of the troop and the group's dead it is reached at; a share below 0 for none.
    float m_ReportedShare = -1;
    int m_ReportedDead = 0;
    /// The ships of the troop that the report tells, of which the group shows a few; 0 when it tells none.
    int m_TroopShips = 0;
    /// The ships of its troop that the group stands for now: the report's count by the share that the tag reads, else
    /// the group's own ships.
    float ShipsLeft() const;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void PositionUpdate();
    Ref<FlockGroup> Flock() const;
    CommandPtr Queue(CommandPtr command);

    static inline DeadCallback OnDead_;
    std::vector<CommandPtr> m_CommandList;
    FIELDS(IsStatic, AtkRange, IsBlueColor, IsSameSide, m_Range1, m_Range2, m_Point, m_ShipCtrls);
};
