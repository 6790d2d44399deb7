#pragma once

#include <string_view>
#include <vector>

#include "client/core_bridge/records/TroopInfo.h"
#include "client/hud/TroopInfoEnums.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

struct FreeGoInfo;
struct ReinforceInfo;
class UITroopInfoTroopItem;
namespace ui {
class Grid;
class Label;
}  // namespace ui

/// The troop panel's page that picks the troop for a march order: one entry for each of the player's troops out on
/// the map that may carry it, transport troops first, and an empty slot in front while a march slot is free. The
/// panel drives it: SetUp once, SetFreeGoInfo when an order comes, DetectTroopList to build or refresh the entries.
///
/// A count above the maximum is taken as every slot taken.
class UITroopInfoTroopList : public engine::Component {
public:
    using TroopListEvent = TroopInfoEnums::TroopListEvent;
    static constexpr std::string_view TROOP_ITEM_PREFAB_PATH = "UI/TroopInfo/TroopInfoTroopItem";

    void SetUp();
    void InitTroopList();
    /// Ignores an empty order. The next DetectTroopList chooses the first entry again.
    void SetFreeGoInfo(Shared<FreeGoInfo> selectFreeGoInfo);
    const Shared<FreeGoInfo>& GetFreeGoInfo() const { return m_SelectFreeGoInfo; }
    void SetReinforceInfo(Shared<ReinforceInfo> reinforceInfo);
    void SetTroopListEvent(TroopListEvent troopListEvent) { m_CurrTroopListEvent = troopListEvent; }
    void DetectTroopList();
    void DetectTroopCount();
    void GenerateIconList();
    /// Closes the panel's troop list when nothing is left to show.
    void RefreshTroopList();
    /// Makes the entry of the index-th listed troop and fills `oneTroop` when its march is there; empty when the
    /// index lists no troop.
    Ref<UITroopInfoTroopItem> LoadTroopInfoTroopItem(int index, Maybe<TroopInfoPlugin>& oneTroop);
    TroopListEvent DetectChangeCurrTroopListEvent(const Maybe<TroopInfoPlugin>& troop) const;
    /// MAX for no troop.
    static int GetTroopType(const Maybe<TroopInfoPlugin>& troop);
    void DetectSelectTroopItem();
    void ShowFirstTroopInfoItemDescPick();
    void DetectShowTroopInfoItemDescPick();
    void ResetAllTroopInfoItem(bool isReset);
    /// Tells the panel, which redraws the planned line.
    void SetSelectTroopItemTroopID(int troopID);
    int GetSelectTroopItemTroopID() const { return m_SelectTroopItemTroopID; }
    /// The march of the chosen troop, from the marches as last read; 0 for none.
    int64_t GetSelectTroopItemMarchID() const;
    /// No entry is shown.
    bool CheckEmpty() const;
    void ScrollViewReposition();
    void RegisterOnSelectTroopIDCallback(Action<int> callback) { OnSelectTroopIDCallback = std::move(callback); }
    int ToopItemListCount() const { return static_cast<int>(m_TroopItemList.size()); }
    const std::vector<Ref<UITroopInfoTroopItem>>& GetTroopItemList() const { return m_TroopItemList; }
    int GetCurrMarchCount() const { return m_CurrMarchCount; }
    int GetMaxMarchCount() const { return m_MaxMarchCount; }

private:
    void OnDisabled() override { m_SelectTroopItemTroopID = 0; }
    /// The order that a troop entry sends: the list's with this troop and a fresh copy of the target march.
    Shared<FreeGoInfo> MakeEntryOrder(const TroopInfoPlugin& troop) const;
    void GiveEntryItsOrder(const Ref<UITroopInfoTroopItem>& item, const TroopInfoPlugin& troop);
    void BindEntry(const Ref<UITroopInfoTroopItem>& item);
    Ref<UITroopInfoTroopItem> MakeEntry();
    bool IsShownFor(const Ref<UITroopInfoTroopItem>& item) const;
    void ChooseFirstVisibleTroop(std::string_view logPrefix);
    TroopListEvent PanelEvent() const;
    bool IsFull() const { return m_CurrMarchCount >= m_MaxMarchCount; }

    Ref<Node> m_ItemPrefabObj;
    Ref<ui::Label> m_TroopCountLabel;
    Ref<ui::Grid> m_TroopGrid;
    Ref<Node> m_SelectTroopsIconObj;
    Ref<ui::Label> m_SelectTroopsHintLabel;
    std::vector<Ref<UITroopInfoTroopItem>> m_TroopItemList;
    Shared<FreeGoInfo> m_SelectFreeGoInfo;
    int m_CurrMarchCount = 0;
    int m_MaxMarchCount = 0;
    int m_SelectTroopItemTroopID = 0;
    bool m_IsSelectTroopItemYet = false;
    std::vector<Maybe<MarchObjectData>> m_MarchObjectDataArr;
    std::vector<int> m_MarchIndexOfMarchObjectDataArrList;
    int m_ReadyRallyID = 0;
    Shared<ReinforceInfo> m_SelectReinforceInfo;
    TroopListEvent m_CurrTroopListEvent = TroopListEvent::NULL_;
    TroopListEvent m_TempTroopListEvent = TroopListEvent::NULL_;
    Action<int> OnSelectTroopIDCallback;
};
