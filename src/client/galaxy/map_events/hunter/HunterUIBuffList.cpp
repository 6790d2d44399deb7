/*
 * Fills a scrolling list of buff rows and keeps its layout settled. SetBuffList refills the rows
 * it has, clones the template for the rest, then starts a timed run of Relay calls that can repeat
 * the layout. InitBuffList has to find the template and the table first, or no new rows are made.
 * A reposition also hooks the drag handlers, which decide at the end of a drag whether the content
 * springs back.
 */
#include "client/galaxy/map_events/hunter/HunterUIBuffList.h"

#include <fmt/format.h>

#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollSpring.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(HunterUIBuffItem);
REGISTER_COMPONENT(HunterUIBuffList);

// The labels are found and blanked first, so a row without info ends up empty instead of keeping
// its last buff.
void HunterUIBuffItem::SetUp(const Maybe<HunterUIBuffInfo>& info) {
    InitBuffItem();
    if (!info) return;
    SetTitleLabel(info->m_TitleName);
    SetBuffRatioLabel(info->m_BuffRatio);
}

void HunterUIBuffItem::InitBuffItem() {
    FindOnce(m_TitleLabel, GetNode(), "TitleLabel");
    FindOnce(m_BuffRatioLabel, GetNode(), "BuffRatioLabel");
    SetTextIfPresent(m_TitleLabel, "");
    SetTextIfPresent(m_BuffRatioLabel, "");
}

void HunterUIBuffItem::SetTitleLabel(const std::string& text) {
    SetTextIfPresent(m_TitleLabel, text);
}

void HunterUIBuffItem::SetBuffRatioLabel(float ratio) {
    // NaN fails both comparisons and so counts as out of range. In range, 0.25 is written as 25.
    const bool inRange = ratio >= 0 && ratio <= 1;
    SetTextIfPresent(m_BuffRatioLabel, inRange ? fmt::format("{:.0f}", ratio * 100) : Format::Percent(0));
}

void HunterUIBuffList::InitBuffList() {
    FindOnce(m_TitleLabel, GetNode(), "Info/TitleLabel");
    FindOnce(m_ScrollView, GetNode(), "Menu/ScrollView");
    FindOnce(m_Table, GetNode(), "Menu/ScrollView/Table");
    FindOnce(m_ItemTemplate, GetNode(), "Menu/Content/HunterUIBuffItem");
    if (m_ItemTemplate) m_ItemTemplate->SetActive(false);
}

void HunterUIBuffList::ShowBuffListObj(bool show) {
    SetActive(show);
}

void HunterUIBuffList::SetBuffList(bool reposition, const Maybe<std::vector<Maybe<HunterUIBuffInfo>>>& infos) {
    // Without a list nothing changes: the rows stay, and a run of Relay already started goes on.
    if (!infos) return;
    const int count = static_cast<int>(infos->size());
    std::erase_if(m_HunterUIBuffItemList, [](const Ref<HunterUIBuffItem>& item) { return !item; });
    // With 3 kept rows and 5 entries, the first loop refills rows 0 to 2 and the second clones for
    // entries 3 and 4. With 5 rows and 3 entries, rows 3 and 4 are hidden and nothing is cloned.
    const int reused = std::min(count, static_cast<int>(m_HunterUIBuffItemList.size()));
    for (int k = 0; k < static_cast<int>(m_HunterUIBuffItemList.size()); ++k) {
        const Ref<HunterUIBuffItem>& item = m_HunterUIBuffItemList[k];
        const bool filled = k < count && infos->at(k);
        if (filled) {
            item->SetUp(infos->at(k));
            AfterShown(reposition, count);
        }
        item->GetNode()->SetActive(filled);
    }
    if (!m_ItemTemplate || !m_Table) return;
    for (int k = reused; k < count; ++k) {
        const Ref<Node> copy = m_ItemTemplate->Clone(m_Table->GetNode());
        PlaceUnder(copy, nullptr);
        const Ref<HunterUIBuffItem> item = copy->GetComponent<HunterUIBuffItem>();
        if (!item) continue;
        if (!infos->at(k)) {
            copy->SetActive(false);
            continue;
        }
        copy->SetActive(true);
        item->SetUp(infos->at(k));
        m_HunterUIBuffItemList.push_back(item);
        AfterShown(reposition, count);
    }
    m_RelayReposition = reposition;
    m_RelaysLeft = kRelays;
    // The earlier run is cancelled so that two timers never count down the same m_RelaysLeft.
    CancelCall(&HunterUIBuffList::Relay);
    CallRepeating(0.01f, 0.01f, &HunterUIBuffList::Relay);
}

void HunterUIBuffList::AfterShown(bool reposition, int count) {
    if (m_ScrollView) m_ScrollView->SetEnabled(count > MAX_ITEM_COUNT_IN_VIEW);
    if (reposition) ScrollViewReposition();
}

void HunterUIBuffList::Relay() {
    if (--m_RelaysLeft <= 0) CancelCall(&HunterUIBuffList::Relay);
    if (m_RelayReposition) ScrollViewReposition();
}

void HunterUIBuffList::ScrollViewReposition() {
    // The rows are laid out before the scroll view is reset against them. SetUpScrollView_ has to
    // come before the clip offset, as it fetches m_Panel.
    if (!m_Table || !m_ScrollView) return;
    ++m_RepositionCount;
    m_Table->Reposition();
    RepositionScrollView_();
    SetUpScrollView_();
    if (m_Panel) m_Panel->SetClipOffset({});
    m_ScrollView->GetNode()->SetLocalPosition({});
}

void HunterUIBuffList::RepositionScrollView_() {
    m_ScrollView->ResetPosition();
}

void HunterUIBuffList::SetUpScrollView_() {
    m_SpringPanel = m_ScrollView->Spring();
    m_Panel = m_ScrollView->GetPanel();
    m_OriginalPos = {};
    m_ScrollView->onDragStarted.Set({this, &HunterUIBuffList::OnDragStarted_});
    m_ScrollView->onDragFinished.Set({this, &HunterUIBuffList::OnDragFinished_});
}

void HunterUIBuffList::OnDragStarted_() {
    isScrolling_ = true;
    isTriggerEdge_ = false;
}

void HunterUIBuffList::OnDragFinished_() {
    if (!m_ScrollView || !m_SpringPanel) return;
    isScrolling_ = false;
    // Content of 300 in a view of 400 springs back to the origin; content of 500 is kept inside
    // the view instead.
    const bool wider = m_ScrollView->ViewRect().width < m_ScrollView->ContentRect().width;
    m_ScrollView->keepInside = wider;
    if (!wider) m_ScrollView->SpringTo({m_OriginalPos.x, m_OriginalPos.y});
}
