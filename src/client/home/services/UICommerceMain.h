#pragma once

#include <array>
#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Table;
}  // namespace ui
class UICommerceItem;
class UITitleBgCtrl;
class UniversalButton;

/// The travelling merchant's window: the time until he leaves, the refreshes left, and his sixteen offers in four
/// groups. The merchant manager redraws it after a refresh and closes it when he leaves.
class UICommerceMain : public engine::Component {
public:
    /// One group of four offers.
    class CommerceItemGroup {
    public:
        static constexpr int _ItemCount = 4;
        /// The bag names its tabs by the ids that might have served here, so the groups have their own.
        static constexpr std::array<int, 4> TypeNameID{203090011, 203090012, 203090013, 203090014};

        void SetUp(Ref<Node> go, Ref<Node> goItem, int type);
        void UpdateGroup();

        Ref<Node> Go;
        Ref<ui::Label> Label_Title;
        Ref<ui::Table> TableItem;
        Ref<Node> GoItem;
        int m_type = 0;
        std::vector<Ref<UICommerceItem>> m_ItemList;
    };

    void SetUp();
    void SetPage();
    void SetItemList();
    void SetRefreshBtn();
    void OnClickBtnRefresh();
    void OnClickCloseBtn();
    void OnClickPhoneBackBtn() { OnClickCloseBtn(); }
    void CloseUI() { OnClickCloseBtn(); }

    int FreshCost() const { return m_FreshCost; }
    const std::vector<CommerceItemGroup>& Groups() const { return m_ItemGroupList; }

private:
    static constexpr std::array<int, 5> RefreshModuleID{1405, 1406, 1407, 1408, 1409};

    void OnEnabled() override;
    void OnFixedStep() override;
    static void Refresh(int);
    static void OnRefreshAnswered(int result);

    Ref<UITitleBgCtrl> TitleCtrl;
    Ref<ui::Label> LabelTime;
    Ref<ui::Label> LabelRefreshCount;
    Ref<UniversalButton> BtnRefresh;
    int m_FreshCost = 0;
    Ref<ui::Table> TableGroup;
    Ref<Node> GoTableItem;
    Ref<Node> GoItem;
    std::vector<CommerceItemGroup> m_ItemGroupList;
};
