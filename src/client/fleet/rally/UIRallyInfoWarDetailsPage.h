#pragma once

#include <string_view>

#include "client/fleet/rally/RallyInfoEnums.h"
#include "client/fleet/rally/RallyInfoWarItemInfo.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

class UIRallyInfoWarItem;
class UITitleBgCtrl;
class UITroopDetailsMain;
struct FreeGoInfo;
struct ReinforceInfo;

/// The rally window's page of one rally or attack on a member: its line and the list of the troops that take part,
/// from which the player joins the rally or the defence.
///
/// A selection fills the page once its members' ships are loaded (a rally) or once the defending team is known (an
/// attack on a member); it goes back to the war page when that rally or attack ends.
class UIRallyInfoWarDetailsPage : public engine::Component {
public:
    using Item = Shared<RallyInfoWarItemInfo>;

    static constexpr std::string_view RALLY_ITEM_PREFAB_PATH = "UI/RallyInfo/RallyInfoWarItem";

    void SetUp();
    void InitWarDetailsPage();
    void InitTitleCtrl();
    void SetUpRegister();
    void SetSelectRallyInfoWarItemInfo(Item item);
    /// Once the rally's member ships are loaded.
    void DetectWarDetailsPage(int rallyID);
    /// Once the team that defends the attacked member is known.
    void DetectWarDetailsPage(Shared<ReinforceInfo> reinforcement);
    void SetTroopDetails();
    void SetWarItem();
    void RefreshWarItem();
    void DetectRallyInfoWarItemInfo(int rallyID, int moveTime);
    void RefreshRallyTimeOut(int rallyID, int moveTime);
    void RefreshUpdateRallyTargetPos(int rallyID);
    void RefreshWarDetailsPage(int rallyID);
    void RefreshRallyMemberJoin(int64_t rallyID);
    void RefreshRallyDismiss(int rallyID);
    void RefreshBeRallyDismiss(int64_t attackerID);
    void OnClickBackBtn();
    void ToggleRallyInfoPage(RallyInfoEnums::RallyPage page);
    void OnClickCloseBtn();
    void OnClickJoinRallyItem();
    void OnClickJoinReinforceItem();
    void RegisterOnToggleRallyInfoPageCallback(Action<RallyInfoEnums::RallyPage> callback) {
        OnToggleRallyInfoPageCallback = std::move(callback);
    }
    void RegisterOnClickCloseBtn(Action<> callback) { m_OnClickCloseBtn = std::move(callback); }

    const Item& GetSelection() const { return m_RallyInfoWarItemInfo; }
    const Ref<UIRallyInfoWarItem>& GetWarItem() const { return m_RallyInfoWarItem; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    bool IsRallySelected(int rallyID) const;

    Ref<Node> m_RallyItemPrefabObj;
    Ref<UITitleBgCtrl> m_TitleBgCtrl;
    Ref<Node> m_WarDetailsObj;
    Ref<Node> m_RallyInfoWarItemObj;
    Ref<UIRallyInfoWarItem> m_RallyInfoWarItem;
    Ref<Node> m_TroopDetailsObj;
    Ref<UITroopDetailsMain> m_TroopDetailsMain;
    Item m_RallyInfoWarItemInfo;
    Shared<FreeGoInfo> m_SelectFreeGoInfo;
    int m_ReinforceID = 0;
    Shared<ReinforceInfo> m_SelectReinforceInfo;
    Action<RallyInfoEnums::RallyPage> OnToggleRallyInfoPageCallback;
    Action<> m_OnClickCloseBtn;
};
