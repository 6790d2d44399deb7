#include "client/ui/foundation/PopWindowManager.h"

#include "client/captains/info_window/UIHeroMedalExchangeWindow.h"
#include "client/captains/info_window/UIHeroPowUpItemSourceWindow.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/events/ActivityMgr.h"
#include "client/events/SvActivityWindow.h"
#include "client/events/UI_ActivityIntegralScoreWindow.h"
#include "client/events/UI_DailyRewardDescription.h"
#include "client/galaxy/stellar/GalaxyUIStellarList.h"
#include "client/guild/AllianceInfoWindow.h"
#include "client/guild/GuildArmyManageWindow.h"
#include "client/guild/GuildAuthorityWindow.h"
#include "client/guild/GuildChangeArmyWindow.h"
#include "client/guild/GuildMemberManageWindow.h"
#include "client/lord/UI_LordInfo_SettingNameWindow.h"
#include "client/research/BuffDetailInfoWindow.h"
#include "client/research/ResearchWindow.h"
#include "client/settings/AccountBindWindow.h"
#include "client/settings/PrivacyWindow.h"
#include "client/settings/UI_IconWindow.h"
#include "client/settings/UI_LanguageWindow.h"
#include "client/shop/GiftBoxWindow.h"
#include "client/shop/cash_shop/UIShopInfoItemDetailsWindow.h"
#include "client/shop/cash_shop/UIShopMonthCardWindow.h"
#include "client/shop/offers/UITriggeredBoxWindow.h"
#include "client/shop/older_mall/GiftPackageWindow.h"
#include "client/shop/older_mall/MonthCardWindow.h"
#include "client/shop/vip/VipInfoWindow.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "client/ui/foundation/dialogs/PopDetailInfoWindow.h"
#include "client/ui/foundation/dialogs/PopInfoWindw.h"
#include "client/ui/foundation/dialogs/TimeoutWindow.h"
#include "client/ui/foundation/dialogs/TimerWindow.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"

namespace {

constexpr Vec3 kRewardDescriptionPosition{0, 120, 0};

template <class Window>
bool IsHosted(const Ref<Window>& window) {
    if (!window)
        engine::Log::Error("[PopWindowManager] The pop-up scene holds no {}", engine::TypeName(typeid(Window)));
    return static_cast<bool>(window);
}

void ShowOnTop(Ref<engine::Component> window) {
    FlowMgr::RefreshDepth(window->GetNode());
    window->SetActive(true);
}

LangInfo LanguageAt(int index, LanguageWindowType type) {
    const bool guild = type == LanguageWindowType::GUILD;
    const int first = guild ? 0 : 1;
    SysPlugin& hub = *SysPlugin::instance;
    const std::vector<std::string>& texts = guild ? hub.GetGuildLanguageTexts() : hub.GetSystemSettingLanguageTexts();
    LangInfo language;
    language.langIndex = std::max(index, first);
    if (language.langIndex - first < engine::Count(texts)) language.langText = texts[language.langIndex - first];
    return language;
}

}  // namespace

REGISTER_COMPONENT(PopWindowManager);

template <class Window>
void PopWindowManager::Host(Ref<Window>& window, std::string_view child, auto close, auto setUp) {
    const Ref<Node> node = Find(child);
    if (!node) return;
    window = node->GetOrAddComponent<Window>();
    Action<>(window, setUp)();
    if constexpr (!std::is_null_pointer_v<decltype(close)>) m_Closers.emplace_back(window, close);
}

void PopWindowManager::SetUp() {
    if (doubleCheckWindow) return;
    Host(doubleCheckWindow, "DoubleCheckWindow", &DoubleCheckWindow::OnClose, &DoubleCheckWindow::SetUp);
    Host(echoWindow, "EchoWindow", &DoubleCheckWindow::OnClose, &DoubleCheckWindow::SetUp);
    Host(ui_GetReward, "GetReward", &UI_GetReward::OnClose, &UI_GetReward::SetUp);
    Host(researchWindow, "ResearchWindow", &ResearchWindow::OnClose, &ResearchWindow::SetUp);
    Host(guildMemberManageWindow, "GuildMemberManageWindow", &GuildMemberManageWindow::OnClose,
         &GuildMemberManageWindow::SetUp);
    Host(guildArmyManageWindow, "GuildArmyManageWindow", &GuildArmyManageWindow::OnClose,
         &GuildArmyManageWindow::SetUp);
    Host(guildChangeArmyWindow, "GuildChangeArmyWindow", &GuildChangeArmyWindow::OnClose,
         &GuildChangeArmyWindow::SetUp);
    Host(guildAuthorityWindow, "GuildAuthorityWindow", &GuildAuthorityWindow::OnClose, &GuildAuthorityWindow::SetUp);
    Host(timeoutWindow, "Timeout", nullptr, &TimeoutWindow::SetUp);
    Host(infoWindow, "Info_Window", &PopInfoWindw::OnClose, &PopInfoWindw::SetUp);
    Host(giftPackageWindow, "Gift_Package_Window", &GiftPackageWindow::OnClose, &GiftPackageWindow::SetUp);
    Host(monthCardWindow, "MonthCard_Window", &MonthCardWindow::OnClose, &MonthCardWindow::SetUp);
    Host(giftBoxWindow, "Gift_Box_Window", &GiftBoxWindow::OnClose, &GiftBoxWindow::SetUp);
    Host(languageWindow, "LanguageWindow", &UI_LanguageWindow::OnClose, &UI_LanguageWindow::SetUp);
    Host(guildIconWindow, "GuildIconWindow", &UI_IconWindow::Close, &UI_IconWindow::SetUp);
    Host(timerWindow, "TimerWindow", &TimerWindow::Close, &TimerWindow::SetUp);
    Host(buffDetailInfoWindow, "BuffDetailInfoWindow", &BuffDetailInfoWindow::OnClose, &BuffDetailInfoWindow::SetUp);
    Host(settingNameWindow, "SettingNameWindow", &UI_LordInfo_SettingNameWindow::Close,
         &UI_LordInfo_SettingNameWindow::InitObj);
    Host(activityIntegralScoreWindow, "ActivityIntegralScoreWindow", &UI_ActivityIntegralScoreWindow::OnClose,
         &UI_ActivityIntegralScoreWindow::InitObj);
    Host(detailInfoWindow, "PopDetailInfoWindow", &PopDetailInfoWindow::Close, &PopDetailInfoWindow::SetUp);
    Host(vipInfoWindow, "VipInfoWindow", &VipInfoWindow::Close, &VipInfoWindow::SetUp);
    Host(hintWindow, "HintWindow", &HintWindow::Close, &HintWindow::SetUp);
    Host(heroMedalExchangeWindow, "HeroMedalExchangeWindow", &UIHeroMedalExchangeWindow::OnClose,
         &UIHeroMedalExchangeWindow::SetUp);
    Host(heroPowUpItemSourceWindow, "HeroPowUpItemSourceWindow", &UIHeroPowUpItemSourceWindow::Close,
         &UIHeroPowUpItemSourceWindow::SetUp);
    Host(privacyWindow, "PrivacyWindow", &PrivacyWindow::OnClose, &PrivacyWindow::SetUp);
    Host(shopMonthCardWindow, "ShopMonthCardWindow", &UIShopMonthCardWindow::OnClose, &UIShopMonthCardWindow::SetUp);
    Host(triggeredBoxWindow, "TriggeredBoxWindow", &UITriggeredBoxWindow::Close, &UITriggeredBoxWindow::SetUp);
    Host(StellarListWindow, "StellarListWindow", &GalaxyUIStellarList::OnClose, &GalaxyUIStellarList::SetUp);
    Host(shopInfoItemDetailsWindow, "ItemDetailsWindow", &UIShopInfoItemDetailsWindow::Close,
         &UIShopInfoItemDetailsWindow::SetUp);
    Host(accountBindWindow, "AccountBindWindow", &AccountBindWindow::OnClose, &AccountBindWindow::SetUp);
    Host(allianceInfoWindow, "AllianceInfoWindow", &AllianceInfoWindow::OnClose, &AllianceInfoWindow::SetUp);
    Host(svActivityWindow, "NoviceRewards", nullptr, &SvActivityWindow::SetUp);
}

void PopWindowManager::CloseAllPop() {
    for (const Action<>& close : m_Closers) close();
    if (m_RewardDescription) m_RewardDescription->Close();
}

void PopWindowManager::SetLanguageWindow(int _currLangIndex, LangInfo& _orignalLangInfo, Action<> _closeCallback,
                                         Action<const LangInfo&> _confirmCallback, LanguageWindowType _languageWinType,
                                         bool _bShowWindowAfterConfirm) {
    if (!IsHosted(languageWindow)) return;
    _orignalLangInfo = LanguageAt(_currLangIndex, _languageWinType);
    languageWindow->RegisterOnClose(std::move(_closeCallback));
    languageWindow->RegisterOnConfirm(std::move(_confirmCallback));
    languageWindow->bShowWindowAfterConfirm = _bShowWindowAfterConfirm;
    languageWindow->PopUp(_orignalLangInfo, _languageWinType);
}

void PopWindowManager::ShowStellarListWindow() {
    if (IsHosted(StellarListWindow)) StellarListWindow->Pop();
}

void PopWindowManager::SetSettingNameWindow(LordInfoChangeItem _item) {
    if (!IsHosted(settingNameWindow)) return;
    settingNameWindow->SetUp(_item);
    ShowOnTop(settingNameWindow);
}

void PopWindowManager::SetActivityIntegralScoreWindow(int activityID) {
    if (!IsHosted(activityIntegralScoreWindow)) return;
    activityIntegralScoreWindow->SetUp();
    activityIntegralScoreWindow->SetActivityID(activityID);
    ShowOnTop(activityIntegralScoreWindow);
}

void PopWindowManager::SetHeroMedalExchangeWindow(int heroID, Action<int> callback) {
    if (!IsHosted(heroMedalExchangeWindow)) return;
    heroMedalExchangeWindow->SetUp();
    heroMedalExchangeWindow->SetUpHeroMedalExchangeWindow();
    heroMedalExchangeWindow->DetectSelectHeroByID(heroID);
    heroMedalExchangeWindow->RegisterOnRefreshSkillUpgradeDetailsCallback(std::move(callback));
    heroMedalExchangeWindow->Show();
}

void PopWindowManager::SetHeroPowUpItemSourceWindow(UIHeroPowUpItemSourceWindow::SourceType aSourceType, int aCaptionID,
                                                    int aTopIconItemID, Action<> aSetBackCallback) {
    if (!IsHosted(heroPowUpItemSourceWindow)) return;
    heroPowUpItemSourceWindow->SetUp();
    heroPowUpItemSourceWindow->SetupGoToObjs(aSourceType, aCaptionID, aTopIconItemID, std::move(aSetBackCallback));
    ShowOnTop(heroPowUpItemSourceWindow);
}

void PopWindowManager::SetPrivacyWindow(const std::string& TitleStr, const std::string& ContentStr,
                                        const std::string& AgreeBtnStr, Action<> ConfirmAct, bool bDelayPlus) {
    if (!IsHosted(privacyWindow)) return;
    privacyWindow->SetUp();
    privacyWindow->OpenUI(TitleStr, ContentStr, AgreeBtnStr, std::move(ConfirmAct), bDelayPlus);
    ShowOnTop(privacyWindow);
}

bool PopWindowManager::IsPrivacyWindowShown() const {
    return privacyWindow && privacyWindow->IsActive();
}

void PopWindowManager::ClosePrivacyWindow() {
    if (privacyWindow) privacyWindow->OnClose();
}

void PopWindowManager::CloseResearchWindow() {
    if (researchWindow) researchWindow->OnClose();
}

void PopWindowManager::SetAccountBindWindow() {
    if (!IsHosted(accountBindWindow)) return;
    accountBindWindow->SetUp();
    accountBindWindow->OpenUI();
}

void PopWindowManager::SetAllianceInfoWindow(int aGuildID) {
    if (!IsHosted(allianceInfoWindow)) return;
    allianceInfoWindow->SetUp();
    allianceInfoWindow->OpenUI(aGuildID);
}

void PopWindowManager::SetShopMonthCardWindow() {
    if (!IsHosted(shopMonthCardWindow)) return;
    shopMonthCardWindow->SetUp();
    shopMonthCardWindow->SetUpShopMonthCardWindow();
    shopMonthCardWindow->PopWindow();
}

void PopWindowManager::SetTriggeredBoxWindow(Shared<TriggeredBoxInfo> triggeredBoxInfo) {
    if (!IsHosted(triggeredBoxWindow)) return;
    triggeredBoxWindow->SetUp();
    triggeredBoxWindow->JumpTriggeredBox(triggeredBoxInfo);
    ShowOnTop(triggeredBoxWindow);
}

void PopWindowManager::SetShopInfoItemDetailsWindow(const MallCashPackData& mallCashPackData) {
    if (!IsHosted(shopInfoItemDetailsWindow)) return;
    shopInfoItemDetailsWindow->SetUp();
    shopInfoItemDetailsWindow->SetMallCashPackData(mallCashPackData);
    shopInfoItemDetailsWindow->Show();
}

bool PopWindowManager::ShowSvActivityWindow(int activityIdx, bool showAll) {
    if (ActivityMgr::Instance().svActivityCount < 1 || !IsHosted(svActivityWindow)) return false;
    ShowOnTop(svActivityWindow);
    svActivityWindow->SetUp();
    showAll ? svActivityWindow->SetPageInfo() : svActivityWindow->SetPageInfo(activityIdx);
    return true;
}

void PopWindowManager::ShowRewardDescription() {
    if (!m_RewardDescription) {
        const auto source = ResourcesLoader::Instance()->GetAssetObject<Node>("prefabs/Common/UiRewardDescription");
        if (!source) return;
        const Ref<Node> node = ui::AddChild(GetNode(), source);
        node->SetLocalPosition(kRewardDescriptionPosition);
        m_RewardDescription = node->GetOrAddComponent<UI_DailyRewardDescription>();
        m_RewardDescription->SetData();
    }
    ShowOnTop(m_RewardDescription);
    m_RewardDescription->UpdateData();
}

void PopWindowManager::HideRewardDescription() {
    if (m_RewardDescription) m_RewardDescription->SetActive(false);
}
