#pragma once

#include "client/captains/HeroInfoEnums.h"
#include "platform/scene/Component.h"

class HeroInfoHeroModelCtrl;
class UIHeroInfoHeroStage;
class UIHeroInfoHeroTouch;
class UIHeroInfoIntroPage;
class UIHeroInfoMainPage;
class UIHeroInfoSkillUpgradePage;
class UIHeroInfoStarUpgradePage;
class UI_TitleController;

/// The captain window: a 3D stage with the selected captain behind one of four pages, the main page with the captain
/// list and details, the introduction, and the star and skill upgrades. The captain on show is the one that
/// `HeroInfoMgr` has selected. A page is set up on its first entry and filled again on every entry.
class UIHeroInfoMain : public engine::Component {
public:
    using HeroInfoPage = HeroInfoEnums::HeroInfoPage;

    static inline Ref<UIHeroInfoMain> Instance;

    /// After the scene flow has put up its black cover, which the stage takes down with the first model.
    void SetUp();
    /// `isRefreshHero` matters for the main page only: it selects the list's captain again first.
    void SwitchHeroInfoPage(HeroInfoPage page, bool isRefreshHero);
    void OnClickBackBtn();
    void OnClickCloseBtn();
    void ShowTitleCtrlBackBtn(bool show);
    void ShowHeroTouchObj(bool show);
    void HideAllPages();
    void SetDefaultHero();
    Ref<HeroInfoHeroModelCtrl> CurrnetModelCtrl() const;
    Ref<UIHeroInfoHeroStage> HeroStage() const { return m_HeroStage; }
    HeroInfoPage CurrentPage() const { return m_SelectHeroInfoPage; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Over a window of the window stack the page takes the touches that would reach that window.
    void GuardTouches();
    void SetMainPage(bool isRefreshHero);
    /// The page's node and component, found on its first entry.
    template <class Page>
    Ref<Page> EnterPage(Ref<Node>& node, Ref<Page>& page, std::string_view name);

    Ref<UI_TitleController> m_TitleCtrl;
    Ref<Node> m_HeroStageObj;
    Ref<UIHeroInfoHeroStage> m_HeroStage;
    Ref<Node> m_HeroTouchObj;
    Ref<UIHeroInfoHeroTouch> m_HeroTouch;
    Ref<Node> m_MainPageObj, m_IntroPageObj, m_StarUpgradePageObj, m_SkillUpgradePageObj;
    Ref<UIHeroInfoMainPage> m_MainPage;
    Ref<UIHeroInfoIntroPage> m_IntroPage;
    Ref<UIHeroInfoStarUpgradePage> m_StarUpgradePage;
    Ref<UIHeroInfoSkillUpgradePage> m_SkillUpgradePage;
    HeroInfoPage m_SelectHeroInfoPage = HeroInfoPage::NULL_;
    bool m_IsSetDefaultHero = false;
};
