#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "client/core_bridge/TextId.h"
#include "client/ui/widgets/buttons/ButtonController.h"
#include "client/ui/widgets/buttons/ButtonEnum.h"
#include "platform/base/Format.h"
#include "platform/base/Math.h"
#include "platform/base/Upcall.h"
#include "platform/scene/Node.h"

namespace ui {
class Panel;
}
struct ItemData;
struct Point;
struct ResTypeData;

enum class ePlayerBattleTroopStatus {
    ALLY_NORMAL,
    ALLY_DEATH,
    ENEMY_NORMAL,
    ENEMY_DEATH,
    SELF_NORMALM,
    SELF_DEATH,
    NONE
};
enum class GalaxyMarchTeamTag { SELF, ENEMY, GUILD_MEMBER, OTHER_PLAYER };

/// Turns text ids, numbers and times into what the player reads, and holds the interface's fixed colours.
class Format {
public:
    // Texts

    /// In the player's language, else in English. The reference lasts until the table is loaded again.
    static const std::string& GetTextData(TextId id);
    /// For screens that show before the designer tables are in.
    static std::string GetLocalTextData(TextId id);

    /// Fills "{0}", "{1:D2}" and the like. A faulty pattern is logged and shown as it is, so use this and not
    /// engine::Compose for any pattern that comes from a table.
    template <class... Args>
    static std::string Fill(std::string_view pattern, const Args&... args) {
        const std::array<engine::FormatArg, sizeof...(Args)> list{engine::FormatArg(args)...};
        return FillList(pattern, list);
    }
    static std::string FillList(std::string_view pattern, std::span<const engine::FormatArg> args);
    /// The text of an id, filled: `Format::Text(kLevelOf, name, level)`.
    template <class... Args>
    static std::string Text(TextId id, const Args&... args) {
        return Fill(GetTextData(id), args...);
    }

    /// What a name must match. IsLegalName applies it, character by character, and also refuses every character
    /// that is not a letter or digit of the languages that the game speaks (engine::names).
    static constexpr std::string_view FORMAT_ILLEGAL_CHAR = R"(^[^\x20-\x2f\x3a-\x40\x5b-\x60\x7b-\x7e\xa0\u3000]*$)";
    static bool IsLegalName(std::string_view name);
    /// Full-width letters, digits, signs and spaces become ASCII.
    static std::string FormatStringToHalf(std::string_view formatString);
    /// Decodes pairs of hexadecimal digits, leaving out zero bytes. Throws ParseError.
    static std::string GetByteTextToString(std::string_view byteText);
    static std::string GetMonthString(int month);

    // Numbers

    /// "1,234,567". Negative numbers are not grouped.
    static std::string ValueFormat(int value);
    /// With 0 (truncated), 1 or 2 (rounded) decimals; empty for any other number of them.
    static std::string ValueFormat(float value, int zeroNum);
    /// "1,234,567", and nothing for 0.
    static std::string UIntValueFormat(uint32_t value);
    /// "1,234,567" and "0", grouped like ValueFormat.
    static std::string LongValueFormat(int64_t value);
    /// Rounded to that many decimals; 0 for fewer than one.
    static float floatFormat(float value, int zeroNum);
    /// "1.9K", "2.5G"; rounded down.
    static std::string ValueToSIPrefix(int64_t value);
    /// Sets off the thousands and the millions only.
    static std::string ValueToApostrophe(int64_t value);
    /// 1 to 10, and 1 to 5; empty otherwise.
    static std::string ValueToRomanLetters(int value);
    static std::string GetRomanNumber(int _num);
    /// "--" for nothing.
    static std::string ValueToString(int value, bool zeroShow);
    static std::string ValueToString(float value);
    /// Reads "1,234,567". Throws ParseError.
    static int64_t FormatStringToValue(std::string_view formatString);
    /// A share in percent with that many decimals, as the player's language writes it: "12.5%", "12,5 %" in French,
    /// "%12,5" in Turkish.
    static std::string Percent(double percent, int decimals = 0);
    /// The same, with the number written by a pattern of its own (".00": two decimals and no leading zero).
    static std::string Percent(double percent, std::string_view pattern);
    /// Whether a pattern writes a placeholder as a percentage ("+{0}%", "{0} %", "%{0}").
    static bool WritesPercent(std::string_view pattern);
    /// For Percent: as many decimals as the value has, up to seven digits in all.
    static constexpr int kDecimalsAsNeeded = -1;
    /// A caption and what it names, with the colon and the spaces of the player's language: "Power: 4,400",
    /// "Puissance : 4 400".
    static std::string Captioned(std::string_view caption, std::string_view value);
    /// A price as a store wrote it the English way, its currency's sign before or after the amount ("$9.99"), written
    /// as the player's language writes prices: "9,99 $" in French. Any other text is the store's own and stays.
    static std::string StorePrice(std::string_view storeText);

    // Durations, in seconds

    /// "02:05" and "01:02:05". Larger units are dropped.
    static std::string ConvertToShortTimeFormat(int sec);
    static std::string ConvertToTimeFormat(int sec);
    /// Days, hours, minutes and seconds, always all four.
    static std::string ConvertToFullTimeFormat(int sec);
    static std::string ProcessDataTimeString(uint32_t totalTimeSec);
    /// One unit only.
    static std::string SecondsFormat1(int sec);
    /// How long something lasts, in the largest unit that writes it whole: "1h", "90m", "2d". One that no unit writes
    /// whole reads as SecondsFormat1 writes it.
    static std::string WholeDuration(int sec);
    /// "100:00:00".
    static std::string SecondsFormat2(int sec);
    /// The time left to a moment as "26:05:07", whole hours and no days; "00:00:00" once it has passed.
    static std::string Countdown(double secondsLeft);
    /// Days, or hours, or below two hours minutes and seconds.
    static std::string SecondsFormat3(int sec);
    /// The usual countdown.
    static std::string SecondsFormat_WithString(int sec);
    /// "5 min ago".
    static std::string SecondsPassFormat_WithString(int sec);
    static void GetTimeSplit(int sec, int& out_day, int& out_hr, int& out_min, int& out_sec);
    /// A day of the year and a time of the day, "01/05 9:30", with the month and the day in the order and with the
    /// signs of the player's language ("05.01. 9:30" in German).
    static std::string DayAndTime(int month, int day, int hour, int minute);
    /// A date with its year and a time of the day, in the order and with the signs of the player's language
    /// ("2026/01/05 09:30", "05.01.2026 09:30" in German).
    static std::string DateAndTime(int year, int month, int day, int hour, int minute);
    /// A date with its year, in the order and with the signs of the player's language ("2026/01/05", "05.01.2026").
    static std::string Date(int year, int month, int day);

    // Server times

    /// The age of a mail with that stamp or, after a day, its date.
    static std::string SecodsFormat_Mail(uint32_t sec);
    /// The day of a letter older than a day, as the mail writes it. The mail fills it as the library loads.
    static Upcall<std::string(uint32_t sec)>& MailDate();
    static std::string ToRemainTimeString(int endTime);
    /// `time_limit` is in minutes. Negative once passed.
    static int RemainTime(uint32_t createTime, int time_limit);
    /// Never below 0.
    static int TimeLeft(int64_t sec);
    /// Wraps round once the march has arrived.
    static uint32_t GetMarchRemainTime(uint32_t arriveMoveTime);
    static uint32_t GetMarchTotalTime(uint32_t startMoveTime, uint32_t arriveMoveTime);
    /// The real seconds since that value of Time::Real.
    static float ConvertToRealtimeSinceStartupGap(float oriRealtime);

    // Colours and sprites. What a table lacks is white, or the empty text.

    static Color GetResTypeColor(int resType);
    /// As markup, "[79FFDB]".
    static std::string GetResTypeColorCode(int resType);
    /// For an amount that is not enough.
    static Color GetResRedColor();
    static std::string GetResRedColorCode();
    static Color GetConditionUnPassColor();
    static Color GetResTypeFontColor(const ResTypeData& resTypeData);
    static std::string GetResourceAddTitle(int resType);

    static Color GetResourceGradeBgColor(int grade);
    static Color GetResourceGradeBgColorNew(int grade);
    static Color GetResourceGradeFrameColor(int grade);
    static Color GetItemQualityFrameColor(int quality);

    static std::string GetButtonStatusSprite(ButtonEnum::eStatus status);
    static Color GetButtonStatusColor(ButtonEnum::eStatus status);
    static std::string GetBtnCtrlSpriteName(ButtonController::eStatus status);
    static Color GetBtnCtrlSpriteLabelColor(ButtonController::eStatus status);

    static Color GetCurrentGuildTechColor(bool isLock);
    static Color GetNextGuildTechColor(bool isLock);
    static Color GetGuildHelpStatusColor(bool isFull);
    static Color GetGuildManagerBtnStatusColor(bool isLock);
    /// The plate's colour, then the label's.
    static std::array<Color, 2> GetHorizontalTabStatusColors(bool isSelected);
    static std::array<Color, 2> GetLanguageStatusColors(bool isSelected);

    static Color GetPlayerBattleTroopColor(ePlayerBattleTroopStatus status);
    static Color GetMarchTeamTagColor(GalaxyMarchTeamTag tag);
    /// In the colour of the player, a guild mate or a stranger.
    static std::string GetColoredPlayerName(std::string_view playerName, int64_t playerID);
    /// "[TAG]Name", as a label's markup that shows the guild's tag and the name as they are written.
    static std::string GuildTaggedName(std::string_view tag, std::string_view name);
    /// The number, its outline and the caption; all clear for a phase that has no badge.
    static std::array<Color, 3> GetBattleInfoPhaseLevelColors(bool isWin, int phaseLevel);
    /// From "RRGGBB"; white for any other length. Throws ParseError.
    static Color CovertStringToColor32(std::string_view input);
    static std::string GetFocusNumberSpriteName(int number);

    // Nodes. Hidden ones count.

    /// -1 when there is none.
    static int GetMaxPanelDepth(Ref<Node> rootObj);
    static int GetMaxWidgetDepth(Ref<Node> rootObj);
    static void SortPanelsByDepth(Ref<Node> rootObj, int startDepth);
    /// In place; equals keep their order.
    static std::vector<Ref<ui::Panel>>& SortPanelsDepth_(std::vector<Ref<ui::Panel>>& panels);
    static std::string GetSceneNodePath(Ref<Node> node);
    static Ref<Node> FindSceneRootObj(Ref<engine::Scene> sc, std::string_view objName);

    // Between the galaxy map's detail cells and its blocks, clamped to the map. An unknown map changes nothing.

    static Point GetMapBigPoint(int mapID, Point detailPoint);
    static Point GetMapBigPoint(int mapID, int detailPointX, int detailPointY);
    static Point GetMapBigPoint(int detailPointX, int detailPointY, int mapDataSizeX, int mapDataSizeY, int mapScaleX,
                                int mapScaleY);
    static Point GetMapDetailPoint(int mapID, Point bigPoint);
    static Point GetMapDetailPoint(int mapID, int bigPointX, int bigPointY);
    static Point GetMapDetailPoint(int bigPointX, int bigPointY, int mapDataSizeX, int mapDataSizeY, int mapScaleX,
                                   int mapScaleY);

    // Items, and the short values on their icons

    static bool IsExchangeType(const ItemData& item);
    static bool IsBattleBuffType(const ItemData& item);
    static bool IsHomeBuffType(const ItemData& item);
    static bool IsSpeedUpType(const ItemData& item);
    static std::string CovertExchangeValue(const ItemData& item);
    static std::string CovertSpeedUpValue(const ItemData& item);
    static std::string ConvertBattleBuffValue(const ItemData& item);
    static std::string GetCashValue(int cashDataID);
};
