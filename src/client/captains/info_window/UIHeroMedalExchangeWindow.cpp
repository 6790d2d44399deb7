/*
 * Lets the player choose how many universal medals to turn into the selected captain's own, then
 * sends that trade to the core. SetUpHeroMedalExchangeWindow finds and builds the widgets,
 * DetectSelectHeroByID loads a captain, and Show makes the window visible without refreshing any
 * figure, so the captain has to be loaded first. The count buttons change m_ExchangeCount and
 * redraw through AfterCount, which reads the owned and needed amounts again from HeroInfoMgr. The
 * trade's answer arrives in a static method that reaches the window through Instance, zeroes the
 * choice and reloads the captain.
 */
#include "client/captains/info_window/UIHeroMedalExchangeWindow.h"

#include <algorithm>

#include "client/captains/HeroInfoMgr.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/effects/SpriteGrayScale.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "core_api/enums/GameResult.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"

REGISTER_COMPONENT(UIHeroMedalExchangeWindow);

namespace {

constexpr TextId kTitle{206000038};
constexpr TextId kEnough{206000054};
constexpr TextId kMax{102002004};
constexpr TextId kConfirm{100004013};
constexpr int kWidth = 880;
constexpr int kHeight = 430;
constexpr std::string_view kLostTexture = "Icons/Temp/Lost";

// The flag is set before the refresh, so the refresh works from the new value. There is no null
// check here; callers test the reference first.
void SetGrey(const Ref<SpriteGrayScale>& look, bool grey) {
    look->m_IsActive = grey;
    look->RefreshGrayScale();
}

}  // namespace

// Only the base set-up runs here. The widgets are built by SetUpHeroMedalExchangeWindow, which has
// to be called separately.
void UIHeroMedalExchangeWindow::SetUp() {
    TweenWindow::SetUp();
}

void UIHeroMedalExchangeWindow::SetUpHeroMedalExchangeWindow() {
    // The first window set up keeps the Instance slot, and trade answers go to that one.
    if (!Instance) Instance = this;
    InitWindowFrame();
    InitAllValue();
    InitHeroMedalExchangeWindow();
    InitItem();
    InitBtns();
}

// Clears the amounts and the choice but keeps the selected captain, so the figures stay at zero
// until the next DetectMedal.
void UIHeroMedalExchangeWindow::InitAllValue() {
    m_CurrMedalCount = m_GoalMedalCount = m_NeedMedalCount = m_CurrCommonCount = m_CurrCommonItemID = 0;
    m_ExchangeCount = 0;
    m_ItemData.Reset();
}

void UIHeroMedalExchangeWindow::InitWindowFrame() {
    // A frame found earlier ends the method, so a repeated set-up doesn't configure it twice; a
    // frame that wasn't found is looked for again next time.
    if (m_WindowFrame || !(m_WindowFrame = Find<WindowFrame>("Content/WindowFrame"))) return;
    m_WindowFrame->RegisterOnClickCloseBtn({this, &UIHeroMedalExchangeWindow::OnClickCloseBtn});
    m_WindowFrame->SetUp();
    m_WindowFrame->SetSize(kWidth, kHeight);
    m_WindowFrame->SetTitle(Format::GetTextData(kTitle));
}

void UIHeroMedalExchangeWindow::InitHeroMedalExchangeWindow() {
    m_MedalObj = Find("Content/Medal");
    m_MedalIconTexture = Find<ui::Picture>("Content/Medal/MedalIcon/Icon");
    m_MedalProgressBar = Find<ui::ProgressBar>("Content/Medal/Progress");
    m_MedalLabel = Find<ui::Label>("Content/Medal/Info/MedalLabel");
    m_MedalHintLabel = Find<ui::Label>("Content/Medal/Info/MedalHintLabel");
    m_Item1NameLabel = Find<ui::Label>("Content/ExchangeInfo/IconName1Label");
    m_Item2NameLabel = Find<ui::Label>("Content/ExchangeInfo/IconName2Label");
    m_ExchangeCountLabel = Find<ui::Label>("Content/ExchangeInfo/ExchangeCountLabel");
}

void UIHeroMedalExchangeWindow::InitItem() {
    const auto make = [](const Ref<Node>& root, Ref<Node>& node, Ref<UIItemIcon>& icon) {
        // An icon that already exists is kept, so running the set-up again adds no second clone
        // under the same root.
        if (icon || !root) return;
        if (const Ref<Node> source = LoadPart(kItemIconPath)) {
            node = source->Clone(root);
            PlaceUnder(node, nullptr);
            icon = node->GetComponent<UIItemIcon>();
            if (icon) icon->SetUp();
            // Activated last, after the icon component has been set up.
            node->SetActive(true);
        }
    };
    m_ItemRoot1Obj = Find("Content/ExchangeInfo/ItemRoot1");
    m_ItemRoot2Obj = Find("Content/ExchangeInfo/ItemRoot2");
    make(m_ItemRoot1Obj, m_Item1Obj, m_ItemIcon1);
    make(m_ItemRoot2Obj, m_Item2Obj, m_ItemIcon2);
}

void UIHeroMedalExchangeWindow::InitBtns() {
    const auto round = [this](std::string_view holder, std::string_view path, Ref<Node>& anchor, Ref<Node>& button,
                              Ref<SpriteGrayScale>& look, void (UIHeroMedalExchangeWindow::*tap)()) {
        anchor = Find(holder);
        // The anchor is looked up on every run, but the button is cloned and wired only once.
        if (button || !anchor) return;
        const Ref<Node> source = LoadPart(path);
        if (!source) return;
        button = source->Clone(anchor);
        PlaceUnder(button, nullptr);
        ui::Listen(button).click = {this, tap};
        // Without a "Bg" child the grey look stays null, and DetectExchangeCount then returns at
        // its first check, so the part's node name matters for the whole count display.
        if (const Ref<Node> bg = button->Find("Bg")) {
            look = bg->GetOrAddComponent<SpriteGrayScale>();
            look->SetUp();
        }
    };
    round("Content/Btns/SubBtn", kMinusPath, m_SubBtnObj, m_BtnMinusObj, m_BtnMinusSGS,
          &UIHeroMedalExchangeWindow::OnClickSubBtn);
    round("Content/Btns/AddBtn", kPlusPath, m_AddBtnObj, m_BtnPlusObj, m_BtnPlusSGS,
          &UIHeroMedalExchangeWindow::OnClickAddBtn);
    if ((m_AddCountBtnObj = Find("Content/Btns/AddCountBtn")))
        ui::Listen(m_AddCountBtnObj).click = {this, &UIHeroMedalExchangeWindow::OnClickAddCountBtn};
    m_AddCountLabel = Find<ui::Label>("Content/Btns/AddCountBtn/Static/HintLabel");
    if ((m_MaxBtnObj = Find("Content/Btns/MaxBtn"))) {
        ui::Listen(m_MaxBtnObj).click = {this, &UIHeroMedalExchangeWindow::OnClickMaxBtn};
        // Unlike the looks of plus and minus, this one is optional: ShowMaxLive and
        // DetectExchangeCount carry on without it.
        if (const Ref<Node> bg = m_MaxBtnObj->Find("Static/Bg"); bg && !m_MaxBtnSGS) {
            m_MaxBtnSGS = bg->GetOrAddComponent<SpriteGrayScale>();
            m_MaxBtnSGS->SetUp();
        }
    }
    if ((m_MaxHintLabel = Find<ui::Label>("Content/Btns/MaxBtn/Static/HintLabel")))
        m_MaxHintLabel->SetText(Format::GetTextData(kMax));
    m_ConfirmBtnObj = Find("Content/Btns/ConfirmBtn");
    if (!m_ConfirmBtnSLB && m_ConfirmBtnObj &&
        (m_ConfirmBtnSLB = m_ConfirmBtnObj->Find<UniversalButton>("UniversalButton"))) {
        // This is the starting state only. DetectExchangeCount later swaps both the colour and the
        // click action to match the chosen count.
        m_ConfirmBtnSLB->SetUp(ButtonEnum::GREEN, {this, &UIHeroMedalExchangeWindow::OnClickConfirmBtn});
        m_ConfirmBtnSLB->ShowText(Format::GetTextData(kConfirm));
        m_ConfirmBtnSLB->SetActive(true);
    }
}

void UIHeroMedalExchangeWindow::DetectSelectHeroByID(int heroID) {
    m_SelectHeroID = heroID;
    // An unknown captain leaves the old figures on screen, although the ID has already changed.
    if (!(m_SelectHeroData = HeroInfoMgr::Instance().GetHeroInfoHeroDataByID(heroID))) return;
    // The order matters: DetectMedal loads the counts and m_ItemData that DetectExchangeCount
    // relies on. The chosen count is not reset here, so a caller that wants a fresh choice zeroes
    // it first, as OnCaptainItemTrade does.
    DetectMedal();
    DetectExchangeIcon();
    DetectExchangeCount();
}

std::string UIHeroMedalExchangeWindow::MedalText() const {
    const std::string name = m_ItemData ? Format::GetTextData(m_ItemData->m_NameID) : "";
    // With nothing chosen the text is plain, such as "name 30/50". With 5 chosen it becomes "name
    // 30[00FF17]+5[-]/50", where the bracketed codes colour just the added part.
    if (m_ExchangeCount < 1) {
        return name + " " + Format::ValueFormat(m_CurrMedalCount) + "/" + Format::ValueFormat(m_GoalMedalCount);
    }
    return name + " " + Format::ValueFormat(m_CurrMedalCount) + "[00FF17]+" + Format::ValueFormat(m_ExchangeCount) +
           "[-]/" + Format::ValueFormat(m_GoalMedalCount);
}

void UIHeroMedalExchangeWindow::DetectMedal() {
    if (!m_MedalObj || !m_SelectHeroData) return;
    const HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    // Read again on each refresh, so the limits used by the count buttons follow the manager's
    // current figures.
    m_CurrCommonCount = heroes.GetCurrHeroCommonItemCountBySelectHero();
    m_CurrMedalCount = heroes.GetCurrHeroMedalItemCountBySelectHero();
    m_GoalMedalCount = heroes.GetGoalHeroMedalItemCountBySelectHero();
    // The chosen medals count towards the goal before they are traded: 30 held and 20 chosen meet
    // a goal of 50. A goal below 1 never shows the hint.
    const bool enough = m_ExchangeCount + m_CurrMedalCount >= m_GoalMedalCount && m_GoalMedalCount >= 1;
    SetTextIfPresent(m_MedalHintLabel, enough ? Format::GetTextData(kEnough) : "");
    m_ItemData = SysPluginData::GetItemData(m_SelectHeroData->m_CaptainTypeData.m_MedalItem);
    SetTextIfPresent(m_MedalLabel, MedalText());
    if (m_MedalIconTexture) {
        Ref<engine::Texture> texture =
            m_ItemData ? ResourcesLoader::Instance()->GetAssetObject<engine::Texture>(m_ItemData->GetIconPath())
                       : nullptr;
        // Covers both an unknown item and an icon that fails to load.
        if (!texture) texture = ResourcesLoader::Instance()->GetAssetObject<engine::Texture>(kLostTexture);
        m_MedalIconTexture->SetTexture(texture);
    }
    if (m_MedalProgressBar) {
        // A price of 0 is met by any medal held.
        const float share = m_GoalMedalCount == 0 ? (m_CurrMedalCount > 0 ? 1.0f : 0.0f)
                                                  : static_cast<float>(m_CurrMedalCount) /
                                                        static_cast<float>(m_GoalMedalCount < 0 ? 1 : m_GoalMedalCount);
        m_MedalProgressBar->SetValue(std::clamp(share, 0.0f, 1.0f));
    }
    m_MedalObj->SetActive(true);
}

void UIHeroMedalExchangeWindow::DetectExchangeIcon() {
    if (!m_SelectHeroData) return;
    // The first icon is the universal medal, which depends on the captain's quality; the second is
    // the captain's own medal, which depends on the captain's type.
    if (const Maybe<CaptainQuality> quality =
            SysPluginData::GetCaptainQuality(m_SelectHeroData->m_CaptainTypeData.m_Quality)) {
        if (const Maybe<ItemData> common = SysPluginData::GetItemData(quality->m_SkillCommonItem);
            common && m_ItemIcon1) {
            m_ItemIcon1->SetItemData(common);
            // This is the item ID that the confirm button spends, so this method has to run before
            // a trade can be sent.
            m_CurrCommonItemID = common->m_ID;
            SetTextIfPresent(m_Item1NameLabel, Format::GetTextData(common->m_NameID));
        }
    }
    if (const Maybe<ItemData> medal = SysPluginData::GetItemData(m_SelectHeroData->m_CaptainTypeData.m_MedalItem);
        medal && m_ItemIcon2) {
        m_ItemIcon2->SetItemData(medal);
        SetTextIfPresent(m_Item2NameLabel, Format::GetTextData(medal->m_NameID));
    }
}

void UIHeroMedalExchangeWindow::DetectExchangeCount() {
    // All of these are used below without further checks, so one absent widget skips the entire
    // refresh.
    if (!m_BtnMinusSGS || !m_BtnPlusSGS || !m_AddCountBtnObj || !m_ConfirmBtnSLB || !m_AddCountLabel ||
        !m_ExchangeCountLabel || !m_ItemIcon1 || !m_ItemIcon2)
        return;
    if (m_CurrCommonCount != 0) {
        // Minus is grey at the lower limit of 0 and plus at the upper limit, the universal medals
        // owned.
        SetGrey(m_BtnMinusSGS, m_ExchangeCount == 0);
        SetGrey(m_BtnPlusSGS, m_ExchangeCount == m_CurrCommonCount);
        // How many more medals the shortcut button would add: the shortfall, capped by the
        // universal medals owned, less those already chosen. With a goal of 50, 30 held, 15
        // universal and 5 chosen, min(20, 15) - 5 gives 10. The clamp turns a surplus into 0,
        // which hides the button.
        m_NeedMedalCount = std::clamp(
            std::min(m_GoalMedalCount - m_CurrMedalCount, m_CurrCommonCount) - m_ExchangeCount, 0, m_CurrCommonCount);
        m_AddCountLabel->SetText("+" + std::to_string(m_NeedMedalCount));
        m_AddCountBtnObj->SetActive(m_GoalMedalCount >= m_CurrMedalCount && m_NeedMedalCount > 0);
        // Both icons preview the result of the trade: with 15 universal and 30 own medals,
        // choosing 5 shows 10 and 35.
        m_ItemIcon1->SetCount(m_CurrCommonCount - m_ExchangeCount);
        m_ItemIcon2->SetCount(m_CurrMedalCount + m_ExchangeCount);
        if (m_ItemData) {
            SetTextIfPresent(m_MedalLabel, MedalText());
            const bool none = m_ExchangeCount < 1;
            m_ConfirmBtnSLB->SetStatus(none ? ButtonEnum::GRAY : ButtonEnum::GREEN);
            // The click action is emptied together with the grey status, so a grey button has
            // nothing to run. Both come back once at least one medal is chosen.
            m_ConfirmBtnSLB->OnClickBtn =
                none ? Action<>{} : Action<>{this, &UIHeroMedalExchangeWindow::OnClickConfirmBtn};
        }
    } else {
        // With no universal medals there is nothing to trade, so every control is turned off.
        // m_NeedMedalCount keeps its last value here, but OnClickAddCountBtn ignores it while the
        // universal count is 0.
        SetGrey(m_BtnMinusSGS, true);
        SetGrey(m_BtnPlusSGS, true);
        m_AddCountBtnObj->SetActive(false);
        m_ConfirmBtnSLB->SetStatus(ButtonEnum::GRAY);
        m_ConfirmBtnSLB->OnClickBtn = nullptr;
        m_ItemIcon1->SetCount(0);
        m_ItemIcon2->SetCount(m_CurrMedalCount + m_ExchangeCount);
    }
    m_ExchangeCountLabel->SetText(std::to_string(m_ExchangeCount));
    // With no universal medals the test is 0 < 0, so Max is off in that case too.
    ShowMaxLive(m_ExchangeCount < m_CurrCommonCount);
}

void UIHeroMedalExchangeWindow::ShowMaxLive(bool live) {
    // The grey look and the click switch are separate components, and each is updated even if the
    // other is absent.
    if (m_MaxBtnSGS) SetGrey(m_MaxBtnSGS, !live);
    if (const Ref<ui::Button> max = m_MaxBtnObj ? m_MaxBtnObj->GetComponent<ui::Button>() : nullptr)
        max->SetInteractable(live);
}

void UIHeroMedalExchangeWindow::AfterCount() {
    // DetectMedal comes first because it reloads the counts from which the second call works out
    // the limits and the shortcut amount.
    DetectMedal();
    DetectExchangeCount();
}

void UIHeroMedalExchangeWindow::OnClickSubBtn() {
    Taps::PlayConfirm();
    if (m_ExchangeCount < 0 || m_CurrCommonCount == 0) {
        m_ExchangeCount = 0;
    } else {
        --m_ExchangeCount;
        // Tapping at 0 steps to -1 and is put back to 0. A choice above the universal medals owned
        // also falls back to 0 instead of to the limit.
        if (m_ExchangeCount < 0 || m_ExchangeCount > m_CurrCommonCount) m_ExchangeCount = 0;
    }
    AfterCount();
}

void UIHeroMedalExchangeWindow::OnClickAddBtn() {
    Taps::PlayConfirm();
    m_ExchangeCount =
        m_ExchangeCount < 0 || m_CurrCommonCount == 0 ? 0 : std::min(m_ExchangeCount + 1, m_CurrCommonCount);
    AfterCount();
}

void UIHeroMedalExchangeWindow::OnClickAddCountBtn() {
    Taps::PlayConfirm();
    if (m_ExchangeCount < 0 || m_CurrCommonCount == 0) {
        m_ExchangeCount = 0;
    } else if (m_ExchangeCount + m_NeedMedalCount <= m_CurrCommonCount) {
        m_ExchangeCount += m_NeedMedalCount;
    }
    AfterCount();
}

void UIHeroMedalExchangeWindow::OnClickMaxBtn() {
    Taps::PlayConfirm();
    // Takes all universal medals, even past the goal: 30 held with 40 universal gives 70 for a
    // goal of 50.
    m_ExchangeCount = m_CurrCommonCount;
    AfterCount();
    // DetectExchangeCount has normally set these states already. They matter when it returned
    // early because a widget was absent.
    ShowIfPresent(m_AddCountBtnObj, false);
    if (m_BtnPlusSGS) SetGrey(m_BtnPlusSGS, true);
    if (m_BtnMinusSGS && m_ExchangeCount == 0) SetGrey(m_BtnMinusSGS, true);
}

void UIHeroMedalExchangeWindow::OnClickConfirmBtn() {
    if (m_ExchangeCount <= 0) return;
    // The core is asked whether the trade is allowed before the request is sent; a refusal ends
    // the tap here without any change to the choice.
    if (!SysPluginCaptain::IsCaptainItemTrade(m_SelectHeroID, m_CurrCommonItemID, m_ExchangeCount)) return;
    if (!SysPluginCaptain::CaptainItemTrade(m_SelectHeroID, m_CurrCommonItemID, m_ExchangeCount,
                                            CoreCallback<&UIHeroMedalExchangeWindow::OnCaptainItemTrade>))
        OnCaptainItemTrade(GameResult::CONNECTION_LOST, m_SelectHeroID);
}

void UIHeroMedalExchangeWindow::OnCaptainItemTrade(int result, int heroID) {
    // A failed trade keeps the chosen count, so the player can confirm again.
    if (result != GameResult::BASIC_SUCCESS) return SysPlugin::ShowResultCode(result);
    // The manager is refreshed before the window, which reads its figures from there, and it is
    // refreshed even when no window is left.
    HeroInfoMgr::Instance().RefreshHeroDataByHeroID(heroID);
    const Ref<UIHeroMedalExchangeWindow> window = Instance;
    if (!window) return;
    // Cleared before the redraw; otherwise 5 traded medals would appear both in the new held count
    // and as a pending "+5".
    window->m_ExchangeCount = 0;
    window->DetectSelectHeroByID(heroID);
}

void UIHeroMedalExchangeWindow::Show() {
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    SetActive(true);
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &UIHeroMedalExchangeWindow::OnClickCloseBtn});
    // The set-up leaves the fade and the scale at their start; shown without them, it stays small and undimmed.
    PlayTweenWindow();
}

void UIHeroMedalExchangeWindow::Close() {
    SetActive(false);
    // Runs after the window is hidden, and the callback is kept, so each later close reports the
    // captain again.
    if (OnRefreshSkillUpgradeDetailsCallback) OnRefreshSkillUpgradeDetailsCallback(m_SelectHeroID);
}

void UIHeroMedalExchangeWindow::OnClose() {
    // Goes through Close as well, so the opener is told on this path too.
    TweenWindow::OnClose();
    Close();
}

void UIHeroMedalExchangeWindow::OnClickCloseBtn() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    Close();
}
