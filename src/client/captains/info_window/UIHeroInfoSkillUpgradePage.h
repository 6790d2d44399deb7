#pragma once

#include "client/captains/HeroInfoHeroData.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

class UIHeroInfoHeroStage;
class UIHeroInfoSkillUpgradeDetails;

/// The captain window's skill upgrade page: the stage swings to the captain's skill pose beside the details, where
/// medals are spent on the captain's skills and its awakening is woken.
class UIHeroInfoSkillUpgradePage : public engine::Component {
public:
    static inline Ref<UIHeroInfoSkillUpgradePage> Instance;

    void SetUp();
    void SetHeroStage(Ref<UIHeroInfoHeroStage> stage) { m_HeroStage = std::move(stage); }
    void SetSkillUpgradePage();
    void ShowAwakeSkilUnlockFx(bool show);

private:
    Ref<UIHeroInfoHeroStage> m_HeroStage;
    Ref<UIHeroInfoSkillUpgradeDetails> m_SkillUpgradeDetails;
    int m_SelectHeroID = 0;
    Shared<HeroInfoHeroData> m_SelectHeroData;
};
