/*
 * Fills the privileges window from the authority table: SetUp binds the title bar and the list,
 * then clones a template line for each row that is to show and sets its text and ticks. The close
 * button only hands control to the callback given through SetHideEvent.
 */
#include "client/guild/GuildLv.h"

#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/ui/foundation/pages/UITitleBgCtrl.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"

REGISTER_COMPONENT(GuildLv);

namespace {

constexpr TextId kTitle{208100007};
constexpr int kAuthorityTable = 40;

}  // namespace

void GuildLv::SetUp() {
    const Ref<UITitleBgCtrl> title = Child<UITitleBgCtrl>("TitleBg01");
    title->GetNode()->SetActive(true);
    title->SetUp(Format::GetTextData(kTitle), nullptr, {this, &GuildLv::onClickClose});
    Child<ui::Label>("LabelPrivilege")->SetText(Format::GetTextData(kTitle));
    ScrollView = Child<ui::ScrollView>("GeneralMember/Scroll View");
    Table = Child<ui::Table>("GeneralMember/Scroll View/Table");
    CloneObj = Table->GetNode()->Child("ItemPermission");
    // The template lies inside the table itself, so it is switched off here and each clone is
    // switched on.
    CloneObj->SetActive(false);
    const int rows = LoadData::FuncGameData_GetTableDataSize(kAuthorityTable);
    for (int index = 0; index < rows; ++index) {
        const Maybe<GuildAuthorityData> row = SysPluginGuild::GetGuildAuthorityDataByIndex(index);
        // A missing row, or one whose m_Show is 0 or less, leaves no line.
        if (!row || row->m_Show <= 0) continue;
        const Ref<Node> line = CloneObj->Clone(Table->GetNode());
        line->SetActive(true);
        // Padding lets the names sort by id as text: "0009" comes before "0010", while "9" would
        // come after "10".
        line->SetName(engine::PadLeft(std::to_string(row->m_ID), 4, '0'));
        line->Child<ui::Label>("LabelSlogan")->SetText(Format::GetTextData(row->m_DescriptionID));
        const int ranks[] = {row->m_Authority1, row->m_Authority2, row->m_Authority3, row->m_Authority4,
                             row->m_Authority5};
        for (int rank = 0; rank < 5; ++rank) {
            // Ticks count from 1: rank 4 reads m_Authority5 and switches IconTick05.
            line->Child("TableTickX5/IconTick0" + std::to_string(rank + 1))->SetActive(ranks[rank] > 0);
        }
        Table->Reposition();
    }
    ScrollView->ResetPosition();
}

void GuildLv::onClickClose() {
    if (CloseCallback) CloseCallback();
}
