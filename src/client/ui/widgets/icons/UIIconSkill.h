#pragma once

#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

/// A captain's skill, with a badge for its level. It is grey, as if locked, until its owner says otherwise.
class UIIconSkill : public engine::Component {
public:
    void SetUp();
    void ShowIconHeroGrayScale(bool isShow);
    void SetDepth(int depth);
    void SetSkillIcon(std::string_view iconName) { m_SkillIcon->SetSprite(iconName); }
    void ToggleBg(bool isNormalTrueOrAwakeningFalse);
    /// Below 1 the badge is hidden.
    void SetSkillLv(int lv);
    void ShowSkillLv(bool isShow);

private:
    Ref<ui::Sprite> m_NormalBg, m_AwakeningBg, m_LvBg, m_SkillIcon;
    Ref<ui::Label> m_SkillLvLabel;
};
