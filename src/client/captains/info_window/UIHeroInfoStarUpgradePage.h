#pragma once

#include "client/captains/HeroInfoHeroData.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

class UIHeroInfoHeroStage;
class UIHeroInfoStarUpgradeDetails;

/// The captain window's star upgrade page: the stage swings to the captain's star pose beside the details, where
/// star items are slotted, previewed and spent on the captain's stars.
class UIHeroInfoStarUpgradePage : public engine::Component {
public:
    static inline Ref<UIHeroInfoStarUpgradePage> Instance;

    void SetUp();
    void InitStarUpgradePage();
    void SetHeroStage(Ref<UIHeroInfoHeroStage> stage) { m_HeroStage = std::move(stage); }
    void SetStarUpgradePage();
    void GetSelectHeroIDAndData();

private:
    Ref<UIHeroInfoHeroStage> m_HeroStage;
    Ref<UIHeroInfoStarUpgradeDetails> m_StarUpgradeDetails;
    int m_SelectHeroID = 0;
    Shared<HeroInfoHeroData> m_SelectHeroData;
};
