/*
 * Fills the drop-down list with one item for each offer and fits the background to their number.
 * SetTriggerBoxList reuses the items it already has, hides those left over and clones the prefab
 * for offers that still lack one. It also stores the count that DetectBg reads, so it has to run
 * first.
 */
#include "client/shop/offers/UITriggeredBoxList.h"

#include "client/content/tables/DataTableManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/shop/offers/UITriggeredBoxItem.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(UITriggeredBoxList);

void UITriggeredBoxList::SetUp() {
    FindOnce(m_Bg, GetNode(), "Bg");
    FindOnce(m_MenuScrollView, GetNode(), "ScrollView");
    FindOnce(m_MenuTable, GetNode(), "ScrollView/Table");
    FindOnce(m_OutSideBgObj, GetNode(), "OutSideBg");
    if (m_OutSideBgObj) {
        ui::Listen(m_OutSideBgObj).click = {this, [this](Ref<Node>) {
                                                Taps::PlayConfirm();
                                                SetActive(false);
                                            }};
    }
}

void UITriggeredBoxList::SetTriggerBoxList(const TriggeredBoxMgr::BoxMap& offers) {
    m_AllItemCount = static_cast<int>(offers.size());
    // Items whose node has gone are dropped first, because the loop below uses each entry without
    // a check.
    std::erase_if(m_TriggeredBoxItemList, [](const Ref<UITriggeredBoxItem>& item) { return !item; });
    const auto fill = [](const Ref<UITriggeredBoxItem>& item, const Shared<TriggeredBoxInfo>& info) {
        // SetUp comes first: it finds the icon that SetIcon needs and clears the item's timed-out
        // mark.
        item->SetUp();
        if (MainUIMgr::instance)
            item->RegisterOnRefreshTriggeredBoxUnitListCallback(
                {MainUIMgr::instance, &MainUIMgr::RefreshTriggeredBoxUnitList});
        item->SetSelectTriggeredBoxInfo(info);
        item->SetIcon(DataTableManager::GetTriggeredBoxData(info->m_TriggerID).IconName);
        item->SetTimer(info->m_ExpiredTime);
        // The item's click handler reads the trigger id back from this name, so a reused item must
        // be renamed with each new offer.
        item->GetNode()->SetName(std::to_string(info->m_TriggerID));
        item->SetActive(true);
    };
    // Both loops share this iterator. With three items and five offers, the first loop refills
    // three and the second clones two; with five items and two offers, three items are hidden.
    auto offer = offers.begin();
    for (const Ref<UITriggeredBoxItem>& item : m_TriggeredBoxItemList) {
        if (offer != offers.end()) {
            fill(item, offer->second);
            ++offer;
        } else {
            item->SetActive(false);
        }
    }
    const Ref<Node> prefab = LoadPart(TRIGGERED_BOX_ITEM_PREFAB_PATH);
    if (prefab && m_MenuTable) {
        for (; offer != offers.end(); ++offer) {
            const Ref<UITriggeredBoxItem> item =
                prefab->Clone(m_MenuTable->GetNode())->GetComponent<UITriggeredBoxItem>();
            if (!item) continue;
            fill(item, offer->second);
            m_TriggeredBoxItemList.push_back(item);
        }
    }
    if (m_MenuTable) m_MenuTable->Reposition();
    if (m_MenuScrollView) m_MenuScrollView->ResetPosition();
}

// Up to two offers give no height, three or four give 180, five or six give 270, and from seven on
// it stays at 280.
Maybe<float> UITriggeredBoxList::BgHeight(int offers) {
    if (offers <= 2) return {};
    if (offers <= 4) return 180.f;
    if (offers <= 6) return 270.f;
    return 280.f;
}

void UITriggeredBoxList::DetectBg() {
    const Maybe<float> height = BgHeight(m_AllItemCount);
    // Only the height changes; the width is kept.
    if (m_Bg && height) m_Bg->SetSize({m_Bg->Size().x, *height});
}
