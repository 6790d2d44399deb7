/*
 * Reads a scout's findings from the core's mail record and turns them into values, names and one
 * long text dump. Getters mostly pass the handle on to a core function and keep no copy, so a loop
 * that tests a count asks the core again on each pass. State is set up in the constructor: it
 * derives the two scouting levels, picks the mail id from the kind of object scouted, then looks
 * up the mail row by that id. GetDetailContent gathers the getters' answers in the inherited
 * StrBuilder, which AppendShips also writes to.
 */
#include "client/mail/reports/DetectReport.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/mail/ReportUtil.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "core_api/enums/MailEnums.h"
#include "core_api/enums/ObjectType.h"

namespace {

using Level = DetectReport::EDetectTroopLevel;
using Id = core_api::EMailID;

constexpr int kFullSkill = 5;
constexpr int kDefenceCentre = 102;
// Highest ship id that ShipNumWithoutDefCenter counts; 5000 and up fall outside it.
constexpr int kLastShipDesign = 4999;
// Shown when no building row matches the scouted level. It is finished text, comma included, and
// goes through no formatter.
constexpr const char* kUnknownDefence = "41,000";
constexpr const char* kSeparator = "\n===========\n";

// The top level is an equality test: skill 0 gives NONE, 3 gives ABOUT and 5 gives EXACT. The same
// scale serves the common skill for the troop and the advanced skill for the rally.
Level LevelOf(int skill) {
    return skill == kFullSkill ? Level::EXACT : skill != 0 ? Level::ABOUT : Level::NONE;
}

// These types share two rules: their mail id depends on the guild id, and ObjectDataID reads their
// row number from the force field value.
bool IsGuildBuilding(int type) {
    return type == ObjectType::LEAGUE_BASE || type == ObjectType::LEAGUE_SATELLITE || type == ObjectType::STAR_CICLE ||
           type == ObjectType::LEAGUE_GATE;
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// The base must take the handle first, since each step below reads the record through it.
DetectReport::DetectReport(core_api::ReportHandle Ptr) : ReportBase(Ptr) {
    m_eDetectTroopLevel = GetDetectTroopLevel();
    m_eDetectRallyLevel = GetDetectRallyLevel();
    SetMailDataID(GetDetectReportMailID(*this));
    // Has to follow SetMailDataID, because the lookup uses the id just chosen. A row that is
    // already held is kept.
    if (!m_SysMailData) m_SysMailData = SysPluginData::GetSystemMailData(static_cast<int>(MailDataID()));
}

// Chooses the mail row from the object type, then from one more fact. A troop with 2 rally entries
// gets DETECT_RALLY_TROOP and one with none gets DETECT_TROOP. It reads the record through the
// getters and none of the report's cached levels, so the constructor can call it before the report
// is fully set up.
uint32_t DetectReport::GetDetectReportMailID(const DetectReport& report) {
    const int type = report.ObjType();
    if (type == ObjectType::TROOP)
        return static_cast<uint32_t>(report.IsRally() ? Id::DETECT_RALLY_TROOP : Id::DETECT_TROOP);
    if (type == ObjectType::PLAYER_BASE) return static_cast<uint32_t>(Id::DETECT_PLAYER_BASE);
    if (IsGuildBuilding(type)) {
        // Guild id 0 means that no guild holds the building, which makes it an NPC one.
        return static_cast<uint32_t>(report.GuildID() != 0 ? Id::DETECT_GUILD_BUILDING : Id::DETECT_NPC_BUILDING);
    }
    // A type with no scouting mail of its own. The constructor still stores this 0 and uses it for
    // the row lookup.
    return 0;
}

Level DetectReport::GetDetectTroopLevel() const {
    return LevelOf(DetectCommonSkillLv());
}

Level DetectReport::GetDetectRallyLevel() const {
    return LevelOf(DetectAdvancedSkillLv());
}

int64_t DetectReport::PlayerID() const {
    return core_api::Repo_DetectTargetPlayerID(_handle);
}

std::string DetectReport::PlayerName() const {
    return Copied(core_api::Repo_DetectTargetPlayerName(_handle));
}

int DetectReport::TargetLordID() const {
    return core_api::Repo_DetectTargetLordID(_handle);
}

uint32_t DetectReport::GuildID() const {
    return core_api::Repo_DetectTargetGuildID(_handle);
}

// The brackets are added here, so a tag ABC reads [ABC]. The empty case is kept apart so that a
// target without a guild does not show as a bare pair of brackets.
std::string DetectReport::GuildShortName() const {
    const std::string tag = Copied(core_api::Repo_DetectGuildShortName(_handle));
    return tag.empty() ? std::string() : "[" + tag + "]";
}

std::array<uint16_t, 5> DetectReport::GuildIconArr() const {
    // Zeroed up front, so a record without an icon gives five zeros.
    std::array<uint16_t, 5> parts{};
    if (const uint8_t* icon = core_api::Repo_DetectGuildIconName(_handle)) {
        // The core hands out bare bytes with no length, so at least five must be readable there.
        // Each byte is widened to 16 bits.
        for (std::size_t k = 0; k < parts.size(); ++k) parts[k] = icon[k];
    }
    return parts;
}

void DetectReport::GetMap(int16_t& map_id, int16_t& map_x, int16_t& map_y) const {
    map_id = 1;
    map_x = 0;
    map_y = 0;
    core_api::Repo_DetectMap(_handle, &map_id, &map_x, &map_y);
}

int DetectReport::ObjType() const {
    return core_api::Repo_DetectReportObjType(_handle);
}

// The row number sits in a different field of the record for each kind of object: the force field
// value for guild buildings, the target player id for the remaining types. The -1 tells ObjectName
// to skip the lookup.
int DetectReport::ObjectDataID() const {
    const int type = ObjType();
    if (IsGuildBuilding(type)) return static_cast<int>(GetForceFieldHp());
    if (type == ObjectType::TROOP || type == ObjectType::PLAYER_BASE) return -1;
    // The player id is 64 bits wide; going through uint32_t keeps its low 32 bits as the row
    // number.
    return static_cast<int>(static_cast<uint32_t>(PlayerID()));
}

// Empty both when the object has no row number and when the table lacks the row. The level is
// passed along for names whose text has a place for it.
std::string DetectReport::ObjectName() const {
    const int id = ObjectDataID();
    const Maybe<ObjectData> row = id != -1 ? SysPluginGalaxy::GetObjectData(id) : Maybe<ObjectData>();
    return row ? Format::Text(row->m_NameID, row->m_LV) : std::string();
}

bool DetectReport::IsResAvailable() const {
    return core_api::Repo_DetectResAvailable(_handle);
}

uint16_t DetectReport::GetResType(int Index) const {
    return core_api::Repo_DetectResType(_handle, Index);
}

uint32_t DetectReport::GetResValue(int Index) const {
    return core_api::Repo_DetectResValue(_handle, Index);
}

int DetectReport::DetectDefCenterLv() const {
    return core_api::Repo_DetectDefCenterLv(_handle);
}

uint32_t DetectReport::GetDefCenterHp() const {
    return core_api::Repo_DetectDefCenterHp(_handle);
}

// Finds the defence centre's building row for the scouted level and formats the boost it points
// to. There are three outcomes: the formatted boost, an empty string when the row's boost is
// missing, and kUnknownDefence when no row has that level.
std::string DetectReport::GetDefCenterMaxHp() const {
    const int level = DetectDefCenterLv();
    // The building rows are walked in table order, since their ids leave gaps between the kinds.
    for (int index = 0;; ++index) {
        const Maybe<BuildData> row = SysPluginHome::GetBuildDataByIndex(index);
        // The first index without a row is taken as the end of the table, so the loop relies on
        // indexes that run without gaps.
        if (!row) break;
        if (row->m_BuildType != kDefenceCentre || row->m_BuildLV != level) continue;
        // The first matching row decides and the loop never goes past it. Its first boost entry is
        // the one read, so the row must have at least one.
        const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(row->m_BuildBuffType[0]);
        return buff ? TableValueFormat::_TableValueFormat_BuffData(buff->m_ID, buff->m_DescriptionID) : std::string();
    }
    return kUnknownDefence;
}

uint32_t DetectReport::GetForceFieldHp() const {
    return core_api::Repo_DetectForceFieldHp(_handle);
}

uint32_t DetectReport::GetForceFieldMaxHp() const {
    return core_api::Repo_DetectForceFieldMaxHp(_handle);
}

int DetectReport::DetectCommonSkillLv() const {
    return core_api::Repo_DetectCommonScoutSkillLv(_handle);
}

int DetectReport::DetectAdvancedSkillLv() const {
    return core_api::Repo_DetectAdvancedScoutSkillLv(_handle);
}

// Counts entries, one for each ship id listed, not ships: 300 of one design and 20 of another make
// 2. It is the bound for the index of GetShipInfo.
int DetectReport::ShipNum() const {
    return core_api::Repo_DetectShipCount(_handle);
}

// Like ShipNum it counts entries. Ids 12, 4999 and 5000 give 2, since 5000 belongs to the defence
// centre.
int DetectReport::ShipNumWithoutDefCenter() const {
    int ships = 0;
    for (int i = 0; i < ShipNum(); ++i) {
        // Reset on each pass, so an entry that the core leaves unfilled has id 0 and is not
        // counted, instead of repeating the id before it.
        uint16_t id = 0;
        uint32_t count = 0;
        GetShipInfo(i, id, count);
        if (id >= 1 && id <= kLastShipDesign) ++ships;
    }
    return ships;
}

uint32_t DetectReport::TotalShipCount() const {
    return core_api::Repo_DetectTotalShipCount(_handle);
}

// The results come back through the two references. Callers in this class zero both first, so that
// they never print or count an unset value.
void DetectReport::GetShipInfo(int index, uint16_t& shipId, uint32_t& shipCount) const {
    core_api::Repo_DetectShipInfo(_handle, index, &shipId, &shipCount);
}

// IsRally rests on this count, and through it the choice between the two troop mails.
int DetectReport::RallyShipNum() const {
    return core_api::Repo_DetectRallyShipCount(_handle);
}

uint32_t DetectReport::TotalRallyShipCount() const {
    return core_api::Repo_DetectTotalRallyShipCount(_handle);
}

void DetectReport::GetRallyShipInfo(int index, uint16_t& shipId, uint32_t& shipCount) const {
    core_api::Repo_DetectRallyShipInfo(_handle, index, &shipId, &shipCount);
}

int DetectReport::SupportShipNum() const {
    return core_api::Repo_DetectSupportShipCount(_handle);
}

uint32_t DetectReport::TotalSupportShipCount() const {
    return core_api::Repo_DetectTotalSupportShipCount(_handle);
}

void DetectReport::GetSupportShipInfo(int index, uint16_t& shipId, uint32_t& shipCount) const {
    core_api::Repo_DetectSupportShipInfo(_handle, index, &shipId, &shipCount);
}

int DetectReport::HeroCounts() const {
    return core_api::Repo_DetectCaptainCounts(_handle);
}

void DetectReport::GetHeroInfo(int index, uint16_t& heroId, uint32_t& heroExp, uint32_t& heroStar) const {
    core_api::Repo_DetectGetCaptainInfo(_handle, index, &heroId, &heroExp, &heroStar);
}

// The bound for skillIndex in GetHeroSkillInfo with the same heroIndex.
int DetectReport::GetHeroSkillCounts(int heroIndex) const {
    return core_api::Repo_DetectGetCaptainSkillCounts(_handle, heroIndex);
}

int DetectReport::GetHeroSkillInfo(int heroIndex, int skillIndex) const {
    return core_api::Repo_DetectGetCaptainSkillID(_handle, heroIndex, skillIndex);
}

int DetectReport::RallyHeroCounts() const {
    return core_api::Repo_DetectRallyCaptainCounts(_handle);
}

void DetectReport::GetRallyHeroInfo(int index, uint16_t& heroId, uint32_t& heroExp, uint32_t& heroStar) const {
    core_api::Repo_DetectGetRallyCaptainInfo(_handle, index, &heroId, &heroExp, &heroStar);
}

int DetectReport::GetRallyeroSkillCounts(int heroIndex) const {
    return core_api::Repo_DetectGetRallyCaptainSkillCounts(_handle, heroIndex);
}

int DetectReport::GetRallyHeroSkillInfo(int heroIndex, int skillIndex) const {
    return core_api::Repo_DetectGetRallyCaptainSkillID(_handle, heroIndex, skillIndex);
}

std::string DetectReport::GetPos() const {
    // These zeros do not last: GetMap writes its own presets before it asks the core.
    int16_t map = 0;
    int16_t x = 0;
    int16_t y = 0;
    GetMap(map, x, y);
    return ReportUtil::GetPosStr(map, x, y);
}

// Writes one line for each entry through whichever reader is passed in, which works because the
// rally and support readers share a signature. It appends without clearing, so the caller must
// have started StrBuilder afresh.
void DetectReport::AppendShips(int count, void (DetectReport::*read)(int, uint16_t&, uint32_t&) const) const {
    for (int i = 0; i < count; ++i) {
        uint16_t id = 0;
        uint32_t ships = 0;
        (this->*read)(i, id, ships);
        StrBuilder += "shipId:" + std::to_string(id) + " - " + std::to_string(ships) + "\n";
    }
}

// Starts from an empty builder, so repeated calls do not pile up. The sections follow one another
// with kSeparator between them, and the result is a copy of the builder's text.
std::string DetectReport::GetDetailContent() const {
    StrBuilder.clear();
    StrBuilder += "MailDataID:" + std::to_string(MailDataID()) + "\n";
    StrBuilder += "MailSender:" + GetMailDataSerder({}) + "\n";
    StrBuilder += "MailDataTitle:" + GetMailDataTitle({}) + "\n";
    StrBuilder += "MailDataContent:" + GetMailDataContent({}) + "\n";
    StrBuilder += kSeparator;
    StrBuilder += "DetectCommonSkillLv:" + std::to_string(DetectCommonSkillLv()) + "\n";
    StrBuilder += "DetectAdvancedSkillLv:" + std::to_string(DetectAdvancedSkillLv()) + "\n";
    StrBuilder += kSeparator;
    StrBuilder += "HeroCounts:" + std::to_string(HeroCounts()) + "\n";
    for (int i = 0; i < HeroCounts(); ++i) {
        uint16_t id = 0;
        uint32_t experience = 0;
        uint32_t stars = 0;
        GetHeroInfo(i, id, experience, stars);
        StrBuilder += "heroId:" + std::to_string(id) + ", heroExp:" + std::to_string(experience) +
                      ", heroStar:" + std::to_string(stars) + "\n";
        StrBuilder += "SkillCounts:" + std::to_string(GetHeroSkillCounts(i)) + "\n";
        for (int j = 0; j < GetHeroSkillCounts(i); ++j) {
            StrBuilder += "Skill" + std::to_string(j) + ":" + std::to_string(GetHeroSkillInfo(i, j)) + ",";
        }
    }
    StrBuilder += kSeparator;
    StrBuilder += "ShipNum:" + std::to_string(ShipNum()) + "\n";
    StrBuilder += "TotalShipCount:" + std::to_string(TotalShipCount()) + "\n";
    // Summed in 64 bits, as the 32-bit counts may overflow together: two entries of 3,000,000,000
    // make 6,000,000,000. The sum is printed as totalShipCount, while TotalShipCount above is the
    // record's own figure, so the two can be compared.
    uint64_t sum = 0;
    // Not done with AppendShips, because this loop also needs the counts for the sum.
    for (int i = 0; i < ShipNum(); ++i) {
        uint16_t id = 0;
        uint32_t ships = 0;
        GetShipInfo(i, id, ships);
        sum += ships;
        StrBuilder += "shipId:" + std::to_string(id) + " - " + std::to_string(ships) + "\n";
    }
    StrBuilder += "totalShipCount:" + std::to_string(sum);
    StrBuilder += kSeparator;
    StrBuilder += "IsRally:" + Bool(IsRally()) + "\n";
    StrBuilder += "RallyShipNum:" + std::to_string(RallyShipNum()) + "\n";
    AppendShips(RallyShipNum(), &DetectReport::GetRallyShipInfo);
    StrBuilder += kSeparator;
    StrBuilder += "IsSupport:" + Bool(IsSupport()) + "\n";
    StrBuilder += "SupportShipNum:" + std::to_string(SupportShipNum()) + "\n";
    AppendShips(SupportShipNum(), &DetectReport::GetSupportShipInfo);
    StrBuilder += kSeparator;
    StrBuilder += "TargetPlayerID:" + std::to_string(TargetPlayerID()) + "\n";
    StrBuilder += "TargetPlayerName:" + TargetPlayerName() + "\n";
    StrBuilder += "IsSuccess:" + Bool(IsSuccess);
    StrBuilder += kSeparator;
    StrBuilder += "ObjType:" + std::to_string(ObjType()) + "\n";
    StrBuilder += "ObjectDataID:" + std::to_string(ObjectDataID()) + "\n";
    StrBuilder += "ObjectName:" + ObjectName();
    StrBuilder += kSeparator;
    // The label says DetectLv, but the number is the level of the target's defence centre; the
    // scout's skill levels are printed near the top.
    StrBuilder += "DetectLv:" + std::to_string(DetectDefCenterLv());
    StrBuilder += kSeparator;
    if (IsResAvailable()) {
        // Type 0 ends the list early: types 1, 2, 0, 3 print the first two. A type that has no
        // table row is passed over without ending it.
        for (int i = 0; i < ResLength && GetResType(i) != 0; ++i) {
            const Maybe<ResTypeData> row = SysPluginData::GetResourceTypeData(GetResType(i));
            if (!row) continue;
            StrBuilder += Format::GetTextData(row->m_NameID) + " : " + std::to_string(GetResValue(i)) + "\n";
        }
    } else {
        StrBuilder += "Res not available.\n";
    }
    StrBuilder += "DefCenterHp:" + std::to_string(GetDefCenterHp());
    StrBuilder += kSeparator;
    StrBuilder += "GuildID:" + std::to_string(GuildID()) + "\n";
    StrBuilder += "GuildShortName:" + GuildShortName() + "\n";
    StrBuilder += "GuildIconName:";
    for (const uint16_t part : GuildIconArr()) StrBuilder += std::to_string(part) + ",";
    StrBuilder += kSeparator;
    return StrBuilder;
}
