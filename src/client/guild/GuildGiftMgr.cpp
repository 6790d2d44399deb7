/*
 * Turns the guild's reactor totals and the player's cores into figures ready for display. The two
 * Detect methods take snapshots, and the getters only read what the last one stored, so a change
 * in the game's data shows after the next detection.
 */
#include "client/guild/GuildGiftMgr.h"

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/ui/foundation/text/Format.h"

int GuildGiftBoxInfo::CompareTo(const GuildGiftBoxInfo& other) const {
    if (m_EndTime < other.m_EndTime) return 1;
    return m_EndTime == other.m_EndTime ? 0 : -1;
}

GuildGiftMgr& GuildGiftMgr::Instance() {
    static GuildGiftMgr instance;
    return instance;
}

void GuildGiftMgr::DetectGuildGiftExpAndBattery() {
    m_CurrReactorData1.Reset();
    m_PrevReactorData1.Reset();
    // Without a guild record the totals come from a default one, and the walk below still runs.
    const GuildInfo guild = SysPluginGuild::GetSelfGuildData().Or({});
    m_GuildGiftCurrTotalExp = static_cast<int>(guild.reactorEXP);
    m_TotalBattery = static_cast<int>(guild.reactorEnergy);
    m_GuildGiftLv = 1;
    m_GuildGiftCurrExp = m_GuildGiftMaxExp = m_DropGroupID = m_CurrBattery = m_MaxBattery = 0;

    const int levels = static_cast<int>(DataTableManager::GetReactorDataList().size());
    for (int level = 1; level <= levels; ++level) {
        const Designer_ReactorData& row = DataTableManager::GetReactorData(level);
        m_CurrReactorData1 = row;
        // The last row is tested before its own experience is compared, so it only caps the bar.
        // With rows of 100, 300 and 600, a total of 150 gives the second row and 150 of 300, while
        // 400 reaches the third and shows 300 of 300. A table of one row has no passed level and
        // uses its own figure.
        if (level == levels) {
            // Past every other level: the bar stands full at the last level that was passed.
            m_GuildGiftLv = row.LV;
            m_GuildGiftCurrExp = m_GuildGiftMaxExp = m_PrevReactorData1 ? m_PrevReactorData1->EXP : row.EXP;
            m_DropGroupID = row.ItemDataID1;
            break;
        }
        m_GuildGiftMaxExp = row.EXP;
        // A total equal to the row's figure has passed it: 100 of 100 already moves on to the next
        // row.
        if (m_GuildGiftCurrTotalExp >= row.EXP) {
            m_PrevReactorData1 = row;
            continue;
        }
        m_GuildGiftLv = row.LV;
        m_GuildGiftCurrExp = m_GuildGiftCurrTotalExp;
        m_DropGroupID = row.ItemDataID1;
        break;
    }
    m_CurrBattery = m_TotalBattery;
    // Has to follow the loop, which settles the level whose capacity is read.
    m_MaxBattery = DataTableManager::GetReactorData(m_GuildGiftLv).Energy;
}

void GuildGiftMgr::GetGuildGiftExp(int& level, int& currentExp, int& maxExp) const {
    level = m_GuildGiftLv;
    currentExp = m_GuildGiftCurrExp;
    maxExp = m_GuildGiftMaxExp;
}

void GuildGiftMgr::GetBattery(int& current, int& most) const {
    current = m_CurrBattery;
    most = m_MaxBattery;
}

void GuildGiftMgr::DetectGuildGiftBoxList() {
    // Comes before the early return, so a player without boxes gets an empty list, not the none
    // that stands for no detection yet.
    m_GuildGiftBoxInfoList.Emplace();
    const int count = SysPluginGuild::GetCoreListCount();
    if (count < 1) return;
    for (const int16_t id : SysPluginGuild::GetCoreList(count)) {
        const Maybe<CoreData> core = SysPluginGuild::GetCoreData(static_cast<uint16_t>(id));
        // Cores without data are left out, so the list can be shorter than count.
        if (!core || !core->seqData) continue;
        const Designer_ItemData& item = DataTableManager::GetItemData(core->seqData->value);
        GuildGiftBoxInfo box;
        box.m_BoxID = core->seqData->id;
        box.m_ItemID = static_cast<int>(core->seqData->value);
        box.m_BoxName = Format::Fill(Format::GetTextData(item.NameID), item.Value4);
        box.m_BoxImg = item.IconName;
        box.m_EndTime = core->seqData->time;
        box.m_BatteryCount = item.Value2;
        box.m_GiftExp = item.Value3;
        // The call fills equipment lists too, but a box keeps only the items.
        std::vector<int> equipment, equipmentCounts;
        SysPluginData::GetDropListArrayByDropGroupID(item.Value1, box.m_ItemIDArr, box.m_ItemCountArr, equipment,
                                                     equipmentCounts);
        m_GuildGiftBoxInfoList->push_back(std::move(box));
    }
}

int GuildGiftMgr::GetGuildGiftBoxCount() const {
    return m_GuildGiftBoxInfoList ? static_cast<int>(m_GuildGiftBoxInfoList->size()) : 0;
}

Maybe<GuildGiftBoxInfo> GuildGiftMgr::GetGuildGiftBoxInfoByBoxID(int boxID) const {
    if (!m_GuildGiftBoxInfoList) return {};
    for (const GuildGiftBoxInfo& box : *m_GuildGiftBoxInfoList) {
        // The caller gets a copy, which a later detection leaves unchanged.
        if (box.m_BoxID == boxID) return box;
    }
    return {};
}

Maybe<GuildGiftBoxInfo> GuildGiftMgr::GetGuildGiftBoxInfoByIndex(int index) const {
    // Before any detection the count is 0, so every index is turned away here and the list below
    // is known to exist.
    if (index < 0 || index >= GetGuildGiftBoxCount()) return {};
    return m_GuildGiftBoxInfoList->at(static_cast<size_t>(index));
}
