#pragma once

#include "client/captains/info_window/UIHeroPowUpItemSourceWindow.h"
#include "client/lord/LordInfoChangeItem.h"
#include "client/settings/LangInfo.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "platform/base/Shared.h"

class AccountBindWindow;
class AllianceInfoWindow;
class BuffDetailInfoWindow;
class GalaxyUIStellarList;
class GiftBoxWindow;
class GiftPackageWindow;
class GuildArmyManageWindow;
class GuildAuthorityWindow;
class GuildChangeArmyWindow;
class GuildMemberManageWindow;
class HintWindow;
class MonthCardWindow;
class PopDetailInfoWindow;
class PopInfoWindw;
class PrivacyWindow;
class ResearchWindow;
class SvActivityWindow;
class TimeoutWindow;
class TimerWindow;
class UIHeroMedalExchangeWindow;
class UIShopInfoItemDetailsWindow;
class UIShopMonthCardWindow;
class UITriggeredBoxWindow;
class UI_ActivityIntegralScoreWindow;
class UI_DailyRewardDescription;
class UI_GetReward;
class UI_IconWindow;
class UI_LanguageWindow;
class UI_LordInfo_SettingNameWindow;
class VipInfoWindow;
struct MallCashPackData;
struct TriggeredBoxInfo;

/// The persistent host of the pop-ups that many screens share. Each is a child of its node in the pop-up scene; asking
/// for one that the scene lacks opens nothing.
class PopWindowManager : public engine::Component {
public:
    using Lines = std::vector<std::string>;

    static inline Ref<PopWindowManager> instance;

    /// Only the first call does anything.
    void SetUp();
    /// All but the network-wait veil and the novice rewards.
    void CloseAllPop();

    // The confirm dialog. A button text left out stands for the usual one; an empty one leaves the button blank.

    void ShowCheckWindow(PopWindowType _type, const std::string& title, const Lines& contents,
                         Action<> YesClick = nullptr, Action<> NoClick = nullptr,
                         const ButtonText& YesBtnText = std::nullopt, const ButtonText& NoBtnText = std::nullopt,
                         Action<> BlockClick = nullptr, bool bTNS = false);
    /// This form always offers "do not show again today".
    void ShowCheckWindow(PopWindowType _type, const std::string& title, const Lines& contents, ui::Align alignment,
                         Action<> YesClick = nullptr, Action<> NoClick = nullptr,
                         const ButtonText& YesBtnText = std::nullopt, const ButtonText& NoBtnText = std::nullopt,
                         Action<> BlockClick = nullptr);
    /// With no close button, and deaf to taps outside.
    void ShowCheckWindowHideClose(PopWindowType _type, const std::string& title, const Lines& contents,
                                  Action<> YesClick = nullptr, Action<> NoClick = nullptr,
                                  const ButtonText& YesBtnText = std::nullopt,
                                  const ButtonText& NoBtnText = std::nullopt, bool bTNS = false);
    /// In the dialog's twin, so that both can be open.
    void ShowEchoWindow(PopWindowType _type, const std::string& title, const std::string& content,
                        Action<> YesClick = nullptr, Action<> NoClick = nullptr,
                        const ButtonText& YesBtnText = std::nullopt, const ButtonText& NoBtnText = std::nullopt,
                        Action<> BlockClick = nullptr);
    /// `contents` is the question and the balance.
    void ShowResTypeCheckWindow(const std::string& title, const Lines& contents, int resCostType, ui::Align alignment,
                                Action<> YesClick = nullptr, Action<> NoClick = nullptr,
                                const ButtonText& YesBtnText = std::nullopt, const ButtonText& NoBtnText = std::nullopt,
                                Action<> BlockClick = nullptr);
    /// These two follow a ShowCheckWindow.
    void ShowCountDownString(const std::string& str, int futureTime);
    void RegisterOnClickClose(Action<> action) { doubleCheckWindow->RegisterOnClickClose(std::move(action)); }
    bool IsCheckWindowShown() const { return doubleCheckWindow && doubleCheckWindow->IsActive(); }
    /// Explains why the base cannot move to another map.
    static void MovePlayerResult(int result);

    // Hints

    void InitHintLabelItem();
    /// `simple` leaves out the previews of later levels.
    void ShowHeroSkillHint(int heroId, int skillIndex, Ref<Node> go, bool simple);

    // The other windows

    /// `_currLangIndex` counts from 1 for the game's own language. `_orignalLangInfo` becomes the entry it names.
    void SetLanguageWindow(int _currLangIndex, LangInfo& _orignalLangInfo, Action<> _closeCallback,
                           Action<const LangInfo&> _confirmCallback, LanguageWindowType _languageWinType,
                           bool _bShowWindowAfterConfirm);
    void ShowStellarListWindow();
    void SetSettingNameWindow(LordInfoChangeItem _item);
    void SetActivityIntegralScoreWindow(int activityID);
    void SetHeroMedalExchangeWindow(int heroID, Action<int> callback);
    void SetHeroPowUpItemSourceWindow(UIHeroPowUpItemSourceWindow::SourceType aSourceType, int aCaptionID,
                                      int aTopIconItemID, Action<> aSetBackCallback);
    void SetPrivacyWindow(const std::string& TitleStr, const std::string& ContentStr, const std::string& AgreeBtnStr,
                          Action<> ConfirmAct, bool bDelayPlus);
    bool IsPrivacyWindowShown() const;
    void ClosePrivacyWindow();
    void CloseResearchWindow();
    void SetAccountBindWindow();
    void SetAllianceInfoWindow(int aGuildID);
    void SetShopMonthCardWindow();
    void SetTriggeredBoxWindow(Shared<TriggeredBoxInfo> triggeredBoxInfo);
    void SetShopInfoItemDetailsWindow(const MallCashPackData& mallCashPackData);
    /// False when no such event is running.
    bool ShowSvActivityWindow(int activityIdx, bool showAll);
    void ShowRewardDescription();
    void HideRewardDescription();

    Ref<DoubleCheckWindow> doubleCheckWindow;
    Ref<DoubleCheckWindow> echoWindow;
    Ref<UI_GetReward> ui_GetReward;
    Ref<ResearchWindow> researchWindow;
    Ref<GuildMemberManageWindow> guildMemberManageWindow;
    Ref<GuildArmyManageWindow> guildArmyManageWindow;
    Ref<GuildChangeArmyWindow> guildChangeArmyWindow;
    Ref<GuildAuthorityWindow> guildAuthorityWindow;
    Ref<TimeoutWindow> timeoutWindow;
    Ref<PopInfoWindw> infoWindow;
    Ref<GiftPackageWindow> giftPackageWindow;
    Ref<MonthCardWindow> monthCardWindow;
    Ref<GiftBoxWindow> giftBoxWindow;
    Ref<UI_LanguageWindow> languageWindow;
    Ref<UI_IconWindow> guildIconWindow;
    Ref<TimerWindow> timerWindow;
    Ref<BuffDetailInfoWindow> buffDetailInfoWindow;
    Ref<UI_LordInfo_SettingNameWindow> settingNameWindow;
    Ref<UI_ActivityIntegralScoreWindow> activityIntegralScoreWindow;
    Ref<PopDetailInfoWindow> detailInfoWindow;
    Ref<VipInfoWindow> vipInfoWindow;
    Ref<HintWindow> hintWindow;
    Ref<UIHeroMedalExchangeWindow> heroMedalExchangeWindow;
    Ref<UIHeroPowUpItemSourceWindow> heroPowUpItemSourceWindow;
    Ref<PrivacyWindow> privacyWindow;
    Ref<UIShopMonthCardWindow> shopMonthCardWindow;
    Ref<UITriggeredBoxWindow> triggeredBoxWindow;
    Ref<GalaxyUIStellarList> StellarListWindow;
    Ref<UIShopInfoItemDetailsWindow> shopInfoItemDetailsWindow;
    Ref<AccountBindWindow> accountBindWindow;
    Ref<AllianceInfoWindow> allianceInfoWindow;
    Ref<SvActivityWindow> svActivityWindow;

private:
    void OnCreated() override { instance = this; }

    /// Sets up the window on a child, and notes how CloseAllPop closes it.
    template <class Window>
    void Host(Ref<Window>& window, std::string_view child, auto close, auto setUp);
    static void RaiseOverTutorial();

    std::vector<Action<>> m_Closers;
    Ref<Node> m_HintLabelItemPrefabObj;
    Ref<UI_DailyRewardDescription> m_RewardDescription;
};
