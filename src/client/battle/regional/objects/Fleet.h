#pragma once

#include <string>
#include <vector>

#include "client/battle/regional/actions/BehaviorObject.h"

class BattleShip;
struct CreateShipData;

/// A group of ships of one side, with the marker that shows where the group is.
class Fleet : public BehaviorObject {
public:
    using BehaviorObject::Init;
    /// Finds the template ship "BattleShip" and the marker "range".
    void Init(GridCell coordinate);
    void InitFleet(GridCell coordinate, const std::vector<Shared<CreateShipData>>& ships);
    void CreateShip(const CreateShipData& shipData);
    /// White for the attackers, red for the defenders.
    void ReflashGroupHint();
    void SetGroupHintColor(Color color);

    std::vector<Ref<BattleShip>>& GetBattleShipList() { return _shipMgr; }
    Ref<BattleShip> FindShip(int id) const;
    /// Every ship warps out, a second long.
    void AddShipsRevokeAction(int fps);
    bool RemoveShip(int id);
    void RemoveAllShip();
    /// Over the living ships: the viewer's side (Self and Ally) and the other.
    void GetCurrentShipHp(int& selfHp, int& enemyHp) const;
    void GetMaxShipHp(int& selfHp, int& enemyHp) const;
    /// Enemy when its enemy ships outnumber the rest; else Ally when allies are as many as the viewer's own.
    FriendType GetFleetFriendType() const;
    void Tick(float time) override;
    bool IsAllShipBevFinished() const;
    bool bAllDead() const { return _shipMgr.empty(); }
    const GridCell& StartGrid() const { return _startGrid; }

    int Id = 0;
    std::string fleetName;
    std::vector<uint64_t> listCaptainID;
    CampType campType = CampType::Attack;
    FriendType friendType = FriendType::Enemy;
    int TargetFleetId = 0;

protected:
    void OnLateFrame() override;

private:
    void UpdateHintView();

    Ref<BattleShip> _shipPrefab;
    std::vector<Ref<BattleShip>> _shipMgr;
    GridCell _startGrid;
    Ref<Node> _groupHint;
};
