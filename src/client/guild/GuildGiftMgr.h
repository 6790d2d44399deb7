#pragma once

#include <string>
#include <vector>

#include "client/content/tables/rows/EconomyRows.h"
#include "platform/base/Maybe.h"

/// One gift box that the player holds: a reactor core, what opening it adds, and what it may drop.
struct GuildGiftBoxInfo {
    int m_BoxID = 0;
    int m_ItemID = 0;
    std::string m_BoxName;
    std::string m_BoxImg;
    uint32_t m_EndTime = 0;  ///< Server seconds.
    int m_BatteryCount = 0;
    int m_GiftExp = 0;
    std::vector<int> m_ItemIDArr, m_ItemCountArr;

    /// The box that ends later sorts first: 1 when this one ends before the other, 0 when both end together.
    int CompareTo(const GuildGiftBoxInfo& other) const;
};

/// The figures of the guild's gift page, from the own guild's record and the reactor table, and the player's boxes.
class GuildGiftMgr {
public:
    static GuildGiftMgr& Instance();
    void SetUp() {}

    /// The gift level is the first row whose experience the guild has not reached; the bars are totals.
    void DetectGuildGiftExpAndBattery();
    void GetGuildGiftExp(int& level, int& currentExp, int& maxExp) const;
    void GetBattery(int& current, int& most) const;
    int GetDropGroupID() const { return m_DropGroupID; }

    /// In the core's order.
    void DetectGuildGiftBoxList();
    /// None before the first detection.
    const Maybe<std::vector<GuildGiftBoxInfo>>& GetGuildGiftBoxInfoList() const { return m_GuildGiftBoxInfoList; }
    int GetGuildGiftBoxCount() const;
    Maybe<GuildGiftBoxInfo> GetGuildGiftBoxInfoByBoxID(int boxID) const;
    Maybe<GuildGiftBoxInfo> GetGuildGiftBoxInfoByIndex(int index) const;

private:
    Maybe<std::vector<GuildGiftBoxInfo>> m_GuildGiftBoxInfoList;
    Maybe<Designer_ReactorData> m_CurrReactorData1, m_PrevReactorData1;
    int m_GuildGiftCurrTotalExp = 0;
    int m_TotalBattery = 0;
    int m_GuildGiftLv = 1;
    int m_GuildGiftCurrExp = 0, m_GuildGiftMaxExp = 0;
    int m_CurrBattery = 0, m_MaxBattery = 0;
    int m_DropGroupID = 0;
};
