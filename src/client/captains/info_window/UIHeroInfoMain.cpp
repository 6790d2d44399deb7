/*
 * Runs a window that shows one of four pages at a time in front of a captain's 3D stage. SetUp
 * wires the title bar, the stage and the touch area, then opens the main page through
 * SwitchHeroInfoPage, the route for page changes: it hides the pages, sets the title, enters the
 * wanted page with EnterPage and hands it the stage before filling it. So the stage has to be
 * found before the first switch. The title bar and the main page call back into the same switch,
 * while enabling, disabling and closing also tell the home and galaxy views what to show.
 */
#include "client/captains/info_window/UIHeroInfoMain.h"

#include <algorithm>

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/UIHeroInfoHeroStage.h"
#include "client/captains/info_window/UIHeroInfoHeroTouch.h"
#include "client/captains/info_window/UIHeroInfoIntroPage.h"
#include "client/captains/info_window/UIHeroInfoMainPage.h"
#include "client/captains/info_window/UIHeroInfoSkillUpgradePage.h"
#include "client/captains/info_window/UIHeroInfoStarUpgradePage.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/TextId.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/home/MyHome.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Picture.h"

REGISTER_COMPONENT(UIHeroInfoMain);

namespace {

constexpr TextId kTitle{206000001};
constexpr TextId kStarUpgradeTitle{206000021};
constexpr TextId kSkillUpgradeTitle{206000032};
constexpr float kVoiceFadeOut = 0.5f;

}  // namespace

void UIHeroInfoMain::SetUp() {
    // The first window set up keeps the slot; a later one leaves it as it is.
    if (!Instance) Instance = this;
    HeroInfoMgr::Instance().DetectAllStarMaterialAndMedalItemData();
    if ((m_TitleCtrl = Find<UI_TitleController>("Static/Top04"))) {
        m_TitleCtrl->SetActive(true);
        // This handler lasts until the switch to the main page below, where
        // ShowTitleCtrlBackBtn(false) puts an empty action in its place.
        m_TitleCtrl->RegisterOnBack({this, &UIHeroInfoMain::OnClickBackBtn});
        m_TitleCtrl->RegisterOnPromit(nullptr);
        m_TitleCtrl->RegisterOnClose({this, &UIHeroInfoMain::OnClickCloseBtn});
        m_TitleCtrl->SetUp(false);
        m_TitleCtrl->SetTitleText(Format::GetTextData(kTitle));
    }
    // The stage stands apart from the interface, in a root of its own in the window's scene.
    if ((m_HeroStage = GetNode()->GetScene()->FindComponent<UIHeroInfoHeroStage>())) {
        m_HeroStageObj = m_HeroStage->GetNode();
        m_HeroStage->SetStageTexture(Find<ui::Picture>("Static/StageTexture"));
        m_HeroStage->SetUp();
    }
    if ((m_HeroTouchObj = Find("HeroTouch")) && (m_HeroTouch = m_HeroTouchObj->GetComponent<UIHeroInfoHeroTouch>())) {
        m_HeroTouch->SetUp();
    }
    Debuger::Log("[UIHeroInfoMain] the stage background is shown");
    // The flag is up for this one call, so SetMainPage asks for the default captain while the
    // window opens and not on later returns to the main page.
    m_IsSetDefaultHero = true;
    SwitchHeroInfoPage(HeroInfoPage::MAIN, true);
    m_IsSetDefaultHero = false;
}

template <class Page>
Ref<Page> UIHeroInfoMain::EnterPage(Ref<Node>& node, Ref<Page>& page, std::string_view name) {
    // A missing node or component leaves `page` null, so the lookup is tried again at the next
    // entry. Once found, both stay cached and SetUp is not repeated.
    if (!page) {
        if (!(node = Find(name)) || !(page = node->GetComponent<Page>())) return nullptr;
        node->SetActive(true);
        page->SetUp();
    }
    node->SetActive(true);
    return page;
}

void UIHeroInfoMain::SwitchHeroInfoPage(HeroInfoPage page, bool isRefreshHero) {
    // Recorded before the page is filled, so code that asks CurrentPage during the fill already
    // gets the new page.
    m_SelectHeroInfoPage = page;
    HideAllPages();
    const auto title = [this](TextId text, bool back) {
        if (m_TitleCtrl) m_TitleCtrl->SetTitleText(Format::GetTextData(text));
        ShowTitleCtrlBackBtn(back);
    };
    switch (page) {
        case HeroInfoPage::MAIN:
            if (m_HeroStage) {
                // Each entry to the main page takes both effects through hide, destroy and init,
                // so nothing played on another page carries over.
                m_HeroStage->ShowSummonFxObj(false);
                m_HeroStage->DestroySummonFxObj();
                m_HeroStage->InitSummonFx();
                m_HeroStage->ShowAwakeFxObj(false);
                m_HeroStage->DestroyAwakeFxObj();
                m_HeroStage->InitAwakeFx();
            }
            if (m_SkillUpgradePage) m_SkillUpgradePage->ShowAwakeSkilUnlockFx(false);
            title(kTitle, false);
            if (EnterPage(m_MainPageObj, m_MainPage, "MainPage")) SetMainPage(isRefreshHero);
            ShowHeroTouchObj(true);
            break;
        case HeroInfoPage::INTRO:
            title(kTitle, true);
            if (EnterPage(m_IntroPageObj, m_IntroPage, "IntroPage")) {
                // The stage goes in ahead of the fill, here as on the other pages. It may be null
                // when the scene has none.
                m_IntroPage->SetHeroStage(m_HeroStage);
                m_IntroPage->SetIntroPage();
            }
            ShowHeroTouchObj(false);
            break;
        case HeroInfoPage::STAR_UPGRADE:
            title(kStarUpgradeTitle, true);
            if (EnterPage(m_StarUpgradePageObj, m_StarUpgradePage, "StarUpgradePage")) {
                m_StarUpgradePage->SetHeroStage(m_HeroStage);
                m_StarUpgradePage->SetStarUpgradePage();
            }
            ShowHeroTouchObj(false);
            break;
        case HeroInfoPage::SKILL_UPGRADE:
            title(kSkillUpgradeTitle, true);
            if (EnterPage(m_SkillUpgradePageObj, m_SkillUpgradePage, "SkillUpgradePage")) {
                m_SkillUpgradePage->SetHeroStage(m_HeroStage);
                m_SkillUpgradePage->SetSkillUpgradePage();
            }
            ShowHeroTouchObj(false);
            break;
        // Another value, such as NULL_, leaves the pages hidden and the title as it was.
        default: break;
    }
}

void UIHeroInfoMain::SetMainPage(bool isRefreshHero) {
    m_MainPage->SetHeroStage(m_HeroStage);
    m_MainPage->SetHeroTouch(m_HeroTouch);
    // The two flags differ: the first selects the list's captain again, the second is true only
    // during SetUp.
    m_MainPage->SetMainPage(isRefreshHero, m_IsSetDefaultHero);
    m_MainPage->OnSwitchHeroInfoPageCallback = {this, &UIHeroInfoMain::SwitchHeroInfoPage};
    // The touch area drives the stage's model, so the link needs both of them.
    if (m_HeroTouch && m_HeroStage)
        m_HeroTouch->OnPlayHeroModelAnimCallback = {m_HeroStage, &UIHeroInfoHeroStage::PlayHeroAnim};
}

void UIHeroInfoMain::HideAllPages() {
    // A page not yet entered has no node here and is skipped.
    for (const Ref<Node>& page : {m_MainPageObj, m_IntroPageObj, m_StarUpgradePageObj, m_SkillUpgradePageObj}) {
        if (page) page->SetActive(false);
    }
}

void UIHeroInfoMain::OnClickBackBtn() {
    // On the main page the tap does nothing, which also avoids filling the page a second time.
    if (m_SelectHeroInfoPage != HeroInfoPage::MAIN) SwitchHeroInfoPage(HeroInfoPage::MAIN, true);
}

void UIHeroInfoMain::OnClickCloseBtn() {
    AudioManager::Instance().StopAudio(AudioTag::HERO_VOICE, kVoiceFadeOut);
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
    // Home and galaxy are tested separately, as either may be absent.
    if (MyHome::instance) {
        MyHome::instance->ShowHomeCamera(true);
        MyHome::instance->HomeLightingSetActive(true);
        MyHome::instance->RefreshMyHomeInfo();
    }
    if (GalaxyMain::instance) {
        GalaxyMain::instance->EanbleGalaxyLight(true);
        GalaxyMain::instance->SetGalaxyUIRootShow(true);
    }
}

void UIHeroInfoMain::ShowTitleCtrlBackBtn(bool show) {
    if (!m_TitleCtrl) return;
    m_TitleCtrl->RegisterOnBack(show ? Action<>{this, &UIHeroInfoMain::OnClickBackBtn} : Action<>{});
}

void UIHeroInfoMain::ShowHeroTouchObj(bool show) {
    if (m_HeroTouchObj) m_HeroTouchObj->SetActive(show);
}

void UIHeroInfoMain::SetDefaultHero() {
    if (m_MainPage) m_MainPage->SetDefaultHero();
}

Ref<HeroInfoHeroModelCtrl> UIHeroInfoMain::CurrnetModelCtrl() const {
    return m_HeroStage ? m_HeroStage->ModelCtrl() : nullptr;
}

void UIHeroInfoMain::OnEnabled() {
    if (GalaxyMain::instance) GalaxyMain::instance->SetGalaxyUIRootShow(false);
    GuardTouches();
}

void UIHeroInfoMain::GuardTouches() {
    const Ref<ui::HitBox> guard = Find<ui::HitBox>("Static/TouchGuard");
    if (!guard) return;
    const Ref<Node> scene = GetNode();
    // Counts a window that is active along with its parents and does not belong to this one; empty
    // entries are passed over.
    const auto below = [&](const Ref<Node>& window) {
        return window && window->IsActiveInHierarchy() && !window->IsWithin(scene);
    };
    // One such window is enough to switch the guard on, and with none it goes off. The state is
    // worked out when this window is enabled.
    guard->SetEnabled(std::ranges::any_of(UIManager::Instance().Entries(), below));
}

void UIHeroInfoMain::OnDisabled() {
    if (GalaxyMain::instance) GalaxyMain::instance->SetGalaxyUIRootShow(true);
}
