#pragma once

#include "client/battle/regional/actions/BehaviorObject.h"
#include "client/battle/regional/records/SplineCurve.h"

/// A unit of the regional battle: its identity, hull and shield, side, grid cell and model.
class BattleObject : public BehaviorObject {
public:
    /// Ids -1, speed 500, attacking camp, enemy side, alive and still.
    void Init() override;
    /// The model's transform; none without a model. A station may answer one of its hit points.
    virtual Ref<Node> GetModelTransform(bool staticPoint);
    /// Logs the change while the battle log is on, then refreshes the HUD's power figures.
    virtual void UpdateHp(int hp);
    /// False when nothing changed.
    virtual bool UpdateShield(int shield);
    virtual void SetAtkTarget(int /*fleetId*/, int /*shipId*/) {}

    int Id = -1;
    int FleetId = -1;
    int TableId = -1;
    float Speed = 500;
    float RotationSpeed = 0;
    bool bDead = false;
    bool bMove = false;
    int Hp = 0;
    int TotalHp = 0;
    int Shield = 0;
    int TotalShield = 0;
    CampType eCampType = CampType::Attack;
    FriendType eFrinedType = FriendType::Enemy;
    GridCell m_gridCoordinate = MakeCell(0, 0);
    Ref<Node> GoModel;
    Shared<SplineCurve> Curve;

protected:
    /// The side as the log names it, the ship's name or else its id.
    std::string LogSide() const;
    std::string LogName() const;
};
