#pragma once

#include "client/battle/regional/actions/BaseAction.h"

/// Holds the object's place and puts it back when done.
class AttackAction : public BaseAction {
public:
    void Inited() override;
    void Destory() override;

private:
    Vec3 _originPos;
};

/// Shows the hit of the striking module's kind on the struck object, and takes it away when done.
class BeAttackAction : public BaseAction {
public:
    static constexpr const char* kHitTemplates[] = {"", "Effect/StarWarEffect/Prefabs/fx_cannon_hit_01_1",
                                                    "Effect/StarWarEffect/Prefabs/fx_laser_hit_01_1",
                                                    "Effect/StarWarEffect/Prefabs/fx_missile_hit_01_1"};
    void Excute(float deltaTime) override;
    void Destory() override;

private:
    Ref<engine::Node> hitObj_;
    bool isSpawned_ = false;
};

/// Plays a station's skill once: its animation and the effect that travels to the target.
class SkillAction : public BaseAction {
public:
    void Excute(float deltaTime) override;
};

/// Holds the object's scale and puts it back when done.
class BaseBuffAction : public BaseAction {
public:
    void Inited() override;
    void Tick(float time) override;
    void Destory() override;

private:
    Vec3 _originScale{1, 1, 1};
};

/// Brings a station, fleet, ship or bullet into the battle, or plays a station's attack.
class CreateAction : public BActionTakeActions {
public:
    void Excute(float deltaTime) override;

    void CreateSpaceStation(const CreateSpaceStationData& data);
    void CreateBullet(const CreateActionData& data);
    void CreateFleet(const CreateFleetData& data);
    void CreateShip(const CreateShipData& data);
    void CreateEffect(const CreateActionData& data);
};
