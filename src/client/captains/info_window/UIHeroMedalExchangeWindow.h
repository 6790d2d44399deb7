#pragma once

#include <string_view>

#include "client/captains/HeroInfoHeroData.h"
#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Shared.h"

namespace ui {
class Label;
class Picture;
class ProgressBar;
}  // namespace ui
class SpriteGrayScale;
class UIItemIcon;
class UniversalButton;
class WindowFrame;

/// Trades a quality's universal medals for the selected captain's own, one for one, beside the medals that the next
/// skill upgrade needs. The count is a choice on screen until the trade is confirmed; the window stays open after a
/// trade and tells its opener when it closes.
class UIHeroMedalExchangeWindow : public TweenWindow {
public:
    static constexpr std::string_view kItemIconPath = "prefabs/Common/ItemIcon/ItemIconSmall";
    static constexpr std::string_view kPlusPath = "prefabs/Common/BtnRoundPlus";
    static constexpr std::string_view kMinusPath = "prefabs/Common/BtnMinus";

    static inline Ref<UIHeroMedalExchangeWindow> Instance;

    void SetUp() override;
    void OnClose() override;
    void SetUpHeroMedalExchangeWindow();
    void DetectSelectHeroByID(int heroID);
    void RegisterOnRefreshSkillUpgradeDetailsCallback(Action<int> callback) {
        OnRefreshSkillUpgradeDetailsCallback = std::move(callback);
    }
    void Show();
    void Close();
    void InitAllValue();
    static void OnCaptainItemTrade(int result, int heroID);

    void OnClickCloseBtn();
    void OnClickSubBtn();
    void OnClickAddBtn();
    void OnClickAddCountBtn();
    void OnClickMaxBtn();
    void OnClickConfirmBtn();

    int ExchangeCount() const { return m_ExchangeCount; }
    int NeedMedalCount() const { return m_NeedMedalCount; }

    Action<int> OnRefreshSkillUpgradeDetailsCallback;

private:
    void InitWindowFrame();
    void InitHeroMedalExchangeWindow();
    void InitItem();
    void InitBtns();
    void DetectMedal();
    void DetectExchangeIcon();
    void DetectExchangeCount();
    /// Max lit, or greyed and switched off while every universal medal is already counted in.
    void ShowMaxLive(bool live);
    std::string MedalText() const;
    void AfterCount();

    Ref<WindowFrame> m_WindowFrame;
    Ref<Node> m_MedalObj;
    Ref<ui::Picture> m_MedalIconTexture;
    Ref<ui::ProgressBar> m_MedalProgressBar;
    Ref<ui::Label> m_MedalLabel, m_MedalHintLabel;
    Ref<Node> m_ItemRoot1Obj, m_Item1Obj, m_ItemRoot2Obj, m_Item2Obj;
    Ref<UIItemIcon> m_ItemIcon1, m_ItemIcon2;
    Ref<ui::Label> m_Item1NameLabel, m_Item2NameLabel, m_ExchangeCountLabel;
    Ref<Node> m_SubBtnObj, m_BtnMinusObj, m_AddBtnObj, m_BtnPlusObj;
    Ref<SpriteGrayScale> m_BtnMinusSGS, m_BtnPlusSGS;
    /// Max's grey look, while every universal medal is already counted in.
    Ref<SpriteGrayScale> m_MaxBtnSGS;
    Ref<Node> m_AddCountBtnObj, m_MaxBtnObj, m_ConfirmBtnObj;
    Ref<ui::Label> m_AddCountLabel, m_MaxHintLabel;
    Ref<UniversalButton> m_ConfirmBtnSLB;
    int m_SelectHeroID = 0;
    Shared<HeroInfoHeroData> m_SelectHeroData;
    int m_CurrMedalCount = 0;
    int m_GoalMedalCount = 0;
    int m_NeedMedalCount = 0;
    int m_CurrCommonCount = 0;
    int m_CurrCommonItemID = 0;
    int m_ExchangeCount = 0;
    Maybe<ItemData> m_ItemData;
};
