/*
 * Keeps four tables of item cells under one scroll view and links them to the window that owns the
 * selection. SetUp clones the tables, RefreshStoreItemList collects the rows on sale, and InitList
 * turns rows or held items into cells, then hands over to the window's ClickType. A tap runs
 * OnClickItemIcon, which drops the old highlight at once and starts SelectUnit, and that tells the
 * window its target at the end of the frame. SelectedType, SelectedIdx and SelectedID are shared
 * by these steps, and SelectedIdx is a child position in the shown table, so a cell's index and
 * its place among the children have to agree.
 */
#include "client/shop/stores/SV_Crest_Store_ItemList.h"

#include <charconv>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginShop.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/stores/SV_Crest_Store.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(SV_Crest_Store_ItemList);

namespace {

// Must equal the length of TypeTable: the loops index that array with at(), which throws past its
// end.
constexpr int kStoreTypes = 4;
constexpr TextId kNothingHere{210001004};

// With no store open this is false, so the callers then take the shop branch.
bool IsBag() {
    return SV_Crest_Store::Instance() && SV_Crest_Store::Instance()->CurStoreKind() == SV_Crest_Store::KIND_ITEMPACKAGE;
}

}  // namespace

// Cell names

std::string SV_Crest_Store_ItemList::CellName(int index, int id, int itemID) {
    // Row 42 in the fourth cell is named "3_00042_" followed by the item's name.
    return Format::Fill("{0}_{1:D5}_{2}", index, id, TableValueFormat::_TableValueFormat_ItemData_Name(itemID));
}

// Only the first two underscores count, so an item name with more of them does no harm.
// "3_00042_Ore" gives 3 and 42, since leading zeros are read as decimal. An empty part, or one
// with other characters in it, gives false, and by then the outputs may already have been changed,
// so callers use them only on true.
bool SV_Crest_Store_ItemList::ReadCellName(std::string_view name, int& index, int& id) {
    const size_t first = name.find('_');
    if (first == std::string_view::npos || first == 0) return false;
    const size_t second = name.find('_', first + 1);
    const std::string_view indexPart = name.substr(0, first);
    const std::string_view idPart =
        name.substr(first + 1, second == std::string_view::npos ? second : second - first - 1);
    const auto readInt = [](std::string_view text, int& value) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size();
    };
    return readInt(indexPart, index) && readInt(idPart, id);
}

// Building

void SV_Crest_Store_ItemList::SetUp() {
    // The tabs' tables are copies of the template's, at its place in the list.
    CloneTable = Child<ui::Table>("Scrollview_Content/Table");
    CloneTable->GetNode()->SetActive(false);
    ItemScrollView = Child<ui::ScrollView>("Scrollview");
    ItemScrollView->dragIfFits = false;
    m_ItemIconSmallPrefab = ResourcesLoader::Instance()->GetAssetObject<Node>(UIItemIcon::kSmallTemplate);
    // Filled once, so a second SetUp adds no further groups and position N in the list stays the
    // group of tab N.
    if (StoreTypeList.empty()) {
        for (int type = 1; type <= kStoreTypes; ++type) {
            const Maybe<TableStoreTypeData> store = SysPluginShop::GetStoreTypeData(type);
            // A type without a table row uses its own number as its group: type 3 becomes group 3.
            const int group = store ? store->m_TradeGroup : type;
            StoreTypeList.push_back(group);
            // Indexing the map creates the empty list that RefreshStoreItemList later looks up.
            ListStoreData[group];
        }
    }
    for (int tab = 0; tab < kStoreTypes; ++tab) {
        if (TypeTable.at(tab)) continue;
        const Ref<Node> table = CloneTable->GetNode()->Clone(ItemScrollView->GetNode());
        table->SetName(std::to_string(StoreTypeList.at(tab)));
        TypeTable.at(tab) = table->GetComponent<ui::Table>();
    }
    // The list is almost transparent while its cells are placed; ChangeType and ResetPosition
    // bring it back to 1.
    SetScrollAlpha(0.01f);
    RefreshStoreItemList();
}

void SV_Crest_Store_ItemList::RefreshStoreItemList() {
    const Ref<SV_Crest_Store> store = SV_Crest_Store::Instance();
    if (store && store->CurStoreKind() == SV_Crest_Store::KIND_SHOP) {
        for (int index = 0, count = SysPluginShop::GetStoreDataSize(); index < count; ++index) {
            const Maybe<TableStoreData> row = SysPluginShop::GetStoreDataByIndex(index);
            if (!row) continue;
            const auto list = ListStoreData.find(row->m_SellGroup);
            // Looked up with find and not by index, so a row whose group belongs to none of the
            // four tabs is dropped instead of adding a list.
            if (list != ListStoreData.end()) list->second.push_back({row->m_ID});
        }
    }
    InitList(-1);
}

// Existing cells are reused in order and new ones are cloned only when a tab has too few. The
// window is checked before the wait starts, so that an early return cannot leave the veil up.
void SV_Crest_Store_ItemList::InitList(int Idx) {
    const Ref<SV_Crest_Store> store = SV_Crest_Store::Instance();
    if (!store) return;
    m_Laying.Start(true);
    // Has to come before the cells are refilled, while SelectedIdx still points at the highlighted
    // one.
    ClearSelected();
    if (IsBag()) {
        const Ref<SysPluginResource> resources = SysPluginResource::Instance();
        for (int tab = 0; tab < kStoreTypes; ++tab) {
            std::vector<int> ids;
            if (!store->GetItemIdByTab(tab + 1, ids)) continue;
            int taken = 0;
            for (const int id : ids) {
                if (resources->GetResourceValue(id) <= 0 || !SysPluginData::GetItemData(id)) continue;
                // The index moves on only for items that get a cell, so the cells have no gaps.
                // Held counts of 3, 0 and 5 put the first and third items in cells 0 and 1; if the
                // tab had four cells from before, cells 2 and 3 are hidden below.
                SetItemData(tab, {id}, taken++);
            }
            const std::vector<Ref<Node>> cells = Cells(tab);
            for (size_t cell = taken; cell < cells.size(); ++cell) cells.at(cell)->SetActive(false);
        }
    } else {
        for (int tab = 0; tab < kStoreTypes; ++tab) {
            int taken = 0;
            for (const StoreData& data : ListStoreData[StoreTypeList.at(tab)]) {
                const Maybe<TableStoreData> row = SysPluginShop::GetStoreData(data.StoreDataID);
                // The item is looked up here because SetItemData returns without filling a cell
                // when it is unknown, while the index would already have moved on.
                if (!row || row->m_Switch != 1 || !SysPluginData::GetItemData(row->m_SellItemID)) continue;
                SetItemData(tab, data, taken++);
            }
        }
    }
    Start(ResetPosition());
    m_Laying.End();
    store->ClickType(Idx < 0 ? store->CurSelectType() : Idx, 0);
}

// The id in `data` is an item id in the bag and a store row id in the shop, and the cell's name
// and click keep that same id. The item shown is found from it. An index below zero or past the
// last child clones a new cell.
void SV_Crest_Store_ItemList::SetItemData(int tableIdx, StoreData data, int dataIdx) {
    const bool bag = IsBag();
    const Maybe<TableStoreData> row = bag ? Maybe<TableStoreData>() : SysPluginShop::GetStoreData(data.StoreDataID);
    const Maybe<ItemData> item = SysPluginData::GetItemData(bag ? data.StoreDataID : row ? row->m_SellItemID : 0);
    if (!item) return;
    const Ref<ui::Table> table = TypeTable.at(tableIdx);
    const std::vector<Ref<Node>> cells = Cells(tableIdx);
    const Ref<Node> cell = dataIdx < 0 || static_cast<int>(cells.size()) < dataIdx + 1
                               ? m_ItemIconSmallPrefab->Clone(table->GetNode())
                               : cells.at(dataIdx);
    cell->SetName(CellName(dataIdx, data.StoreDataID, item->m_ID));
    cell->SetActive(true);
    const Ref<UIItemIcon> icon = cell->GetOrAddComponent<UIItemIcon>();
    icon->SetUp();
    icon->SetDragScrollView(ItemScrollView);
    icon->SetItemData(item);
    // Set again on each fill, since a reused cell would otherwise still report the id and index it
    // held before.
    icon->SetClickEvent({this, [this, id = data.StoreDataID, icon, dataIdx] { OnClickItemIcon(id, icon, dataIdx); }});
    icon->SetCount(-1);
    if (bag) {
        if (const int owned = SysPluginResource::Instance()->GetResourceValue(data.StoreDataID)) icon->SetCount(owned);
    }
}

// Hidden cells are included, so a position here equals the child index that SelectedIdx holds;
// callers check IsActive where it matters. A tab out of range or not yet built gives an empty
// list.
std::vector<Ref<Node>> SV_Crest_Store_ItemList::Cells(int tab) const {
    std::vector<Ref<Node>> cells;
    if (tab < 0 || tab >= kStoreTypes || !TypeTable.at(tab)) return cells;
    const Ref<Node> table = TypeTable.at(tab)->GetNode();
    for (int index = 0; index < table->ChildCount(); ++index) cells.push_back(table->ChildAt(index));
    return cells;
}

Ref<ui::Table> SV_Crest_Store_ItemList::ShownTable() const {
    return SelectedType >= 0 && SelectedType < kStoreTypes ? TypeTable.at(SelectedType) : Ref<ui::Table>();
}

void SV_Crest_Store_ItemList::SetScrollAlpha(float alpha) {
    if (const Ref<ui::Panel> panel = ItemScrollView->GetPanel()) panel->SetAlpha(alpha);
}

Task SV_Crest_Store_ItemList::ResetPosition() {
    for (const Ref<ui::Table>& table : TypeTable) table->Reposition();
    ItemScrollView->ResetPosition();
    co_await Wait::EndOfFrame();
    // SelectedType is read after the wait, so a tab chosen in the meantime is the one left
    // showing.
    for (int tab = 0; tab < kStoreTypes; ++tab) TypeTable.at(tab)->GetNode()->SetActive(tab == SelectedType);
    SetScrollAlpha(1);
}

// With bRefreshUnit the selected cell and the scroll position are kept and only the details are
// shown again; without it the tab starts from its first cell and the top of the list.
void SV_Crest_Store_ItemList::ChangeType(int type, bool bRefreshUnit) {
    SetScrollAlpha(0.1f);
    if (!bRefreshUnit) {
        // Runs before SelectedType changes, because it looks for the highlighted cell in the table
        // of the old tab.
        ClearSelected();
        for (const Ref<ui::Table>& table : TypeTable) table->GetNode()->SetActive(false);
    }
    SelectedType = type;
    const Ref<ui::Table> table = ShownTable();
    if (!table) return SetScrollAlpha(1);
    table->GetNode()->SetActive(true);
    if (!bRefreshUnit) table->Reposition();
    const std::vector<Ref<Node>> cells = Cells(type);
    bool anyShown = false;
    for (const Ref<Node>& cell : cells) anyShown = anyShown || cell->IsActive();
    if (!cells.empty()) {
        // Worked out before OnClickItemIcon, whose ClearSelected sets SelectedIdx back to 0.
        const int at =
            bRefreshUnit && SelectedIdx >= 0 && SelectedIdx < static_cast<int>(cells.size()) ? SelectedIdx : 0;
        const Ref<Node> cell = cells.at(at);
        int index = 0, id = 0;
        // The first cell is taken even when it is hidden, so that a tab used up still has a selection.
        if (ReadCellName(cell->Name(), index, id)) OnClickItemIcon(id, cell->GetComponent<UIItemIcon>(), index);
    }
    if (const Ref<SV_Crest_Store> store = SV_Crest_Store::Instance()) store->SwitchPanel_Right(anyShown);
    // A tab with nothing in it says so, rather than stand blank.
    if (const Ref<ui::Label> empty = Find<ui::Label>("Label_Empty")) {
        empty->SetText(Format::GetTextData(kNothingHere));
        empty->GetNode()->SetActive(!anyShown);
    }
    if (!bRefreshUnit) ItemScrollView->ResetPosition();
    SetScrollAlpha(1);
}

// Selection

void SV_Crest_Store_ItemList::OnClickItemIcon(int storeDataID, Ref<UIItemIcon> itemIconCs, int aSelectedIdx) {
    // The old highlight goes first, because ClearSelected finds it through the SelectedIdx that
    // the next line overwrites.
    ClearSelected();
    SelectedIdx = aSelectedIdx;
    Start(SelectUnit(storeDataID, itemIconCs));
    if (IsBag() && itemIconCs) {
        int index = 0, id = 0;
        if (ReadCellName(itemIconCs->GetNode()->Name(), index, id)) {
            if (const int owned = SysPluginResource::Instance()->GetResourceValue(id)) itemIconCs->SetCount(owned);
        }
    }
}

Task SV_Crest_Store_ItemList::SelectUnit(int storeDataID, Ref<UIItemIcon> itemIconCs) {
    co_await Wait::EndOfFrame();
    SelectedID = storeDataID;
    if (itemIconCs) itemIconCs->SetIsSelected(true);
    const Ref<SV_Crest_Store> store = SV_Crest_Store::Instance();
    // The window may have closed during the wait.
    if (!store) co_return;
    store->SetTarget(storeDataID);
    const std::vector<Ref<Node>> cells = Cells(SelectedType);
    // Cells are filled from the front, so an active first cell means that the tab has something to
    // show.
    if (!cells.empty() && cells.front()->IsActive()) store->SwitchPanel_Right(true);
}

// Before the first selection SelectedID is 0 and nothing happens, which leaves SelectedIdx at -1.
// SelectedID itself is kept; SelectUnit replaces it a frame later.
void SV_Crest_Store_ItemList::ClearSelected() {
    if (SelectedID < 1) return;
    const std::vector<Ref<Node>> cells = Cells(SelectedType);
    if (!cells.empty()) {
        const Ref<Node> cell =
            SelectedIdx >= 0 && SelectedIdx < static_cast<int>(cells.size()) ? cells.at(SelectedIdx) : cells.front();
        if (const Ref<UIItemIcon> icon = cell->GetComponent<UIItemIcon>()) icon->SetIsSelected(false);
    }
    SelectedIdx = 0;
}

void SV_Crest_Store_ItemList::SelectItem(int itemID) {
    for (const Ref<Node>& cell : Cells(SelectedType)) {
        const Ref<UIItemIcon> icon = cell->GetComponent<UIItemIcon>();
        // Compared by the icon's item and not by the id in the cell's name, which is a store row
        // id in the shop.
        if (!icon || !icon->GetItemData() || icon->GetItemData()->m_ID != itemID) continue;
        int index = 0, id = 0;
        if (ReadCellName(cell->Name(), index, id)) OnClickItemIcon(id, icon, index);
    }
}
