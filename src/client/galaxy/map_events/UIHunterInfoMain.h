#pragma once

#include "client/galaxy/events/HunterEnums.h"
#include "platform/scene/Component.h"

class UIHunterInfoIntroPage;
class UIHunterInfoMainPage;
class UIHunterInfoRankPage;

/// The hunter event's information window (scene 1097): the main page with the match button, the rank page and the
/// intro page. Every page is built once, when the window opens; the rank and intro pages open over the main page.
class UIHunterInfoMain : public engine::Component {
public:
    using HunterInfoPage = HunterEnums::HunterInfoPage;

    /// The open window; empty once its scene is gone.
    static inline Ref<UIHunterInfoMain> Instance;

    void SetUp();
    void ToggleHunterInfoPage(HunterInfoPage page);
    void InitMainPage();
    void InitRankPage();
    void InitIntroPage();
    void HideAllPages();

    Ref<UIHunterInfoRankPage> RankPage() const { return m_RankPage; }
    Ref<UIHunterInfoIntroPage> IntroPage() const { return m_IntroPage; }

private:
    Ref<Node> m_MainPageObj, m_RankPageObj, m_IntroPageObj;
    Ref<UIHunterInfoMainPage> m_MainPage;
    Ref<UIHunterInfoRankPage> m_RankPage;
    Ref<UIHunterInfoIntroPage> m_IntroPage;
};
