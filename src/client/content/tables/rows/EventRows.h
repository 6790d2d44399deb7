/*
 * Gives each kind of event, quest and ranking table row a plain struct whose fields start at zero
 * or empty. Each struct offers two hooks: GetDictionaryKey turns its ID into an unsigned key, and
 * the FIELDS list lets generic code walk the fields by name through VisitFields. Rows refer to
 * other rows by plain number, so following such a reference is a separate lookup. The quest row
 * also converts itself into the core's QuestData record, a step that pairs fields by their spelled
 * names, so renaming a field here can change what reaches the record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Fields.h"

// A declaration is enough here because QuestData is only a return type in this header. Code that
// calls ToQuestData needs the full definition from the core's records.
struct QuestData;

/// A quest.
struct Designer_QuestData {
    int ID = 0;
    // The lower-case name matters: the by-name copy compares names exactly, so "type" does not
    // meet "m_Type", and ToQuestData assigns this field by hand.
    int type = 0;
    int Prequest = 0;
    int Level = 0;
    int LordLVmin = 0;
    int LordLVmax = 0;
    int NameID = 0;
    int DescriptionID = 0;
    int GroupType = 0;
    // Text in the row but a number in the record, so ToQuestData parses it: "12" becomes 12 and an
    // empty cell becomes 0 without throwing.
    std::string ConditionID;
    int ConditionValue1 = 0, ConditionValue2 = 0;
    int Drop1 = 0;
    int ObjectArrayID = 0;
    int GotoType = 0;
    int GotoRef = 0;

    // The signed ID converts to unsigned modulo 2^32, so -1 gives key 4294967295. A lookup that
    // starts from a signed id must go through the same conversion to meet the same key.
    uint32_t GetDictionaryKey() const { return ID; }
    /// Throws when `ConditionID` is no number.
    QuestData ToQuestData() const;

    // The names listed here are the ones VisitFields reports. A member added above but left out of
    // this list stays invisible to code that walks the row, so ToQuestData would not copy it.
    FIELDS(ID, type, Prequest, Level, LordLVmin, LordLVmax, NameID, DescriptionID, GroupType, ConditionID,
           ConditionValue1, ConditionValue2, Drop1, ObjectArrayID, GotoType, GotoRef);
};

/// A condition kind.
struct Designer_ConditionTypeData {
    int ID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    int Type = 0;
    int Group = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, NameID, DescriptionID, Type, Group);
};

/// An event (activity): its texts, schedule, up to 20 scoring conditions and 20 score thresholds with their drop
/// groups.
struct Designer_ActivityData {
    int ID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    int SloganID = 0;
    int LevelTag = 0;
    int ActivityType = 0;
    int CheckInGroup = 0;
    int ScheduleDataID = 0;
    int TradeGroupID = 0;
    int ObjectDataID = 0;
    // These are twenty separate members, not an array, so they cannot be indexed. Code that loops
    // over them has to list them or walk the row with VisitFields and pick them by name.
    int ConditionType1 = 0, ConditionType2 = 0, ConditionType3 = 0, ConditionType4 = 0, ConditionType5 = 0,
        ConditionType6 = 0, ConditionType7 = 0, ConditionType8 = 0, ConditionType9 = 0, ConditionType10 = 0,
        ConditionType11 = 0, ConditionType12 = 0, ConditionType13 = 0, ConditionType14 = 0, ConditionType15 = 0,
        ConditionType16 = 0, ConditionType17 = 0, ConditionType18 = 0, ConditionType19 = 0, ConditionType20 = 0;
    // The number at the end ties a pair together: Integral3 belongs with DropGroupID3. The two are
    // declared alternately, so a walk over the fields meets each threshold just before its drop
    // group.
    int Integral1 = 0, DropGroupID1 = 0, Integral2 = 0, DropGroupID2 = 0, Integral3 = 0, DropGroupID3 = 0,
        Integral4 = 0, DropGroupID4 = 0, Integral5 = 0, DropGroupID5 = 0, Integral6 = 0, DropGroupID6 = 0,
        Integral7 = 0, DropGroupID7 = 0, Integral8 = 0, DropGroupID8 = 0, Integral9 = 0, DropGroupID9 = 0,
        Integral10 = 0, DropGroupID10 = 0, Integral11 = 0, DropGroupID11 = 0, Integral12 = 0, DropGroupID12 = 0,
        Integral13 = 0, DropGroupID13 = 0, Integral14 = 0, DropGroupID14 = 0, Integral15 = 0, DropGroupID15 = 0,
        Integral16 = 0, DropGroupID16 = 0, Integral17 = 0, DropGroupID17 = 0, Integral18 = 0, DropGroupID18 = 0,
        Integral19 = 0, DropGroupID19 = 0, Integral20 = 0, DropGroupID20 = 0;
    int RewardRate = 0;
    std::string IconName;
    std::string InnerIconName;
    int RankRewardID1 = 0, RankRewardID2 = 0;
    int GotoType = 0;
    int GotoRef = 0;
    int Sequence = 0;
    int ActGroupID = 0;
    std::string ActIcon;
    int StartCheck = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    // Follows the declaration order, including the alternating Integral and DropGroupID pairs. A
    // new numbered slot needs both its member above and its name here.
    FIELDS(ID, NameID, DescriptionID, SloganID, LevelTag, ActivityType, CheckInGroup, ScheduleDataID, TradeGroupID,
           ObjectDataID, ConditionType1, ConditionType2, ConditionType3, ConditionType4, ConditionType5, ConditionType6,
           ConditionType7, ConditionType8, ConditionType9, ConditionType10, ConditionType11, ConditionType12,
           ConditionType13, ConditionType14, ConditionType15, ConditionType16, ConditionType17, ConditionType18,
           ConditionType19, ConditionType20, Integral1, DropGroupID1, Integral2, DropGroupID2, Integral3, DropGroupID3,
           Integral4, DropGroupID4, Integral5, DropGroupID5, Integral6, DropGroupID6, Integral7, DropGroupID7,
           Integral8, DropGroupID8, Integral9, DropGroupID9, Integral10, DropGroupID10, Integral11, DropGroupID11,
           Integral12, DropGroupID12, Integral13, DropGroupID13, Integral14, DropGroupID14, Integral15, DropGroupID15,
           Integral16, DropGroupID16, Integral17, DropGroupID17, Integral18, DropGroupID18, Integral19, DropGroupID19,
           Integral20, DropGroupID20, RewardRate, IconName, InnerIconName, RankRewardID1, RankRewardID2, GotoType,
           GotoRef, Sequence, ActGroupID, ActIcon, StartCheck);
};

/// One day of a check-in calendar.
struct Designer_DailyCheckInData {
    int ID = 0;
    // The days of one calendar share this value while the key is the row's own ID, so collecting a
    // calendar means selecting rows by this field, not by key.
    int CheckInGroup = 0;
    int Days = 0;
    int DropGroupData = 0;
    int VipLv = 0;
    int RareTag = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, CheckInGroup, Days, DropGroupData, VipLv, RareTag);
};

/// One reward of the online daily reward sequence.
struct Designer_DailyRewardData {
    int ID = 0;
    // Several rows may carry the same order, so it cannot serve as a key or identify a single
    // reward.
    int Order = 0;  ///< Position in the sequence; rows of one order are granted together.
    int GroupID = 0;
    int TimeValue = 0;
    int RewardType = 0;  ///< Reward kind; 2 means `Value2` is the count, any other kind grants 1.
    int Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, Order, GroupID, TimeValue, RewardType, Value1, Value2, Value3, Value4);
};

/// One level of the season pass, or one season entry.
struct Designer_RazeruReraData {
    int ID = 0;
    // Two kinds of row share this struct, so test this field before reading the others as pass
    // level values.
    int Type = 0;  ///< Row kind (0: a pass level).
    int NameID = 0;
    int Level = 0;
    int TargetScore = 0;
    int Period = 0;
    int TargetQuest = 0;
    // The underscore is part of the field's name as VisitFields reports it, so code that looks the
    // column up must spell "Reward_1", not "Reward1".
    int Reward_1 = 0;
    int Name_1 = 0;
    std::string Image_1;
    int Reward_2 = 0;
    int Name_2 = 0;
    std::string Image_2;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, Type, NameID, Level, TargetScore, Period, TargetQuest, Reward_1, Name_1, Image_1, Reward_2, Name_2,
           Image_2);
};

/// A ranking reward band.
struct Designer_RankingRewardData {
    int ID = 0;
    int RankGroup = 0;
    int NameID = 0;
    // The band is stored as two independent numbers. The row does not check that RankBegin is at
    // or below RankEnd, so a search has to compare a rank with both ends.
    int RankBegin = 0;
    int RankEnd = 0;
    int DropGroupDataID = 0;
    int SystemMail = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, RankGroup, NameID, RankBegin, RankEnd, DropGroupDataID, SystemMail);
};

/// A scoring rule of the map-monster event.
struct Designer_ScoresData {
    int ID = 0;
    int GroupID = 0;
    int NameID = 0;
    int DescriptionID = 0;
    int ConditionType = 0;
    int Value1 = 0, Value2 = 0, Value3 = 0;
    int GotoType = 0;
    int GotoRef = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, GroupID, NameID, DescriptionID, ConditionType, Value1, Value2, Value3, GotoType, GotoRef);
};

/// One stage (gradation) of one cycle of the recurring map-monster event.
struct Designer_CycleData {
    int ID = 0;
    // A stage is identified by this group together with CycleGradation, while the dictionary key
    // is ID. Finding the stages of a cycle therefore means filtering on the group.
    int CycleGroup = 0;
    int CycleGradation = 0;
    int ScoresGroupID = 0;
    int DemandValue = 0;
    int MainReward = 0;
    int HauntBuff1 = 0, HauntBuff2 = 0;
    int USEID = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, CycleGroup, CycleGradation, ScoresGroupID, DemandValue, MainReward, HauntBuff1, HauntBuff2, USEID);
};

/// A monster set of the map-monster event.
struct Designer_USEData {
    int ID = 0;
    // Four numbered slots that hold numbers, not object rows; an unfilled slot stays 0.
    int ObjectData1 = 0, ObjectData2 = 0, ObjectData3 = 0, ObjectData4 = 0;

    uint32_t GetDictionaryKey() const { return ID; }

    FIELDS(ID, ObjectData1, ObjectData2, ObjectData3, ObjectData4);
};
