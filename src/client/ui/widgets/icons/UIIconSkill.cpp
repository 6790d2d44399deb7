/*
 * Shows a skill's picture on one of two backgrounds, with a level badge on top. SetUp collects the
 * parts and turns the grey look on, so an owner calls ShowIconHeroGrayScale(false) after it, not
 * before.
 */
#include "client/ui/widgets/icons/UIIconSkill.h"

#include <algorithm>

#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/effects/SpriteGrayScale.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIIconSkill);

void UIIconSkill::SetUp() {
    m_NormalBg = Child<ui::Sprite>("Static/Bg01");
    m_AwakeningBg = Find<ui::Sprite>("Static/Bg02");
    m_LvBg = Child<ui::Sprite>("Static/LvBg");
    m_SkillIcon = Child<ui::Sprite>("SkillIcon");
    m_SkillLvLabel = Child<ui::Label>("SkillLvLabel");
    ShowIconHeroGrayScale(true);
}

void UIIconSkill::ShowIconHeroGrayScale(bool isShow) {
    for (const Ref<SpriteGrayScale>& part : GetNode()->FindAllInChildren<SpriteGrayScale>(true)) {
        part->m_IsActive = isShow;
        part->RefreshGrayScale();
    }
}

void UIIconSkill::SetDepth(int depth) {
    StackFrom(depth, {m_NormalBg, m_AwakeningBg, m_SkillIcon, m_LvBg, m_SkillLvLabel});
}

void UIIconSkill::ToggleBg(bool isNormalTrueOrAwakeningFalse) {
    m_NormalBg->SetActive(isNormalTrueOrAwakeningFalse);
    // The normal background is required, but a layout may lack the awakening one, hence the
    // guarded call.
    ShowIfPresent(m_AwakeningBg, !isNormalTrueOrAwakeningFalse);
}

void UIIconSkill::SetSkillLv(int lv) {
    // A level of -2 writes "0" and hides the badge; a level of 1 writes "1" and shows it.
    m_SkillLvLabel->SetText(std::to_string(std::max(lv, 0)));
    ShowSkillLv(lv >= 1);
}

void UIIconSkill::ShowSkillLv(bool isShow) {
    m_LvBg->SetActive(isShow);
    m_SkillLvLabel->SetActive(isShow);
}
