/*
 * Reads one player's account of a base battle from the core and fetches the two mails linked to
 * it, the report and a side's player list. Each fetch stores its callback and mail id, registers a
 * handler with the mail manager and then asks for the mail; the handler unregisters itself, looks
 * the record up by the stored id and hands it to the callback. The two kinds of fetch have
 * separate fields, but a second fetch of the same kind before the answer replaces the first
 * callback. Positions of star circles and gates come from design data instead of the account,
 * through a lookup cache shared by all accounts.
 */
#include "client/mail/reports/BaseWarBattleReportPlayerMail.h"
#include "client/core_bridge/TextId.h"
#include "client/ui/foundation/text/Format.h"

#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/mail/MailManager.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/reports/BaseWarBattleReportPlayerList.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"

namespace {

constexpr TextId kListTitle{955000112};

}  // namespace

int BaseWarBattleReportPlayerMail::BattleKey() const {
    return core_api::Repo_BaseWarPlayerMailBattleKey(_handle);
}

int64_t BaseWarBattleReportPlayerMail::GetPlayerId() const {
    return core_api::Repo_BaseWarPlayerMailPlayeId(_handle);
}

std::string BaseWarBattleReportPlayerMail::PlayerName() const {
    return Copied(core_api::Repo_BaseWarPlayerMailPlayeName(_handle));
}

bool BaseWarBattleReportPlayerMail::IsLandmark() const {
    // These two types have a place laid down in the design data, and for them the player name
    // doubles as the short guild name.
    const ObjectType type = GetObjType();
    return type == ObjectType::STAR_CICLE || type == ObjectType::LEAGUE_GATE;
}

void BaseWarBattleReportPlayerMail::GetMap(int16_t& map_id, int16_t& map_x, int16_t& map_y) const {
    // For a landmark the core's map call is skipped, so GetMap and GetEvnMap give the same cell.
    if (IsLandmark()) return FindMapCroodFromData(GetObjDataId(), map_id, map_x, map_y);
    core_api::Repo_BaseWarPlayerMailMap(_handle, &map_id, &map_x, &map_y);
}

void BaseWarBattleReportPlayerMail::GetEvnMap(int16_t& map_id, int16_t& map_x, int16_t& map_y) const {
    if (IsLandmark()) return FindMapCroodFromData(GetObjDataId(), map_id, map_x, map_y);
    core_api::Repo_BaseWarPlayerMailEvtMap(_handle, &map_id, &map_x, &map_y);
}

void BaseWarBattleReportPlayerMail::FindMapCroodFromData(uint16_t objDataId, int16_t& map_id, int16_t& map_x,
                                                         int16_t& map_y) {
    // Set the fallback first, so that both early returns below leave the caller with map 1, cell
    // 0, 0.
    map_id = 1;
    map_x = 0;
    map_y = 0;
    // The cache maps an object's data id to its coordinate group, which saves walking the whole
    // table at each call. Only hits are stored, so an id without a row is searched for again each
    // time.
    auto cached = m_CoordGroupCache.find(objDataId);
    if (cached == m_CoordGroupCache.end()) {
        const int rows = SysPluginMap::GetNewObjectArrayDataCount();
        // Storing a hit moves `cached` off the end, which also stops the loop; the first matching
        // row therefore wins.
        for (int i = 0; i < rows && cached == m_CoordGroupCache.end(); ++i) {
            const Maybe<NewObjectArrayData> row = SysPluginMap::GetNewObjectArrayDataByIndex(i);
            if (row && row->m_ObjectID == objDataId) {
                cached = m_CoordGroupCache.emplace(objDataId, static_cast<uint32_t>(row->m_CoordinateGroup)).first;
            }
        }
        if (cached == m_CoordGroupCache.end()) return;
    }
    // Only the group number is cached; the group's points are read afresh here, and a missing
    // group keeps the fallback.
    const Maybe<CoordinateGroupData> group = SysPluginMap::GetCoordinateGroupData(static_cast<int>(cached->second));
    if (!group) return;
    // Integer division drops the half: points 10 and 13 give 11, and 10 and 10 give 10.
    const auto middle = [](int first, int second) { return first == second ? first : (first + second) / 2; };
    map_id = static_cast<int16_t>(group->m_Group);
    map_x = static_cast<int16_t>(middle(group->m_PointX1, group->m_PointX2));
    map_y = static_cast<int16_t>(middle(group->m_PointY1, group->m_PointY2));
}

bool BaseWarBattleReportPlayerMail::IsBattleWin() const {
    // The core's outcome is 2 for a win and 1 for a loss. With any other value both this and
    // IsBattleLose are false, so do not take one as the opposite of the other.
    return core_api::Repo_BaseWarPlayerMailWinOrLose(_handle) == 2;
}

bool BaseWarBattleReportPlayerMail::IsBattleLose() const {
    return core_api::Repo_BaseWarPlayerMailWinOrLose(_handle) == 1;
}

uint32_t BaseWarBattleReportPlayerMail::GetNumShip() const {
    return core_api::Repo_BaseWarPlayerMailNumShip(_handle);
}

void BaseWarBattleReportPlayerMail::GetShipInfo(int index, uint16_t& ship_id, uint32_t& ship_ori, uint32_t& ship_damage,
                                                uint32_t& ship_broken, uint32_t& ship_crash) const {
    // Unlike GetCaptaionInfo, this presets none of the outputs, so what they hold rests wholly on
    // what the core writes. With 100 set out, 20 hit lightly, 10 badly and 5 lost, 65 came back
    // whole.
    core_api::Repo_BaseWarPlayerMailShipInfo(_handle, index, &ship_id, &ship_ori, &ship_damage, &ship_broken,
                                             &ship_crash);
}

void BaseWarBattleReportPlayerMail::GetCaptaionInfo(int index, uint16_t& captain_id, uint32_t& captain_exp,
                                                    uint32_t& captain_star) const {
    // Cleared before the call, because a caller that reuses its variables in a loop would
    // otherwise see the previous captain in an unfilled slot.
    captain_id = 0;
    captain_exp = 0;
    captain_star = 0;
    core_api::Repo_BaseWarPlayerMailGetCaptainInfo(_handle, index, &captain_id, &captain_exp, &captain_star);
}

int BaseWarBattleReportPlayerMail::CaptainSkillCount(int captainIndex) const {
    return core_api::Repo_BaseWarPlayerMailGetCaptainSkillCounts(_handle, captainIndex);
}

int BaseWarBattleReportPlayerMail::GetCaptainSkillIDByIndex(int captainIndex, int skillIndex) const {
    return core_api::Repo_baseWarPlayerMailGetCaptainSkillID(_handle, captainIndex, skillIndex);
}

int BaseWarBattleReportPlayerMail::GetBuffValueByIndex(int buffIndex) const {
    return core_api::Repo_BaseWarPlayerMailGetBuffValue(_handle, buffIndex);
}

ObjectType BaseWarBattleReportPlayerMail::GetObjType() const {
    return static_cast<ObjectType>(core_api::Repo_BaseWarPlayerMailObjType(_handle));
}

uint16_t BaseWarBattleReportPlayerMail::GetObjDataId() const {
    return core_api::Repo_BaseWarPlayerMailObjDataId(_handle);
}

uint32_t BaseWarBattleReportPlayerMail::GetPowerDamage() const {
    return core_api::Repo_BaseWarPlayerMailPowerDamage(_handle);
}

uint32_t BaseWarBattleReportPlayerMail::GetDamageRate() const {
    return core_api::Repo_BaseWarPlayerMailDamageRate(_handle);
}

uint32_t BaseWarBattleReportPlayerMail::GetLordId() const {
    return core_api::Repo_BaseWarPlayerMailLordId(_handle);
}

uint32_t BaseWarBattleReportPlayerMail::GetGuildId() const {
    return core_api::Repo_BaseWarPlayerMailGuildId(_handle);
}

uint32_t BaseWarBattleReportPlayerMail::GetAddCaptinExp() const {
    return core_api::Repo_BaseWarPlayerMailAddCaptinExp(_handle);
}

int BaseWarBattleReportPlayerMail::TroopNum() const {
    return core_api::Repo_BaseWarPlayerMailTroopNum(_handle);
}

uint32_t BaseWarBattleReportPlayerMail::GetTroopID(int index) const {
    return core_api::Repo_BaseWarPlayerMailTroopID(_handle, index);
}

std::string BaseWarBattleReportPlayerMail::GuildShortName() const {
    const std::string name = PlayerName();
    // A landmark named ABC gives "[ABC]"; an empty name gives an empty string rather than bare
    // brackets, and so does any other object type.
    return IsLandmark() && !name.empty() ? "[" + name + "]" : std::string();
}

std::array<uint32_t, 3> BaseWarBattleReportPlayerMail::GetPlunderRes() const {
    // The core's slots start at 0, which Plunder reads for helium; this array leaves that one out,
    // so element 0 holds slot 1.
    return {core_api::Repo_BaseWarPlayerMailPlunderRes(_handle, 1),
            core_api::Repo_BaseWarPlayerMailPlunderRes(_handle, 2),
            core_api::Repo_BaseWarPlayerMailPlunderRes(_handle, 3)};
}

OrderedMap<uint16_t, uint32_t> BaseWarBattleReportPlayerMail::GetResList() const {
    const std::array<uint32_t, 3> plunder = GetPlunderRes();
    // The keys are resource types, each one above its core slot: type 2 comes from slot 1, which
    // is element 0.
    return {{2, plunder[0]}, {3, plunder[1]}, {4, plunder[2]}};
}

uint32_t BaseWarBattleReportPlayerMail::RReportId() const {
    return core_api::Repo_BaseWarPlayerMailRReportId(_handle);
}

OrderedMap<uint16_t, uint32_t> BaseWarBattleReportPlayerMail::Plunder() const {
    OrderedMap<uint16_t, uint32_t> plunder;
    // Type 1 reads slot 0 and type 4 reads slot 3. All four keys are present even when an amount
    // is 0.
    for (uint16_t type = 1; type <= 4; ++type)
        plunder[type] = core_api::Repo_BaseWarPlayerMailPlunderRes(_handle, type - 1);
    return plunder;
}

uint32_t BaseWarBattleReportPlayerMail::GetKillShips(int Idx) const {
    return core_api::Repo_BaseWarPlayerMailKillShips(_handle, Idx);
}

void BaseWarBattleReportPlayerMail::Fetch(uint32_t mailId, void (BaseWarBattleReportPlayerMail::*handler)()) {
    // Register before asking, so that an answer arriving during the request finds its handler.
    // shared_from_this needs this account to be owned by a shared pointer already.
    MailManager::Instance().AddGetMailInfoEndCB({Shared<BaseWarBattleReportPlayerMail>(shared_from_this()), handler});
    const uint32_t ids[] = {mailId};
    // Without a request no notice is due, so the handler runs here; it unregisters itself and
    // answers with whatever record the core already has.
    if (!SysPluginMail::GetMail(SysPluginMail::MailType::BATTLE_REPORT, 1, ids, nullptr)) (this->*handler)();
}

void BaseWarBattleReportPlayerMail::GetBaseRReport(GetBaseRReportCallback CB) {
    GetBaseRReport(core_api::Repo_BaseWarPlayerMailRReportId(_handle), std::move(CB));
}

void BaseWarBattleReportPlayerMail::GetBaseRReport(uint32_t MailId, GetBaseRReportCallback CB) {
    // An id of 0 means there is no mail to ask for: the callback gets none at once, and a fetch
    // already under way keeps its own callback and id.
    if (MailId == 0) return CB({});
    // Callback and id must be in place before Fetch, which may run the handler before it returns.
    m_CB = std::move(CB);
    tmpReportMailId = MailId;
    Fetch(MailId, &BaseWarBattleReportPlayerMail::GetMailInfoEndCB);
}

void BaseWarBattleReportPlayerMail::GetBaseReportList(GetBaseReportListCallback CB, bool IsAtk) {
    // Each side has its own list mail, and IsAtk picks between them.
    const uint32_t list = core_api::Repo_BaseWarPlayerMailPlayerListId(_handle, IsAtk);
    if (list == 0) return CB({});
    m_CB2 = std::move(CB);
    tmpPlayerListMailId = list;
    Fetch(list, &BaseWarBattleReportPlayerMail::GetMailListInfoEndCB);
}

void BaseWarBattleReportPlayerMail::GetMailInfoEndCB() {
    // The delegate is rebuilt from the same object and method as in Fetch so that it names the
    // same registration. It goes before the callback runs; removed afterwards, it could take away
    // a fetch that the callback had just started.
    MailManager::Instance().RemoveGetMailInfoEndCB(
        {Shared<BaseWarBattleReportPlayerMail>(shared_from_this()), &BaseWarBattleReportPlayerMail::GetMailInfoEndCB});
    // The exchange empties m_CB before the call, so a new callback stored from inside it survives.
    // The record is looked up before the call too, while tmpReportMailId is still the old one.
    std::exchange(m_CB, {})(SysPluginMail::GetBaseWarBattleRReport(tmpReportMailId));
}

void BaseWarBattleReportPlayerMail::GetMailListInfoEndCB() {
    MailManager::Instance().RemoveGetMailInfoEndCB({Shared<BaseWarBattleReportPlayerMail>(shared_from_this()),
                                                    &BaseWarBattleReportPlayerMail::GetMailListInfoEndCB});
    // Same order as for the report, with the list's own callback and id.
    std::exchange(m_CB2, {})(SysPluginMail::GetBaseWarBattleReportPlayerList(tmpPlayerListMailId));
}

std::string BaseWarBattleReportPlayerMail::GetListTitle() const {
    return Format::GetTextData(kListTitle) + std::to_string(ID());
}

std::string BaseWarBattleReportPlayerMail::GetDetailContent() const {
    const char* name = core_api::object_type::NameOf(GetObjType());
    // The buffer is kept between calls, so it must be emptied or the text would grow each time.
    StrBuilder.clear();
    StrBuilder += "MailID:" + std::to_string(ID());
    // A type without a name comes back as null, from which no std::string may be built, so its
    // number is shown instead.
    StrBuilder += "ObjType:" + (name ? std::string(name) : std::to_string(static_cast<int>(GetObjType())));
    StrBuilder += "\n===========\n";
    return StrBuilder;
}
