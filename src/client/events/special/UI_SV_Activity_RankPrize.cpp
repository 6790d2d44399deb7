/*
 * Fills the prize window of an activity's ranking. SetUp binds the nodes and has to run first,
 * since the other steps use the tabs, table and row template it finds. SetDataID turns the
 * activity's two prize group ids into tabs, and the chosen tab's group goes through SetRewardList,
 * which builds the rows, to SetRewardData, which fills each one. The chosen group is not stored:
 * each tab's click handler carries its own. Enabling and disabling the component puts the window
 * on UIManager's stack and takes it off again.
 */
#include "client/events/special/UI_SV_Activity_RankPrize.h"

#include "client/core_bridge/facades/economy/SysPluginActivity.h"
#include "client/events/activity/ActivityContentRewardCtrl.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/hints/HintIconFormat.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_SV_Activity_RankPrize);

namespace {

constexpr TextId kTitle{100006044}, kPersonalTab{204000001}, kGuildTab{200000002};
constexpr std::array<TextId, 3> kPlaceTitles{TextId{100006045}, TextId{100006046}, TextId{100006047}};
constexpr TextId kRangeTitle{100006048};
constexpr std::string_view kIconTemplate = "prefabs/Common/ItemIcon/ItemIconSmall";

// Channels are given from 0 to 255 and scaled to 0 to 1, always at full opacity: 251 becomes about
// 0.984.
constexpr Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, 1};
}

}  // namespace

// The title goes by the row's place and not by its ranks: rows 0 to 2 take fixed texts, so a
// group's prizes have to arrive in rank order. From row 3 on the range is written out, so ranks 4
// and 10 put "4-10" into kRangeTitle.
std::string UI_SV_Activity_RankPrize::TitleOf(int rowIndex, const RankingReward& row) {
    if (rowIndex >= 0 && rowIndex < std::ssize(kPlaceTitles)) return Format::GetTextData(kPlaceTitles.at(rowIndex));
    return Format::Text(kRangeTitle, Format::Fill("{0}-{1}", row.m_RankBegin, row.m_RankEnd));
}

// Goes by the same places as TitleOf: the three rows with fixed titles have a colour each, and any
// other index gets light grey.
Color UI_SV_Activity_RankPrize::ColourOf(int rowIndex) {
    switch (rowIndex) {
        case 0: return Rgb(251, 218, 113);
        case 1: return Rgb(108, 187, 231);
        case 2: return Rgb(255, 200, 141);
        default: return Rgb(220, 220, 220);
    }
}

void UI_SV_Activity_RankPrize::SetUp() {
    const Ref<UITitleBgCtrl> title = Child<UITitleBgCtrl>("Obj_RewardContent/TitleBg01");
    title->SetUp();
    title->SetTitleText(Format::GetTextData(kTitle));
    title->RegisterOnClickBackBtnCallback(nullptr);
    title->RegisterOnClickCloseBtnCallback({this, &UI_SV_Activity_RankPrize::CloseUI});
    Obj_Tab = {Child("Obj_RewardContent/Obj_Tab/Obj_Tab01"), Child("Obj_RewardContent/Obj_Tab/Obj_Tab02")};
    ScrollView = Child<ui::ScrollView>("Obj_RewardContent/RankingReward/Scroll View");
    Table = Child<ui::Table>("Obj_RewardContent/RankingReward/Scroll View/Table");
    CloneUnit = Child("Obj_RewardContent/RankingReward/RewardListItem");
    // The template stays hidden in the scene; SetRewardList activates each copy it makes.
    CloneUnit->SetActive(false);
}

// Hides the tab and puts it back to its unselected look, so nothing of the previous activity's
// tabs shows when the next one uses fewer.
void UI_SV_Activity_RankPrize::ResetTab(int index) {
    const Ref<Node>& tab = Obj_Tab.at(index);
    tab->SetActive(false);
    ShowAt(tab, "TabButton_02/TabSelected", false);
    ShowAt(tab, "TabButton_02/TabUnselected", true);
}

void UI_SV_Activity_RankPrize::SetTab(int index, int group) {
    const Ref<Node>& tab = Obj_Tab.at(index);
    tab->SetActive(true);
    // Assigning the handler replaces the one from an earlier activity, so a click opens only the
    // group captured last.
    ui::Listen(tab->Child("TabButton_02")).click = {this, [this, index, group](Ref<Node>) {
                                                        Taps::PlayConfirm();
                                                        OnSelectTab(index, group);
                                                    }};
}

void UI_SV_Activity_RankPrize::OnSelectTab(int index, int group) {
    for (int i = 0; i < std::ssize(Obj_Tab); ++i) {
        ShowAt(Obj_Tab.at(i), "TabButton_02/TabSelected", i == index);
        ShowAt(Obj_Tab.at(i), "TabButton_02/TabUnselected", i != index);
    }
    SetRewardList(group);
}

// An activity without data leaves the tabs and rows as they were. Otherwise both tabs are reset
// first, as SetTab only ever shows them.
void UI_SV_Activity_RankPrize::SetDataID(int activityID) {
    const Maybe<ActivityData> data = SysPluginActivity::GetActivityData(activityID);
    if (!data) return;
    for (int i = 0; i < std::ssize(Obj_Tab); ++i) ResetTab(i);
    int next = 0;
    if (data->m_RankRewardID1 >= 1) {
        SetTextAt(Obj_Tab.at(0), "TabButton_02/Label", Format::GetTextData(kPersonalTab));
        SetTab(0, data->m_RankRewardID1);
        OnSelectTab(0, data->m_RankRewardID1);
        next = 1;
    }
    // The guild group takes the first free tab. With ids 5 and 7 the personal prizes sit in tab 0,
    // already selected, and the guild's in tab 1; with 0 and 7 the guild's move to tab 0 and are
    // selected here.
    if (data->m_RankRewardID2 >= 1) {
        SetTextAt(Obj_Tab.at(next), "TabButton_02/Label", Format::GetTextData(kGuildTab));
        SetTab(next, data->m_RankRewardID2);
        if (data->m_RankRewardID1 == 0) OnSelectTab(next, data->m_RankRewardID2);
    }
}

void UI_SV_Activity_RankPrize::SetRewardList(int group) {
    Table->SetEnabled(true);
    for (const Ref<Node>& row : Table->GetNode()->Children()) Discard(row);
    const std::vector<RankingReward> prizes = SysPluginActivity::GetRankingRewardArrayByRankGroup(group);
    for (int i = 0; i < std::ssize(prizes); ++i) {
        const Ref<Node> row = CloneUnit->Clone(Table->GetNode());
        PlaceUnder(row, nullptr);
        row->SetActive(true);
        row->SetName(std::to_string(prizes[i].m_ID));
        SetRewardData(row, prizes[i], i);
        Table->Reposition();
    }
    // The new group starts at its top, wherever the previous one had been scrolled to.
    ScrollView->ResetPosition();
}

void UI_SV_Activity_RankPrize::SetRewardData(const Ref<Node>& row, const RankingReward& prize, int rowIndex) {
    if (const Ref<ui::Sprite> back = row->Find<ui::Sprite>("Title/Bg02")) back->SetColor(ColourOf(rowIndex));
    SetTextAt(row, "Title/Lbl_Title", TitleOf(rowIndex, prize));
    const Ref<Node> icons = row->Find("Icon/Collider/Table");
    const Ref<Node> source = LoadPart(kIconTemplate);
    // Colour and title are already set by now, so a row whose icons cannot be built still names
    // its ranks.
    if (!icons || !source) return;
    for (const ActivityReward::ItemDataDetail& item : ActivityReward::DropItems(prize.m_DropGroupDataID)) {
        if (!item.itemData) continue;
        const Ref<Node> node = source->Clone(icons);
        PlaceUnder(node, nullptr);
        node->SetName(std::to_string(item.itemData->m_ID));
        const Ref<UIItemIcon> icon = node->GetComponent<UIItemIcon>();
        if (!icon) continue;
        icon->SetUp();
        icon->SetItemData(item.itemData);
        icon->SetCount(item.count);
        icon->SetDragScrollView(ScrollView);
        // The click handler keeps its own copy of the item, so it does not depend on the drop list
        // walked here once the row is built.
        const ItemData data = *item.itemData;
        icon->SetClickEvent({this, [data, node] { HintIconFormat::ItemHint(data, node, ui::Pivot::Left, true); }});
    }
    if (const Ref<ui::Table> table = icons->GetComponent<ui::Table>()) table->Reposition();
}

void UI_SV_Activity_RankPrize::CloseUI() {
    // The item hint is a window of its own, opened from the icons, so it is closed along with the
    // prizes it belongs to.
    if (PopWindowManager::instance && PopWindowManager::instance->hintWindow)
        PopWindowManager::instance->hintWindow->Close();
    GetNode()->SetActive(false);
}

void UI_SV_Activity_RankPrize::OnEnabled() {
    UIManager::Instance().AddUI(GetNode(), {this, &UI_SV_Activity_RankPrize::CloseUI});
}

void UI_SV_Activity_RankPrize::OnDisabled() {
    UIManager::Instance().RemoveUI(GetNode(), false);
}
