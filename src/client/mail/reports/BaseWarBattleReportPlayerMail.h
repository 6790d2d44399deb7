#pragma once

#include <array>
#include <map>
#include <memory>

#include "client/mail/reports/ReportBase.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Delegate.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Shared.h"

class BaseWarBattleReportReport;
class BaseWarBattleReportPlayerList;

/// One player's account of a battle at a base: the player, where they fought, how it ended, their ships and losses,
/// captains, buffs and plunder, and the mail ids of the records of the troops on their side.
class BaseWarBattleReportPlayerMail : public ReportBase,
                                      public std::enable_shared_from_this<BaseWarBattleReportPlayerMail> {
public:
    /// These get none when the core has no such record.
    using GetBaseRReportCallback = Delegate<void(Shared<BaseWarBattleReportReport> Result)>;
    using GetBaseReportListCallback = Delegate<void(Shared<BaseWarBattleReportPlayerList> Result)>;

    explicit BaseWarBattleReportPlayerMail(core_api::ReportHandle Ptr) : ReportBase(Ptr) {}

    /// A label of the battle; nothing is shown below 1.
    int BattleKey() const;
    int64_t GetPlayerId() const;
    std::string PlayerName() const;
    /// The cell of the player's object, and of the battle; for a star circle or a gate, both are its own.
    void GetMap(int16_t& map_id, int16_t& map_x, int16_t& map_y) const;
    void GetEvnMap(int16_t& map_id, int16_t& map_x, int16_t& map_y) const;
    /// The middle of a designer object's coordinate group; map 1, cell 0, 0 without one.
    static void FindMapCroodFromData(uint16_t objDataId, int16_t& map_id, int16_t& map_x, int16_t& map_y);
    bool IsBattleWin() const;
    bool IsBattleLose() const;

    uint32_t GetNumShip() const;
    /// Ships of a design that set out, came back hit lightly or badly, and were lost; the rest came back whole.
    void GetShipInfo(int index, uint16_t& ship_id, uint32_t& ship_ori, uint32_t& ship_damage, uint32_t& ship_broken,
                     uint32_t& ship_crash) const;
    /// Index 0 is the main captain, 1 the second. Writes zeros for a slot that the core leaves unfilled.
    void GetCaptaionInfo(int index, uint16_t& captain_id, uint32_t& captain_exp, uint32_t& captain_star) const;
    int CaptainSkillCount(int captainIndex) const;
    int GetCaptainSkillIDByIndex(int captainIndex, int skillIndex) const;
    int GetBuffValueByIndex(int buffIndex) const;
    ObjectType GetObjType() const;
    uint16_t GetObjDataId() const;
    uint32_t GetPowerDamage() const;
    /// In hundredths of a percent.
    uint32_t GetDamageRate() const;
    uint32_t GetLordId() const;
    uint32_t GetGuildId() const;
    bool HasGuild() const { return GetGuildId() != 0; }
    uint32_t GetAddCaptinExp() const;
    int TroopNum() const;
    uint32_t GetTroopID(int index) const;
    /// "[name]" of a star circle or a gate.
    std::string GuildShortName() const;
    /// Slots 1 to 3.
    std::array<uint32_t, 3> GetPlunderRes() const;
    /// Iron, gold and dark matter.
    OrderedMap<uint16_t, uint32_t> GetResList() const;
    /// What the winning attacker carried off, by resource type from helium (1) to dark matter (4).
    OrderedMap<uint16_t, uint32_t> Plunder() const;
    uint32_t GetKillShips(int Idx) const;

    /// The mail id of the report that this account belongs to.
    uint32_t RReportId() const;
    /// Fetches the report that this account belongs to.
    void GetBaseRReport(GetBaseRReportCallback CB);
    void GetBaseRReport(uint32_t MailId, GetBaseRReportCallback CB);
    /// Fetches the list of the players of the attacking side, or of the defending side.
    void GetBaseReportList(GetBaseReportListCallback CB, bool IsAtk);
    /// These run at the mail manager's notice that requested mails have arrived.
    void GetMailInfoEndCB();
    void GetMailListInfoEndCB();

    std::string GetDetailContent() const override;
    std::string GetListTitle() const override;
    std::string GetListDescription() const override { return {}; }
    std::string GetDate() const override { return MailDate(); }
    std::string GetDeadline() const override { return KeptFor(); }
    std::string GetPos() const override { return {}; }

private:
    bool IsLandmark() const;
    /// Asks for one mail; runs `handler` at once when the request was not sent.
    void Fetch(uint32_t mailId, void (BaseWarBattleReportPlayerMail::*handler)());

    GetBaseRReportCallback m_CB;
    GetBaseReportListCallback m_CB2;
    uint32_t tmpPlayerListMailId = 0;
    uint32_t tmpReportMailId = 0;
    static inline std::map<uint16_t, uint32_t> m_CoordGroupCache;
};
