#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "client/ui/foundation/LangInfo.h"
#include "client/ui/foundation/LordInfoChangeItem.h"
#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "client/ui/foundation/hints/HeroInfoHeroSkillHintData.h"
#include "platform/base/Fault.h"
#include "platform/base/Shared.h"
#include "platform/base/Upcall.h"
#include "platform/scene/Node.h"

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
class UIHeroPowUpItemSourceWindow;
struct ItemData;
struct MallCashPackData;
struct TriggeredBoxInfo;

/// Where the items that improve a captain come from.
enum class HeroPowUpSource { STAR_UPGRADE, SKILL_UPGRADE };

/// The persistent host of the pop-ups that many screens share. Each is a child of its node in the pop-up scene; asking
/// for one that the scene lacks opens nothing.
///
/// The windows of the features are hosted and opened by the features: each adds, from its own folder as the library
/// loads, how its window is hosted (`HostAt`) and what the openers below do with it (`Hooks`).
class PopWindowManager : public engine::Component {
public:
    using Lines = std::vector<std::string>;

    /// Has `SetUp` host a window on the child of that name, at that place among the others: sets the field, calls the
    /// set-up method, and has `CloseAllPop` call the close method, if there is one.
    template <auto Field, auto Close, auto SetUpMethod>
    static bool HostAt(int place, std::string_view child) {
        return AddHosting({place, child, [](PopWindowManager& manager, std::string_view name) {
                               manager.Host(manager.*Field, name, Close, SetUpMethod);
                           }});
    }

    /// The openers of the features' windows, each filled by its feature as the library loads. Each gets the manager
    /// before the arguments of the method that calls it.
    struct FeatureHooks {
        Upcall<void(PopWindowManager&, LangInfo&, Action<>, Action<const LangInfo&>, LanguageWindowType, bool)>
            languageWindow;
        Upcall<void(PopWindowManager&)> stellarListWindow;
        Upcall<void(PopWindowManager&, LordInfoChangeItem)> settingNameWindow;
        Upcall<void(PopWindowManager&, int)> activityIntegralScoreWindow;
        Upcall<void(PopWindowManager&, int, Action<int>)> heroMedalExchangeWindow;
        Upcall<void(PopWindowManager&, HeroPowUpSource, int, int, Action<>)> heroPowUpItemSourceWindow;
        Upcall<void(PopWindowManager&, const std::string&, const std::string&, const std::string&, Action<>, bool)>
            privacyWindow;
        Upcall<bool(const PopWindowManager&)> privacyWindowShown;
        Upcall<void(PopWindowManager&)> closePrivacyWindow;
        Upcall<void(PopWindowManager&)> closeResearchWindow;
        Upcall<void(PopWindowManager&)> accountBindWindow;
        Upcall<void(PopWindowManager&, int)> allianceInfoWindow;
        Upcall<void(PopWindowManager&)> shopMonthCardWindow;
        Upcall<void(PopWindowManager&, Shared<TriggeredBoxInfo>)> triggeredBoxWindow;
        Upcall<void(PopWindowManager&, const MallCashPackData&)> shopInfoItemDetailsWindow;
        Upcall<bool(PopWindowManager&, int, bool)> svActivityWindow;
        /// Made on first use, as a child of the manager's node.
        Upcall<void(PopWindowManager&, Ref<UI_DailyRewardDescription>&)> showRewardDescription;
        Upcall<void(const Ref<UI_DailyRewardDescription>&)> hideRewardDescription;
        Upcall<void(const Ref<UI_DailyRewardDescription>&)> closeRewardDescription;
        /// What a box holds.
        Upcall<void(PopWindowManager&, const ItemData&)> giftBoxWindow;
        /// The hint of one of a captain's skills, whose lines the hint window shows.
        Upcall<Maybe<HeroInfoHeroSkillHintData>(int heroId, int skillIndex)> captainSkillHint;
    };
    static FeatureHooks& Hooks();

    /// For the openers: false, and an error, when the pop-up scene lacks the window.
    template <class Window>
    static bool IsHosted(const Ref<Window>& window) {
        if (!window) ReportMissing(engine::TypeName(typeid(Window)));
        return static_cast<bool>(window);
    }
    static void ReportMissing(std::string_view window);
    /// Shows a window above all that is open.
    static void ShowOnTop(Ref<engine::Component> window);
    /// Lifts the windows that are shown back over a page that has just restacked itself, keeping their order.
    void KeepShownWindowsOnTop();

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
    /// These three follow a ShowCheckWindow.
    void ShowCountDownString(const std::string& str, int futureTime);
    void RegisterOnClickClose(Action<> action) { doubleCheckWindow->RegisterOnClickClose(std::move(action)); }
    /// Runs when that question is left unanswered, by the back key or another question in its place.
    void RegisterOnDismissed(Action<> action) { doubleCheckWindow->RegisterOnDismissed(std::move(action)); }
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
    void SetHeroPowUpItemSourceWindow(HeroPowUpSource aSourceType, int aCaptionID, int aTopIconItemID,
                                      Action<> aSetBackCallback);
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

    struct Hosting {
        int place = 0;
        std::string_view child;
        void (*host)(PopWindowManager&, std::string_view child) = nullptr;
    };
    static bool AddHosting(Hosting hosting);
    static std::vector<Hosting>& Hostings();

    /// Sets up the window on a child, and notes how CloseAllPop closes it.
    template <class Window>
    void Host(Ref<Window>& window, std::string_view child, auto close, auto setUp) {
        const Ref<Node> node = Find(child);
        if (!node) return;
        window = node->template GetOrAddComponent<Window>();
        Action<>(window, setUp)();
        if constexpr (!std::is_null_pointer_v<decltype(close)>) m_Closers.emplace_back(window, close);
    }
    static void RaiseOverTutorial();

    std::vector<Action<>> m_Closers;
    Ref<Node> m_HintLabelItemPrefabObj;
    Ref<UI_DailyRewardDescription> m_RewardDescription;
};
