#pragma once

#include "platform/scene/Component.h"

class UIHeroInfoHeroStage;

/// The captain window's skill upgrade page: medals spent on the captain's skills, and its awakening.
class UIHeroInfoSkillUpgradePage : public engine::Component {
public:
    void SetUp();
    void SetHeroStage(Ref<UIHeroInfoHeroStage> stage);
    void SetSkillUpgradePage();
    void ShowAwakeSkilUnlockFx(bool show);
};
