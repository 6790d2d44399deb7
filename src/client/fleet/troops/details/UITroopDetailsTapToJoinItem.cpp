/*
 * Runs an action given from outside when the row's button is tapped. In the list the action comes
 * with the entry through OnDataChange; outside it, SetUpTapToJoinItem prepares the same button and
 * the owner registers the action directly.
 */
#include "client/fleet/troops/details/UITroopDetailsTapToJoinItem.h"

#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UITroopDetailsTapToJoinItem);

namespace {
constexpr TextId kTapToJoin{201030003};
}

void UITroopDetailsTapToJoinItem::SetUp() {
    RegisterOnDataChange({this, &UITroopDetailsTapToJoinItem::OnDataChange});
    InitTapToJoinItem();
    InitTapToJoinBtn();
}

void UITroopDetailsTapToJoinItem::SetUpTapToJoinItem() {
    // The button has to be found before its tap can be bound, as binding is skipped while there is
    // none.
    InitTapToJoinItem();
    InitTapToJoinBtn();
}

void UITroopDetailsTapToJoinItem::InitTapToJoinItem() {
    m_TapToJoinBtn = Find<ButtonEvent>("TapToJoinBtn");
    m_TapHintLabel = Find<ui::Label>("TapToJoinBtn/TapHintLabel");
    if (m_TapHintLabel) m_TapHintLabel->SetText(Format::GetTextData(kTapToJoin));
}

void UITroopDetailsTapToJoinItem::InitTapToJoinBtn() {
    if (m_TapToJoinBtn) m_TapToJoinBtn->RegisterOnClickBtn({this, &UITroopDetailsTapToJoinItem::OnClickTapToJoinBtn});
}

void UITroopDetailsTapToJoinItem::OnDataChange() {
    if (!data.has_value()) return;
    const auto entry = std::any_cast<Shared<Data>>(data);
    // Both fields are overwritten, so a reused row does not run the action of the entry before.
    OnClickTapToJoinItemCallback = entry->m_OnClickTapToJoinItemCallback;
    m_SelectRallyInfo = entry->m_RallyInfo;
}

void UITroopDetailsTapToJoinItem::OnClickTapToJoinBtn() {
    // The sound plays even if no action has been given.
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (OnClickTapToJoinItemCallback) OnClickTapToJoinItemCallback();
}
