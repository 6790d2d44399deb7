/*
 * Shows a fight on a map object's plate by turning raw energy, shield and armour values into bar
 * fills and captain ids into portraits. SetUp has to run before RefreshUI, which uses the bars
 * without checking them. Skill flashes are passed to the captains' helper, which OnFrame moves
 * forward.
 */
#include "client/galaxy/plates/GalaxyUIObjectBattleInfo.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Sprite.h"

// Both limits are exclusive: 0.5 is already yellow and 0.2 already red. Armour of 300 out of 1000
// gives 0.3, so yellow.
Color GalaxyUIObjectBattleInfo::HullColor(float fill) {
    if (fill > 0.5f) return Color::Bytes(225, 252, 255, 255);
    if (fill > 0.2f) return Color::Bytes(235, 194, 0, 255);
    return Color::Bytes(169, 16, 16, 255);
}

void GalaxyUIObjectBattleInfo::SetUp() {
    m_Captains.SetUp(GetNode());
    m_EnergyBar = Child<ui::Sprite>("EnergyInfo/Bar");
    m_HpBar = Child<ui::Sprite>("HPInfo/Bar");
    m_ShieldInfoObj = Child<Node>("ShieldInfo");
    m_ShieldBar = Child<ui::Sprite>("ShieldInfo/Bar");
}

void GalaxyUIObjectBattleInfo::RefreshUI(uint32_t currentEnergy, uint32_t currentShield, uint32_t currentArmor,
                                         uint32_t originalArmor, const std::vector<uint32_t>& captainDataIDs) {
    const float hull = static_cast<float>(currentArmor) / static_cast<float>(originalArmor);
    m_HpBar->SetFillAmount(hull);
    m_HpBar->SetColor(HullColor(hull));
    // Energy fills the bar at 1000 and the shield below at 100, so 500 energy gives half a bar.
    m_EnergyBar->SetFillAmount(static_cast<float>(currentEnergy) / 1000.f);
    m_ShieldInfoObj->SetActive(currentShield != 0);
    m_ShieldBar->SetFillAmount(static_cast<float>(currentShield) / 100.f);
    for (size_t i = 0; i < captainDataIDs.size(); ++i) {
        const Maybe<CaptainTypeData> captain = SysPluginData::GetCaptainTypeData(static_cast<int>(captainDataIDs[i]));
        const Ref<UITroopInfoIconHero>& portrait = m_Captains.Portrait(i);
        // A captain without a data row, or an index without a portrait, is skipped and the icon
        // there stays unchanged.
        if (captain && portrait) portrait->SetIcon(captain->m_Portrait.str());
    }
}

void GalaxyUIObjectBattleInfo::PlayFirstSkillEffect() {
    m_Captains.PlayFirst();
}

void GalaxyUIObjectBattleInfo::PlaySecondSkillEffect() {
    m_Captains.PlaySecond();
}

void GalaxyUIObjectBattleInfo::OnFrame() {
    m_Captains.Step(Time::Delta());
}

REGISTER_COMPONENT(GalaxyUIObjectBattleInfo);
