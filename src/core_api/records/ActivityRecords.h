#pragma once

#include <array>
#include <cstdint>

#include "core_api/FixedText.h"
#include "platform/base/Fields.h"

// Quests, events and rankings.

/// A quest.
struct QuestData {
    int m_ID = 0;
    int m_Type = 0;
    int m_Prequest = 0;
    int m_Level = 0;
    int m_LordLVmin = 0;
    int m_LordLVmax = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_GroupType = 0;
    int m_ConditionID = 0;
    int m_ConditionValue1 = 0;
    int m_ConditionValue2 = 0;
    int m_LinkData = 0;
    int m_Drop1 = 0;
    int m_EventSelect1Time = 0;
    int m_Drop2 = 0;
    int m_EventSelect2Time = 0;
    int m_GotoType = 0;
    int m_GotoRef = 0;

    FIELDS(m_ID, m_Type, m_Prequest, m_Level, m_LordLVmin, m_LordLVmax, m_NameID, m_DescriptionID, m_GroupType,
           m_ConditionID, m_ConditionValue1, m_ConditionValue2, m_LinkData, m_Drop1, m_EventSelect1Time, m_Drop2,
           m_EventSelect2Time, m_GotoType, m_GotoRef);
};

/// How far the player is with a quest.
struct QuestInfo {
    enum QuestInfo_Type { STATE_COUNTING = 1, STATE_REWARD = 2, STATE_COMPLETE = 3 };

    int m_ID = 0;
    int m_Type = 0;
    int m_Prequest = 0;
    int m_Condition = 0;
    int m_SubType = 0;
    int m_Goal = 0;
    int m_Count = 0;
    uint8_t m_State = 0;

    /// A `QuestInfo_Type`.
    int GetState() const { return m_State % 10; }

    FIELDS(m_ID, m_Type, m_Prequest, m_Condition, m_SubType, m_Goal, m_Count, m_State);
};

/// Something that can be counted. Rows 500 to 699 are the lord's statistics.
struct ConditionType {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_Type = 0;
    int m_Group = 0;

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_Type, m_Group);
};

namespace core_api {

/// An event.
struct ActivityData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_SloganID = 0;
    int m_LevelTag = 0;
    int m_ActivityType = 0;
    int m_CheckInGroup = 0;
    int m_ScheduleDataID = 0;
    int m_TradeGroupID = 0;
    int m_ObjectDataID = 0;
    std::array<int, 20> m_ConditionType{};  ///< Quests, score groups or a store type, by `m_ActivityType`.
    std::array<int, 20> m_Integral{};       ///< Score thresholds, ascending.
    std::array<int, 20> m_DropGroupID{};    ///< Their rewards.
    int m_RewardRate = 0;
    RowText m_IconName;
    RowText m_InnerIconName;
    int m_RankRewardID1 = 0;
    int m_RankRewardID2 = 0;
    int m_GotoType = 0;
    int m_GotoRef = 0;
    int m_Sequence = 0;
    int m_ActGroupID = 0;
    RowText m_ActIcon;
    int m_StarCheck = 0;

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_SloganID, m_LevelTag, m_ActivityType, m_CheckInGroup, m_ScheduleDataID,
           m_TradeGroupID, m_ObjectDataID, m_ConditionType, m_Integral, m_DropGroupID, m_RewardRate, m_IconName,
           m_InnerIconName, m_RankRewardID1, m_RankRewardID2, m_GotoType, m_GotoRef, m_Sequence, m_ActGroupID,
           m_ActIcon, m_StarCheck);
};

}  // namespace core_api

/// One day of a check-in event.
struct DailyCheckInData {
    int m_ID = 0;
    int m_CheckInGroup = 0;
    int m_Days = 0;
    int m_DropGroupData = 0;
    int m_VipLv = 0;
    int m_RareTag = 0;

    FIELDS(m_ID, m_CheckInGroup, m_Days, m_DropGroupData, m_VipLv, m_RareTag);
};

/// The rewards waiting in a group of events.
struct GroupActivityRewardRedPoint {
    std::array<int, 7> DayRewardCount{};
    std::array<int, 21> QuestRewardCount{};  ///< At 3 x day + tab.
    int TotalRewardCount = 0;
    int TresureCount = 0;

    FIELDS(DayRewardCount, QuestRewardCount, TotalRewardCount, TresureCount);
};

/// A way to score in an event.
struct ScoresData {
    int m_ID = 0;
    int m_GroupID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_ConditionType = 0;
    int m_Value1 = 0;
    int m_Value2 = 0;
    int m_Value3 = 0;
    int m_GotoType = 0;
    int m_GotoRef = 0;

    FIELDS(m_ID, m_GroupID, m_NameID, m_DescriptionID, m_ConditionType, m_Value1, m_Value2, m_Value3, m_GotoType,
           m_GotoRef);
};

/// The prize of a range of ranks.
struct RankingReward {
    int m_ID = 0;
    int m_RankGroup = 0;
    int m_NameID = 0;
    int m_RankBegin = 0;
    int m_RankEnd = 0;
    int m_DropGroupDataID = 0;
    int m_SystemMail = 0;

    FIELDS(m_ID, m_RankGroup, m_NameID, m_RankBegin, m_RankEnd, m_DropGroupDataID, m_SystemMail);
};

/// A player or a guild in a ranking.
struct RankingData {
    uint64_t id = 0;
    uint16_t rank = 0;  ///< From 1, or 0 when unranked.
    FixedText<32> name;
    uint32_t value = 0;
    uint32_t LordIDorGuildIcon = 0;  ///< A portrait, or an emblem as four bytes.
    uint8_t GuildColor = 0;
    FixedText<5> GShortName;
    uint16_t mapID = 0;

    std::string ToString() const {
        return "RankingData id:" + std::to_string(id) + ". Rank:" + std::to_string(rank) + ". name:" + name +
               ". GuildColor:" + std::to_string(GuildColor);
    }

    FIELDS(id, rank, name, value, LordIDorGuildIcon, GuildColor, GShortName, mapID);
};
