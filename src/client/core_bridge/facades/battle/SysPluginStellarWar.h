#pragma once

#include "core_api/records/BattleRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

/// The facade over the core's stellar-war simulator. It is no part of the hub: the replay adds it to its own node.
class SysPluginStellarWar : public engine::Component {
public:
    static void Reset();
    static void AddUnit(bool isAttack, int id, int shipType, int power, int hp);
    /// Fights the battle to its end.
    static void Run();
    static int GetUnitCount(bool isAttack);
    /// A unit with the hit points that it has left.
    static Maybe<WarUnit> GetUnit(bool isAttack, int index);
};
