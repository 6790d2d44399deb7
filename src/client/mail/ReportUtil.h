#pragma once

#include <cstdint>
#include <string>

class ReportBase;

/// Texts that mails and reports share. A time is in server seconds, and is shown in the device's time zone.
class ReportUtil {
public:
    /// The month and the day.
    static std::string GetDateStr(uint32_t Time);
    /// "2019/03/05 08:04:09", the date as the player's language writes one.
    static std::string GetDateTimeStr(uint32_t Time, bool b2Lines);
    /// The same on one line.
    static std::string GetDateTimeStr2(uint32_t Time);
    /// Without the seconds.
    static std::string GetDateTimeStr3(uint32_t Time);
    /// How many more days a report of that time is kept, of 30.
    static std::string GetDeadlineStr(int Time);
    static bool IsExpire(const ReportBase& report);
    static std::string GetPosStr(int Galaxy, int X, int Y);
    /// A cell, in the tiles that the player sees.
    static std::string GetMapCoordStr(int mapId, int X, int Y);
};
