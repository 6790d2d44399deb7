/*
 * Builds the sender, title and body of guild mails from a row's text and the parameters stored in
 * the record. The constructor splits the raw parameter string into m_Params once, and the text
 * methods choose by mail id which pieces to fill in and which to translate into a building, rank
 * or appointment name. Letters written by a member skip all that and show their typed text,
 * escaped. The title of a member-level mail rewrites the first parameter in place, so the order in
 * which title and body are composed matters.
 */
#include "client/mail/reports/GuildMailInfo.h"

#include <initializer_list>
#include <optional>
#include <string>

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/guild/GuildManager.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/MailEnums.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/ui/text/Markup.h"

namespace {

using Id = core_api::EMailID;

constexpr int kParamCapacity = 256;
constexpr int kResourceSlots = 4;
constexpr int kSecondsInDay = 86'400;

constexpr uint32_t Of(Id id) {
    return static_cast<uint32_t>(id);
}

bool IsOneOf(uint32_t id, std::initializer_list<Id> ids) {
    for (const Id each : ids) {
        if (Of(each) == id) return true;
    }
    return false;
}

// Text that is not a number becomes 0, so a damaged or absent parameter leads to a lookup of id 0
// and not to an exception.
int NumberOf(const std::string& text) {
    return engine::TryParse<int>(text).value_or(0);
}

constexpr TextId kLeader{208101001};
/// The army group that R4 and the consultants form.
constexpr int kLastRankGroup = 4;

/// The rank name of a member level that has one. Ranks R1 to R3 each form an army group, and R4 and the consultants
/// the fourth, whose title names the rank.
std::optional<std::string> RankName(int level) {
    switch (level) {
        case 1: return Format::GetTextData(kLeader);
        case 3:
        case 4:
        // Shifts the level to the army index: levels 3, 4 and 5 become 1, 2 and 3.
        case 5: return GuildManager::GetArmyNameByIndex(level - 2);
        case 6:
        case 10:
        case 11:
        case 12:
        case 13: return GuildManager::GetArmyNameByIndex(kLastRankGroup);
        // Levels such as 2 or 7 have no rank name; the caller then leaves the number as it is.
        default: return {};
    }
}

}  // namespace

GuildMailInfo::GuildMailInfo(core_api::ReportHandle Ptr) : ReportBase(Ptr), m_Params(engine::Split(Param(), '|')) {
    // Guarantees a first element, which ConvertParamString_MEMBER_LEVEL relies on: its at(0) would
    // throw on an empty list.
    if (m_Params.empty()) m_Params.emplace_back();
}

// Takes both signs together: no mail row id, and a personal sender's name in the record.
bool GuildMailInfo::IsLetter() const {
    return MailDataID() == 0 && core_api::Repo_PersionalSenderPlayerName(_handle) != nullptr;
}

std::string GuildMailInfo::Param() const {
    return Copied(core_api::Repo_GuildParamRaw(_handle));
}

// The core writes into a fixed buffer of kParamCapacity characters and is told its size. When it
// reports failure the result is empty, whatever the buffer holds.
std::string GuildMailInfo::GetParam() const {
    char text[kParamCapacity] = {};
    return core_api::Repo_GuildParam(_handle, text, kParamCapacity) ? std::string(text) : std::string();
}

bool GuildMailInfo::GetItem(int Idx, int& ItemDataID, int& ItemCount) const {
    return core_api::Repo_GuildGetItem(_handle, Idx, &ItemDataID, &ItemCount);
}

bool GuildMailInfo::GetMap(int16_t& MapID, int16_t& PosX, int16_t& PosY) const {
    return core_api::Repo_GuildGetMap(_handle, &MapID, &PosX, &PosY);
}

bool GuildMailInfo::HasItem() const {
    return core_api::Repo_GuildHasItem(_handle);
}

// Slots holding (1, 500) and (3, 200) give 500 for type 1, 200 for type 3 and 0 for types 0, 2 and
// 4. Amounts are assigned, not added, so a type found in two slots keeps the later one.
OrderedMap<uint16_t, uint32_t> GuildMailInfo::GetResList() const {
    OrderedMap<uint16_t, uint32_t> list{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    for (int slot = 0; slot < kResourceSlots; ++slot) {
        int type = 0;
        int amount = 0;
        if (!GetItem(slot, type, amount)) {
            list[0] = 0;
            continue;
        }
        list[static_cast<uint16_t>(type)] = static_cast<uint32_t>(amount);
    }
    return list;
}

// Turns a first parameter of 4 into the name of army 2. A second call finds a name where the
// number was, fails to parse it and changes nothing, so calling it again does no harm. It can be
// const because m_Params is mutable.
void GuildMailInfo::ConvertParamString_MEMBER_LEVEL() const {
    const std::optional<int> level = engine::TryParse<int>(m_Params.at(0));
    if (const std::optional<std::string> rank = level ? RankName(*level) : std::nullopt) m_Params.at(0) = *rank;
}

std::string GuildMailInfo::BuildingName() const {
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(NumberOf(P(0)));
    return row ? Format::GetTextData(row->m_NameID) : std::string();
}

// The second parameter picks a modulus value, and that value is in turn the id of the text to
// show.
std::string GuildMailInfo::AppointmentName() const {
    return Format::GetTextData(SysPluginData::GetModulusValue(NumberOf(P(1)), 0));
}

std::string GuildMailInfo::GetMailDataSerder(Args) const {
    // A player typed this name, so markup in it is escaped and shows as plain characters instead
    // of styling the mail. The title and message of a letter get the same treatment.
    if (IsLetter()) return ui::EscapeMarkup(Copied(core_api::Repo_PersionalSenderPlayerName(_handle)));
    const uint32_t id = MailDataID();
    if (id == Of(Id::GUILD_BUILDING_BE_ATTACTED) && !m_Params.empty()) {
        const std::string name[] = {BuildingName()};
        return ReportBase::GetMailDataContent(name);
    }
    if (IsOneOf(id, {Id::GUILD_OCCUPY_SUECCESS, Id::GUILD_OCCUPY_FAILED}) && !m_Params.empty()) {
        const std::string name[] = {BuildingName()};
        return ReportBase::GetMailDataSerder(name);
    }
    return ReportBase::GetMailDataSerder({});
}

// Each branch asks for as many parameters as it reads. A mail with too few falls through to the
// last line and shows its row's title with nothing filled in: GUILD_LEADER_GONE needs three,
// because its title uses the third. The constructor ensures one, so a test for one parameter
// cannot fail.
std::string GuildMailInfo::GetMailDataTitle(Args) const {
    if (IsLetter()) return ui::EscapeMarkup(Copied(core_api::Repo_PersionalTitle(_handle)));
    const uint32_t id = MailDataID();
    const std::size_t count = m_Params.size();
    const auto title = [this](std::initializer_list<std::string> args) {
        const std::vector<std::string> list(args);
        return ReportBase::GetMailDataTitle(list);
    };
    if (IsOneOf(id, {Id::GUILD_REJUST_APPLICATION, Id::GUILD_MEMBER_LEVEL, Id::GUILD_BECOME_LEADER,
                     Id::GUILD_TRANSPORT_SUCCESS}) &&
        count >= 1) {
        // Must run before P(0) is read, or the title would show the level's number.
        if (id == Of(Id::GUILD_MEMBER_LEVEL)) ConvertParamString_MEMBER_LEVEL();
        return title({P(0)});
    }
    if (id == Of(Id::GUILD_LEADER_GONE) && count >= 3) return title({P(2)});
    if (id == Of(Id::GUILD_LEADER_INATIVE) && count >= 2) return title({P(1)});
    if (IsOneOf(id, {Id::GUILD_BUILDING_DESTORY, Id::GUILD_OCCUPY_SUECCESS}) && count >= 1) {
        return title({BuildingName()});
    }
    if (id == Of(Id::GUILD_MEMBER_APPOINTMENT) && count >= 2) return title({P(0), AppointmentName()});
    if (id == Of(Id::GUILD_BUILDING_BE_ATTACTED) && count >= 2) return title({BuildingName(), P(1)});
    if (id == Of(Id::GUILD_OCCUPY_FAILED) && count >= 2) {
        const std::string args[] = {BuildingName(), P(1)};
        return ReportBase::GetMailDataContent(args);
    }
    return ReportBase::GetMailDataTitle({});
}

std::string GuildMailInfo::GetMailDataContent(Args) const {
    if (IsLetter()) return ui::EscapeMarkup(Copied(core_api::Repo_PersionalMessage(_handle)));
    const uint32_t id = MailDataID();
    const std::size_t count = m_Params.size();
    const auto body = [this](std::initializer_list<std::string> args) {
        const std::vector<std::string> list(args);
        return ReportBase::GetMailDataContent(list);
    };
    // The rank is not converted here: a GUILD_MEMBER_LEVEL body names it once the title has been
    // composed, and shows the number before that. The ids also differ from the title's list;
    // GUILD_DISMISS, for one, fills in its body but not its title.
    if (IsOneOf(id, {Id::GUILD_REJUST_APPLICATION, Id::GUILD_MEMBER_LEVEL, Id::GUILD_BECOME_LEADER,
                     Id::GUILD_TRANSPORT_FAIED, Id::GUILD_DISMISS}) &&
        count >= 1) {
        return body({P(0)});
    }
    if (id == Of(Id::GUILD_MEMBER_APPOINTMENT) && count >= 2) return body({P(0), AppointmentName()});
    if (id == Of(Id::GUILD_LEADER_INATIVE) && count >= 2) return body({P(0), P(1)});
    if (id == Of(Id::GUILD_LEADER_GONE) && count >= 3) {
        // The second parameter is a span in seconds, shown in whole days rounded down: 200,000
        // gives 2 and 86,399 gives 0.
        return body({P(0), std::to_string(NumberOf(P(1)) / kSecondsInDay), P(2)});
    }
    if (IsOneOf(id, {Id::GUILD_BUILDING_BE_ATTACTED, Id::GUILD_BUILDING_DESTORY, Id::GUILD_OCCUPY_SUECCESS}) &&
        count >= 1) {
        return body({BuildingName()});
    }
    if (id == Of(Id::GUILD_OCCUPY_FAILED) && count >= 2) return body({BuildingName(), P(1)});
    return ReportBase::GetMailDataContent({});
}

std::string GuildMailInfo::GetDetailContent() const {
    StrBuilder.clear();
    AppendParamDetail(GetParam(), Param(),
                      [this](int index, int& item, int& count) { return GetItem(index, item, count); });
    return StrBuilder;
}
