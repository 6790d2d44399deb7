/*
 * Shows one text row, looking up the message id from the row's data whenever that data changes;
 * the label stays blank until then.
 */
#include "client/fleet/troops/details/UITroopDetailsMsgItem.h"

#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UITroopDetailsMsgItem);

void UITroopDetailsMsgItem::SetUp() {
    RegisterOnDataChange({this, &UITroopDetailsMsgItem::OnDataChange});
    SetUpMsgItem();
}

void UITroopDetailsMsgItem::SetUpMsgItem() {
    m_MsgLabel = Find<ui::Label>("MsgLabel");
    if (m_MsgLabel) m_MsgLabel->SetText("");
}

void UITroopDetailsMsgItem::OnDataChange() {
    if (!data.has_value() || !m_MsgLabel) return;
    SetMsgLabel(std::any_cast<Shared<Data>>(data)->m_MsgID);
}

void UITroopDetailsMsgItem::SetMsgLabel(int msgID) {
    // Ids below 1 blank the label without a lookup, which also clears text left by a recycled row.
    if (m_MsgLabel) m_MsgLabel->SetText(msgID < 1 ? std::string() : Format::GetTextData(msgID));
}
