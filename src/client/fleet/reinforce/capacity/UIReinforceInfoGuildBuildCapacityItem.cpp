/*
 * Lays out a guild building's item from three sources: the galaxy query gives the title,
 * GuildBuildingUIManager the durability and status lines, and TroopDetailsMgr the ship count.
 * SetReinforceInfo sets all three going and expects SetUp to have found the labels. Two one-second
 * repeats then run side by side, the inherited recount and RepeatPerSec for the lines, and
 * OnDisabled stops both. The wait for the lines belongs to the file, so all instances share it.
 */
#include "client/fleet/reinforce/capacity/UIReinforceInfoGuildBuildCapacityItem.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/fleet/troops/TroopDetailsMgr.h"
#include "client/guild/territory/GuildBuildingUIManager.h"
#include "client/guild/territory/GuildObjectIds.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UIReinforceInfoGuildBuildCapacityItem);

namespace {

using Show = ReinforceInfoEnums::ReinforceShow;

constexpr TextId kCapacity = 201030002;
constexpr TextId kReinforceHint = 201030010;
constexpr TextId kConstructHint = 208040020;
constexpr TextId kMiningHint = 208040019;

/// The building's lines, asked for by the item laid out last: the one manager that reads them answers only that one.
TimeoutManager::Waits g_LinesWaits;

// The building is looked up by its place, map and coordinates, not by the target's id.
int64_t KeyOf(const ReinforceInfo& reinforce) {
    return SysPluginGalaxy::MakeStaticMapObjId(reinforce.m_TargetMapID, reinforce.m_TargetMapX, reinforce.m_TargetMapY);
}

}  // namespace

void UIReinforceInfoGuildBuildCapacityItem::SetUp() {
    FindCommonParts();
    m_DurabilityLabel = Find<ui::Label>("Info/DurabilityLabel");
    m_StatusLabel = Find<ui::Label>("Info/Group/StatusLabel");
    m_CapacityLabel = Find<ui::Label>("Info/Group/CapacityLabel");
    m_HintLabel = Find<ui::Label>("Info/HintLabel");
}

void UIReinforceInfoGuildBuildCapacityItem::SetReinforceInfo(const Shared<ReinforceInfo>& reinforce) {
    m_ReinforceInfo = reinforce;
    if (!reinforce) return;
    // A target of another type gets neither icon, title, count nor lines from here, only the hint
    // for its mode.
    if (guild_object::IsBuildingType(reinforce->m_TargetObjType)) {
        MakeArmyIcon(reinforce->m_TargetID);
        if (SysPlugin::instance && SysPlugin::instance->Galaxy)
            SysPlugin::instance->Galaxy->QuerySingleObjInfo(
                KeyOf(*reinforce), {this, &UIReinforceInfoGuildBuildCapacityItem::OnBuildingRead});
        StartRecount(RecountID());
        // Laid out as the connection is being restored, it waits for no lines: the sign-in drops them.
        if (NewsCanCome()) g_LinesWaits.Start(true);
        // Called after the wait has started, so that even an answer given within this call finds a
        // wait to end.
        GuildBuildingUIManager::Instance().SetUp(
            UserMapInfo{reinforce->m_TargetMapID, reinforce->m_TargetMapX, reinforce->m_TargetMapY},
            reinforce->m_TargetID, {this, &UIReinforceInfoGuildBuildCapacityItem::OnLinesReady});
    }
    SetHintByMode();
}

void UIReinforceInfoGuildBuildCapacityItem::OnBuildingRead(const Maybe<MapObjectData>& object) {
    if (!m_TitleLabel) return;
    // The low 32 bits of the object's id name its data row: an id of 0x0000000500000007 asks for
    // row 7. A missing object or row clears the title instead of leaving an earlier building's
    // name.
    const Maybe<ObjectData> row =
        object ? SysPluginGalaxy::GetObjectData(static_cast<int>(object->id & 0xFFFFFFFF)) : Maybe<ObjectData>();
    m_TitleLabel->SetText(row ? Format::Text(row->m_NameID, row->m_LV) : std::string());
}

void UIReinforceInfoGuildBuildCapacityItem::OnLinesReady() {
    // Draws at once, as the repeat first fires a second later. The earlier repeat is cancelled
    // before the new one is set, so a second answer does not leave two running.
    RepeatPerSec();
    CancelCall(&UIReinforceInfoGuildBuildCapacityItem::RepeatPerSec);
    CallRepeating(1, 1, &UIReinforceInfoGuildBuildCapacityItem::RepeatPerSec);
    g_LinesWaits.End();
}

void UIReinforceInfoGuildBuildCapacityItem::RepeatPerSec() {
    std::string title, value;
    GuildBuildingUIManager& lines = GuildBuildingUIManager::Instance();
    // Both reads fill the same two strings, so the first line must be in its label before the
    // second is read.
    lines.GetFirstLineString(title, value);
    if (m_DurabilityLabel) m_DurabilityLabel->SetText(Format::Captioned(title, value));
    lines.GetSecondLineString(title, value);
    if (m_StatusLabel) m_StatusLabel->SetText(Format::Captioned(title, value));
}

// Picks the hint by the record's mode, and hides the team's count for mining. A mode not listed
// leaves both labels as they were.
void UIReinforceInfoGuildBuildCapacityItem::SetHintByMode() {
    TextId hint = 0;
    bool capacity = true;
    switch (m_ReinforceInfo->m_ReinforceShow) {
        case Show::NORMAL:
        case Show::MANAGE: hint = kReinforceHint; break;
        case Show::CONSTRUCT: hint = kConstructHint; break;
        case Show::MINING:
            hint = kMiningHint;
            capacity = false;
            break;
        default: return;
    }
    if (m_HintLabel) m_HintLabel->SetText(Format::GetTextData(hint));
    if (m_CapacityLabel) m_CapacityLabel->SetActive(capacity);
}

int UIReinforceInfoGuildBuildCapacityItem::CountNow() const {
    return TroopDetailsMgr::Instance().UpdateReinforceTotalShipCount();
}

// Replaces the base drawing without calling it, as this item has no bar. The record is used
// unchecked, because the recount that calls this has already found it set.
void UIReinforceInfoGuildBuildCapacityItem::DrawCount() {
    if (m_CapacityLabel)
        m_CapacityLabel->SetText(Format::Captioned(
            Format::GetTextData(kCapacity), CountPair(m_ReinforceInfo->m_CurrCount, m_ReinforceInfo->m_MaxCount)));
}

void UIReinforceInfoGuildBuildCapacityItem::OnDisabled() {
    // This override takes the place of the base one, so it has to stop the recount itself.
    StopRecount();
    CancelCall(&UIReinforceInfoGuildBuildCapacityItem::RepeatPerSec);
}
