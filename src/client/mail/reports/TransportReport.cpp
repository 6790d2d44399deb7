/*
 * Reads a shipment between two players from the core's record and words it for whoever is looking.
 * The titles compare the local user's id with the target's, so the receiver sees who sent it and
 * anyone else sees where it went. The cargo sits in a few type and amount slots, which are
 * gathered into a list for display or written line by line into the debug text.
 */
#include "client/mail/reports/TransportReport.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/mail/ReportUtil.h"
#include "client/ui/foundation/text/Format.h"

namespace {

constexpr TextId kListTitle = 901205;
constexpr TextId kListDescription = 901210;
constexpr TextId kSentTo = 901288;
constexpr TextId kReceivedFrom = 901292;
constexpr TextId kMapCell = 100001002;
constexpr const char* kRule = "===========";

}  // namespace

int64_t TransportReport::PlayerID() const {
    return core_api::Repo_TransPlayerID(_handle);
}

std::string TransportReport::PlayerName() const {
    return Copied(core_api::Repo_TransPlayerName(_handle));
}

int64_t TransportReport::TargetPlayerID() const {
    return core_api::Repo_TransTargetPlayerID(_handle);
}

std::string TransportReport::TargetPlayerName() const {
    return Copied(core_api::Repo_TransTargetPlayerName(_handle));
}

void TransportReport::GetMap(int16_t& map_id, int16_t& map_x, int16_t& map_y) const {
    core_api::Repo_TransMap(_handle, &map_id, &map_x, &map_y);
}

bool TransportReport::IsSuccess() const {
    // The record holds a result code, of which 0 alone means success.
    return core_api::Repo_TransSuccess(_handle) == 0;
}

uint16_t TransportReport::GetResType(int Index) const {
    return core_api::Repo_TransResType(_handle, Index);
}

uint32_t TransportReport::GetResValue(int Index) const {
    return core_api::Repo_TransResValue(_handle, Index);
}

OrderedMap<uint16_t, uint32_t> TransportReport::GetResList() const {
    // Seeded so that these four types are listed in this order even when none of them was shipped.
    // Slots (2, 500) and (1, 300) give 4: 0, 3: 0, 2: 500, 1: 300.
    OrderedMap<uint16_t, uint32_t> list{{4, 0}, {3, 0}, {2, 0}, {1, 0}};
    for (int i = 0; i < ResLength; ++i) {
        const uint32_t amount = GetResValue(i);
        // The first slot without an amount ends the list; slots behind it are not read.
        if (amount == 0) break;
        // Assigns rather than adds, so if two slots name the same type the later amount stands.
        list[GetResType(i)] = amount;
    }
    return list;
}

std::string TransportReport::GetListTitle2() const {
    // GetMap() may leave these unwritten, and the link then shows cell 0, 0 of map 0.
    int16_t map = 0;
    int16_t x = 0;
    int16_t y = 0;
    GetMap(map, x, y);
    // The target is tested first, so a player who is both sender and target gets the receiver's
    // wording, without the link.
    if (SysPluginPlayer::GetUserID() == TargetPlayerID()) return Format::Text(kReceivedFrom, PlayerName());
    return Format::Text(kSentTo, TargetPlayerName()) + "  [u](" + Format::Text(kMapCell, map, x, y) + ")[-]";
}

// Makes the same choice as GetListTitle2(), so a change to who counts as the receiver belongs in
// both.
std::string TransportReport::OtherPlayerTitle() const {
    if (SysPluginPlayer::GetUserID() == TargetPlayerID()) return Format::Text(kReceivedFrom, PlayerName());
    return Format::Text(kSentTo, TargetPlayerName());
}

std::string TransportReport::GetDetailContent() const {
    int16_t map = 0;
    int16_t x = 0;
    int16_t y = 0;
    GetMap(map, x, y);
    StrBuilder.clear();
    StrBuilder += Format::Fill("TargetMapId:{0} TargetMapX:{1} TargetMapY:{2}", map, x, y);
    StrBuilder += "\nPlayerID:" + std::to_string(PlayerID());
    StrBuilder += "\nAtkPlayerName:" + PlayerName();
    StrBuilder += "\nTargetPlayerID:" + std::to_string(TargetPlayerID());
    StrBuilder += "\nTargetPlayerName:" + TargetPlayerName();
    StrBuilder += std::string("\nIsSuccess:") + (IsSuccess() ? "True" : "False");
    StrBuilder += std::string("\n") + kRule + "\n";
    for (int i = 0; i < ResLength; ++i) {
        const uint16_t type = GetResType(i);
        // Ends at an empty type, not at an empty amount as GetResList() does, so a slot with a
        // type and amount 0 still gets a line.
        if (type == 0) break;
        const Maybe<ResTypeData> row = SysPluginData::GetResourceTypeData(type);
        // A type without a designer row has no name to show; the slots after it are still listed.
        if (!row) continue;
        StrBuilder += Format::GetTextData(row->m_NameID) + " : " + std::to_string(GetResValue(i)) + "\n";
    }
    StrBuilder += std::string("\n") + kRule + "\n";
    return StrBuilder;
}

std::string TransportReport::GetListTitle() const {
    return Format::GetTextData(kListTitle);
}

std::string TransportReport::GetListDescription() const {
    return Format::GetTextData(kListDescription);
}

std::string TransportReport::GetDate() const {
    return MailDate();
}

std::string TransportReport::GetDeadline() const {
    return KeptFor();
}

std::string TransportReport::GetPos() const {
    // Passes the same core entry that GetMap() calls, so both tell of the same cell.
    return PosOf(core_api::Repo_TransMap);
}
