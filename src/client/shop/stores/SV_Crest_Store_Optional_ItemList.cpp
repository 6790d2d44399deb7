/*
 * Shows the items of a box's drop group and lets the player pick as many as the group draws. SetUp
 * stores the caller's action and starts SetPageInfo, which fills the cells and picks the first
 * one; taps then change the list of picks, and OnClickUse packs it into one number for the action.
 * The picks are cell indexes and not item ids, so a cell's index, its child position and the value
 * handed on are the same number. The store window sends the use and hides this one when the answer
 * comes.
 */
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/stores/SV_Crest_Store_ItemList.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintIconFormat.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(SV_Crest_Store_Optional_ItemList);

namespace {

constexpr TextId kUsage{210001001}, kPicks{210001002}, kLeftOf{100002003}, kUse{102002001};

// Either the window manager or its hint window may be absent, and then there is nothing to close.
void CloseHint() {
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow) {
        PopWindowManager::instance->hintWindow->Close();
    }
}

}  // namespace

void SV_Crest_Store_Optional_ItemList::FindParts() {
    // The table marks that the parts were found, so opening another box neither searches again nor
    // sets the close listener again.
    if (m_Table) return;
    // The parts may stand in a frame of their own.
    const Ref<Node> frame = Find("Frame") ? Child("Frame") : GetNode();
    m_BtnUse = frame->Child<UniversalButton>("Btn_Buy/UniversalButton");
    m_Label_Title = frame->Child<ui::Label>("Label_Title");
    m_Label_Usage = frame->Child<ui::Label>("Label_Usage");
    m_Label_Selected = frame->Child<ui::Label>("Label_Selected");
    m_ScrollView = frame->Child<ui::ScrollView>("Panel_List/Scrollview");
    m_ScrollView->dragIfFits = false;
    m_Table = frame->Child<ui::Table>("Panel_List/Scrollview/Table");
    ui::Listen(frame->Child("BtnClose")).click = {this, &SV_Crest_Store_Optional_ItemList::OnClickCloseBtn};
}

void SV_Crest_Store_Optional_ItemList::SetUp(int itemId, int useCount, Action<int> onUseItem) {
    FindParts();
    const Maybe<ItemData> item = SysPluginData::GetItemData(itemId);
    // An unknown id leaves an empty item instead of the data of the box shown before.
    m_ItmeData = item ? *item : ItemData{};
    // Used for the usage text only; the amount that is sent is held by the caller's action.
    m_UseCount = useCount;
    OnUseItem = std::move(onUseItem);
    m_Label_Title->SetText(TableValueFormat::_TableValueFormat_ItemData_Name(itemId));
    m_Label_Usage->SetText(Format::Text(kUsage, m_UseCount));
    m_BtnUse->SetUp(ButtonEnum::GREEN, {this, &SV_Crest_Store_Optional_ItemList::OnClickUse});
    m_BtnUse->ShowText(Format::GetTextData(kUse));
    m_ItemIconSmallPrefab = ResourcesLoader::Instance()->GetAssetObject<Node>(UIItemIcon::kSmallTemplate);
    Start(SetPageInfo());
}

// Runs for each box that is opened, so it clears the old picks and reads the number of draws
// before a cell can be tapped.
Task SV_Crest_Store_Optional_ItemList::SetPageInfo() {
    m_curSelectedIdxList.clear();
    SysPluginData::GetDropRandomTimeByDropGroupID(m_ItmeData.m_Value1, m_maxSelectCount);
    SysPluginData::GetDropListArrayByDropGroupID(m_ItmeData.m_Value1, m_ItemId_Array, m_ItemNum_Array, m_EquipeId_Array,
                                                 m_EquipeNum_Array);
    int shown = 0;
    for (size_t i = 0; i < m_ItemId_Array.size(); ++i) {
        // Entries with no count or no known item take no cell, and `shown` moves on only for the
        // others: counts of 2, 0 and 5 fill cells 0 and 1.
        if (i >= m_ItemNum_Array.size() || m_ItemNum_Array[i] == 0) continue;
        if (!SysPluginData::GetItemData(m_ItemId_Array[i])) continue;
        SetItemData(m_ItemId_Array[i], shown++);
    }
    // Cells left from a box with more choices are hidden, not destroyed, and serve again later.
    for (int cell = shown; cell < m_Table->GetNode()->ChildCount(); ++cell) {
        m_Table->GetNode()->ChildAt(cell)->SetActive(false);
    }
    m_Table->Reposition();
    co_await Wait::EndOfFrame();
    // Picks the first cell as a tap would, but with item id 0 and no icon, so no hint opens and
    // the cell is found by its index. With no cells at all the call ends without a pick.
    OnClickItemIcon(0, nullptr, 0);
}

void SV_Crest_Store_Optional_ItemList::SetItemData(int itemId, int dataIdx) {
    const Ref<Node> table = m_Table->GetNode();
    const Ref<Node> cell =
        dataIdx < table->ChildCount() ? table->ChildAt(dataIdx) : m_ItemIconSmallPrefab->Clone(table);
    const Maybe<ItemData> item = SysPluginData::GetItemData(itemId);
    cell->SetName(SV_Crest_Store_ItemList::CellName(dataIdx, itemId, itemId));
    cell->SetActive(true);
    const Ref<UIItemIcon> icon = cell->GetOrAddComponent<UIItemIcon>();
    icon->SetUp();
    icon->SetDragScrollView(m_ScrollView);
    icon->SetItemData(item);
    // A reused cell may still carry the highlight from the last box.
    icon->SetIsSelected(false);
    icon->SetCount(-1);
    icon->SetClickEvent({this, [this, itemId, icon, dataIdx] { OnClickItemIcon(itemId, icon, dataIdx); }});
}

Ref<UIItemIcon> SV_Crest_Store_Optional_ItemList::CellAt(int index) const {
    const Ref<Node> table = m_Table->GetNode();
    return index >= 0 && index < table->ChildCount() ? table->ChildAt(index)->GetComponent<UIItemIcon>()
                                                     : Ref<UIItemIcon>();
}

// The hint opens on a tap whether or not the pick changes. With one draw a tap moves the pick;
// with more it adds or removes one. With three draws and cells 0, 2 and 4 picked, a tap on 5
// changes nothing, a tap on 2 leaves 0 and 4, and then 5 can be added.
void SV_Crest_Store_Optional_ItemList::OnClickItemIcon(int itemId, Ref<UIItemIcon> item, int aSelectedIdx) {
    if (const Maybe<ItemData> row = SysPluginData::GetItemData(itemId); row && item) {
        HintIconFormat::ItemHint(*row, item->GetNode(), ui::Pivot::Left, false);
    }
    const Ref<UIItemIcon> cell = item ? item : CellAt(aSelectedIdx);
    if (!cell) return;
    if (m_maxSelectCount == 1) {
        if (!m_curSelectedIdxList.empty()) {
            // The previous cell is cleared before the new one is marked, so a tap on the cell
            // already picked leaves it highlighted.
            if (const Ref<UIItemIcon> previous = CellAt(m_curSelectedIdxList.front())) previous->SetIsSelected(false);
        }
        m_curSelectedIdxList = {aSelectedIdx};
        cell->SetIsSelected(true);
    } else if (const auto picked = std::ranges::find(m_curSelectedIdxList, aSelectedIdx);
               picked != m_curSelectedIdxList.end()) {
        // The last pick stays: the choice is never left empty.
        if (m_curSelectedIdxList.size() == 1) return;
        m_curSelectedIdxList.erase(picked);
        cell->SetIsSelected(false);
    } else if (static_cast<int>(m_curSelectedIdxList.size()) < m_maxSelectCount) {
        m_curSelectedIdxList.push_back(aSelectedIdx);
        cell->SetIsSelected(true);
    }
    ShowPicks();
}

// One pick of three shows 2 left of 3 and a grey button, which turns green at the third pick.
void SV_Crest_Store_Optional_ItemList::ShowPicks() {
    const int picks = static_cast<int>(m_curSelectedIdxList.size());
    m_Label_Selected->SetText(Format::Captioned(Format::GetTextData(kPicks),
                                                Format::Text(kLeftOf, m_maxSelectCount - picks, m_maxSelectCount)));
    m_BtnUse->SetStatus(picks < m_maxSelectCount ? ButtonEnum::GRAY : ButtonEnum::GREEN);
}

void SV_Crest_Store_Optional_ItemList::OnClickUse() {
    // The count is checked here too, so an incomplete choice is never handed on, whatever the
    // button looks like.
    if (static_cast<int>(m_curSelectedIdxList.size()) < m_maxSelectCount) return;
    int param = 0;
    // The picks are added in the order they were tapped, with any removed ones left out.
    for (const int pick : m_curSelectedIdxList) SysPluginResource::GamePlayerAddIndexToParam(param, pick);
    // The window stays open here; UseItemCallback hides it after a successful use, so a refused
    // one leaves the picks in place.
    if (OnUseItem) OnUseItem(param);
}

void SV_Crest_Store_Optional_ItemList::OnClickCloseBtn(Ref<Node>) {
    GetNode()->SetActive(false);
    CloseHint();
}

// UseItemCallback hides the window without going through the close button, and the hint has to go
// then as well.
void SV_Crest_Store_Optional_ItemList::OnDisabled() {
    CloseHint();
}
