/*
 * Lists the contents of a cash pack in a pop-up. SetMallCashPackData turns the pack into entries
 * through EntriesOf, and GenerateAllItemDetailsItem puts them into a pool of rows that is reused
 * from pack to pack and grows when a pack has more entries than rows. Each row can show either an
 * item or a resource, so its two setters undo each other's visibility. Call SetUp first, then
 * SetMallCashPackData, then Show; filling the window does not open it.
 */
#include "client/shop/cash_shop/UIShopInfoItemDetailsWindow.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UIShopInfoItemDetailsItem);
REGISTER_COMPONENT(UIShopInfoItemDetailsWindow);

namespace {

constexpr std::string_view kRowTemplate = "UI/ShopInfo/ShopInfoItemDetailsItem";
// kCredit marks the gem line, which is drawn from its resource type; kNoResource marks a line that
// is drawn from its item ID.
constexpr int kCredit = 10, kNoResource = 231;

}  // namespace

// A line

void UIShopInfoItemDetailsItem::SetUp() {
    FindOnce(m_ItemRootObj, GetNode(), "ItemRoot");
    // The icon also marks the row as set up: GenerateAllItemDetailsItem calls SetUp before each
    // fill, and a finished row returns here instead of getting a second icon.
    if (m_ItemIcon || !m_ItemRootObj) return;
    const Ref<Node> prefab = LoadPart(UIItemIcon::kLargeTemplate);
    if (!prefab) return;
    const Ref<Node> icon = prefab->Clone(m_ItemRootObj);
    m_ItemIcon = icon->GetComponent<UIItemIcon>();
    if (!m_ItemIcon) return;
    PlaceUnder(icon, nullptr);
    m_ItemIcon->SetUp();
    FindOnce(m_ResIcon, GetNode(), "ResIcon");
    FindOnce(m_InfoTable, GetNode(), "InfoTable");
    FindOnce(m_TitleLabel, GetNode(), "InfoTable/TitleLabel");
    FindOnce(m_DescriptionLabel, GetNode(), "InfoTable/DescriptionLabel");
    FindOnce(m_ItemCountLabel, GetNode(), "ItemCountLabel");
}

std::string UIShopInfoItemDetailsItem::CountText(int count) {
    return count < 1 ? std::string() : "x " + Format::ValueFormat(count);
}

void UIShopInfoItemDetailsItem::SetItemDetailsItemByResourceType(int resType, int count) {
    if (m_ResIcon) m_ResIcon->SetSprite(ResourceType::GetSpriteName(resType));
    // A pooled row may have shown an item before, so the item icon is hidden and the resource icon
    // shown; the item setter does the reverse.
    ShowIfPresent(m_ItemRootObj, false);
    ShowIfPresent(m_ResIcon, true);
    const Maybe<ResTypeData> row = SysPluginData::GetResourceTypeData(resType);
    // A resource type without a record gets an empty title rather than the text left by the row's
    // last use.
    SetTextIfPresent(m_TitleLabel, row ? Format::GetTextData(row->m_NameID) : std::string());
    SetTextIfPresent(m_DescriptionLabel, "");
    ShowIfPresent(m_DescriptionLabel, false);
    SetTextIfPresent(m_ItemCountLabel, CountText(count));
    // The table is laid out last, after the texts and the description's visibility have changed.
    if (m_InfoTable) m_InfoTable->Reposition();
}

void UIShopInfoItemDetailsItem::SetItemDetailsItemByItemData(int itemID, int count) {
    if (m_ItemIcon) m_ItemIcon->SetItemData(SysPluginData::GetItemData(itemID));
    ShowIfPresent(m_ItemRootObj, true);
    ShowIfPresent(m_ResIcon, false);
    SetTextIfPresent(m_TitleLabel, TableValueFormat::_TableValueFormat_ItemData_Name(itemID));
    SetTextIfPresent(m_DescriptionLabel, TableValueFormat::_TableValueFormat_ItemData_Description(itemID));
    // Needed for a reused row, because the resource setter hides this label.
    ShowIfPresent(m_DescriptionLabel, true);
    SetTextIfPresent(m_ItemCountLabel, CountText(count));
    if (m_InfoTable) m_InfoTable->Reposition();
}

// The window

void UIShopInfoItemDetailsWindow::SetUp() {
    if (!m_ShopInfoItemDetailsItemPrefabObj) m_ShopInfoItemDetailsItemPrefabObj = LoadPart(kRowTemplate);
    FindOnce(m_DescriptionLabel, GetNode(), "Content/DescriptionLabel");
    FindOnce(m_ItemDetailsScrollView, GetNode(), "Content/ScrollView");
    FindOnce(m_ItemDetailsTable, GetNode(), "Content/ScrollView/Table");
    // An empty Maybe means the pool was never built; later SetUp calls skip this block and keep
    // their rows.
    if (!m_ItemDetailsItemList) {
        m_ItemDetailsItemList.Emplace();
        if (m_ShopInfoItemDetailsItemPrefabObj && m_ItemDetailsTable) {
            for (int i = 0; i < INIT_ITEM_DETAILS_ITEM_COUNT; ++i) {
                const Ref<Node> node = m_ShopInfoItemDetailsItemPrefabObj->Clone(m_ItemDetailsTable->GetNode());
                const Ref<UIShopInfoItemDetailsItem> row = node->GetComponent<UIShopInfoItemDetailsItem>();
                if (!row) continue;
                row->SetUp();
                // Pool rows stay hidden until a pack fills them.
                node->SetActive(false);
                m_ItemDetailsItemList->push_back(row);
            }
        }
        ScrollViewReposition();
    }
    FindOnce(m_TitleBgCtrl, GetNode(), "Content/TitleBg01");
    if (m_TitleBgCtrl) {
        m_TitleBgCtrl->SetActive(true);
        m_TitleBgCtrl->SetUp();
        m_TitleBgCtrl->RegisterOnClickBackBtnCallback(nullptr);
        m_TitleBgCtrl->RegisterOnClickCloseBtnCallback({this, &UIShopInfoItemDetailsWindow::OnClickCloseBtn});
        // The title stays blank until SetMallCashPackData sets the pack's name.
        m_TitleBgCtrl->SetTitleText("");
    }
}

// Puts the pack into display order. A pack with 50 gems, a gift and a drop group of two items and
// one equipment piece gives five entries: gems, gift, item, item, equipment.
std::vector<UIShopInfoItemDetailsWindow::ItemDetailsInfo> UIShopInfoItemDetailsWindow::EntriesOf(
    const MallCashPackData& pack) {
    std::vector<ItemDetailsInfo> entries;
    // ID 0 is what sends this entry to the resource branch of fill, which tests the ID first.
    if (pack.m_GetGem > 0) entries.push_back({.m_ResType = kCredit, .m_ID = 0, .m_Count = pack.m_GetGem});
    if (pack.m_GiftID > 0) entries.push_back({.m_ResType = kNoResource, .m_ID = pack.m_GiftID, .m_Count = 1});
    std::vector<int> items, counts, equipment, equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(pack.m_GroupDataID, items, counts, equipment, equipmentCounts);
    // Items and counts are parallel lists, and the shorter one sets the limit: three items with
    // two counts give two lines.
    for (size_t i = 0; i < std::min(items.size(), counts.size()); ++i)
        entries.push_back({.m_ResType = kNoResource, .m_ID = items[i], .m_Count = counts[i]});
    for (size_t i = 0; i < std::min(equipment.size(), equipmentCounts.size()); ++i)
        entries.push_back({.m_ResType = kNoResource, .m_ID = equipment[i], .m_Count = equipmentCounts[i]});
    return entries;
}

void UIShopInfoItemDetailsWindow::SetMallCashPackData(const MallCashPackData& mallCashPackData) {
    m_MallCashPackData = mallCashPackData;
    if (m_TitleBgCtrl) m_TitleBgCtrl->SetTitleText(Format::GetTextData(mallCashPackData.m_NameID));
    SetTextIfPresent(m_DescriptionLabel, Format::GetTextData(mallCashPackData.m_DescriptionID));
    GenerateAllItemDetailsItem(EntriesOf(mallCashPackData));
}

void UIShopInfoItemDetailsWindow::GenerateAllItemDetailsItem(const std::vector<ItemDetailsInfo>& entries) {
    // Gives the code below a list to work on even when SetUp has not built one.
    if (!m_ItemDetailsItemList) m_ItemDetailsItemList.Emplace();
    // Empty references are dropped first, because the loop below calls the rows without checking
    // them.
    std::erase_if(*m_ItemDetailsItemList, [](const Ref<UIShopInfoItemDetailsItem>& row) { return !row; });
    // Returns false for an entry that has neither an item ID nor the credit type, and the caller
    // then hides the row.
    const auto fill = [](const Ref<UIShopInfoItemDetailsItem>& row, const ItemDetailsInfo& entry) {
        row->SetUp();
        if (entry.m_ID >= 1) {
            row->SetItemDetailsItemByItemData(entry.m_ID, entry.m_Count);
        } else if (entry.m_ResType == kCredit) {
            row->SetItemDetailsItemByResourceType(kCredit, entry.m_Count);
        } else {
            return false;
        }
        return true;
    };
    size_t next = 0;
    for (const Ref<UIShopInfoItemDetailsItem>& row : *m_ItemDetailsItemList) {
        // Rows beyond the last entry are hidden without being filled, since the size test comes
        // first. With ten rows and four entries, the first four are filled and six are hidden.
        row->SetActive(next < entries.size() && fill(row, entries[next]));
        ++next;
    }
    if (m_ShopInfoItemDetailsItemPrefabObj && m_ItemDetailsTable) {
        // Carries on where the pool ended. With ten rows and twelve entries, next is 10 here, so
        // two rows are cloned and kept, and the pool then holds twelve.
        for (; next < entries.size(); ++next) {
            const Ref<Node> node = m_ShopInfoItemDetailsItemPrefabObj->Clone(m_ItemDetailsTable->GetNode());
            const Ref<UIShopInfoItemDetailsItem> row = node->GetComponent<UIShopInfoItemDetailsItem>();
            if (!row) continue;
            const bool shown = fill(row, entries[next]);
            node->SetActive(shown);
            if (shown) m_ItemDetailsItemList->push_back(row);
        }
    }
    ScrollViewReposition();
}

int UIShopInfoItemDetailsWindow::ShownRows() const {
    if (!m_ItemDetailsItemList) return 0;
    return static_cast<int>(std::ranges::count_if(
        *m_ItemDetailsItemList,
        [](const Ref<UIShopInfoItemDetailsItem>& row) { return row && row->GetNode()->IsActive(); }));
}

void UIShopInfoItemDetailsWindow::ScrollViewReposition() {
    if (m_ItemDetailsTable) m_ItemDetailsTable->Reposition();
    // The reset follows the table layout so that it works with the rows' new positions.
    if (m_ItemDetailsScrollView) m_ItemDetailsScrollView->ResetPosition();
}

void UIShopInfoItemDetailsWindow::Show() {
    if (FlowMgr::instance) FlowMgr::RefreshDepth(GetNode());
    SetActive(true);
    // Registers the window with its close handler; Close removes the same node again, so the two
    // calls must stay paired.
    UIManager::Instance().AddUI(GetNode(), {this, &UIShopInfoItemDetailsWindow::OnClickCloseBtn}, true);
    // Laid out again now that the window is active, as the rows may have been filled while it was
    // hidden.
    ScrollViewReposition();
}

// Only hides and unregisters the window; the rows stay for the next pack.
void UIShopInfoItemDetailsWindow::Close() {
    SetActive(false);
    UIManager::Instance().RemoveUI(GetNode(), false);
}
