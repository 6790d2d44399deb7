/*
 * Keeps an item's bar and count in step with its record. StartRecount runs a tween that stores
 * CountNow in the record's m_CurrCount each second and then calls DrawCount, which derived items
 * override to add their text. FindCommonParts has to run first, since drawing and the army icon
 * use the parts it finds and skip the optional ones that are absent.
 */
#include "client/fleet/reinforce/capacity/ReinforceCapacityItem.h"

#include <algorithm>

#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UIIconArmy.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"

namespace {
constexpr TextId kCountPair = 100002003;
constexpr std::string_view kIconArmyPath = "UI/IconArmy/IconArmy";
constexpr int kHeadDepth = 11;
}  // namespace

// A limit of 0 is taken as 1, which avoids a division by zero. So 30 of 120 gives 0.25, 150 of 120
// is held at 1, and 0 of 0 gives 0.
float ReinforceCapacityItem::Ratio(int current, int limit) {
    return std::clamp(static_cast<float>(current) / static_cast<float>(limit < 1 ? 1 : limit), 0.0f, 1.0f);
}

std::string ReinforceCapacityItem::CountPair(int current, int limit) {
    return Format::Text(kCountPair, Format::ValueFormat(current), Format::ValueFormat(limit));
}

void ReinforceCapacityItem::FindCommonParts() {
    m_TitleLabel = Find<ui::Label>("Info/TitleLabel");
    // A guild building's item counts its team in a label of its own, with no bar.
    m_ProgressLabel = engine::FindOptional<ui::Label>(GetNode(), "Progress/ProgressLabel");
    m_Bar = engine::FindOptional<ui::ProgressBar>(GetNode(), "Progress/Bar");
    // Only the items that show whose ships they count have a head; the managing item has none.
    m_HeadObj = engine::FindOptional(GetNode(), "Head");
}

void ReinforceCapacityItem::StartRecount(const char* id) {
    // Repeated progress notices leave a running recount alone rather than starting its second
    // afresh.
    if (m_Recount) return;
    m_Recount = engine::Tween::Every(1, {this,
                                         [this] {
                                             if (!m_ReinforceInfo) return;
                                             m_ReinforceInfo->m_CurrCount = CountNow();
                                             DrawCount();
                                         }})
                    .Id(id);
}

void ReinforceCapacityItem::StopRecount() {
    m_Recount.Kill();
    // The emptied handle lets a later StartRecount pass its check, so an item shown again can
    // count again.
    m_Recount = {};
}

void ReinforceCapacityItem::DrawBar() {
    if (m_Bar && m_ReinforceInfo) m_Bar->SetValue(Ratio(m_ReinforceInfo->m_CurrCount, m_ReinforceInfo->m_MaxCount));
}

void ReinforceCapacityItem::DrawCount() {
    DrawBar();
}

void ReinforceCapacityItem::MakeArmyIcon(int64_t targetID) {
    if (!m_HeadObj) return;
    // The icon is cloned once and reused for later targets; if the prefab fails to load, the next
    // call tries again.
    if (!m_IconArmyObj) {
        const Ref<Node> prefab = LoadPart(kIconArmyPath);
        if (!prefab) return;
        m_IconArmyObj = prefab->Clone(m_HeadObj);
        PlaceUnder(m_IconArmyObj, nullptr);
    }
    const Ref<UIIconArmy> icon = m_IconArmyObj->Find<UIIconArmy>(".");
    if (!icon) return;
    icon->SetUp();
    icon->SetDepth(kHeadDepth);
    icon->SetArmyIcon(targetID);
    m_IconArmyObj->SetActive(true);
}
