/*
 * Builds the buff window: a scroll list of expandable groups with a row for each item or buff.
 * Init gathers the active buffs and the boost items into lists, then InitBuffUI2 makes one group
 * per item kind and fills it through AddItemRow. Init is also the way to refresh: BuffMgr calls it
 * when its row changes, and each item row calls it once its item is used. Red points of new buffs
 * are read once per build and cleared as they are shown.
 */
#include "client/home/buffs/UI_HomeBuffer.h"

#include <algorithm>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/home/buffs/BuffMgr.h"
#include "client/home/buffs/Buffer_NewRow.h"
#include "client/home/buffs/Buffer_Row.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/red_points/RedPointMgr.h"
#include "client/ui/foundation/pages/UI_RightPageController.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/ExpandGroup.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "core_api/enums/RedpointType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(UI_HomeBuffer);
REGISTER_COMPONENT(UI_BuffItemPage);

namespace {

constexpr TextId kWindowTitle{200040001};
constexpr TextId kItemTabTitle{370};

/// The ids of the pending red points of new buffs; the core lists them as pairs of group and id.
std::vector<int> AddedBuffIds() {
    int size = 0;
    std::vector<int> pairs;
    std::vector<int> types;
    SysPluginRedPoint::GetRedpointByType(RedpointType::ADDBUFF, size, pairs, types);
    std::vector<int> ids;
    // Ids sit at the odd places, after their groups: {0, 41, 0, 57} with size 4 gives 41 and 57.
    // Both the vector's length and the reported size bound the loop, so a pair cut short is left
    // out.
    for (size_t i = 1; i < pairs.size() && static_cast<int>(i) < size; i += 2) ids.push_back(pairs[i]);
    return ids;
}

// Goes through the red point manager when there is one and straight to the core otherwise. The
// group is 0 in both cases.
void ClearAddedBuff(int buffId) {
    if (RedPointMgr::instance) {
        RedPointMgr::instance->Clear(RedpointType::ADDBUFF, 0, buffId);
    } else {
        SysPluginRedPoint::ClearRedpointByIndex(RedpointType::ADDBUFF, 0, buffId);
    }
}

}  // namespace

// Can run many times on the same window, so it empties its lists before filling them; InitBuffData
// only appends, and without the clear each refresh would list the buffs again.
void UI_HomeBuffer::Init() {
    buffer_list.clear();
    itemdata_list.clear();
    top = Child<UI_TitleController>("Top04");
    scroll = Child<SimpleScrollView>("BuffPage/SimpleScrollView");
    item_page = Find<UI_BuffItemPage>("BuffItemPage");

    top->RegisterOnBack(nullptr);
    top->RegisterOnClose({this, &UI_HomeBuffer::CloseClick});
    top->SetUp(false);
    top->SetTitleText(Format::GetTextData(kWindowTitle));

    scroll->SetUp();
    expand_list.clear();
    InitData();
    InitBuffUI2();
    scroll->ScrollViewReposition();
    // From here on BuffMgr::RefreshWindow reaches this window, so that a buff gained or lost while
    // it is open rebuilds it.
    if (MainUIMgr::instance && MainUIMgr::instance->GetBuffMgr()) MainUIMgr::instance->GetBuffMgr()->m_CB = this;
}

void UI_HomeBuffer::InitData() {
    InitBuffData();
    InitBuffItemData();
}

// Sorts the active buffs into groups by category, in the order in which each category first turns
// up. A buff whose style has no category is dropped, and so is one without a table row, since
// style 0 maps to None.
void UI_HomeBuffer::InitBuffData() {
    const int count = SysPluginBuff::GetAllBuffCount();
    for (int i = 0; i < count; ++i) {
        const Maybe<BuffInfo> buff = SysPluginBuff::GetBuffByIndex(i);
        if (!buff) continue;
        const Maybe<BuffData> row = SysPluginBuff::FuncGameData_GetBuffData(buff->ID);
        const HomeBuffType type = HomeBuff_Manager::GetHomeBuffTypeBybuffstyle(row ? row->m_BuffStyle : 0);
        const auto group = std::ranges::find(buffer_list, type, &HomeBuffer::type);
        if (group != buffer_list.end()) {
            group->info_list.push_back(*buff);
        } else if (type != HomeBuffType::None) {
            HomeBuffer added(type);
            added.BuffType = buff->ID;
            added.info_list.push_back(*buff);
            buffer_list.push_back(std::move(added));
        }
    }
}

void UI_HomeBuffer::InitBuffItemData() {
    itemdata_list.clear();
    const int count = SysPluginBuff::GetBuffItemDataCount();
    for (int i = 0; i < count; ++i) {
        if (const Maybe<BuffItemData> item = SysPluginBuff::GetBuffItemDataByIndex(i)) itemdata_list.push_back(*item);
    }
    // Stable, so that items of one kind keep the order in which the facade lists them.
    std::ranges::stable_sort(itemdata_list, {}, &BuffItemData::m_BuffItemType);
}

// Makes an empty group at the end of the scroll list, with its red mark off. It needs scroll to be
// set, and it also records the group in expand_list, whose last entry InitBuffItemDataRow fills.
Ref<ExpandGroup> UI_HomeBuffer::AddGroup(std::string_view icon, std::string_view title) {
    const Ref<ExpandGroup> group = ui::AddChild(scroll->GetNode(), Expand_prefab)->GetComponent<ExpandGroup>();
    group->SetActive(true);
    expand_list.push_back(group);
    group->SetUp();
    group->SetTitleIcon(icon, Color::White());
    group->SetTitleText(title);
    group->RegisterOnCliclExpandBtn({this, &UI_HomeBuffer::OnCliclExpandBtn});
    group->SetredSprite(false);
    scroll->AddItem(group->GetNode());
    return group;
}

void UI_HomeBuffer::MarkByRedPoint(const Ref<ExpandGroup>& group, const std::vector<int>& redPoints, int buffId) {
    const bool added = std::ranges::count(redPoints, buffId) > 0;
    group->SetredSprite(added);
    // Clears the stored red point but not redPoints, which is a copy taken before the build, so
    // another item fed by the same buff is still recognised in this pass.
    if (added) ClearAddedBuff(buffId);
}

void UI_HomeBuffer::InitBuffUI2() {
    const std::vector<int> redPoints = AddedBuffIds();
    // None picks the fallback icon, so that all the item groups look alike and differ only in
    // their titles.
    const std::string_view icon = HomeBuff_Manager::GetTitleIconNameByType(HomeBuffType::None);
    // Walks the kinds by number, so those from MOVE_HOME to RESOURCES must follow one another
    // without gaps. Each gets its group even if no item belongs to it.
    for (int k = static_cast<int>(EBuffItemType::MOVE_HOME); k <= static_cast<int>(EBuffItemType::RESOURCES); ++k) {
        const auto kind = static_cast<EBuffItemType>(k);
        const Ref<ExpandGroup> group = AddGroup(icon, HomeBuff_Manager::GetTitleNameByType(kind));
        for (const BuffItemData& item : itemdata_list) {
            if (item.m_BuffItemType != k) continue;
            // A base has one teleport and one shield item on show, which no red point marks.
            const bool single = kind == EBuffItemType::MOVE_HOME || kind == EBuffItemType::WAR;
            // A null list tells AddItemRow to leave red points alone.
            const Ref<Buffer_Row> row = AddItemRow(group, item, single ? nullptr : &redPoints);
            if (kind == EBuffItemType::WAR) row->NoButton();
            if (single) break;
        }
        // A kind of which the game has no item shows its title alone.
        group->HideArrowWhileEmpty();
        // Comes after the rows are in, so that the group is laid out with all of them.
        group->Reposition();
    }
}

void UI_HomeBuffer::InitBuffUI() {
    const std::vector<int> redPoints = AddedBuffIds();
    for (const HomeBuffer& buffs : buffer_list) {
        const Ref<ExpandGroup> group = AddGroup(HomeBuff_Manager::GetTitleIconNameByType(buffs.type),
                                                HomeBuff_Manager::GetTitleNameByType(buffs.type));
        bool marked = false;
        // Goes through the whole group before setting the mark, so that one new buff is enough to
        // mark it and the red points of all its new buffs are cleared.
        for (const BuffInfo& info : buffs.info_list) {
            if (std::ranges::count(redPoints, info.ID) == 0) continue;
            marked = true;
            ClearAddedBuff(info.ID);
        }
        group->SetredSprite(marked);
        for (const BuffInfo& info : buffs.info_list) {
            const Ref<Node> node = ui::AddChild(group->GetNode(), BuffNewRow_prefab);
            node->SetActive(true);
            group->AddItem(node);
            // The row gets its group and the scroll list because it removes itself when its time
            // is up and then has both laid out again.
            node->GetComponent<Buffer_NewRow>()->SetLayoutByBuffInfo(info, group, scroll);
        }
        group->Reposition();
    }
}

void UI_HomeBuffer::InitItemDataUI() {
    AddGroup(HomeBuff_Manager::GetTitleIconNameByType(HomeBuffType::Item),
             HomeBuff_Manager::GetTitleNameByType(HomeBuffType::Item));
}

void UI_HomeBuffer::InitBuffItemDataRow() {
    // Rows go into the group added last, so one has to exist already; without any, nothing is
    // built.
    if (expand_list.empty()) return;
    const Ref<ExpandGroup> group = expand_list.back();
    const std::vector<int> redPoints = AddedBuffIds();
    for (const BuffItemData& item : itemdata_list) AddItemRow(group, item, &redPoints);
    group->Reposition();
}

Ref<Buffer_Row> UI_HomeBuffer::AddItemRow(const Ref<ExpandGroup>& group, const BuffItemData& item,
                                          const std::vector<int>* redPoints) {
    const Ref<Node> node = ui::AddChild(group->GetNode(), BuffRow_prefab);
    node->SetActive(true);
    group->AddItem(node);
    const Ref<Buffer_Row> row = node->GetComponent<Buffer_Row>();
    // Init finds the row's widgets, which SetLayoutByBuffItemData writes to at once, so the two
    // cannot change places.
    row->Init();
    const Maybe<BuffInfo> linked = row->SetLayoutByBuffItemData(item);
    // Using the item runs the window's Init, which replaces the rows' data with the state after
    // use.
    row->SetCallback({this, &UI_HomeBuffer::Init});
    // An item that feeds no active buff has no id to look up, so the group's mark stays as it was.
    if (linked && redPoints) MarkByRedPoint(group, *redPoints, linked->ID);
    return row;
}

// Opening and closing both change the group's height, so the groups are placed again whichever way
// it went.
void UI_HomeBuffer::OnCliclExpandBtn(bool) {
    scroll->TableReposition();
}

void UI_HomeBuffer::CloseClick() {
    FlowMgr::instance->CloseAllUI(true);
}

// The pointer leads into buffer_list and holds only until the next Init, which empties that list.
// A category without active buffs gives null, not an empty list.
const std::vector<BuffInfo>* UI_HomeBuffer::GetBufferListByType(HomeBuffType _type) const {
    const auto group = std::ranges::find(buffer_list, _type, &HomeBuffer::type);
    return group == buffer_list.end() ? nullptr : &group->info_list;
}

void UI_BuffItemPage::Init() {
    // Both tabs carry this one title and differ only in their sprites.
    const std::string& title = Format::GetTextData(kItemTabTitle);
    Child<UI_RightPageController>("TabRight")->SetUp({title, title}, {"tab_guild", "tab_guildmembers"}, 0);
}
