/*
 * Shows the managed team's ship count as a bar and a pair of numbers, with a button that toggles a
 * hint. SetReinforceInfo registers for TroopDetailsMgr's progress notice, and that notice starts
 * the inherited recount, which calls CountNow and DrawCount each second. SetUp comes first, since
 * it finds the parts that are drawn on.
 */
#include "client/fleet/reinforce/capacity/UIReinforceInfoManageCapacityItem.h"

#include "client/fleet/reinforce/capacity/CapacityHint.h"
#include "client/fleet/troops/TroopDetailsMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UIReinforceInfoManageCapacityItem);

namespace {
constexpr TextId kCapacity = 201030002;
constexpr TextId kHint = 201030007;
}  // namespace

void UIReinforceInfoManageCapacityItem::SetUp() {
    FindCommonParts();
    // The (i) is a plain button of the kit, which takes its taps through an event added here.
    m_InfoBtn = Child<Node>("InfoBtn")->GetOrAddComponent<ButtonEvent>();
    m_InfoBtn->RegisterOnClickBtn({this, &UIReinforceInfoManageCapacityItem::OnClickInfoBtn});
    if (m_TitleLabel) m_TitleLabel->SetText(Format::GetTextData(kCapacity));
}

void UIReinforceInfoManageCapacityItem::SetReinforceInfo(const Shared<ReinforceInfo>& reinforce) {
    m_ReinforceInfo = reinforce;
    if (!reinforce) return;
    TroopDetailsMgr::RegisterOnRefreshProgressCallback({this, &UIReinforceInfoManageCapacityItem::OnRefreshProgress});
    // An empty team is drawn at once, as 0 of 120 for instance; any other count first appears with
    // the recount.
    if (reinforce->m_CurrCount == 0) DrawCount();
}

int UIReinforceInfoManageCapacityItem::CountNow() const {
    return TroopDetailsMgr::Instance().UpdateReinforceTotalShipCount();
}

void UIReinforceInfoManageCapacityItem::DrawCount() {
    DrawBar();
    if (m_ProgressLabel) m_ProgressLabel->SetText(CountPair(m_ReinforceInfo->m_CurrCount, m_ReinforceInfo->m_MaxCount));
}

void UIReinforceInfoManageCapacityItem::OnClickInfoBtn() {
    // Toggle updates the flag and the lines in place, and by them the item knows whether the
    // shared window shows its own hint.
    CapacityHint::Toggle(m_InfoBtn->GetNode(), kHint, m_IsCurrShowHint, m_HintObjArr);
}

void UIReinforceInfoManageCapacityItem::OnDisabled() {
    // Does nothing unless this item's flag is set, so an item that opened no hint leaves the
    // shared window alone.
    CapacityHint::Close(m_IsCurrShowHint);
    StopRecount();
    TroopDetailsMgr::RegisterOnRefreshProgressCallback(nullptr);
}
