#pragma once

#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "client/battle/stellar_war/StellarWarForceData.h"
#include "client/mail/reports/ReportBase.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

class CullingGroupSubject;
class LevelChangeObserver;
class StellarWarLine;
class StellarWarPlayerCtrl;
class StellarWarReportBase;
class StellarWarShipCtrl;
class StellarWarUICtrl;
class Weapon;

/// The stellar-war replay (main scene 6): each side's ships in groups of up to eight, the attackers left of the
/// centre line x = 0 and the defenders right of it, half of each side seated from the start and one more a side
/// warping in each second. The core's stellar-war simulator is run once to learn which ships die; those die one at a
/// time, each side's spread over 90 s of real time, shown as weapon fire near the camera and as lines farther out.
/// Without a report it plays test sides from the counts that the scene sets.
class StellarWarMain : public engine::Component {
public:
    static inline Ref<StellarWarMain> Instance;
    /// The report to play; it stays after the scene is left, so the scene opened again plays it again.
    static inline Shared<StellarWarReportBase> Report;
    static constexpr int PLAYER_SHIP_COUNT = 8;
    static constexpr float WAR_ROUND_TIME = 90.0f;
    static constexpr int kWeaponSlots = 5;

    /// A report that is no stellar-war report is forgotten.
    static void SetWarReport(Shared<ReportBase> showReport);

    void Select(Vec3 targetPos);
    void RegisterObserver(const Ref<LevelChangeObserver>& observer);
    void NotifyObserver(int level);
    void OnLevelChange(int level);
    void UIUpdate(bool isInit);
    void NotifyPlayerDead(const Ref<StellarWarPlayerCtrl>& deadPlayerCtrl);
    void LinePlayEnd(const Ref<StellarWarLine>& line);
    void LinePlayEnd2(const Ref<StellarWarLine>& line) { LinePlayEnd(line); }

    // The seats: the outcome's rules, for the scene and its tests
    /// `GetCount` points of the side's region, nearest the centre line first.
    std::vector<Vec3> GetTargetPointList(Vec3 offset, bool isAtk, int getCount) const;
    Vec3 GetStartPoint(bool isOur, Vec3 targetPoint) const;
    /// One kill of a side; false when it found no target or no shooter.
    bool PlayerAttack(bool isAtk);
    void FillEmptyPlayerSeat(bool isAtk);
    /// Lets every ship of a side that has been killed and still shows fall now, as the war ends with shots in flight.
    void DropKilledShips(bool isAtk);
    /// The seat move of a side: the first empty seat from `seats` × `deadRate` × 0.9 on, and the nearest occupied
    /// seat within 300 that lies farther from the centre line; -1 for either when there is no move.
    static std::pair<int, int> SeatMove(const std::vector<bool>& occupied, const std::vector<Vec3>& points,
                                        float deadRate);
    /// How far the attackers' front stands once that many of the defenders' ships are dead.
    static float FrontOf(int deadCount, int totalCount, float middleOffsetX);
    /// The seconds between two kills of a side whose foe has that many doomed ships: endless for none.
    static float KillInterval(int foesDoomed) {
        return foesDoomed == 0 ? std::numeric_limits<float>::infinity()
                               : WAR_ROUND_TIME / static_cast<float>(foesDoomed);
    }
    static Ref<StellarWarPlayerCtrl> GetAliveGroup(const std::vector<Ref<StellarWarPlayerCtrl>>& ctrls);
    /// One of the first five groups that are not dead, whatever their ships; none when all are.
    static Ref<StellarWarPlayerCtrl> GetFirstAliveGroup(const std::vector<Ref<StellarWarPlayerCtrl>>& ctrls,
                                                        int shipType);

    const std::vector<Ref<StellarWarPlayerCtrl>>& Groups(bool isAtk) const {
        return isAtk ? m_AtkerCtrls : m_DefenderCtrls;
    }
    const std::vector<Ref<StellarWarPlayerCtrl>>& Seats(bool isAtk) const {
        return isAtk ? m_AtkerSeats : m_DefenderSeats;
    }
    StellarWarForceData& Force(bool isAtk) { return isAtk ? m_AtkForceData : m_DefForceData; }
    bool IsEnd() const { return m_IsEnd; }
    int Level() const { return CurrLevel; }

    // Set in the scene
    Ref<CullingGroupSubject> m_CullingGroupSubject;
    Ref<Node> m_PlayerUnitSelf, m_PlayerUnitEnemy;
    Ref<Node> m_PlayerLineAtk, m_PlayerLineDef;
    Ref<Node> m_ShipLineAtk, m_ShipLineDef;
    Ref<Node> m_WarpAtk, m_WarpDef;
    /// By ship kind 0 to 3.
    std::vector<Ref<Node>> m_WarShipAtk, m_WarShipDef;
    /// The test sides' ships by kind 0 to 3, and of them those meant to die.
    std::vector<int> m_AtkTestShips, m_DefTestShips;
    /// The weapons of each side, as the module effects that they fire.
    std::vector<int> m_WeaponAtk, m_WeaponDef;
    Ref<Node> m_WarpPtAtk, m_WarpPtDef;
    Ref<StellarWarUICtrl> m_UICtrl;
    float m_MiddleOffsetX = 100;
    float m_PlaceWidth = 2000;
    float m_PlaceHeight = 500;
    float m_GroupMoveSpeed = 0.01f;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    struct Side {
        std::vector<Ref<StellarWarPlayerCtrl>>& ctrls;
        std::vector<Ref<StellarWarPlayerCtrl>>& seats;
        std::vector<Vec3>& points;
        StellarWarForceData& force;
    };
    Side SideOf(bool isAtk);
    void CalculateData();
    /// Dooms as many of a side's ships as the report says the other side destroyed.
    void FollowReport(bool isAtk);
    void CalculateTestData();
    void PlaceSide(bool isAtk);
    void SetEarlyToPosition(bool isAtk);
    void SetPlayerTags(bool isAtk);
    void SetToPosition(bool isAtk, double& curTime);
    void Attack(const Ref<StellarWarPlayerCtrl>& from, const Ref<StellarWarPlayerCtrl>& to,
                const Ref<StellarWarShipCtrl>& target, bool isAtk, int weaponIdx, int level);
    /// A shown copy of the side's group-to-group line, and of its ship-to-ship line.
    Ref<StellarWarLine> GenLine(bool isAtk);
    Ref<StellarWarLine> GenLine2(bool isAtk);
    Ref<StellarWarLine> CopyLine(const Ref<Node>& prototype);
    void MakeWeapons(bool isAtk);
    Task WaitForHud();

    std::vector<Ref<StellarWarPlayerCtrl>> m_AtkerCtrls, m_DefenderCtrls;
    std::vector<Ref<StellarWarPlayerCtrl>> m_AtkerSeats, m_DefenderSeats;
    std::vector<Vec3> m_AtkTargetPts, m_DefTargetPts;
    std::vector<Ref<LevelChangeObserver>> m_ObserverList;
    int CurrLevel = 0;
    StellarWarForceData m_AtkForceData, m_DefForceData;
    std::vector<Ref<Weapon>> m_ClonedWeaponAtk, m_ClonedWeaponDef;
    int m_CurrFlowAtkPlayerIdx = 0, m_CurrFlowDefPlayerIdx = 0;
    std::array<Ref<StellarWarPlayerCtrl>, kWeaponSlots> m_CurrAtkPlayers{}, m_CurrDefPlayers{};
    double NextAtkFillTime = 0, NextDefFillTime = 0;
    double NextAtkToPosTime = 0, NextDefToPosTime = 0;
    double NextAtkFireTime = 0, NextDefFireTime = 0;
    float CurrAtkFront = 0, CurrDefFront = 0;
    bool m_IsEnd = false;
    bool m_Running = false;
    double m_StartedAt = 0;  ///< When the war began to play, for its clock.

    FIELDS(m_CullingGroupSubject, m_PlayerUnitSelf, m_PlayerUnitEnemy, m_PlayerLineAtk, m_PlayerLineDef, m_ShipLineAtk,
           m_ShipLineDef, m_WarpAtk, m_WarpDef, m_WarShipAtk, m_WarShipDef, m_AtkTestShips, m_DefTestShips, m_WeaponAtk,
           m_WeaponDef, m_WarpPtAtk, m_WarpPtDef, m_UICtrl, m_MiddleOffsetX, m_PlaceWidth, m_PlaceHeight,
           m_GroupMoveSpeed);
};
