#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

class UITroopInfoIconHero;
namespace ui {
class Sprite;
class Tweener;
}  // namespace ui

/// The battle block of a map object's plate: the defenders' two captains with their skill flashes, and bars of
/// energy, hull and shield. A third captain takes the second portrait.
class GalaxyUIObjectBattleInfo : public engine::Component {
public:
    static constexpr std::string_view ICON_HERO_PATH = "UI/IconHero/IconHero";
    static constexpr std::string_view ICON_HERO_EFFECT_PATH = "UI/IconHero/IconHeroEffect";

    void SetUp();
    void RefreshUI(uint32_t currentEnergy, uint32_t currentShield, uint32_t currentArmor, uint32_t originalArmor,
                   const std::vector<uint32_t>& captainDataIDs);
    void PlayFirstSkillEffect();
    /// Also shows the second captain for a second.
    void PlaySecondSkillEffect();

    /// The hull's colour at this share of it.
    static Color HullColor(float fill);

    /// A grey captain's portrait from `path`, cloned into `holder`; the holder's pop tween comes back stopped.
    static Ref<UITroopInfoIconHero> MakePortrait(const Ref<Node>& holder, std::string_view path,
                                                 Ref<ui::Tweener>& tween);
    /// A hidden skill flash from `path`, cloned into `holder`, with its tweens stopped.
    static Ref<Node> MakeEffect(const Ref<Node>& holder, std::string_view path, std::vector<Ref<ui::Tweener>>& tweens);

private:
    void OnFrame() override;

    Ref<UITroopInfoIconHero> m_FirstIconHero;
    Ref<ui::Tweener> m_FirstIconHeroTweener;
    Ref<Node> m_SecondIconInfoObj;
    std::vector<Ref<ui::Tweener>> m_SecondIconInfoTweener;
    Ref<UITroopInfoIconHero> m_SecondIconHero;
    Ref<ui::Tweener> m_SecondIconHeroTweener;
    Ref<Node> m_FirstSkillEffectObj;
    std::vector<Ref<ui::Tweener>> m_FirstSkillEffectTweeners;
    Ref<Node> m_SecondSkillEffectObj;
    std::vector<Ref<ui::Tweener>> m_SecondSkillEffectTweeners;
    Ref<ui::Sprite> m_EnergyBar, m_HpBar;
    Ref<Node> m_ShieldInfoObj;
    Ref<ui::Sprite> m_ShieldBar;
    float m_CurrentTime = 0;
    float m_DurationTime = 1;
    bool m_IsPlaySecondSkillEffect = false;
};
