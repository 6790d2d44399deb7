#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "client/startup/flow/TimeoutManager.h"
#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class ScrollView;
class Table;
}  // namespace ui
class UIItemIcon;
class UniversalButton;

/// The item cells of the item store's four tabs: one table each in one scroll view, one shown at a time. The bag's
/// tables hold the items held, the store's the rows on sale. A cell's name, "index_id_name", is how a tap finds its
/// data again; a tap selects the cell for the window a frame later.
class SV_Crest_Store_ItemList : public engine::Component {
public:
    /// One cell's data: a store row id in the store, an item id in the bag.
    struct StoreData {
        int StoreDataID = 0;
    };
    struct StoreDataList {
        int StoreType = 0;
        int StoreDataID = 0;
    };

    /// Builds the tables and the store's rows, then the cells.
    void SetUp();
    void Init() { SetUp(); }
    void RefreshStoreItemList();
    /// Rebuilds the cells of all four tabs and shows `Idx`, or the window's tab for -1.
    void InitList(int Idx);
    void SetItemData(int tableIdx, StoreData data, int dataIdx);
    Task ResetPosition();
    void ChangeType(int type, bool bRefreshUnit);
    /// Selects every cell of the shown tab that holds the item; the last one wins.
    void SelectItem(int itemID);
    void OnClickItemIcon(int storeDataID, Ref<UIItemIcon> itemIconCs, int aSelectedIdx);
    Task SelectUnit(int storeDataID, Ref<UIItemIcon> itemIconCs);
    void ClearSelected();

    int GetSelectedID() const { return SelectedID; }
    /// The cells of one tab, shown or not.
    std::vector<Ref<Node>> Cells(int tab) const;
    /// Splits a cell's name into its data index and id; false when it holds none.
    static bool ReadCellName(std::string_view name, int& index, int& id);
    static std::string CellName(int index, int id, int itemID);

private:
    Ref<ui::Table> ShownTable() const;
    void SetScrollAlpha(float alpha);

    Ref<ui::Table> CloneTable;
    Ref<ui::ScrollView> ItemScrollView;
    std::array<Ref<ui::Table>, 4> TypeTable;
    int SelectedType = 0;
    int SelectedID = 0;
    int SelectedIdx = -1;
    Ref<Node> m_ItemIconSmallPrefab;
    std::vector<int> StoreTypeList;
    std::map<int, std::vector<StoreData>> ListStoreData;
    /// The veil while the list is laid out, which ends no other part's wait.
    TimeoutManager::Waits m_Laying;
};

/// The choice of an optional box: the items of its drop group, of which the player picks as many as the group draws.
class SV_Crest_Store_Optional_ItemList : public engine::Component {
public:
    void SetUp(int itemId, int useCount, Action<int> onUseItem);
    Task SetPageInfo();
    void SetItemData(int itemId, int dataIdx);
    void OnClickItemIcon(int itemId, Ref<UIItemIcon> item, int aSelectedIdx);
    void OnClickUse();
    void OnClickCloseBtn(Ref<Node> tapped);

    const std::vector<int>& Picks() const { return m_curSelectedIdxList; }
    int MaxPicks() const { return m_maxSelectCount; }

private:
    void OnDisabled() override;
    void FindParts();
    void ShowPicks();
    Ref<UIItemIcon> CellAt(int index) const;

    ItemData m_ItmeData;
    int m_UseCount = 1;
    std::vector<int> m_ItemId_Array, m_ItemNum_Array, m_EquipeId_Array, m_EquipeNum_Array;
    Ref<UniversalButton> m_BtnUse;
    Ref<ui::Label> m_Label_Title, m_Label_Usage, m_Label_Selected;
    Ref<ui::ScrollView> m_ScrollView;
    Ref<ui::Table> m_Table;
    Ref<Node> m_ItemIconSmallPrefab;
    Action<int> OnUseItem;
    std::vector<int> m_curSelectedIdxList;
    int m_maxSelectCount = 1;
};
