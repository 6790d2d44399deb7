#pragma once

#include <string>
#include <vector>

#include "client/shop/offers/TriggeredBoxMgr.h"
#include "core_api/records/MallRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Panel;
class Picture;
class Table;
}  // namespace ui
class UIHintItemIcon;
class UniversalButton;

/// One offered box as a page: the pack's name, a description filled with the trigger's values, its picture, its
/// items and the buy button with the store price. A page that closes while its purchase runs hands it to the
/// triggered-box manager.
class UITriggeredBoxPage : public engine::Component {
public:
    static constexpr std::string_view CM_TEXTURE_PATH = "UI/TriggeredBox/{0}";

    void SetUp();
    void RegisterOnCloseTriggeredBoxWindowCallback(Action<> action) { OnCloseTriggeredBoxWindowCallback = action; }
    void RegisterOnRefreshTriggeredBoxUnitListCallback(Action<> action) {
        OnRefreshTriggeredBoxUnitListCallback = action;
    }
    void SetTriggeredBoxInfo(Shared<TriggeredBoxInfo> info);
    Ref<UniversalButton> PurchaseButton() const { return m_PurchaseBtnUB; }

    void OnClickPurchaseBtn();
    void OnItemOrderCallback(int result, int id);
    void OnFinishGooglePayment(const std::string& result);
    void OnPurchaseCallback(int result, int goodsID, int dropID);
    void Close();
    bool IsClosed() const { return m_Closed; }
    /// Lets the triggered-box manager finish a purchase that is still running.
    void HandOverPurchase();

private:
    void OnFrame() override;
    void OnDisabled() override;
    void DetectItemIconList();
    void SetTitleLabel(const std::string& text);
    void SetDescriptionLabel(const std::string& text);
    /// The pack's picture, by its name among the offer pictures.
    void SetCMTexture(const std::string& name);
    /// The price on the buy button.
    void SetPurchaseBtn(const std::string& text);
    void DetectPurchaseBtn(bool isBuy);
    void RefreshPurchaseBtn(bool canBuy, bool noPrize);
    void SuccessPurchase();
    void TimeOutOrSoldOut();

    Ref<ui::Picture> m_CMTexture;
    Ref<ui::Label> m_TitleLabel, m_DescriptionLabel;
    Ref<ui::Table> m_ItemTable;
    Ref<Node> m_CloseBtnObj, m_PurchaseBtnObj, m_BgBtnObj;
    Ref<UniversalButton> m_PurchaseBtnUB;
    Shared<TriggeredBoxInfo> m_TriggeredBoxInfo;
    Maybe<MallCashPackData> m_MallCashPackData;
    std::vector<Ref<UIHintItemIcon>> m_HintItemIconList;
    float m_RefreshUpdateTimer = 0;
    float m_FixedUpdateTime = 1;
    bool m_IsTimeOut = false;
    bool m_Closed = false;
    Action<> OnCloseTriggeredBoxWindowCallback;
    Action<> OnRefreshTriggeredBoxUnitListCallback;
};

/// The pop-up of offered boxes: a page for the box shown, over the older ones, which it hides.
class UITriggeredBoxWindow : public engine::Component {
public:
    static constexpr std::string_view TRIGGERED_BOX_PAGE_PREFAB_PATH = "UI/Common/PopWindow/TriggeredBoxPage";

    void SetUp();
    void JumpTriggeredBox(Shared<TriggeredBoxInfo> triggeredBoxInfo);
    /// Closes the top page; with the last, the window.
    void Close();
    const std::vector<Ref<UITriggeredBoxPage>>& Pages() const { return m_TriggeredBoxPageList; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<Node> m_TriggeredBoxPagePrefabObj;
    Ref<ui::Panel> m_WindowPanel;
    Ref<Node> m_Content;
    std::vector<Ref<UITriggeredBoxPage>> m_TriggeredBoxPageList;
    int m_CurrPageCount = 0;
};
