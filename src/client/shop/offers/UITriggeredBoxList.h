#pragma once

#include <vector>

#include "client/shop/offers/TriggeredBoxMgr.h"
#include "platform/scene/Component.h"

namespace ui {
class ScrollView;
class Sprite;
class Table;
}  // namespace ui
class UITriggeredBoxItem;

/// The drop-down list of every offer, under the offer set.
class UITriggeredBoxList : public engine::Component {
public:
    static constexpr std::string_view TRIGGERED_BOX_ITEM_PREFAB_PATH = "UI/TriggeredBox/TriggeredBoxItem";

    void SetUp();
    void SetTriggerBoxList(const TriggeredBoxMgr::BoxMap& offers);
    /// Sizes the background to the offers.
    void DetectBg();
    /// The background's height for a number of offers; none keeps it.
    static Maybe<float> BgHeight(int offers);

private:
    Ref<ui::Sprite> m_Bg;
    Ref<ui::ScrollView> m_MenuScrollView;
    Ref<ui::Table> m_MenuTable;
    Ref<Node> m_OutSideBgObj;
    std::vector<Ref<UITriggeredBoxItem>> m_TriggeredBoxItemList;
    int m_AllItemCount = 0;
};
