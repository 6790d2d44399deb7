#pragma once

#include <string_view>
#include <vector>

#include "client/fleet/rally/RallyInfoEnums.h"
#include "client/fleet/rally/RallyInfoWarItemInfo.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

class RallyInfoMgr;
class UIRallyInfoWarItem;
class UITitleBgCtrl;
namespace ui {
class Grid;
class Label;
class ScrollView;
}  // namespace ui

/// The rally window's list of the guild's war: one line for each rally of the guild and each rally against a member,
/// kept in step with the guild's news while the window is open.
///
/// Lines are matched to the manager's war list by position, so a rebuild of that list refills the lines in order.
class UIRallyInfoWarPage : public engine::Component {
public:
    using Item = Shared<RallyInfoWarItemInfo>;

    static constexpr std::string_view RALLY_ITEM_PREFAB_PATH = "UI/RallyInfo/RallyInfoWarItem";

    void SetUp();
    void InitRegister();
    void InitWarPage();
    void InitTitleCtrl();
    void InitRallyScrollView();
    /// The first build of the lines.
    void SetRallyScrollView();
    void DetectAllRallyCount();
    void DetectAllRallyInfoWarItemInfo();
    void DetectRallyInfoWarItemInfo(int rallyID, int moveTime);
    Ref<UIRallyInfoWarItem> GenerateRallyInfoWarItem(const Item& item);
    /// Makes the line when the reference is empty.
    void RefreshRallyInfoWarItem(const Item& item, Ref<UIRallyInfoWarItem>& view);
    /// Refills the lines after the war list was rebuilt.
    void RefreshRallyScrollView();
    void SetRallyInfoWarItemInfo(Item item);
    void ToggleRallyInfoPage(RallyInfoEnums::RallyPage page);
    void RegisterOnSetRallyInfoWarItemInfoCallback(Action<Item> callback) {
        OnSetSelectRallyInfoWarItemInfoCallback = std::move(callback);
    }
    void RegisterOnToggleRallyInfoPageCallback(Action<RallyInfoEnums::RallyPage> callback) {
        OnToggleRallyInfoPageCallback = std::move(callback);
    }
    void RegisterOnClickCloseBtn(Action<> callback) { m_OnClickCloseBtn = std::move(callback); }

    // The guild's news
    void RefreshRallyCreate(int rallyID);
    void RefreshRallyDismiss(int rallyID);
    void RefreshBeRallyItem(int64_t attackerID, int64_t troopID);
    void RefreshBeRallyDismiss(int64_t attackerID);
    void RefreshRallyTotalShipCount(int rallyID);
    void RefreshRallyTimeOut(int rallyID, int moveTime);
    void RefreshRallyMemberJoin(int64_t rallyID);

    void ScrollViewReposition();
    void RepositionScrollView_();
    void SetUpScrollView_();
    void OnDragStarted_();
    void OnDragFinished_();
    bool IsScrolling() const { return isScrolling_; }
    bool IsTriggerEdge() const { return isTriggerEdge_; }
    void OnClickCloseBtn();

    const std::vector<Ref<UIRallyInfoWarItem>>& GetRallyItemList() const { return m_RallyItemList; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Lays the list out when it has lines.
    void LayOutIfAny();
    void Drop(int index);
    void PrepareGroups(const Item& item) const;
    /// The manager's own war list, as last rebuilt.
    static const std::vector<Item>& WarList();

    Ref<Node> m_RallyItemPrefabObj;
    Ref<UITitleBgCtrl> m_TitleBgCtrl;
    Ref<Node> m_RallyListObj;
    Ref<ui::ScrollView> m_RallyScrollView;
    Ref<ui::Grid> m_RallyGrid;
    Vec2 m_OriginalPos;
    bool isScrolling_ = false;
    bool isTriggerEdge_ = false;
    Ref<Node> m_RallyHintObj;
    Ref<ui::Label> m_RallyHintLabel;
    std::vector<Ref<UIRallyInfoWarItem>> m_RallyItemList;
    int m_CurrRallyCount = 0;
    int m_CurrBeRallyCount = 0;
    Action<Item> OnSetSelectRallyInfoWarItemInfoCallback;
    Action<RallyInfoEnums::RallyPage> OnToggleRallyInfoPageCallback;
    Action<> m_OnClickCloseBtn;
};
