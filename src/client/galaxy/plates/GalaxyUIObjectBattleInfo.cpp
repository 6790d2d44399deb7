#include "client/galaxy/plates/GalaxyUIObjectBattleInfo.h"

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/ui/widgets/layout/UIUtility.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/tweeners/Tweener.h"

namespace {

constexpr std::string_view kPlaceholderPortrait = "icon_cmd_1002";

}  // namespace

Color GalaxyUIObjectBattleInfo::HullColor(float fill) {
    if (fill > 0.5f) return Color::Bytes(225, 252, 255, 255);
    if (fill > 0.2f) return Color::Bytes(235, 194, 0, 255);
    return Color::Bytes(169, 16, 16, 255);
}

Ref<UITroopInfoIconHero> GalaxyUIObjectBattleInfo::MakePortrait(const Ref<Node>& holder, std::string_view path,
                                                                Ref<ui::Tweener>& tween) {
    tween = holder->GetComponent<ui::Tweener>();
    if (tween) UIUtility::Instance().StopTween(tween);
    const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(path);
    if (!source) return {};
    const Ref<UITroopInfoIconHero> portrait = source->Clone(holder)->GetComponent<UITroopInfoIconHero>();
    portrait->SetUp();
    portrait->SetBgSpirte(static_cast<int>(UITroopInfoIconHero::BgType::GRAY));
    portrait->SetFrameSprite(static_cast<int>(UITroopInfoIconHero::FrameType::WHITE));
    portrait->SetIcon(kPlaceholderPortrait);
    portrait->SetActive(true);
    return portrait;
}

Ref<Node> GalaxyUIObjectBattleInfo::MakeEffect(const Ref<Node>& holder, std::string_view path,
                                               std::vector<Ref<ui::Tweener>>& tweens) {
    const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(path);
    if (!source) return {};
    const Ref<Node> effect = source->Clone(holder);
    tweens = ui::Tweener::Group(effect, 0, true);
    for (const Ref<ui::Tweener>& tween : tweens) UIUtility::Instance().StopTween(tween);
    effect->SetActive(false);
    return effect;
}

void GalaxyUIObjectBattleInfo::SetUp() {
    m_FirstIconHero = MakePortrait(Child<Node>("FirstIconInfo/Hero"), ICON_HERO_PATH, m_FirstIconHeroTweener);
    m_SecondIconHero = MakePortrait(Child<Node>("SecondIconInfo/Hero"), ICON_HERO_PATH, m_SecondIconHeroTweener);
    m_SecondIconInfoObj = Child<Node>("SecondIconInfo");
    m_SecondIconInfoTweener = ui::Tweener::Group(m_SecondIconInfoObj, 0, false);
    m_FirstSkillEffectObj =
        MakeEffect(Child<Node>("FirstIconInfo/Effect"), ICON_HERO_EFFECT_PATH, m_FirstSkillEffectTweeners);
    m_SecondSkillEffectObj =
        MakeEffect(Child<Node>("SecondIconInfo/Effect"), ICON_HERO_EFFECT_PATH, m_SecondSkillEffectTweeners);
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
    m_EnergyBar->SetFillAmount(static_cast<float>(currentEnergy) / 1000.f);
    m_ShieldInfoObj->SetActive(currentShield != 0);
    m_ShieldBar->SetFillAmount(static_cast<float>(currentShield) / 100.f);
    for (size_t i = 0; i < captainDataIDs.size(); ++i) {
        const Maybe<CaptainTypeData> captain = SysPluginData::GetCaptainTypeData(static_cast<int>(captainDataIDs[i]));
        const Ref<UITroopInfoIconHero>& portrait = i == 0 ? m_FirstIconHero : m_SecondIconHero;
        if (captain && portrait) portrait->SetIcon(captain->m_Portrait.str());
    }
}

void GalaxyUIObjectBattleInfo::PlayFirstSkillEffect() {
    if (!m_FirstSkillEffectObj) return;
    m_FirstSkillEffectObj->SetActive(true);
    if (m_FirstIconHeroTweener) UIUtility::Instance().PlayTween(m_FirstIconHeroTweener, true);
    UIUtility::Instance().PlayTween(m_FirstSkillEffectTweeners, true);
}

void GalaxyUIObjectBattleInfo::PlaySecondSkillEffect() {
    if (m_SecondSkillEffectObj) m_SecondSkillEffectObj->SetActive(true);
    m_SecondIconInfoObj->SetActive(true);
    UIUtility::Instance().PlayTween(m_SecondIconInfoTweener, true);
    if (m_SecondIconHeroTweener) UIUtility::Instance().PlayTween(m_SecondIconHeroTweener, true);
    UIUtility::Instance().PlayTween(m_SecondSkillEffectTweeners, true);
    m_IsPlaySecondSkillEffect = true;
    m_CurrentTime = 0;
}

void GalaxyUIObjectBattleInfo::OnFrame() {
    if (!m_IsPlaySecondSkillEffect) return;
    m_CurrentTime += Time::Delta();
    if (m_CurrentTime >= m_DurationTime) {
        m_SecondIconInfoObj->SetActive(false);
        m_IsPlaySecondSkillEffect = false;
    }
}

REGISTER_COMPONENT(GalaxyUIObjectBattleInfo);
