#pragma once

#include <string>
#include <vector>

#include "client/battle/regional/objects/BattleObject.h"
#include "core_api/records/BattleRecords.h"
#include "core_api/records/ShipRecords.h"

class MonsterCtrl;
class SpaceStationCtrl;
class UiShip;

/// A player's space station, or the monster boss, in the regional battle.
class SpaceStation : public BattleObject {
public:
    /// Reads its modules from the simulator and sets up its station or monster visuals.
    void SetUp(const NewShipData& shipData, bool isMonster);
    void SetUpSpaceStation(int level);
    void SetUpMonster();
    void PlayMonsterEnter();
    void PlayMonsterAtk();
    void PlayMonsterSkill();
    void PlayMonsterDead();
    bool IsPlayMonsterEnter() const;
    bool IsPlayMonsterSkill() const;
    bool IsPlayMonsterDead() const;
    Ref<Node> GetEmissionAtkPoint() const;
    Ref<Node> GetEmissionSkillPoint() const;
    /// With a monster, a random hit point when `staticPoint`, else its centre.
    Ref<Node> GetModelTransform(bool staticPoint) override;
    void ShowSmokeEffect();
    void ShowFireEffect(bool isDelay);
    void PlaySpaceStationDead();
    /// The head-up bar; a monster has none.
    void CreateUi();
    void UpdateHp(int hp) override;
    void Destory() override;
    Ref<Node> UiRoot();

    bool IsRotating() const { return isRotating_; }
    void SetRotating(bool rotating) { isRotating_ = rotating; }
    bool IsMonster() const { return isMonster_; }

    std::vector<int> moduleIdList;
    std::vector<int> moduleQualityIdList;
    int shipQuality = 0;
    int64_t spacePlayerID = 0;
    std::string spaceName;

private:
    void OnSkillComplete();

    Ref<Node> _ui;
    Ref<UiShip> _uiScript;
    Ref<MonsterCtrl> _monsterCtrl;
    Ref<SpaceStationCtrl> _spaceStationCtrl;
    Maybe<NewShipData> shipData_;
    Maybe<NewEffect> newEffect_;
    bool isMonster_ = false;
    bool isRotating_ = false;
    Ref<Node> _uiRoot;
};
