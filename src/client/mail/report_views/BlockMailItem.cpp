/*
 * Fills a grid with one entry for each item of a mail and sizes the block to hold them. Each SetUp
 * adds entries through AddItem, then Finish lays out the grid, hides the hint and grows the
 * widget. Heights and positions are worked out from values noted on first use, so a reused block
 * does not keep growing. SetUp does not clear the grid, so Release has to run before the block is
 * filled again.
 */
#include "client/mail/report_views/BlockMailItem.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/economy/SysPluginMall.h"
#include "client/mail/reports/BackStageMailInfo.h"
#include "client/mail/reports/GuildMailInfo.h"
#include "client/mail/reports/SystemMailInfo.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UI_MailItemInfo.h"
#include "core_api/enums/MailEnums.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(BlockMailItem);

namespace {

constexpr int kGems = 10;
/// The room that the line under the items takes.
constexpr float kReceivedHeight = 28;

// Accepts digits only: "120" builds up as 1, 12, 120, while a sign, a space or a letter anywhere
// gives 0, as does an empty text.
int ParseInt(const std::string& text) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

void BlockMailItem::AddItem(int itemId, int count) {
    if (!m_ItemPrefab || !m_UIGrid) return;
    const Ref<Node> entry = m_ItemPrefab->Clone(m_UIGrid->GetNode());
    PlaceUnder(entry, nullptr, ItemSize);
    entry->SetActive(true);
    // The entries only show what came; they take no taps.
    if (const Ref<ui::HitBox> hit = entry->FindInChildren<ui::HitBox>(true)) hit->SetEnabled(false);
    const Ref<UI_MailItemInfo> info = entry->FindInChildren<UI_MailItemInfo>(true);
    // The clone is in the grid by now, so an entry without this component still counts as an item
    // in Finish.
    if (!info) return;
    info->SetUp();
    const Maybe<ItemData> item = SysPluginData::GetItemData(itemId);
    if (item) {
        info->SetItemData(item);
        info->SetItemName(TableValueFormat::_TableValueFormat_ItemData_Name(itemId));
    } else {
        // An id that the tables lack shows its number instead of a name, and its count is still
        // set below.
        info->SetItemName("NO ITEM ID " + std::to_string(itemId));
    }
    info->SetItemNum(count);
}

template <class Mail>
void BlockMailItem::AddAttachments(const Mail& mail) {
    int item = 0;
    int count = 0;
    // The first index that GetItem refuses ends the list, so items after a gap are not read.
    for (int i = 0; i < kMostItems && mail.GetItem(i, item, count); ++i) AddItem(item, count);
    Finish();
}

void BlockMailItem::Finish() {
    if (!m_UIGrid) return;
    const int count = m_UIGrid->GetNode()->ChildCount();
    if (count > 0) ShowIfPresent(m_Hint, false);
    m_UIGrid->Reposition();
    // With no entries the hint stays as it was and the block keeps its height.
    if (!BaseWidget || count == 0) return;
    if (m_oriWidgetHeight == 0) m_oriWidgetHeight = BaseWidget->Height();
    // Each line of items takes its own room, so that a second line stays inside the block, and the line that says they
    // were received stays under the last.
    const int lines = m_UIGrid->perLine > 0 ? engine::Divide(count + m_UIGrid->perLine - 1, m_UIGrid->perLine) : 1;
    // The extra room below the first line. Seven items at five to a line make (7 + 5 - 1) / 5 = 2
    // lines, so cells 100 high give 100 here.
    const float lower = static_cast<float>(lines - 1) * m_UIGrid->cell.y;
    BaseWidget->SetHeight(m_oriWidgetHeight + lower + (m_Received ? kReceivedHeight : 0));
    if (!m_Received) return;
    const Ref<Node> received = m_Received->GetNode();
    if (!m_oriReceivedPosition) m_oriReceivedPosition = received->LocalPosition();
    // Counts from the noted position, not the current one, or the line would sink further with
    // each reuse.
    received->SetLocalPosition(*m_oriReceivedPosition - Vec3{0, lower, 0});
    received->SetActive(true);
}

void BlockMailItem::SetUp(const SystemMailInfo& mail) {
    if (mail.MailDataID() != static_cast<uint32_t>(core_api::EMailID::SYSTEM_CASH)) return AddAttachments(mail);
    const Maybe<MallCashPackData> pack = SysPluginMall::GetMallCashPackData(ParseInt(mail.GetParamByIndex(0)));
    // An unknown pack leaves before Finish, so the hint and the height stay untouched.
    if (!pack) return;
    if (pack->m_GetGem > 0) AddItem(kGems, pack->m_GetGem);
    if (pack->m_GiftID > 0) AddItem(pack->m_GiftID, 1);
    std::vector<int> ids;
    std::vector<int> counts;
    std::vector<int> equipment;
    std::vector<int> equipmentCounts;
    SysPluginData::GetDropListArrayByDropGroupID(pack->m_GroupDataID, ids, counts, equipment, equipmentCounts);
    // Stops at the shorter list. The limit of kMostItems applies to attachments, not to a pack.
    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) AddItem(ids[i], counts[i]);
    Finish();
}

void BlockMailItem::SetUp(const BackStageMailInfo& mail) {
    AddAttachments(mail);
}

void BlockMailItem::SetUp(const GuildMailInfo& mail) {
    AddAttachments(mail);
}

// Finish hides the hint when there are entries, so a hint set after SetUp shows beside them.
void BlockMailItem::SetHint(std::string_view text) {
    SetTextIfPresent(m_Hint, text);
    ShowIfPresent(m_Hint, true);
}

void BlockMailItem::Release() {
    if (m_UIGrid) DiscardChildren(m_UIGrid->GetNode());
    // Zero means that Finish has not noted a height yet, so there is nothing to restore.
    if (BaseWidget && m_oriWidgetHeight > 0) BaseWidget->SetHeight(m_oriWidgetHeight);
    ShowIfPresent(m_Received, false);
}
