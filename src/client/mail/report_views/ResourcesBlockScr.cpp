/*
 * Shows resource totals in numbered containers. The SetUp overload with a title stores a copy of
 * the totals, and OnStarted reads it once to fill the containers, so totals set after that do not
 * reach the labels.
 */
#include "client/mail/report_views/ResourcesBlockScr.h"

#include "client/mail/reports/ReportBase.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(ResourcesBlockScr);

void ResourcesBlockScr::OnCreated() {
    m_Titel = Find("Titel");
    m_Grid = Find<ui::Grid>("Grid");
    m_DescLable = Find<ui::Label>("DescLabel");
}

void ResourcesBlockScr::SetUp(int, Shared<ReportBase>) {}

void ResourcesBlockScr::SetUp(std::string_view title, const Amounts& resources) {
    if (m_Titel) SetTextAt(m_Titel, "TitleLabel", title);
    m_ResourceList = resources;
}

void ResourcesBlockScr::OnStarted() {
    // The totals are optional: if none were ever set, the containers stay as the template has
    // them, which differs from an empty map, where each one found is hidden.
    if (!m_ResourceList || !m_Grid) return;
    for (int i = 0; i < 5; ++i) {
        const Ref<Node> container = m_Grid->GetNode()->Find("Container" + std::to_string(i));
        if (!container) continue;
        // Keys start at 1 and containers at 0, so Container1 shows the amount under key 2 and
        // Container4 the one under key 5.
        const auto found = m_ResourceList->find(static_cast<uint16_t>(i + 1));
        const bool held = found != m_ResourceList->end();
        container->SetActive(held && i != 0);
        if (!held) continue;
        if (const Ref<ui::Label> label = container->FindInChildren<ui::Label>(true)) {
            // A key that is present with amount 0 keeps its container visible and reads "--"; only
            // a missing key hides it.
            label->SetText(found->second == 0 ? "--" : Format::ValueFormat(static_cast<int>(found->second)));
        }
    }
    m_Grid->Reposition();
}
