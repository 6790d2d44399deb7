/*
 * Turns one stellar war report into the texts of a mail list entry and works out its losses and
 * outcome. Object, round and wave are read from the core through the handle, while kill and ship
 * counts come from the mail plugin by report ID. Nothing is cached, so each call reads its sources
 * again.
 */
#include "client/battle/regional/StellarWarReportBase.h"

#include <algorithm>

#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/mail/ReportUtil.h"
#include "client/mail/SysPluginMail.h"
#include "client/ui/foundation/text/Format.h"

namespace {

constexpr TextId kListTitle{982000001};
constexpr TextId kListDescription{982000002};

}  // namespace

uint32_t StellarWarReportBase::ObjID() const {
    return core_api::Repo_WarObjID(_handle);
}

// The core's index is raised by one for display, so 0 reads as round 1.
uint16_t StellarWarReportBase::Round() const {
    return static_cast<uint16_t>(core_api::Repo_WarRound(_handle) + 1);
}

uint16_t StellarWarReportBase::Wave() const {
    return static_cast<uint16_t>(core_api::Repo_WarWave(_handle) + 1);
}

std::string StellarWarReportBase::ObjectName() const {
    const Maybe<ObjectData> object = SysPluginGalaxy::GetObjectData(static_cast<int>(ObjID()));
    return object ? Format::GetTextData(object->m_NameID) : std::string();
}

// A side's losses are the sum of the other side's kills, hence `!atk`. With no killer entries it
// returns -1, which callers must tell apart from a real 0.
int64_t StellarWarReportBase::ShipsLost(bool atk) const {
    const int killers = SysPluginMail::GetStellarWarKillInfoCount(!atk, ID());
    if (killers < 1) return -1;
    int64_t lost = 0;
    for (int i = 0; i < killers; ++i) {
        uint32_t kills = 0;
        SysPluginMail::GetStellarWarKillInfo(!atk, ID(), i, kills);
        lost += kills;
    }
    return lost;
}

// Empty when neither side has kill entries. If only the defenders' losses are unknown, -1 counts
// as 0: against a count of 5 that gives false.
Maybe<bool> StellarWarReportBase::AttackersWon() const {
    const int64_t defendersLost = ShipsLost(false);
    if (defendersLost < 0 && ShipsLost(true) < 0) return {};
    return std::max<int64_t>(defendersLost, 0) >= SysPluginMail::GetStellarWarShipInfoCount(false, ID());
}

std::string StellarWarReportBase::GetListTitle() const {
    return Format::Text(kListTitle, Round(), Wave());
}

std::string StellarWarReportBase::GetListDescription() const {
    const std::string name = ObjectName();
    // Without a known object the title says all there is.
    return name.empty() ? GetListTitle() : Format::Text(kListDescription, Round(), Wave(), name);
}

std::string StellarWarReportBase::GetDate() const {
    return Format::SecodsFormat_Mail(Time());
}

std::string StellarWarReportBase::GetDeadline() const {
    return ReportUtil::GetDeadlineStr(static_cast<int>(Time()));
}
