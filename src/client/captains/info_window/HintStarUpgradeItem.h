#pragma once

#include <string_view>

#include "platform/scene/Component.h"

class UIHeroInfoStarList;
class UIIconSkill;

/// One line of the star upgrade page's preview: a star count and the passive skill it opens.
class HintStarUpgradeItem : public engine::Component {
public:
    static constexpr std::string_view kStarListPath = "UI/HeroInfo/HeroInfoStarList";
    static constexpr std::string_view kIconSkillPath = "UI/IconSkill/IconSkill";

    void SetUp();
    void DetectSelectHeroByID(int heroID, int starCount);

private:
    Ref<UIHeroInfoStarList> m_StarList;
    Ref<UIIconSkill> m_IconSkill;
};
