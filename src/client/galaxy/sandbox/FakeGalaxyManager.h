#pragma once

#include <vector>

#include "platform/scene/Component.h"

enum class PlayerBattleArea { AreaA, AreaB, AreaC };

/// The practice sandbox of the galaxy map: allied and enemy troop groups on a small fake map.
class FakeGalaxyManager : public engine::Component {
public:
    /// One group of the sandbox.
    struct GroupUnit {
        bool bEnemy = false;
        PlayerBattleArea area = PlayerBattleArea::AreaA;
    };

    static Ref<FakeGalaxyManager> Instance();
    static inline std::vector<GroupUnit> listInBattleUnit;
    static inline std::vector<GroupUnit> listBattleReadyUnit;
    /// The target cell, on both axes.
    int offsetPos = 0;
    /// A negative remaining time lets the sandbox work the travel time out from the distance.
    void CreateTroop(bool bAlly, PlayerBattleArea area, int fromX, int fromY, int toX, int toY, int remainTime);
};
