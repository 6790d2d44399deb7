/*
 * Shows how full the team at a star building or gate is, with the target's army icon and a fixed
 * hint text. Progress comes from the troop details manager; OnRefreshProgress turns it into a
 * recount, which takes its total from CountNow and is drawn by DrawCount.
 */
#include "client/fleet/reinforce/capacity/UIReinforceInfoStarBuildCapacityItem.h"

#include "client/fleet/troops/TroopDetailsMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ObjectType.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UIReinforceInfoStarBuildCapacityItem);

namespace {
constexpr TextId kCapacity = 201030002;
constexpr TextId kHint = 201030010;
}  // namespace

void UIReinforceInfoStarBuildCapacityItem::SetUp() {
    FindCommonParts();
    m_HintLabel = Find<ui::Label>("Info/HintLabel");
    if (m_TitleLabel) m_TitleLabel->SetText(Format::GetTextData(kCapacity));
    if (m_HintLabel) m_HintLabel->SetText(Format::GetTextData(kHint));
}

void UIReinforceInfoStarBuildCapacityItem::SetReinforceInfo(const Shared<ReinforceInfo>& reinforce) {
    m_ReinforceInfo = reinforce;
    if (!reinforce) return;
    MakeArmyIcon(reinforce->m_TargetID);
    TroopDetailsMgr::RegisterOnRefreshProgressCallback(
        {this, &UIReinforceInfoStarBuildCapacityItem::OnRefreshProgress});
    if (reinforce->m_CurrCount == 0) DrawCount();
}

void UIReinforceInfoStarBuildCapacityItem::OnRefreshProgress(int) {
    // The ID passed in is not used; the type of the stored record decides whether to recount.
    // Without a record the type reads as 0, so a late callback doesn't touch a null pointer.
    const uint8_t type = m_ReinforceInfo ? m_ReinforceInfo->m_TargetObjType : 0;
    if (type == ObjectType::STAR_CICLE || type == ObjectType::LEAGUE_GATE) StartRecount(RecountID());
}

int UIReinforceInfoStarBuildCapacityItem::CountNow() const {
    // No reinforcement ID is passed, so the manager decides which team's troops are added up.
    return TroopDetailsMgr::Instance().UpdateReinforceTotalShipCount();
}

void UIReinforceInfoStarBuildCapacityItem::DrawCount() {
    DrawBar();
    if (m_ProgressLabel)
        m_ProgressLabel->SetText(Format::Captioned(
            Format::GetTextData(kCapacity), CountPair(m_ReinforceInfo->m_CurrCount, m_ReinforceInfo->m_MaxCount)));
}

void UIReinforceInfoStarBuildCapacityItem::OnDisabled() {
    StopRecount();
    TroopDetailsMgr::RegisterOnRefreshProgressCallback(nullptr);
}
