/*
 * Fills one row with an item source's icon, name and description, and jumps to that source when
 * its button is tapped. Setup stores a copy of the data, which SetItemData displays and
 * OnClickGoToUI later uses for the jump.
 */
#include "client/captains/info_window/UIHeroPowUpItem.h"

#include "client/captains/info_window/UIHeroPowUpItemSourceWindow.h"
#include "client/core_bridge/TextId.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(UIHeroPowUpItem);

namespace {

constexpr TextId kGo{100004003};

/// Closes the source window before a jump that opens another page.
void CloseSourceWindow() {
    const Ref<PopWindowManager> pop = PopWindowManager::instance;
    // An absent or inactive window is left alone, so its stored close action isn't run without
    // need.
    if (pop && pop->heroPowUpItemSourceWindow && pop->heroPowUpItemSourceWindow->IsActive())
        pop->heroPowUpItemSourceWindow->Close();
}

}  // namespace

void UIHeroPowUpItem::Setup(const SourceData& aSourceData) {
    m_SourceData = aSourceData;
    // Rows are reused with new data, so the widgets are looked up and wired only until the button
    // is found; later calls just replace the texts and icon.
    if (!m_BtnGoto && (m_BtnGoto = Find<UniversalButton>("Btn/UniversalButton"))) {
        m_BtnGoto->SetUp(ButtonEnum::BLUE, {this, &UIHeroPowUpItem::OnClickGoToUI});
        m_BtnGoto->ShowText(Format::GetTextData(kGo));
        m_Lbl_Title = Find<ui::Label>("TitleLabel");
        m_Lbl_Content = Find<ui::Label>("Label");
        m_Sp_Icon = Find<ui::Sprite>("Texture");
    }
    SetItemData();
}

void UIHeroPowUpItem::SetItemData() {
    if (!m_SourceData) return;
    if (m_Sp_Icon) m_Sp_Icon->SetSprite(m_SourceData->m_IconName);
    if (m_Lbl_Title) m_Lbl_Title->SetText(Format::GetTextData(m_SourceData->m_NameID));
    if (m_Lbl_Content) m_Lbl_Content->SetText(Format::GetTextData(m_SourceData->m_DescriptionID));
}

void UIHeroPowUpItem::OnClickGoToUI() {
    if (!m_SourceData || !FlowMgr::instance) return;
    // Handed to the flow manager instead of being called here, and it captures no row.
    static const Action<> close = &CloseSourceWindow;
    FlowMgr::instance->QuestGotoFunc(m_SourceData->m_GotoType, m_SourceData->m_GotoRef, close);
}
