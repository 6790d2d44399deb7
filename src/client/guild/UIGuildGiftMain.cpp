/*
 * Runs the guild gift screen: title bar, main page and the display of rewards. SetUp builds the
 * bar and the page before it registers for the use-core reply. That reply opens the reward window,
 * whose callback then plays the trail effect on the page. The refresh methods do nothing while no
 * page has been found.
 */
#include "client/guild/UIGuildGiftMain.h"

#include "client/guild/GuildManager.h"
#include "client/guild/UIGuildMain.h"
#include "client/guild/windows/UIGuildGiftMainPage.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(UIGuildGiftMain);

namespace {
constexpr TextId kTitle{208010006};
constexpr double kBoxRefreshInterval = 0.5;
}  // namespace

void UIGuildGiftMain::SetUp() {
    // The first screen set up stays the shared instance; OnDestroyed clears it only if it is that
    // one.
    if (!instance) instance = this;
    InitTitleCtrl();
    InitMainPage();
    GuildManager::RegisterOnRecvUseCore({this, &UIGuildGiftMain::OnRecvUseCore});
}

void UIGuildGiftMain::InitTitleCtrl() {
    m_TitleCtrl = Find<UI_TitleController>("Static/Top04");
    if (!m_TitleCtrl) return;
    m_TitleCtrl->SetActive(true);
    m_TitleCtrl->RegisterOnBack({this, &UIGuildGiftMain::OnClickBackBtn});
    m_TitleCtrl->RegisterOnPromit(nullptr);
    m_TitleCtrl->RegisterOnClose({this, &UIGuildGiftMain::OnClickCloseBtn});
    m_TitleCtrl->SetUp(false);
    m_TitleCtrl->SetTitleText(Format::GetTextData(kTitle));
}

void UIGuildGiftMain::InitMainPage() {
    // The page is built and loaded once, and later calls only show it again. If the node is not
    // found, m_MainPage stays null and the next call tries again.
    if (!m_MainPage) {
        m_MainPageObj = Find("MainPage");
        if (!m_MainPageObj) return;
        m_MainPage = m_MainPageObj->Child<UIGuildGiftMainPage>(".");
        m_MainPage->SetUp();
        m_MainPage->DetectGuildGiftOverview();
        m_MainPage->RefreshGuildGiftBox();
        m_MainPage->DetectGuildGiftContent();
    }
    m_MainPageObj->SetActive(true);
}

void UIGuildGiftMain::RefreshMainPage() {
    if (!m_MainPage) return;
    m_MainPage->DetectGuildGiftContent();
    m_MainPage->DetectGuildGiftOverview();
    m_MainPage->RefreshGuildTreasure();
}

void UIGuildGiftMain::RefreshGuildGiftBox() {
    const float now = static_cast<float>(engine::Time::Now());
    // Calls that come too soon are dropped, not queued: after a refresh at 10.0 seconds, one at
    // 10.3 is ignored and one at 10.5 goes through.
    if (now - LastRefreshGuildGiftBoxTime < kBoxRefreshInterval) return;
    LastRefreshGuildGiftBoxTime = now;
    if (m_MainPage) m_MainPage->RefreshGuildGiftBox();
}

// Refreshes the boxes at once, past the half-second limit and without restarting it.
void UIGuildGiftMain::ShowNewBoxes() {
    if (!m_MainPage) return;
    m_MainPage->RefreshGuildGiftBox();
    m_MainPage->DetectGuildGiftContent();
}

void UIGuildGiftMain::OnRecvUseCore(const std::vector<int>& itemIDs, const std::vector<int>& counts) {
    bLockGainItem = true;
    listItemID = itemIDs;
    listItemNum = counts;
    PopWindowManager::instance->ui_GetReward->GetReWard(listItemID, listItemNum, true,
                                                        {this, &UIGuildGiftMain::OnRewardShown});
}

// The flag describes a single claim, so it is reset once the effect has used it.
void UIGuildGiftMain::OnRewardShown() {
    if (UIGuildGiftMainPage::Instance) UIGuildGiftMainPage::Instance->ShowGetRewardTrailEffect(IsGetAllReward);
    IsGetAllReward = false;
}

void UIGuildGiftMain::OnClickBackBtn() {
    UIGuildMain::ReturnToGuildMain();
    FlowMgr::instance->UnLoadScene(Scene::GuildGift);
}

// Back unloads only the gift scene, whereas this drops the reply handler and closes the guild
// scene.
void UIGuildGiftMain::OnClickCloseBtn() {
    UIGuildMain::ReturnToGuildMain();
    GuildManager::RegisterOnRecvUseCore(nullptr);
    GuildManager::CloseGuildScene();
}

void UIGuildGiftMain::OnDestroyed() {
    GuildManager::UnRegisterOnRecvUseCore({this, &UIGuildGiftMain::OnRecvUseCore});
    if (instance == this) instance = nullptr;
}
