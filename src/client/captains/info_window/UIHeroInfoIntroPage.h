#pragma once

#include "client/captains/HeroInfoHeroData.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

class UIHeroInfoHeroStage;
class UIHeroInfoIntroDetails;

/// The introduction page: the stage swings to the captain's intro pose and the details tell its story.
class UIHeroInfoIntroPage : public engine::Component {
public:
    static inline Ref<UIHeroInfoIntroPage> Instance;

    void SetUp();
    void SetHeroStage(Ref<UIHeroInfoHeroStage> stage) { m_HeroStage = std::move(stage); }
    void SetIntroPage();
    void GetSelectHeroIDAndData();

private:
    Ref<UIHeroInfoHeroStage> m_HeroStage;
    Ref<UIHeroInfoIntroDetails> m_IntroDetails;
    int m_SelectHeroID = 0;
    Shared<HeroInfoHeroData> m_SelectHeroData;
};
