/*
 * Fills the line that describes a scouted target: picture, name, place and a pair of durability
 * labels. SetUp has two modes, one for the base's defence centre and one for the target itself,
 * where MailDataID picks a guild flag, a building icon or a lord's head. Both modes write the
 * place through ShowPlace. The flag and head widgets are kept between uses, so Release hides their
 * holders instead of destroying them.
 */
#include "client/mail/report_views/BlockDetectBasicInfo.h"

#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/guild/GuildFlag.h"
#include "client/mail/ReportUtil.h"
#include "client/mail/reports/DetectReport.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/portraits/IconLordCreater.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BlockDetectBasicInfo);

namespace {

constexpr TextId kDurability = 101000027;
constexpr TextId kOfMost = 100002003;
constexpr TextId kForceField = 203020003;
// These are matched against MailDataID and must agree with the Row values in BlockCtrl_Detect.cpp.
constexpr uint32_t kPlayerBase = 503;
constexpr uint32_t kGuildBuilding = 504;
constexpr uint32_t kNpcBuilding = 505;
constexpr std::string_view kDefenceHub = "mail_icon_DefenseHub";

}  // namespace

// Each branch hides the pictures it does not use as well as showing its own, so that a line used
// before for another kind of target does not keep the old one.
void BlockDetectBasicInfo::SetUp(const DetectReport& report, bool isDefCenter) {
    const auto showBuilding = [this](bool shown) { ShowIfPresent(m_IconBuildingSrite, shown); };
    // This mode returns before the row is looked at, otherwise the force field texts would
    // overwrite the centre's durability in the same two labels.
    if (isDefCenter) {
        ShowIfPresent(m_LordLoc, false);
        ShowIfPresent(m_GuildFlagLoc, false);
        showBuilding(true);
        if (m_IconBuildingSrite) m_IconBuildingSrite->SetSprite(kDefenceHub);
        SetTextIfPresent(m_DHDurabilityLabel, Format::GetTextData(kDurability));
        // The most is the centre's bonus as its buff reads, with a sign that a most has not.
        std::string most = report.GetDefCenterMaxHp();
        // "+5000" becomes "5000"; a text without the sign, or an empty one, stays as it is.
        if (most.starts_with('+')) most.erase(0, 1);
        SetTextIfPresent(m_DHDurabilityValueLabel,
                         Format::Text(kOfMost, Format::ValueFormat(static_cast<int>(report.GetDefCenterHp())), most));
        // The centre stands in the scouted base, under its owner's name.
        SetTextIfPresent(m_PlayerNameLabel, report.GuildShortName() + report.TargetPlayerName());
        SetTextIfPresent(m_HeroNameLabel, "");
        return ShowPlace(report);
    }
    const uint32_t row = report.MailDataID();
    if (row == kGuildBuilding) {
        ShowIfPresent(m_LordLoc, false);
        SetTextIfPresent(m_HeroNameLabel, "");
        ShowIfPresent(m_GuildFlagLoc, true);
        showBuilding(false);
        // A flag already under the holder is preferred, and one is created only if none is found.
        // The result is kept, so later calls skip both steps and merely change the badge.
        if (!m_guildFlag && m_GuildFlagLoc) m_guildFlag = m_GuildFlagLoc->FindInChildren<GuildFlag>(true);
        if (!m_guildFlag && m_GuildFlagLoc) m_guildFlag = GuildFlag::Create(m_GuildFlagLoc);
        if (m_guildFlag) {
            const auto badge = report.GuildIconArr();
            m_guildFlag->SetGuildIconInfo(badge);
        }
        SetTextIfPresent(m_PlayerNameLabel, report.GuildShortName() + report.ObjectName());
    } else if (row == kNpcBuilding) {
        ShowIfPresent(m_LordLoc, false);
        SetTextIfPresent(m_HeroNameLabel, "");
        ShowIfPresent(m_GuildFlagLoc, false);
        const Maybe<ObjectData> object = SysPluginGalaxy::GetObjectData(report.ObjectDataID());
        // With no object row the icon is hidden, so no earlier building's picture is shown; the
        // name still comes from the report.
        showBuilding(static_cast<bool>(object));
        if (object && m_IconBuildingSrite) m_IconBuildingSrite->SetSprite(std::string(object->m_IconName));
        SetTextIfPresent(m_PlayerNameLabel, report.ObjectName());
    } else {
        // This branch takes the remaining rows: troops, rallies, player bases and failed
        // scoutings.
        ShowIfPresent(m_LordLoc, true);
        ShowIfPresent(m_GuildFlagLoc, false);
        // The head is created once. The player and lord are set again below on each call, so a
        // reused head follows the new target.
        if (!m_lordIcon && m_LordLoc) m_lordIcon = IconLordCreater::Create(report.TargetPlayerID(), m_LordLoc);
        if (m_lordIcon) {
            m_lordIcon->SetActive(true);
            m_lordIcon->SetImgHead(report.TargetPlayerID(), report.TargetLordID(), false);
        }
        SetTextIfPresent(m_PlayerNameLabel, report.GuildShortName() + report.TargetPlayerName());
        SetTextIfPresent(m_HeroNameLabel, "");
    }
    ShowPlace(report);
    // Only a player's base has a force field to show. Other rows blank both labels, which may
    // still hold text from an earlier use.
    if (row == kPlayerBase) {
        SetTextIfPresent(m_DHDurabilityLabel, Format::GetTextData(kForceField));
        SetTextIfPresent(m_DHDurabilityValueLabel,
                         Format::Text(kOfMost, report.GetForceFieldHp(), report.GetForceFieldMaxHp()));
    } else {
        SetTextIfPresent(m_DHDurabilityLabel, "");
        SetTextIfPresent(m_DHDurabilityValueLabel, "");
    }
}

void BlockDetectBasicInfo::ShowPlace(const DetectReport& report) {
    // GetMap returns its three values through these references.
    int16_t map = 0;
    int16_t x = 0;
    int16_t y = 0;
    report.GetMap(map, x, y);
    SetTextIfPresent(m_MapLabel, ReportUtil::GetMapCoordStr(map, x, y));
}

// The name and place labels need no clearing, because both modes of SetUp write them again.
void BlockDetectBasicInfo::Release() {
    SetTextIfPresent(m_DHDurabilityLabel, "");
    SetTextIfPresent(m_DHDurabilityValueLabel, "");
    ShowIfPresent(m_GuildFlagLoc, false);
    ShowIfPresent(m_LordLoc, false);
    ShowIfPresent(m_IconBuildingSrite, false);
}
