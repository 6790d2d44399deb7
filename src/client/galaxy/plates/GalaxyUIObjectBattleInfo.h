#pragma once

#include <cstdint>
#include <vector>

#include "client/galaxy/plates/CaptainFlashes.h"
#include "platform/scene/Component.h"

namespace ui {
class Sprite;
}  // namespace ui

/// The battle block of a map object's plate: the defenders' two captains with their skill flashes, and bars of
/// energy, hull and shield. A third captain takes the second portrait.
class GalaxyUIObjectBattleInfo : public engine::Component {
public:
    static constexpr std::string_view ICON_HERO_PATH = CaptainFlashes::kPortraitPath;
    static constexpr std::string_view ICON_HERO_EFFECT_PATH = CaptainFlashes::kFlashPath;

    void SetUp();
    void RefreshUI(uint32_t currentEnergy, uint32_t currentShield, uint32_t currentArmor, uint32_t originalArmor,
                   const std::vector<uint32_t>& captainDataIDs);
    void PlayFirstSkillEffect();
    /// Also shows the second captain for a second.
    void PlaySecondSkillEffect();

    /// The hull's colour at this share of it.
    static Color HullColor(float fill);

private:
    void OnFrame() override;

    CaptainFlashes m_Captains;
    Ref<ui::Sprite> m_EnergyBar, m_HpBar;
    Ref<Node> m_ShieldInfoObj;
    Ref<ui::Sprite> m_ShieldBar;
};
