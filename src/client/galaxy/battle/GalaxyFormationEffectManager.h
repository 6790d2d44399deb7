#pragma once

#include <string>
#include <vector>

#include "platform/base/Ref.h"

class GalaxyEffectController;

/// The battle effects alive on the galaxy map, by kind. Formations and map object views ask it before they start an
/// effect, skip the effect while its kind is full, and enter a started one in its list; each effect leaves its list
/// when it goes back to its pool.
class GalaxyFormationEffectManager {
public:
    enum EffectType { NONE = 0, MAIN = 1, ATTACK = 2, HIT = 3 };

    static GalaxyFormationEffectManager& Instance();

    /// Empties the lists; the galaxy scene calls it whenever it sets up its systems.
    void SetUp();
    // A kind is full once it holds more effects than its designer constant, so at most that many plus one live.
    bool IsMainEffectReachMaximum() const;
    bool IsAttackEffectReachMaximum() const;
    bool IsHitEffectReachMaximum() const;

    void AddEffect(EffectType type, Ref<GalaxyEffectController> effect);
    void RemoveEffect(EffectType type, const Ref<GalaxyEffectController>& effect);
    int EffectCount(EffectType type) const;
    /// The overlay's text: the three counts, on three lines.
    std::string DebugText() const;
    /// Shows the overlay; a developer command of the chat switches it.
    bool m_EffectDebug = false;

    std::vector<Ref<GalaxyEffectController>> m_MainEffectList;
    std::vector<Ref<GalaxyEffectController>> m_AttackEffectList;
    std::vector<Ref<GalaxyEffectController>> m_HitEffectList;

private:
    std::vector<Ref<GalaxyEffectController>>* List(EffectType type);
    const std::vector<Ref<GalaxyEffectController>>* List(EffectType type) const;
};
