/*
 * Builds one entry of the troop list and keeps it in step with its troop. GenerateTroopItem makes
 * the icon and the pane from the prefabs that SetUp has loaded; RefreshTroopInfoItem updates them
 * later and swaps the icon when the entry turns from troop to empty slot or back. Both first turn
 * the list event into a description type, which then decides the grey tint, the numbers on the
 * icon and the content of the pane. A tap has the list clear its entries, marks this one and
 * reports its troop id through a callback.
 */
#include "client/fleet/troops/list/UITroopInfoTroopItem.h"

#include <string>

#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/reinforce/ReinforceInfo.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/troops/UITroopInfoIconEmpty.h"
#include "client/fleet/troops/UITroopInfoIconTroop.h"
#include "client/fleet/troops/description/UITroopInfoDescription.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/enums/FreeGoState.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UITroopInfoTroopItem);

namespace {

using ItemType = TroopInfoEnums::TroopListItemType;
using ListEvent = TroopInfoEnums::TroopListEvent;
using Desc = TroopInfoEnums::DescriptionType;

constexpr int kTapLogWidth = 58;

/// Panes that say why the troop cannot go show neither its level nor its ship count.
bool ShowsLevelAndShips(Desc type) {
    return type != Desc::MSG_CRASH && type != Desc::MSG_TRANSPORT && type != Desc::MSG_RALLY;
}

void ResetPlacement(const Ref<Node>& node) {
    node->ResetTransform();
}

}  // namespace

void UITroopInfoTroopItem::SetUp() {
    m_IconEmptyPrefab = LoadPart(ICON_EMPTY_PATH);
    m_IconTroopPrefab = LoadPart(ICON_TROOP_PATH);
    m_TroopDescriptionPrefab = LoadPart(TROOP_DESCRIPTION_PATH);
}

void UITroopInfoTroopItem::GenerateTroopItem(TroopListItemType itemType, TroopListEvent troopListEvent,
                                             const Maybe<TroopInfoPlugin>& troopInfo, int indexOfTroopList) {
    // Set before the grey check below, which treats a TROOP entry differently while a rally is
    // being chosen.
    m_ItemType = itemType;
    m_TroopListEvent = troopListEvent;
    m_SelectTroopInfo = troopInfo;
    if (itemType == ItemType::TROOP) {
        // The order counts: the event picks a description type, a joined reinforcement may
        // override it, and the icon, the tint and the pane all read the result.
        DetectTroopDescriptionType(troopListEvent);
        DetectJoinBuildReinforce(troopListEvent, troopInfo);
        LoadIconTroop(troopInfo, m_DescriptionType);
        // Comes after LoadIconTroop, because without an icon it returns at once and decides
        // nothing.
        DetectTroopItemGrayScale();
        LoadIconDescription(m_DescriptionType, troopInfo, indexOfTroopList);
    } else if (itemType == ItemType::EMPTY) {
        DetectEmptyDescritionType(troopListEvent);
        LoadIconEmpty();
        LoadIconDescription(m_DescriptionType, {}, indexOfTroopList);
    }
}

void UITroopInfoTroopItem::RefreshTroopInfoItem(TroopListItemType itemType, TroopListEvent troopListEvent,
                                                const Maybe<TroopInfoPlugin>& troopInfo, int indexOfTroopList) {
    m_SelectTroopInfo = troopInfo;
    m_TroopListEvent = troopListEvent;
    // Judged by the icon that exists, not by the stored item type: an empty-slot icon on a troop
    // entry, or the reverse, has to be replaced and cannot be refreshed.
    const bool changesKind =
        (itemType == ItemType::EMPTY && m_IconTroop) || (itemType == ItemType::TROOP && m_IconEmpty);
    if (itemType == ItemType::TROOP) {
        DetectTroopDescriptionType(troopListEvent);
        DetectJoinBuildReinforce(troopListEvent, troopInfo);
        if (changesKind) {
            DeleteTroopInfoIconEmpty();
            LoadIconTroop(troopInfo, m_DescriptionType);
        } else {
            RefreshIconTroop(troopInfo, m_DescriptionType);
        }
        DetectTroopItemGrayScale();
    } else if (itemType == ItemType::EMPTY) {
        DetectEmptyDescritionType(troopListEvent);
        if (changesKind) {
            DeleteTroopInfoIconTroop();
            LoadIconEmpty();
        }
        // Dropped so that the pane filled below does not get the data of a troop.
        m_SelectTroopInfo = {};
    } else {
        // Any other type is only recorded; the icon and the pane keep what they show.
        m_ItemType = itemType;
        return;
    }
    RefreshIconDescription(m_DescriptionType, m_SelectTroopInfo, indexOfTroopList);
    m_ItemType = itemType;
}

void UITroopInfoTroopItem::SetFreeGoInfo(Shared<FreeGoInfo> selectFreeGoInfo) {
    if (!selectFreeGoInfo) return;
    // Stored as well as passed on, because a tap writes the troop id into this same order and
    // hands it to the pane again.
    m_SelectFreeGoInfo = selectFreeGoInfo;
    if (m_TroopDescription) m_TroopDescription->SetFreeGoInfo(selectFreeGoInfo);
}

void UITroopInfoTroopItem::SetReadyRallyID(int readyRallyID) {
    m_ReadyRallyID = readyRallyID;
    if (m_TroopDescription) m_TroopDescription->SetReadyRallyID(readyRallyID);
}

void UITroopInfoTroopItem::SetReinforceInfo(Shared<ReinforceInfo> reinforceInfo) {
    // Unlike the order, an empty value is accepted and clears the stored reinforcement.
    // FillDescription gives the stored one to the pane whenever it fills it.
    m_SelectReinforceInfo = reinforceInfo;
    if (m_TroopDescription) m_TroopDescription->SetReinforceInfo(reinforceInfo);
}

// Picks the pane for a troop from the event. An event without a case keeps the type from before,
// which is NULL_ on a new entry.
void UITroopInfoTroopItem::DetectTroopDescriptionType(TroopListEvent troopListEvent) {
    switch (troopListEvent) {
        case ListEvent::DEAD: m_DescriptionType = Desc::MSG_CRASH; break;
        case ListEvent::MARCH_AP:
        case ListEvent::REINFORCE: m_DescriptionType = Desc::TROOP_MARCH_AP; break;
        case ListEvent::MARCH_LOAD:
        case ListEvent::MINING: m_DescriptionType = Desc::TROOP_MARCH_LOAD; break;
        case ListEvent::RALLY: m_DescriptionType = Desc::RALLY; break;
        case ListEvent::RALLY_ING: m_DescriptionType = Desc::MSG_RALLY; break;
        case ListEvent::TRANSPORT: m_DescriptionType = Desc::MSG_TRANSPORT; break;
        case ListEvent::SCOUT: m_DescriptionType = Desc::MSG_SCOUT; break;
        default: break;
    }
}

// Picks the pane for an empty slot. The four march and reinforcement events offer to make a troop;
// events that need an existing troop, such as DEAD or TRANSPORT, have no case here and leave the
// type as it was.
void UITroopInfoTroopItem::DetectEmptyDescritionType(TroopListEvent troopListEvent) {
    switch (troopListEvent) {
        case ListEvent::MARCH_AP:
        case ListEvent::MARCH_LOAD:
        case ListEvent::MINING:
        case ListEvent::REINFORCE: m_DescriptionType = Desc::MAKE_TROOP; break;
        case ListEvent::RALLY: m_DescriptionType = Desc::RALLY; break;
        default: break;
    }
}

// Runs after DetectTroopDescriptionType and replaces its type when the reinforcement manager
// reports that this troop has already joined the reinforcement. The reinforcement must have been
// set by then; without it the event's type stands.
void UITroopInfoTroopItem::DetectJoinBuildReinforce(TroopListEvent troopListEvent,
                                                    const Maybe<TroopInfoPlugin>& troopInfo) {
    if (troopListEvent != ListEvent::REINFORCE || !m_SelectReinforceInfo || !troopInfo) return;
    if (ReinforceInfoMgr::Instance().IsMineJoinBuildReinforceToCheckMovObjID(m_SelectReinforceInfo->m_ReinforceID,
                                                                             troopInfo->troop_id)) {
        m_DescriptionType = Desc::MSG_STATION;
    }
}

// Decides two separate things, the grey tint and whether the icon takes taps. A DEAD troop is grey
// but can still be tapped, which opens the pane that says why it cannot go; a TROOP entry under
// RALLY is grey and blocked.
void UITroopInfoTroopItem::DetectTroopItemGrayScale() {
    if (!m_IconTroop) return;
    m_TroopItemIsClick = false;
    const auto isOneOf = [this](std::initializer_list<Desc> types) {
        return std::ranges::find(types, m_DescriptionType) != types.end();
    };
    bool grey = false;
    switch (m_TroopListEvent) {
        case ListEvent::DEAD: grey = true; break;
        // The event decides which types are grey: MSG_STATION is grey only under REINFORCE, and
        // MSG_TRANSPORT only under TRANSPORT.
        case ListEvent::REINFORCE: grey = isOneOf({Desc::MSG_CRASH, Desc::MSG_STATION, Desc::MSG_RALLY}); break;
        case ListEvent::TRANSPORT: grey = isOneOf({Desc::MSG_CRASH, Desc::MSG_TRANSPORT, Desc::MSG_RALLY}); break;
        case ListEvent::RALLY:
            if (m_ItemType == ItemType::TROOP) {
                grey = true;
                m_TroopItemIsClick = true;
                break;
            }
            [[fallthrough]];
        default: grey = isOneOf({Desc::MSG_CRASH, Desc::MSG_RALLY}); break;
    }
    m_IconTroop->ShowIconHeroGrayScale(grey);
    // Bound again here, because LoadIconTroop bound the tap before this method had decided whether
    // it is blocked.
    BindIconTroopTap();
}

void UITroopInfoTroopItem::LoadIconEmpty() {
    if (!m_IconEmptyPrefab) return;
    const Ref<Node> icon = m_IconEmptyPrefab->Clone(GetNode());
    m_IconEmpty = icon->GetComponent<UITroopInfoIconEmpty>();
    ResetPlacement(icon);
    icon->SetActive(true);
    ui::Listen(icon).click = {this, &UITroopInfoTroopItem::OnClickIconEmpty};
}

// Needs m_IconTroop, which the callers have checked. The handler is assigned and not added, so
// repeated calls leave a single one.
void UITroopInfoTroopItem::BindIconTroopTap() {
    // A formed troop cannot lead a rally: greyed, it takes no tap.
    ui::Listener& listener = ui::Listen(m_IconTroop->GetNode());
    if (m_TroopItemIsClick) {
        listener.click = nullptr;
    } else {
        listener.click = {this, &UITroopInfoTroopItem::OnClickIconTroop};
    }
}

void UITroopInfoTroopItem::LoadIconTroop(const Maybe<TroopInfoPlugin>& troopInfo, DescriptionType descriptionType) {
    if (!m_IconTroopPrefab) return;
    const Ref<Node> icon = m_IconTroopPrefab->Clone(GetNode());
    m_IconTroop = icon->GetComponent<UITroopInfoIconTroop>();
    if (!m_IconTroop) return;
    m_IconTroop->InitIconTroop();
    m_IconTroop->SetIconTroopType(TroopInfoEnums::IconTroopType::TROOP);
    const bool shown = ShowsLevelAndShips(descriptionType);
    m_IconTroop->LoadIconHero(troopInfo, shown, shown);
    ResetPlacement(icon);
    icon->SetActive(true);
    BindIconTroopTap();
    RefreshIconTroopTypeSprite(troopInfo);
}

void UITroopInfoTroopItem::RefreshIconTroop(const Maybe<TroopInfoPlugin>& troopInfo, DescriptionType descriptionType) {
    // Only an icon that exists is updated; a missing one is made by LoadIconTroop and not here.
    if (!m_IconTroop) return;
    m_IconTroop->InitIconTroop();
    m_IconTroop->SetIconTroopType(TroopInfoEnums::IconTroopType::TROOP);
    RefreshIconTroopTypeSprite(troopInfo);
    const bool shown = ShowsLevelAndShips(descriptionType) && descriptionType != Desc::MSG_SCOUT;
    m_IconTroop->RefreshIconHero(troopInfo, shown, shown);
    ResetPlacement(m_IconTroop->GetNode());
    m_IconTroop->SetActive(true);
    BindIconTroopTap();
}

// Each call clones another pane and points m_TroopDescription at it, so this serves only to
// generate an entry. Later changes go through RefreshIconDescription, which fills the same pane
// again.
void UITroopInfoTroopItem::LoadIconDescription(DescriptionType descriptionType, const Maybe<TroopInfoPlugin>& troopInfo,
                                               int index) {
    if (!m_TroopDescriptionPrefab) return;
    const Ref<Node> pane = m_TroopDescriptionPrefab->Clone(GetNode());
    m_TroopDescription = pane->GetComponent<UITroopInfoDescription>();
    if (!m_TroopDescription) return;
    m_DescriptionType = descriptionType;
    m_TroopDescription->SetTroopInfoPlugin(troopInfo);
    FillDescription(index);
}

void UITroopInfoTroopItem::RefreshIconDescription(DescriptionType descriptionType,
                                                  const Maybe<TroopInfoPlugin>& troopInfo, int index) {
    if (!m_TroopDescription) return;
    m_DescriptionType = descriptionType;
    m_SelectTroopInfo = troopInfo;
    FillDescription(index);
}

// Gives the pane its reinforcement and troop before SetUp and SetDescription run on it. Callers
// have checked that the pane exists.
void UITroopInfoTroopItem::FillDescription(int index) {
    m_TroopDescription->SetReinforceInfo(m_SelectReinforceInfo);
    m_TroopDescription->SetTroopInfoPlugin(m_SelectTroopInfo);
    m_TroopDescription->SetUp(m_DescriptionType);
    m_TroopDescription->SetDescription();
    const Ref<Node> pane = m_TroopDescription->GetNode();
    pane->SetLocalPosition(index == 0 ? DESCRIPTION_POS_1 : DESCRIPTION_POS_2);
    pane->SetLocalRotation({});
    pane->SetLocalScale(1);
    // The pane is left hidden even if the entry is chosen, so the list has to show the chosen one
    // again after each refresh.
    pane->SetActive(false);
}

void UITroopInfoTroopItem::DeleteTroopInfoIconEmpty() {
    if (m_IconEmpty) Discard(m_IconEmpty->GetNode());
    // Cleared because RefreshTroopInfoItem tells the entry's kind by which icon is set.
    m_IconEmpty = nullptr;
}

void UITroopInfoTroopItem::DeleteTroopInfoIconTroop() {
    if (m_IconTroop) Discard(m_IconTroop->GetNode());
    m_IconTroop = nullptr;
}

// Looks the march up by the troop id in the entry's order; troopInfo only tells that there is a
// troop. The order therefore has to be set before the call, otherwise the lookup is made with id
// 0.
void UITroopInfoTroopItem::RefreshIconTroopTypeSprite(const Maybe<TroopInfoPlugin>& troopInfo) {
    if (!troopInfo || !m_IconTroop) return;
    Format_Manager& troops = Format_Manager::Instance();
    const Maybe<MarchObjectData> march = troops.GetSelfMarchObjData(GetSelectTroopItemTroopID());
    if (!march) return;
    // A scout is not drawn as dead, whatever its march says.
    const bool isDead = m_TroopListEvent != ListEvent::SCOUT && troops.CheckMarchDead(*march);
    int state = march->free_go_state;
    // A troop in a rally shows the state of the rally creator's march. If that march is not found,
    // the troop's own state stays.
    if (march->rally_id >= 1) {
        if (const Maybe<MarchObjectData> leader = RallyInfoMgr::GetRallyCreatorMarchObjectData(march))
            state = leader->free_go_state;
    }
    m_IconTroop->SetTypeSprte(static_cast<FreeGoState>(state), isDead);
}

void UITroopInfoTroopItem::ShowDescription(bool isShow) {
    if (m_TroopDescription) m_TroopDescription->SetActive(isShow);
}

void UITroopInfoTroopItem::ShowIconPick(bool isShow) {
    if (m_IconTroop) m_IconTroop->ShowPickObj(isShow);
    if (m_IconEmpty) m_IconEmpty->ShowPickObj(isShow);
}

void UITroopInfoTroopItem::OnClickIconTroop() {
    engine::Log::Debug("{}", std::string(kTapLogWidth, '='));
    // A blocked icon has no tap handler, but the flag is tested here too, as the method is public
    // and can be called directly.
    if (!m_SelectFreeGoInfo || !m_TroopDescription || !m_IconTroop || m_TroopItemIsClick) return;
    // The list clears all its entries, this one included, so the marks below have to be set after
    // the call and not before it.
    if (OnResetAllTroopInfoItem) OnResetAllTroopInfoItem(true);
    ShowIconPick(true);
    ShowDescription(true);
    QueryReinforceShipCountInBattle();
    m_IsSelectTroopItem = true;
    // Comes before the callback, which reads the id back from the order: for troop 7 the order
    // receives 7, and the list is then told 7.
    SetTroopIDIntoFreeGoInfo();
    if (OnSetSelectTroopItemTroopIDCallback) OnSetSelectTroopItemTroopIDCallback(GetSelectTroopItemTroopID());
}

void UITroopInfoTroopItem::OnClickIconEmpty() {
    if (!m_TroopDescription || !m_IconEmpty) return;
    if (OnResetAllTroopInfoItem) OnResetAllTroopInfoItem(true);
    m_IconEmpty->ShowPickObj(true);
    ShowDescription(true);
    m_IsSelectTroopItem = true;
    // An empty slot has no troop, so it reports 0 and leaves the order untouched.
    if (OnSetSelectTroopItemTroopIDCallback) OnSetSelectTroopItemTroopIDCallback(0);
}

void UITroopInfoTroopItem::SetTroopIDIntoFreeGoInfo() {
    if (!m_SelectFreeGoInfo || !m_TroopDescription) return;
    // The order is a shared object, so the id written here is also seen by others that hold the
    // same one.
    if (m_SelectTroopInfo) m_SelectFreeGoInfo->m_TroopID = m_SelectTroopInfo->troop_id;
    const int state = m_SelectFreeGoInfo->m_FreeGoState;
    // For a support order the pane is not updated at once: the step is registered with the
    // reinforcement manager and waits for its callback. Other orders reach the pane directly.
    if (state == FreeGoState::GO_SUPPORT || state == FreeGoState::IN_SUPPORT) {
        ReinforceInfoMgr::Instance().RegisterOnRefreshSelectTroopItemFreeGoInfoToDescriptionCallback(
            {this, &UITroopInfoTroopItem::SetFreeGoInfoInToDescription});
    } else {
        SetFreeGoInfoInToDescription();
    }
}

void UITroopInfoTroopItem::SetFreeGoInfoInToDescription() {
    if (m_TroopDescription && m_SelectFreeGoInfo) m_TroopDescription->SetFreeGoInfo(m_SelectFreeGoInfo);
}

void UITroopInfoTroopItem::QueryReinforceShipCountInBattle() {
    // Reinforcement ids start at 1; with 0 there is nothing to ask for.
    if (m_SelectReinforceInfo && m_SelectReinforceInfo->m_ReinforceID > 0)
        ReinforceInfoMgr::Instance().QueryReinforceShipCountInBattle(m_SelectReinforceInfo->m_ReinforceID);
}

int UITroopInfoTroopItem::GetSelectTroopItemTroopID() const {
    return m_SelectFreeGoInfo ? m_SelectFreeGoInfo->m_TroopID : 0;
}
