#pragma once

#include "client/captains/HeroInfoEnums.h"
#include "platform/scene/Component.h"

class UIHeroInfoHeroList;
class UIHeroInfoHeroStage;
class UIHeroInfoHeroTouch;
class UIHeroInfoMainDetails;

/// The captain window's main page: it ties the captain list, the stage, the touch layer and the details together, so
/// that a tap in the list loads the captain on the stage, and the end of the stage's fade fills the details.
class UIHeroInfoMainPage : public engine::Component {
public:
    using HeroInfoPage = HeroInfoEnums::HeroInfoPage;

    static inline Ref<UIHeroInfoMainPage> Instance;

    void SetUp();
    void SetHeroStage(Ref<UIHeroInfoHeroStage> stage) { m_HeroStage = std::move(stage); }
    void SetHeroTouch(Ref<UIHeroInfoHeroTouch> touch) { m_HeroTouch = std::move(touch); }
    void SetMainPage(bool isRefreshHero, bool isSetDefaultHero);
    /// Takes the list's captain and selects it in the manager.
    void GetSelectHeroID();
    void RegisterOnSwitchHeroInfoPageCallback(Action<HeroInfoPage, bool> callback) {
        OnSwitchHeroInfoPageCallback = std::move(callback);
    }
    void SwitchHeroInfoPage(HeroInfoPage page, bool isRefreshHero);
    void SetDefaultHero();
    int SelectHeroID() const { return m_SelectHeroID; }

    Action<HeroInfoPage, bool> OnSwitchHeroInfoPageCallback;

private:
    Ref<UIHeroInfoHeroStage> m_HeroStage;
    Ref<UIHeroInfoHeroTouch> m_HeroTouch;
    Ref<UIHeroInfoHeroList> m_HeroList;
    Ref<UIHeroInfoMainDetails> m_MainDetails;
    int m_SelectHeroID = 0;
};
