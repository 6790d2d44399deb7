/*
 * Builds a section of item icons in two stages. SetUp writes the title and copies the item list
 * out of a battle or mining report, and OnStarted later turns that list into cloned icons under
 * the grid. SetUp therefore has to run after OnCreated has found the nodes and before OnStarted
 * reads the list.
 */
#include "client/mail/report_views/PropAwardBlockScr.h"

#include "client/battle/regional/BattleReportBase.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/mail/reports/MiningReport.h"
#include "client/ui/foundation/hints/UI_HintBase.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "core_api/enums/MailEnums.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(PropAwardBlockScr);

namespace {

constexpr TextId kNoItems = 901217;
constexpr TextId kTitle = 901307;
constexpr float kIconSize = 0.6F;
constexpr int kLowestItemType = 10;

}  // namespace

void PropAwardBlockScr::OnCreated() {
    m_Titel = Find("Titel");
    m_Grid = Find<ui::Grid>("Grid");
    m_Prop = Find("Prop");
    m_NoItemHint = Find("hint");
    if (m_NoItemHint) {
        if (const Ref<ui::Label> label = m_NoItemHint->GetComponent<ui::Label>())
            label->SetText(Format::GetTextData(kNoItems));
    }
}

void PropAwardBlockScr::SetUp(int reportType, Shared<ReportBase> report) {
    if (m_Titel) SetTextAt(m_Titel, "TitleLabel", Format::GetTextData(kTitle));
    using ReportType = core_api::ReportType;
    const auto type = static_cast<ReportType>(reportType);
    if (type == ReportType::BATTLE || type == ReportType::STELLAR_WAR) {
        // The cast gives an empty pointer when the report is of another class than its type number
        // says, and the list then keeps what it held.
        if (const Shared<BattleReportBase> battle = report.As<BattleReportBase>()) m_ItemList = battle->GetItemList();
    } else if (type == ReportType::MINING) {
        if (const Shared<MiningReport> mining = report.As<MiningReport>()) m_ItemList = mining->GetItemList();
    }
}

void PropAwardBlockScr::OnStarted() {
    if (m_ItemList.empty()) GetNode()->SetActive(false);
    const Ref<Node> source = UI_ItemIcon_Old::GetOrig();
    for (const auto& [id, count] : m_ItemList) {
        const Maybe<ItemData> item = SysPluginData::GetItemData(id);
        // Items whose resource type is 10 or lower get no icon, so type 10 is skipped and type 11
        // is drawn. An id without item data is passed over too, as is everything when the icon
        // template or the grid is absent.
        if (!item || item->m_ResourceType <= kLowestItemType || !source || !m_Grid) continue;
        const Ref<Node> made = source->Clone(m_Grid->GetNode());
        PlaceUnder(made, nullptr);
        made->SetActive(true);
        if (const Ref<UI_ItemIcon_Old> icon = made->GetComponent<UI_ItemIcon_Old>()) {
            icon->SetUp(HintWindowDirection::HORIZONTAL_1);
            icon->SetItemData(item, static_cast<int>(count), kIconSize, true, false, true);
        }
    }
    ShowIfPresent(m_NoItemHint, m_ItemList.empty());
    // The grid is laid out once, after the last clone has been added, so that the layout takes in
    // all of them.
    if (m_Grid) m_Grid->Reposition();
}

// Counts the children of the grid's node rather than the entries of the list, so entries that
// OnStarted skipped are not included. Without a grid the result is 0.
int PropAwardBlockScr::ShownItems() const {
    return m_Grid ? m_Grid->GetNode()->ChildCount() : 0;
}
