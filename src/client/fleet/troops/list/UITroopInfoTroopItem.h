/*
 * Holds the state of one troop list entry and the hooks through which it reports to the list. The
 * owner calls SetUp first, then GenerateTroopItem once, and RefreshTroopInfoItem for later
 * changes. The order and the reinforcement are stored in the entry, so they can be set before its
 * pane exists. The entry knows only whether it is chosen itself; clearing the others is left to
 * the list through a callback.
 */
#pragma once

#include <string_view>

#include "client/core_bridge/records/TroopInfo.h"
#include "client/hud/TroopInfoEnums.h"
#include "platform/base/Delegate.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

struct FreeGoInfo;
struct ReinforceInfo;
class UITroopInfoDescription;
class UITroopInfoIconEmpty;
class UITroopInfoIconTroop;

/// One entry of the troop list: a troop's icon or the empty slot's, and the pane that is shown while it is chosen and
/// holds the button that confirms the march. Grey entries cannot carry the order; a rally's own troops also ignore
/// taps.
class UITroopInfoTroopItem : public engine::Component {
public:
    using TroopListItemType = TroopInfoEnums::TroopListItemType;
    using TroopListEvent = TroopInfoEnums::TroopListEvent;
    using DescriptionType = TroopInfoEnums::DescriptionType;

    static constexpr std::string_view ICON_EMPTY_PATH = "UI/IconHero/IconEmpty";
    static constexpr std::string_view ICON_TROOP_PATH = "UI/IconHero/IconTroop";
    static constexpr std::string_view TROOP_DESCRIPTION_PATH = "UI/TroopInfo/TroopInfoDescription";
    // The entry at index 0 puts its pane at the first position, other entries at the second, which
    // is 21 higher.
    static constexpr Vec3 DESCRIPTION_POS_1{-65, 94, 0};
    static constexpr Vec3 DESCRIPTION_POS_2{-65, 115, 0};

    void SetUp();
    // Makes the icon and the pane, so call it once, after SetUp. For a troop, set the
    // reinforcement before it, because the description type depends on it.
    void GenerateTroopItem(TroopListItemType itemType, TroopListEvent troopListEvent,
                           const Maybe<TroopInfoPlugin>& troopInfo, int indexOfTroopList);
    // Reuses the pane, and the icon too unless the kind of entry changes. The pane comes out
    // hidden, so a chosen entry needs ShowDescription afterwards.
    void RefreshTroopInfoItem(TroopListItemType itemType, TroopListEvent troopListEvent,
                              const Maybe<TroopInfoPlugin>& troopInfo, int indexOfTroopList);
    /// Ignores an empty order.
    void SetFreeGoInfo(Shared<FreeGoInfo> selectFreeGoInfo);
    const Shared<FreeGoInfo>& GetFreeGoInfo() const { return m_SelectFreeGoInfo; }
    void SetReadyRallyID(int readyRallyID);
    void SetReinforceInfo(Shared<ReinforceInfo> reinforceInfo);

    void DetectTroopDescriptionType(TroopListEvent troopListEvent);
    void DetectEmptyDescritionType(TroopListEvent troopListEvent);
    void DetectJoinBuildReinforce(TroopListEvent troopListEvent, const Maybe<TroopInfoPlugin>& troopInfo);
    // Reads the description type and needs the icon, so it comes after the other Detect methods
    // and after the icon is loaded.
    void DetectTroopItemGrayScale();

    void LoadIconEmpty();
    void LoadIconTroop(const Maybe<TroopInfoPlugin>& troopInfo, DescriptionType descriptionType);
    void LoadIconDescription(DescriptionType descriptionType, const Maybe<TroopInfoPlugin>& troopInfo, int index);
    void RefreshIconTroop(const Maybe<TroopInfoPlugin>& troopInfo, DescriptionType descriptionType);
    void RefreshIconEmpty() {}
    void RefreshIconDescription(DescriptionType descriptionType, const Maybe<TroopInfoPlugin>& troopInfo, int index);
    void DeleteTroopInfoIconEmpty();
    void DeleteTroopInfoIconTroop();
    void RefreshIconTroopTypeSprite(const Maybe<TroopInfoPlugin>& troopInfo);

    void ShowDescription(bool isShow);
    /// On whichever icon there is.
    void ShowIconPick(bool isShow);
    void OnClickIconEmpty();
    void OnClickIconTroop();
    void SetTroopIDIntoFreeGoInfo();
    void SetFreeGoInfoInToDescription();
    void QueryReinforceShipCountInBattle();

    // Sets the flag only; the pick mark and the pane are switched by ShowIconPick and
    // ShowDescription.
    void SelectTroopItem(bool isSelect) { m_IsSelectTroopItem = isSelect; }
    bool GetIsSelectTroopItem() const { return m_IsSelectTroopItem; }
    /// The entry order's troop; 0 without one.
    int GetSelectTroopItemTroopID() const;
    // Called at the start of a tap, before the entry marks itself as chosen.
    void RegisterOnResetAllTroopInfoItem(Action<bool> callback) { OnResetAllTroopInfoItem = std::move(callback); }
    // Called at the end of a tap with the chosen troop's id, or with 0 for the empty slot.
    void RegisterOnSetSelectTroopItemTroopIDCallback(Action<int> callback) {
        OnSetSelectTroopItemTroopIDCallback = std::move(callback);
    }

    TroopListItemType GetItemType() const { return m_ItemType; }
    TroopListEvent GetTroopListEvent() const { return m_TroopListEvent; }
    DescriptionType GetDescriptionType() const { return m_DescriptionType; }
    const Maybe<TroopInfoPlugin>& GetTroopInfo() const { return m_SelectTroopInfo; }
    Ref<UITroopInfoIconTroop> GetIconTroop() const { return m_IconTroop; }
    Ref<UITroopInfoIconEmpty> GetIconEmpty() const { return m_IconEmpty; }
    Ref<UITroopInfoDescription> GetDescription() const { return m_TroopDescription; }
    bool IsTapBlocked() const { return m_TroopItemIsClick; }

private:
    void FillDescription(int index);
    void BindIconTroopTap();

    // Loaded by SetUp. Where one is missing, the matching Load method returns without making its
    // part.
    Ref<Node> m_IconEmptyPrefab, m_IconTroopPrefab, m_TroopDescriptionPrefab;
    TroopListItemType m_ItemType = TroopListItemType::EMPTY;
    // At most one of the two icons is set, since a change of kind discards the old one before the
    // new one is loaded.
    Ref<UITroopInfoIconEmpty> m_IconEmpty;
    Ref<UITroopInfoIconTroop> m_IconTroop;
    Ref<UITroopInfoDescription> m_TroopDescription;
    TroopListEvent m_TroopListEvent = TroopListEvent::NULL_;
    DescriptionType m_DescriptionType = DescriptionType::NULL_;
    // A tap writes its troop id into this object, so entries for different troops must not share
    // one.
    Shared<FreeGoInfo> m_SelectFreeGoInfo;
    // None for an empty slot.
    Maybe<TroopInfoPlugin> m_SelectTroopInfo;
    Shared<ReinforceInfo> m_SelectReinforceInfo;
    // True means that taps are blocked, despite the name.
    bool m_TroopItemIsClick = false;
    bool m_IsSelectTroopItem = false;
    int m_ReadyRallyID = 0;
    Action<bool> OnResetAllTroopInfoItem;
    Action<int> OnSetSelectTroopItemTroopIDCallback;
};
