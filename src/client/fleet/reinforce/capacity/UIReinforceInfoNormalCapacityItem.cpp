/*
 * Shows how full a reinforcement team is and who or what it stands at: a count against the
 * maximum, and either an army icon or a lord portrait. SetUp finds the parts and must run before a
 * record is given. SetReinforceInfo stores the record and registers for the manager's progress,
 * while CountNow and DrawCount supply the total and draw it from the same record. Both manager
 * callbacks are let go in OnDisabled.
 */
#include "client/fleet/reinforce/capacity/UIReinforceInfoNormalCapacityItem.h"

#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/reinforce/capacity/CapacityHint.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UIReinforceInfoNormalCapacityItem);

namespace {
constexpr TextId kCapacity = 201030002;
constexpr TextId kHint = 201030006;
constexpr std::string_view kIconLordPath = "UI/IconLord/IconLord";
constexpr int kHeadDepth = 11;
}  // namespace

void UIReinforceInfoNormalCapacityItem::SetUp() {
    FindCommonParts();
    // The (i) is a plain button of the kit, which takes its taps through an event added here.
    m_InfoBtn = Child<Node>("InfoBtn")->GetOrAddComponent<ButtonEvent>();
    m_InfoBtn->RegisterOnClickBtn({this, &UIReinforceInfoNormalCapacityItem::OnClickInfoBtn});
    if (m_TitleLabel) m_TitleLabel->SetText(Format::GetTextData(kCapacity));
}

// A null record is still stored, but nothing is registered or drawn for it. A record whose count
// is still 0 is drawn at once, so the bar and label don't wait for a progress callback.
void UIReinforceInfoNormalCapacityItem::SetReinforceInfo(const Shared<ReinforceInfo>& reinforce) {
    m_ReinforceInfo = reinforce;
    if (!reinforce) return;
    ReinforceInfoMgr::RegisterOnRefreshProgressCallback({this, &UIReinforceInfoNormalCapacityItem::OnRefreshProgress});
    if (reinforce->m_CurrCount == 0) DrawCount();
    DetectHead();
}

// Reads the record without a check, so a recount may run only while one is set.
int UIReinforceInfoNormalCapacityItem::CountNow() const {
    return ReinforceInfoMgr::Instance().GetReinforceTotalShipCount(m_ReinforceInfo->m_ReinforceID);
}

void UIReinforceInfoNormalCapacityItem::DrawCount() {
    DrawBar();
    if (m_ProgressLabel)
        m_ProgressLabel->SetText(Format::GetTextData(kCapacity) + " " +
                                 CountPair(m_ReinforceInfo->m_CurrCount, m_ReinforceInfo->m_MaxCount));
}

void UIReinforceInfoNormalCapacityItem::DetectHead() {
    // The target type decides how m_TargetID is read: as the target for an army icon, or, at a
    // player base, as a player ID for the portrait. Other types leave the head as it is.
    switch (m_ReinforceInfo->m_TargetObjType) {
        case ObjectType::BARBARIAN_BASE:
        case ObjectType::USE_MONSTER:
        case ObjectType::STAR_CICLE:
        case ObjectType::LEAGUE_GATE:
        case ObjectType::LEAGUE_BASE:
        case ObjectType::LEAGUE_SATELLITE: return MakeArmyIcon(m_ReinforceInfo->m_TargetID);
        case ObjectType::PLAYER_BASE: return SetLordHead();
        default: return;
    }
}

void UIReinforceInfoNormalCapacityItem::SetLordHead() {
    if (!m_HeadObj) return;
    // The portrait is cloned once and reused. If the prefab doesn't load, m_IconLordObj stays null
    // and the next call tries again.
    if (!m_IconLordObj) {
        const Ref<Node> prefab = LoadPart(kIconLordPath);
        if (!prefab) return;
        m_IconLordObj = prefab->Clone(m_HeadObj);
        PlaceUnder(m_IconLordObj, nullptr);
        m_IconLord = m_IconLordObj->Child<Lord_Head>(".");
        m_IconLord->SetUp();
        m_IconLord->SetDepth(kHeadDepth);
    }
    const int64_t player = m_ReinforceInfo->m_TargetID;
    const auto lord = RallyInfoMgr::m_PlayerLordIDMap.find(player);
    if (lord != RallyInfoMgr::m_PlayerLordIDMap.end()) {
        if (lord->second == m_ShownLordID) return;
        m_ShownLordID = lord->second;
        m_IconLord->SetImgHead(player, lord->second, false);
        m_IconLordObj->SetActive(true);
        return;
    }
    if (player <= 0) return;
    // The lord of this player isn't known yet, so the answer leads back to DetectHead, which comes
    // here again and can then find the map entry. The callback is set before the query so that no
    // answer can come ahead of it.
    RallyInfoMgr::RegisterOnQueryLordDetailsAfterCallback({this, &UIReinforceInfoNormalCapacityItem::DetectHead});
    RallyInfoMgr::QueryLordDetail(player);
}

void UIReinforceInfoNormalCapacityItem::OnClickInfoBtn() {
    CapacityHint::Toggle(m_InfoBtn->GetNode(), kHint, m_IsCurrShowHint, m_HintObjArr);
}

// The manager callbacks hold this item, so they are cleared here to keep later progress or lord
// details from reaching a disabled panel.
void UIReinforceInfoNormalCapacityItem::OnDisabled() {
    CapacityHint::Close(m_IsCurrShowHint);
    StopRecount();
    ReinforceInfoMgr::RegisterOnRefreshProgressCallback(nullptr);
    RallyInfoMgr::RegisterOnQueryLordDetailsAfterCallback(nullptr);
}
