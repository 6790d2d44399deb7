/*
 * Builds the body of a scouting report as a run of blocks, chosen by the report's MailDataID.
 * SetDetectBlock is the entry: it adds the banner, a line of text and usually the target's line,
 * then hands over to the own troop, rally and support sections. Those three start with a heading
 * whose right side comes from DetectTotal, then decide from the detection level, the totals and
 * the scout's skill levels how much detail follows. Nothing is kept here between calls; what is
 * shown is read from the report.
 */
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/mail/report_views/BlockCtrl.h"
#include "client/mail/report_views/BlockDetectBasicInfo.h"
#include "client/mail/report_views/BlockDetectTitle.h"
#include "client/mail/report_views/BlockDetectTroop.h"
#include "client/mail/report_views/BlockTextContent.h"
#include "client/mail/reports/DetectReport.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Format.h"

// The body of a scouting report, by what the scout was sent to.

namespace {

using Level = DetectReport::EDetectTroopLevel;
using ReportType = core_api::ReportType;

constexpr TextId kResources = 204003010;
constexpr TextId kDefenceCentre = 204003001;
constexpr TextId kNotSeen = 204003002;
constexpr TextId kAbout = 204003003;
constexpr TextId kNoShips = 204003004;
constexpr TextId kNoRally = 204003005;
constexpr TextId kNoSupport = 204003011;
constexpr TextId kNoTroop = 204003006;
constexpr TextId kResourcesHidden = 204003007;
constexpr TextId kSupport = 204003008;
constexpr TextId kRally = 204003009;
constexpr TextId kOwnTroop = 204002007;
constexpr TextId kPlace = 100001001;
constexpr int kRemeasureAtLeast = 100;

// Values of MailDataID. The FIRST and LAST pairs are inclusive ranges, so 511 to 514 count as
// failed and 515 does not. BlockDetectBasicInfo.cpp has its own constants for 503, 504 and 505,
// which must change together with these.
enum Row : uint32_t {
    TROOP = 501,
    RALLY_TROOP = 502,
    PLAYER_BASE = 503,
    GUILD_BUILDING = 504,
    NPC_BUILDING = 505,
    FAILED_FIRST = 511,
    FAILED_LAST = 514,
    PREVENTED_FIRST = 531,
    PREVENTED_LAST = 532
};

// Widened to 64 bits before formatting, so a count above 2147483647 does not turn negative.
std::string Grouped(uint32_t value) {
    return Format::LongValueFormat(int64_t{value});
}

// Uses the report's own content text as the pattern. The values fill it by position, so their
// order at each call must match that text.
std::string Content(const DetectReport& report, std::span<const std::string> values) {
    const std::vector<engine::FormatArg> args(values.begin(), values.end());
    return Format::FillList(report.GetMailDataContent({}), args);
}

}  // namespace

// The level is tested before the total, so an unseen force reads as not seen even when its total
// is 0. With a total of 1200, ABOUT wraps the grouped number in the kAbout text, and the remaining
// levels show the number alone.
std::string BlockCtrl::DetectTotal(int level, uint32_t total) const {
    if (level == static_cast<int>(Level::NONE)) return Format::GetTextData(kNotSeen);
    if (total == 0) return Format::GetTextData(kNoTroop);
    if (level == static_cast<int>(Level::ABOUT)) return Format::Text(kAbout, Grouped(total));
    return Grouped(total);
}

void BlockCtrl::AddDetectTitle(const std::string& left, const std::string& right) {
    if (const Ref<BlockDetectTitle> title = Add<BlockDetectTitle>(BlockID::MailDetectTitle)) title->SetUp(left, right);
}

void BlockCtrl::AddDetectBasicInfo(const DetectReport& report, bool isDefCenter) {
    if (const Ref<BlockDetectBasicInfo> line = Add<BlockDetectBasicInfo>(BlockID::MailDetectBasicInfo)) {
        line->SetUp(report, isDefCenter);
    }
}

// With npc set the captain is read from the level data and rally has no effect; otherwise rally
// chooses which of the report's two captain lists index refers to.
void BlockCtrl::AddDetectTroop(const DetectReport& report, int index, bool rally, bool npc) {
    if (const Ref<BlockDetectTroop> captain = Add<BlockDetectTroop>(BlockID::MailDetectTroop)) {
        captain->SetUp(report, index, rally, npc);
    }
}

void BlockCtrl::AddDetectShipList(const DetectReport& report, int kind) {
    const Ref<BlockDetectTroopDetail> list = Add<BlockDetectTroopDetail>(BlockID::MailDetectTroopDetail);
    if (!list) return;
    list->SetUp(report, kind);
    // This must follow SetUp, which may make the list taller; measured earlier, the block would
    // keep the height of a short list.
    ModifyBlockHeight(list, BlockID::MailDetectTroopDetail, kRemeasureAtLeast);
}

// The heading comes first, so it stands even when nothing below it can be shown.
void BlockCtrl::AddDetectOwnTroop(const DetectReport& report) {
    const uint32_t total = report.TotalShipCount();
    const Level level = report.DetectTroopLevel();
    AddDetectTitle(Format::GetTextData(kOwnTroop), DetectTotal(static_cast<int>(level), total));
    const uint32_t row = report.MailDataID();
    if (row == TROOP || row == PLAYER_BASE || row == GUILD_BUILDING) {
        if (report.HeroCounts() > 0) AddDetectTroop(report, 0, false, false);
        // The second captain needs a count of exactly 2, and index 1 is valid only then.
        if (report.HeroCounts() == 2) AddDetectTroop(report, 1, false, false);
        // A zero total means no ships only if the troop was seen. With NONE the code goes on to
        // the skill test below instead of claiming that there are none.
        if (total == 0 && level != Level::NONE) {
            // A travelling troop gets no extra line, as its heading already says that there is no
            // troop.
            if (row != TROOP) AddText(Format::GetTextData(kNoShips), false);
            return;
        }
        // Ships are listed from common skill 3 upwards, and only when some remain besides the
        // defence centre's.
        if (report.DetectCommonSkillLv() < 3 || report.ShipNumWithoutDefCenter() < 1) return;
        AddDetectShipList(report, BlockDetectTroopDetail::OWN);
    } else if (row == NPC_BUILDING) {
        // The captains of an NPC building are not in the report. They are found from its object
        // row, whose first variable is the key of a level row; if either is missing, the section
        // ends at the heading.
        const Maybe<ObjectData> object = SysPluginGalaxy::GetObjectData(report.ObjectDataID());
        const Maybe<LevelData> levelRow =
            object ? SysPluginData::GetLevelData(object->m_Variable.at(0)) : Maybe<LevelData>();
        if (!levelRow) return;
        // Index 0 stands for the major captain and 1 for the minor one, the same mapping that
        // BlockDetectTroop uses to read the row again.
        if (levelRow->m_CaptainMajor > 0) AddDetectTroop(report, 0, false, true);
        if (levelRow->m_CaptainMinor > 0) AddDetectTroop(report, 1, false, true);
        if (report.DetectCommonSkillLv() < 3) return;
        AddDetectShipList(report, BlockDetectTroopDetail::OWN);
    }
}

void BlockCtrl::AddDetectRally(const DetectReport& report) {
    const Level level = report.GetDetectRallyLevel();
    const uint32_t total = report.TotalRallyShipCount();
    AddDetectTitle(Format::GetTextData(kRally), DetectTotal(static_cast<int>(level), total));
    // Stopping here keeps an unseen rally from being reported below as an empty one.
    if (level == Level::NONE) return;
    if (total == 0) return AddText(Format::GetTextData(kNoRally), false);
    if (report.RallyHeroCounts() > 0) AddDetectTroop(report, 0, true, false);
    if (report.RallyHeroCounts() == 2) AddDetectTroop(report, 1, true, false);
    // There is no skill test here. For a player's base the caller makes one before calling, while
    // a RALLY_TROOP report comes straight in.
    AddDetectShipList(report, BlockDetectTroopDetail::RALLY);
}

void BlockCtrl::AddDetectSupport(const DetectReport& report) {
    // Support is judged by the same level as the rally, so NONE there ends both sections after
    // their headings.
    const Level level = report.GetDetectRallyLevel();
    const uint32_t total = report.TotalSupportShipCount();
    AddDetectTitle(Format::GetTextData(kSupport), DetectTotal(static_cast<int>(level), total));
    if (level == Level::NONE) return;
    if (total == 0) return AddText(Format::GetTextData(kNoSupport), false);
    // Below common skill 3 the reader gets the total in the heading but no list.
    if (report.DetectCommonSkillLv() >= 3) AddDetectShipList(report, BlockDetectTroopDetail::SUPPORT);
}

// A null report adds nothing, and a MailDataID outside the known rows leaves just the banner.
void BlockCtrl::SetDetectBlock(const Shared<DetectReport>& report) {
    if (!report) return;
    AddBanner(ReportType::DETECT, report);
    const DetectReport& scouting = *report;
    const uint32_t row = scouting.MailDataID();
    if (row == TROOP || row == RALLY_TROOP) {
        const std::string values[] = {scouting.TargetPlayerName()};
        AddText(Content(scouting, values), false);
        AddDetectBasicInfo(scouting, false);
        if (row == TROOP) return AddDetectOwnTroop(scouting);
        return AddDetectRally(scouting);
    }
    if (row == PLAYER_BASE) {
        const std::string values[] = {scouting.GuildShortName() + scouting.TargetPlayerName()};
        AddText(Content(scouting, values), true);
        AddDetectBasicInfo(scouting, false);
        // Two separate questions: the first decides whether the section appears, the second
        // whether it holds amounts or the text that they are hidden.
        if (scouting.ResDetectAvailable()) {
            AddDetectTitle(Format::GetTextData(kResources), "");
            if (scouting.IsResAvailable()) {
                if (const Ref<BlockDetectResource> resources = Add<BlockDetectResource>(BlockID::MailDetectResources)) {
                    resources->SetUp(scouting.GetResValue(0), scouting.GetResValue(1), scouting.GetResValue(2),
                                     scouting.GetResValue(3));
                }
            } else {
                AddText(Format::GetTextData(kResourcesHidden), false);
            }
        }
        AddDetectOwnTroop(scouting);
        AddDetectSupport(scouting);
        // The rally section needs both advanced skill 3 and a rally at the base, so its heading
        // never appears here merely to say that there is none.
        if (scouting.DetectAdvancedSkillLv() >= 3 && scouting.IsRally()) AddDetectRally(scouting);
        if (scouting.DetectCommonSkillLv() >= 4) {
            AddDetectTitle(Format::GetTextData(kDefenceCentre), "");
            // The same block type is added a second time; the true flag makes it describe the
            // defence centre instead of the base.
            AddDetectBasicInfo(scouting, true);
        }
        return;
    }
    if (row == GUILD_BUILDING || row == NPC_BUILDING) {
        const std::string values[] = {scouting.GuildShortName() + scouting.ObjectName()};
        AddText(Content(scouting, values), false);
        AddDetectBasicInfo(scouting, false);
        return AddDetectOwnTroop(scouting);
    }
    const bool failed = row >= FAILED_FIRST && row <= FAILED_LAST;
    const bool prevented = row >= PREVENTED_FIRST && row <= PREVENTED_LAST;
    // Rows between the ranges, such as 520, match neither and end here.
    if (!failed && !prevented) return;
    int16_t map = 0;
    int16_t x = 0;
    int16_t y = 0;
    scouting.GetMap(map, x, y);
    // The place is the first argument of the text and the player's name the second.
    const std::string values[] = {Format::Text(kPlace, x, y), scouting.TargetPlayerName()};
    AddText(Content(scouting, values), false);
    // A prevented scouting shows its text alone.
    if (failed) AddDetectBasicInfo(scouting, false);
}
