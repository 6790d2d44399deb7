#pragma once

#include "platform/base/Shared.h"

#include "platform/scene/Component.h"

class BattleReportBase;

/// The regional battle's scene.
class MainBattle : public engine::Component {
public:
    static inline Ref<MainBattle> instance;
    /// The main scene that the battle returns to: 1 home, 2 galaxy, 12 the tutorial's galaxy.
    static inline int m_lastMainScenesIndex = 1;
    /// The battle is against the monster event's fleet.
    bool isMonster = false;
};

/// What the regional battle is asked to play.
class BattleInterface {
public:
    /// The tutorial's first battle against the monster event.
    static inline bool m_bTutorialMonsterBattle = false;
    /// A plunder battle to play next.
    static inline Shared<BattleReportBase> m_PlayerPlunderMail;
};
