#pragma once

#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/reinforce/ReinforceInfo.h"
#include "platform/scene/Component.h"

class UITitleBgCtrl;
class UITroopDetailsMain;
class UIReinforceInfoTroopMine;
class UIReinforceInfoNormalCapacityItem;
class UIReinforceInfoStarBuildCapacityItem;
class UIReinforceInfoManageCapacityItem;
class UIReinforceInfoGuildBuildCapacityItem;

/// The one page of the reinforcement window: how full the team at the target is, and below it either the player's
/// own place in the team or the list of its members, by the kind of target and the mode. Joining leads to the troop
/// panel; the window closes with the back key, its close button, or when the guild building it shows is destroyed.
class UIReinforceInfoReinforcePage : public engine::Component {
public:
    using ReinforceShow = ReinforceInfoEnums::ReinforceShow;

    void SetUp();
    void InitReinforcePage();
    void InitTitleCtrl();
    void SetReinforceInfo(const Shared<ReinforceInfo>& reinforce);
    void ToggleReinforceShow(ReinforceShow show);
    void DetectReinforcePage();
    void OnClickJoinReinforceItem();
    static void OnClickCloseBtn();
    const Shared<ReinforceInfo>& GetSelectReinforceInfo() const { return m_SelectReinforceInfo; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnRecvDestroyGuildBuilding(int64_t buildingID);
    void SetTroopDetails(ReinforceShow show);
    void SetTroopMine();
    template <class Item>
    void ShowItem(const Ref<Node>& prefab, Ref<Node>& made, Ref<Item>& item);
    void ShowTitle(int textID);

    Ref<Node> m_ManageCapacityItemPrefab, m_NormalCapacityItemPrefab, m_StarBuildCapacityItemPrefab,
        m_GuildBuildCapacityItemPrefab;
    Ref<Node> m_ManageCapacityItemObj, m_NormalCapacityItemObj, m_StarBuildCapacityItemObj, m_GuildBuildCapacityItemObj;
    Ref<UIReinforceInfoManageCapacityItem> m_ManageCapacityItem;
    Ref<UIReinforceInfoNormalCapacityItem> m_NormalCapacityItem;
    Ref<UIReinforceInfoStarBuildCapacityItem> m_StarBuildCapacityItem;
    Ref<UIReinforceInfoGuildBuildCapacityItem> m_GuildBuildCapacityItem;
    Ref<Node> m_ReinforceItemObj;
    Ref<UITitleBgCtrl> m_TitleBgCtrl;
    Ref<Node> m_TroopMineObj;
    Ref<UIReinforceInfoTroopMine> m_TroopMine;
    Ref<Node> m_TroopDetailsObj;
    Ref<UITroopDetailsMain> m_TroopDetailsMain;
    Shared<ReinforceInfo> m_SelectReinforceInfo;
    Shared<FreeGoInfo> m_SelectFreeGoInfo;
    int m_ReinforceID = 0;
};
