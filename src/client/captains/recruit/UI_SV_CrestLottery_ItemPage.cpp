/*
 * Fills a scrolling page with what one merit pool can drop and the chance of each entry. Show
 * rebuilds the list through InitList and hands the page to UIManager with Close as its callback;
 * Close takes it off again and brings back the window's main page. InitList reads the pool's drop
 * group, turns its weights into rates and clones one hidden template for the two-entry rows and
 * the footer. SetUp must run before the first Show, since it finds the grid, scroll view and
 * template that the list is built from.
 */
#include "client/captains/recruit/UI_SV_CrestLottery_ItemPage.h"

#include "client/captains/IconHeroCreator.h"
#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/core_bridge/facades/economy/SysPluginStore.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/hints/HintIconFormat.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "core_api/enums/ResourceType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UI_SV_CrestLottery_ItemPage);

namespace {

constexpr TextId kTitleBar{203110003};
constexpr TextId kGoldenTitle{203110010};
constexpr TextId kSilverTitle{203110011};
constexpr TextId kFooter{203110017};

}  // namespace

// Returns one rate per weight, in the same order, as millionths of a percent: weights 1 and 3 give
// 25,000,000 and 75,000,000. A full 100 percent is 100,000,000, which still fits an int.
std::vector<int> UI_SV_CrestLottery_ItemPage::Rates(const std::vector<int>& weights) {
    // Summed in 64 bits, because a group's int weights together may exceed an int.
    std::int64_t sum = 0;
    for (const int weight : weights) sum += weight;
    std::vector<int> rates;
    for (const int weight : weights) {
        // With no weight at all nothing can be drawn: every chance is 0 rather than a division by nothing.
        const float percent = sum > 0 ? static_cast<float>(weight) * 100 / static_cast<float>(sum) : 0;
        rates.push_back(static_cast<int>(percent * 1'000'000));
    }
    return rates;
}

std::string UI_SV_CrestLottery_ItemPage::RateText(int rate) {
    // Undoes the scale of Rates, so 25,000,000 becomes 25.0; dividing as a double keeps the
    // fraction that an int division would drop.
    return Format::Percent(static_cast<double>(rate) / 1'000'000, 3);
}

void UI_SV_CrestLottery_ItemPage::SetUp() {
    if (const Ref<UITitleBgCtrl> title = Find<UITitleBgCtrl>("TitleBg01")) {
        title->SetUp();
        title->SetTitleText(Format::GetTextData(kTitleBar));
        title->RegisterOnClickCloseBtnCallback({this, &UI_SV_CrestLottery_ItemPage::Close});
        // The page has no back step of its own: only its close.
        ShowAt(title->GetNode(), "Btns/BackBtn", false);
    }
    ScrollView = Child<ui::ScrollView>("ScrollView");
    Grid = Child<ui::Grid>("ScrollView/Grid");
    CloneObject = Child("Clone/Object");
    // The four anchors are switched on in the template itself, so every clone starts with them on.
    // The template then stays hidden, which is why InitList activates each clone.
    for (const std::string_view anchor :
         {"LeftObj/ItemPoint", "LeftObj/HeroPoint", "RightObj/ItemPoint", "RightObj/HeroPoint"})
        ShowAt(CloneObject, anchor, true);
    CloneObject->SetActive(false);
}

void UI_SV_CrestLottery_ItemPage::Show(int id) {
    GetNode()->SetActive(true);
    InitList(id);
    UIManager::Instance().AddUI(GetNode(), {this, &UI_SV_CrestLottery_ItemPage::Close}, false);
}

void UI_SV_CrestLottery_ItemPage::Close() {
    UIManager::Instance().RemoveUI(GetNode(), false);
    // A captain's or an item's hint opened here belongs to the page.
    if (const Ref<PopWindowManager> popups = PopWindowManager::instance; popups && popups->hintWindow)
        popups->hintWindow->Close();
    GetNode()->SetActive(false);
    if (const Ref<UI_SV_CrestLottery> window = UI_SV_CrestLottery::Instance()) window->ShowMainPage();
}

void UI_SV_CrestLottery_ItemPage::InitList(int id) {
    // Pool 2 gets the golden title; any other id gets the silver one.
    SetTextAt(GetNode(), "TitleLabel",
              Format::Fill("[b]{0}", Format::GetTextData(id == 2 ? kGoldenTitle : kSilverTitle)));
    // The grid still holds the rows and footer of the last opening, which must go before new ones
    // are cloned into it.
    for (const Ref<Node>& row : Grid->GetNode()->Children()) row->DestroyNow();
    std::vector<Entry> captains, items;
    // If the pool or its drop group is not found, both lists stay empty and the page shows just
    // its title and footer.
    if (const Maybe<MeritLotteryData> pool = SysPluginStore::GetMeritLotteryData(id)) {
        if (const Maybe<DropGroupData> group = SysPluginMall::GetDropGroupData(pool->m_DropGroupID)) {
            std::vector<int> ids, counts, equipment, equipmentCounts, weights;
            SysPluginData::GetDropListArrayByDropGroupID(group->m_ID, ids, counts, equipment, equipmentCounts);
            // Asks for as many weights as there are ids, since rates are matched to drops by
            // index; a drop without a rate shows 0.
            SysPluginData::GetDropRandPro(group->m_ID, static_cast<int>(ids.size()), weights);
            const std::vector<int> rates = Rates(weights);
            for (std::size_t at = 0; at < ids.size(); ++at) {
                const int rate = at < rates.size() ? rates[at] : 0;
                // For a captain the id is only a marker and the count holds the captain type's id;
                // for an item the id is the item's own.
                if (ids[at] == ResourceType::HERO_DROP_TYPE) {
                    captains.push_back({at < counts.size() ? counts[at] : 0, rate});
                } else {
                    items.push_back({ids[at], rate});
                }
            }
        }
    }
    const std::size_t count = captains.size() + items.size();
    std::vector<Ref<Node>> rows;
    // Rounds up so that an odd last entry gets a row: 5 entries make 3 rows.
    for (std::size_t row = 0; row < (count + 1) / 2; ++row) {
        const Ref<Node> made = CloneObject->Clone(Grid->GetNode());
        made->SetName(std::to_string(row));
        made->SetActive(true);
        ShowAt(made, "Label", false);
        rows.push_back(made);
    }
    // Captains first, then items, left and right in turn.
    std::size_t slot = 0;
    // The slot runs on from captains to items. With 3 captains and 2 items, the first item takes
    // slot 3, the right side of row 1, and the last takes slot 4, the left side of row 2.
    for (const Entry& captain : captains) {
        const Ref<Node> side = rows.at(slot / 2)->Child(slot % 2 == 0 ? "LeftObj" : "RightObj");
        SetHeroData(side->Child("HeroPoint"), side, captain);
        ++slot;
    }
    for (const Entry& item : items) {
        const Ref<Node> side = rows.at(slot / 2)->Child(slot % 2 == 0 ? "LeftObj" : "RightObj");
        SetItemData(side->Child("ItemPoint"), side, item);
        ++slot;
    }
    // An odd count leaves the last right side unfilled, still with the template's content. A count
    // of zero never gets here, so rows is not empty.
    if (count % 2 == 1) ShowAt(rows.back(), "RightObj", false);
    const Ref<Node> footer = CloneObject->Clone(Grid->GetNode());
    footer->SetName(std::to_string(rows.size()));
    footer->SetActive(true);
    // The footer is the same template with only its own Label on, the reverse of the entry rows,
    // where that Label is hidden.
    for (const Ref<Node>& part : footer->Children()) part->SetActive(part->Name() == "Label");
    SetTextAt(footer, "Label", Format::GetTextData(kFooter));
    // Laid out only once the rows and footer are all in the grid, and scrolled back afterwards.
    Grid->Reposition();
    ScrollView->ResetPosition();
}

void UI_SV_CrestLottery_ItemPage::SetHeroData(const Ref<Node>& anchor, const Ref<Node>& side, const Entry& entry) {
    const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(entry.id);
    // An unknown captain type gets no card and no name, but its rate is still written.
    if (type) {
        const Ref<Node> card = IconHeroCreator::Create(entry.id, anchor);
        card->SetName(fmt::format("hero_{}", entry.id));
        // Copied for the click handler, because the entry lives in a list that is gone once
        // InitList returns.
        const int id = entry.id;
        ui::Listen(card).click = {card, [id, card] { HintIconFormat::HeroHint(id, card); }};
        SetTextAt(side, "Label/NameLabel", SysPlugin::Sys_GetTextData(TextId{type->m_NameID}));
    }
    SetTextAt(side, "Label/NumLabel", RateText(entry.rate));
}

void UI_SV_CrestLottery_ItemPage::SetItemData(const Ref<Node>& anchor, const Ref<Node>& side, const Entry& entry) {
    const Ref<UIItemIcon> icon = AddPart<UIItemIcon>(anchor, UIItemIcon::kSmallTemplate);
    icon->GetNode()->SetName(fmt::format("item_{}", entry.id));
    icon->SetUp();
    if (const Maybe<ItemData> row = SysPluginData::GetItemData(entry.id)) {
        icon->SetItemData(row);
        const Ref<Node> node = icon->GetNode();
        icon->SetClickEvent(
            {node, [item = *row, node] { HintIconFormat::ItemHint(item, node, ui::Pivot::Left, false, false); }});
        SetTextAt(side, "Label/NameLabel", TableValueFormat::_TableValueFormat_ItemData_Name(entry.id));
    } else {
        // Without a table row the icon shows the raw id in place of a count, and gets no name or
        // hint.
        icon->SetCount(entry.id);
    }
    SetTextAt(side, "Label/NumLabel", RateText(entry.rate));
}
