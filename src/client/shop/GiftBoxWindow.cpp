/*
 * Previews a gift box. SetUp finds the window's parts and records where the list stands, Show
 * fills and opens the window, and closing empties the list again. Fill uses the box's m_Value1 as
 * a drop group id, makes an icon for each listed item or piece of equipment that has an item row,
 * and leaves columns and placing to LayOutIcons. SetUp must run before Show, because Fill uses the
 * parts without testing them.
 */
#include "client/shop/GiftBoxWindow.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(GiftBoxWindow);

namespace {

constexpr TextId kTitle{900640}, kRandom{938000005}, kFixed{938000004};
// Six to a line fill the well; at this size their counts read.
constexpr float kContentScale = 0.75f;
/// The most icons to a row; fewer rows are filled evenly, so that a short last row does not hang off to one side.
constexpr int kMostColumns = 6;

}  // namespace

// Each part is looked up only while its reference is empty. A repeated call therefore neither adds
// the frame's and the scroll view's handlers twice nor records a place that scrolling or centring
// has since changed.
void GiftBoxWindow::SetUp() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &GiftBoxWindow::OnCloseBtnClick});
    if (!_frame) {
        _frame = Child<WindowFrame>("Panel/Content/WindowFrame");
        _frame->RegisterOnClickCloseBtn({this, &GiftBoxWindow::OnCloseBtnClick});
        _frame->SetUp();
    }
    if (!_boxName) _boxName = Child<ui::Label>("Panel/Content/itemName");
    if (!_mainItem) {
        _mainItem = Child("Panel/Content/ItemIcon")->GetOrAddComponent<UI_ItemIcon_Old>();
        _mainItem->SetUp(HintWindowDirection::HORIZONTAL_1);
    }
    if (!_dropLabel) _dropLabel = Child<ui::Label>("Panel/Content/Drops");
    if (!_scrollView) {
        _scrollView = Child<ui::ScrollView>("Panel/Content/Details/List/Items");
        _scrollViewLocalPos = _scrollView->GetNode()->LocalPosition();
        _scrollView->onDragFinished += {this, &GiftBoxWindow::OnDragFinished};
    }
    if (!_table) {
        _table = Child<ui::Table>("Panel/Content/Details/List/Items/Table");
        _tableTop = _table->GetNode()->LocalPosition();
    }
}

// May run while the window is already open, for a gift box picked from the list; Fill removes the
// earlier icons first.
void GiftBoxWindow::Show(const ItemData& box) {
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    if (_frame) _frame->SetTitle(Format::GetTextData(kTitle));
    Fill(box);
    GetNode()->SetActive(true);
    PlayTweenWindow();
}

void GiftBoxWindow::Fill(const ItemData& box) {
    _boxName->SetText(TableValueFormat::_TableValueFormat_ItemData_Name(box.m_ID));
    _mainItem->SetItemData(box, 0, 1, false, false, true);
    const Maybe<DropGroupData> drops = SysPluginMall::GetDropGroupData(box.m_Value1);
    // A box whose drop group has no row gets the fixed label, the same as one with m_RandTimes of
    // 0.
    _dropLabel->SetText(Format::GetTextData(drops && drops->m_RandTimes != 0 ? kRandom : kFixed));
    // Must come before the first AddIcon: LayOutIcons counts the table's children, so icons left
    // from an earlier box would be shown and counted too.
    ClearList();
    std::vector<int> itemIds, itemCounts, equipmentIds, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(box.m_Value1, itemIds, itemCounts, equipmentIds, equipmentCounts);
    for (size_t i = 0; i < itemIds.size(); ++i) {
        if (const Maybe<ItemData> item = SysPluginData::GetItemData(itemIds[i])) {
            // An item without a matching entry in the counts is still listed, with an amount of 0.
            AddIcon(*item, i < itemCounts.size() ? itemCounts[i] : 0);
        }
    }
    for (size_t i = 0; i < equipmentIds.size(); ++i) {
        if (const Maybe<ItemData> item = SysPluginData::GetItemData(equipmentIds[i])) {
            AddIcon(*item, i < equipmentCounts.size() ? equipmentCounts[i] : 0);
        }
    }
    LayOutIcons();
}

// Rounds the rows up, then spreads the icons over them, rounding up again. 13 icons: 18 / 6 = 3
// rows and 15 / 3 = 5 columns, so rows of 5, 5 and 3 instead of 6, 6 and 1. No icons still gives
// one column.
int GiftBoxWindow::ColumnsFor(int icons) {
    if (icons <= kMostColumns) return std::max(icons, 1);
    const int rows = (icons + kMostColumns - 1) / kMostColumns;
    return (icons + rows - 1) / rows;
}

void GiftBoxWindow::LayOutIcons() {
    _table->columns = ColumnsFor(engine::Count(_table->GetNode()->Children()));
    // The earlier list may have been centred, so the table returns to its recorded top; a list too
    // tall to centre stays there.
    _table->GetNode()->SetLocalPosition(_tableTop);
    _table->Reposition();
    // Icons that fit in the view stand in its middle; more start at its top and scroll.
    const float height = ui::BoundsOf(_table->GetNode(), _scrollView->GetNode()).height;
    // With the top at y = 200 and a softness of 10, the room is 2 * (200 - 10) = 380. A list 100
    // high then goes to y = 50, half its height above the view's zero.
    const float room = 2 * (_tableTop.y - _scrollView->GetPanel()->Softness().y);
    if (height < room) _table->GetNode()->SetLocalPosition({_tableTop.x, height / 2, _tableTop.z});
}

void GiftBoxWindow::AddIcon(const ItemData& item, int amount) {
    const Ref<Node> copy = UI_ItemIcon_Old::GetOrig()->Clone(_table->GetNode());
    copy->SetActive(true);
    const Ref<UI_ItemIcon_Old> icon = copy->GetOrAddComponent<UI_ItemIcon_Old>();
    icon->SetUp(HintWindowDirection::HORIZONTAL_1);
    icon->SetItemData(item, amount, kContentScale, true, item.m_ResourceType == ResourceType::GIFT_BOX, true);
}

void GiftBoxWindow::ClearList() {
    if (!_table) return;
    // Destroyed at once, not later, because Fill adds the new icons and counts the children in the
    // same call.
    for (const Ref<Node>& icon : _table->GetNode()->Children()) icon->DestroyNow();
    // Off while the emptied table is repositioned, so that the view does not try to hold empty
    // content inside its bounds, and on again for the next list.
    if (_scrollView) _scrollView->keepInside = false;
    _table->Reposition();
    if (_scrollView) _scrollView->keepInside = true;
}

// Ends in the close button's handler, so closing this way also plays the sound, empties the list
// and hides the node.
void GiftBoxWindow::OnClose() {
    TweenWindow::OnClose();
    OnCloseBtnClick();
}

void GiftBoxWindow::OnCloseBtnClick() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    ClearList();
    GetNode()->SetActive(false);
}

void GiftBoxWindow::OnDragFinished() {
    const Rect content = _scrollView->ContentRect();
    const float height = content.height;
    // Taller lists and empty ones keep the view's own limits. A list exactly as high as the view
    // counts as short and springs back.
    if (height > _scrollView->ViewRect().height || height == 0) {
        _scrollView->keepInside = true;
        return;
    }
    // A list shorter than its view springs back to where it started.
    _scrollView->keepInside = false;
    _scrollView->SpringTo({_scrollViewLocalPos.x, _scrollViewLocalPos.y});
}
