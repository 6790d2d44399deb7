#pragma once

#include <string>
#include <vector>

#include "client/battle/camera/IntervalUpdate.h"
#include "core_api/records/BattleRecords.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

class CullingGroupObserver;
class StellarWarShipCtrl;
class UIStellarWarHPCtrl;

/// One group of the stellar war: up to eight ship markers in a loose formation round a centre with two range rings
/// and a point mark. It flies to its seat and forward with the front, turns its ships where it flies, lets them
/// drift while the camera is near, shows its HP label and reports its own death.
class StellarWarPlayerCtrl : public engine::Component {
public:
    static constexpr const char* DEFAULT_NAME = "[VYX] Test_Player";

    void SetAppearance(bool isAtk);
    /// Stands at `startPoint`, facing its seat.
    void SetTargetPoint(Vec3 startPoint, Vec3 targetPoint, int idx = 0);
    /// Markers past the units die at once; the formation is made here and taken at the next ship check.
    void SetShip(const std::vector<WarUnit>& sizeAry, const std::vector<Ref<Node>>& prototypeShips);
    void MoveToImmediately();
    void MoveTo() { MoveTo(TempOffsetX); }
    /// Flies to its seat plus an x offset; a group that is not out only keeps the offset.
    void MoveTo(float offsetX);
    void ShipTurnToTarget(Vec3 direction);
    std::vector<Ref<Node>> GetShipsTransform() const;
    Ref<StellarWarShipCtrl> GetCanDeadShip() const;
    bool IsDestoryAllShipNeedDead() const;
    Ref<StellarWarShipCtrl> GetShipByType(int type) const;
    void DeadShip(const Ref<StellarWarShipCtrl>& shipCtrl);
    void OnCullingStateChange(bool isVisible, int distanceBand);
    void OnLevelChange(int level);
    void CheckHPState();
    void SetHPState(const Ref<UIStellarWarHPCtrl>& hpCtrl);
    /// A group without a tag shows its label for 2 s.
    void OnSelect(bool isSelected = false);
    /// The formation's offsets, for tests.
    const std::vector<Vec3>& Formation() const { return m_RandomPosList; }
    /// The formation rule alone: sampled offsets spread apart by each kind's radius, then centred.
    static std::vector<Vec3> MakeFormation(std::vector<Vec3> offsets, const std::vector<int>& kinds);
    static float RadiusOf(int kind) { return (static_cast<float>(kind) * 15 + 15) * 0.5f; }

    Ref<Node> m_Range1, m_Range2, m_Point;
    Ref<CullingGroupObserver> m_Observer;
    std::vector<Ref<StellarWarShipCtrl>> m_ShipCtrls;
    int m_CurrentLevel = 0;
    bool m_Dead = false;
    Ref<StellarWarPlayerCtrl> m_Target;
    bool IsCullingVisible = false;
    Vec3 m_TargetPoint;
    std::vector<Ref<Node>> m_TempShips;
    int m_TotalPower = 0;
    int m_HPState = 0;
    int m_Rank = 0;
    std::string m_PlayerName;
    bool m_IsOut = false;
    bool m_IsAtk = false;
    float TempOffsetX = 0;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void CheckShipMove();
    void OnMoveStep();
    void StopDrift();
    Task RemoveLabelLater();

    std::vector<engine::Tween> m_Tweens;
    std::vector<Vec3> m_RandomPosList;
    engine::Tween m_CurrTweener;
    double m_MoveStarted = 0;
    float m_MoveSeconds = 0;
    bool m_MoveTurned = false;
    IntervalUpdate m_IUpdate;

    FIELDS(m_Range1, m_Range2, m_Point, m_Observer, m_ShipCtrls, m_PlayerName);
};
