#pragma once

#include <vector>

#include "platform/base/Ref.h"

class GalaxyEffectController;

/// Counts the map's running battle effects against their caps.
class GalaxyFormationEffectManager {
public:
    enum EffectType { MAIN = 1, ATTACK = 2, HIT = 3 };

    static GalaxyFormationEffectManager& Instance();
    bool IsMainEffectReachMaximum();
    bool IsAttackEffectReachMaximum();
    bool IsHitEffectReachMaximum();

    std::vector<Ref<GalaxyEffectController>> m_MainEffectList;
    std::vector<Ref<GalaxyEffectController>> m_AttackEffectList;
    std::vector<Ref<GalaxyEffectController>> m_HitEffectList;
};
