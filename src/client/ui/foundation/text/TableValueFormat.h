#pragma once

#include <string>

#include "client/core_bridge/TextId.h"
#include "platform/base/Upcall.h"

struct BuffData;

/// Names and descriptions whose numbers come from the buff table. A row that is missing gives the empty text.
class TableValueFormat {
public:
    /// The experience that a captain's experience item gives. The captains fill it as the library loads.
    static Upcall<int(int itemId)>& CaptainExpOfItem();
    /// Fills a text with the buff's duration, its two values and its chance. Without the buff it stays unfilled.
    static std::string _TableValueFormat_BuffData(int BuffID, TextId formatTextID);
    /// The same, with the values of a buff row given, such as the gain from one level's to the next.
    static std::string FillBuffText(const BuffData& buff, TextId formatTextID);
    static std::string _TableValueFormat_ItemData_Name(int itemID);
    static std::string _TableValueFormat_ItemData_Description(int itemID);
    /// Every skill is described by the same buff.
    static std::string _TableValueFormat_SkillData_Description(int SkillID);

    /// A duration as a count of the largest unit that it exceeds; with that unit's name when `type` is 1.
    static std::string GetTimeSplit(int timeSeconds, int type);
    /// A buff's value by its conversion rule: 1 a duration, 2 a large number, 3 hundredths of a per cent.
    static std::string CovertValue(float value, int type);
};
