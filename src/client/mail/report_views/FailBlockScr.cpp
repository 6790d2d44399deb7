/*
 * Two report blocks that find their widgets by node path when they are created, so renaming a node
 * in the layout detaches it from the code. The first is filled through SetUp and can lead to a
 * place on the map; the second just gets a fixed caption.
 */
#include "client/mail/report_views/FailBlockScr.h"

#include "client/mail/ReportUtil.h"
#include "client/mail/report_views/ReportPlaces.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(FailBlockScr);
REGISTER_COMPONENT(MonsterInfoBlockScr);

namespace {

constexpr TextId kHull = 903000;

}  // namespace

void FailBlockScr::OnCreated() {
    TitleLabel = Find<ui::Label>("Label");
    ContentLabel = Find<ui::Label>("ContentLabel");
    icon = Find<ui::Sprite>("Sprite");
    time = Find<ui::Label>("Label (1)");
}

void FailBlockScr::SetUp(std::string_view title, std::string_view iconName, std::string_view content, uint32_t when,
                         const Maybe<UserMapInfo>& place) {
    SetTextIfPresent(TitleLabel, title);
    SetTextIfPresent(ContentLabel, content);
    if (icon) icon->SetSprite(iconName);
    SetTextIfPresent(time, ReportUtil::GetDateStr(when));
    m_Place = place;
    // The tap is attached when there is a place, and a later SetUp without one does not detach it.
    if (place && TitleLabel) ui::Listen(TitleLabel).click = {this, &FailBlockScr::OnTitleTap};
}

void FailBlockScr::OnTitleTap(Ref<Node>) {
    // Tested again because the listener may outlast the place it was attached for.
    if (m_Place) ReportPlaces::GoTo(*m_Place);
}

void MonsterInfoBlockScr::OnCreated() {
    m_Titel = Find("Titel");
    m_Texture = Find("Container/Texture");
    m_NameLabel = Find("Container/NameLabel");
    m_Progress = Find("Container/Container/Progress");
    m_Label = Find("Container/Container/Label");
    m_NumLabel = Find("Container/Container/NumLabel");
    // This path is relative to the title node, so it is looked up there and stays null without it.
    m_TitleLabel = m_Titel ? m_Titel->Find("TitleLabel") : Ref<Node>();
    if (const Ref<ui::Label> label = m_Label ? m_Label->GetComponent<ui::Label>() : nullptr) {
        label->SetText(Format::GetTextData(kHull));
    }
}
