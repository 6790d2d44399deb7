#pragma once

#include <array>

#include "client/mail/reports/ReportBase.h"

/// A report of what a scout saw of a troop, a player's base or a building on the map. It picks its own row of the
/// mail table, by what was scouted.
class DetectReport : public ReportBase {
public:
    /// How much of a troop the scout made out.
    enum class EDetectTroopLevel { NONE, ABOUT, EXACT };

    explicit DetectReport(core_api::ReportHandle Ptr);

    EDetectTroopLevel DetectTroopLevel() const { return m_eDetectTroopLevel; }
    /// Of the rally and supporting troops.
    EDetectTroopLevel GetDetectRallyLevel() const;

    int64_t PlayerID() const;
    std::string PlayerName() const;
    int64_t TargetPlayerID() const { return PlayerID(); }
    std::string TargetPlayerName() const { return PlayerName(); }
    int TargetLordID() const;
    uint32_t GuildID() const;
    /// "[tag]", or empty without one.
    std::string GuildShortName() const;
    std::array<uint16_t, 5> GuildIconArr() const;
    /// Presets map 1, cell 0, 0, which a report that is gone keeps.
    void GetMap(int16_t& map_id, int16_t& map_x, int16_t& map_y) const;
    int ObjType() const;
    /// The scouted object's row of the map objects; -1 for a troop or a player's base.
    int ObjectDataID() const;
    std::string ObjectName() const;

    static constexpr bool IsSuccess = true;
    static constexpr int ResLength = 4;
    bool IsResAvailable() const;
    /// Whether the player's skill lets a scout count resources.
    bool ResDetectAvailable() const { return DetectCommonSkillLv() != 0; }
    /// 0 for an empty slot.
    uint16_t GetResType(int Index) const;
    uint32_t GetResValue(int Index) const;

    int DetectDefCenterLv() const;
    uint32_t GetDefCenterHp() const;
    /// The text of a full defence centre of the scouted level.
    std::string GetDefCenterMaxHp() const;
    uint32_t GetForceFieldHp() const;
    uint32_t GetForceFieldMaxHp() const;
    int DetectCommonSkillLv() const;
    int DetectAdvancedSkillLv() const;

    // The scouted troop's own ships; the entries of ship ids from 5000 up are its defence centre.
    int ShipNum() const;
    int ShipNumWithoutDefCenter() const;
    uint32_t TotalShipCount() const;
    void GetShipInfo(int index, uint16_t& shipId, uint32_t& shipCount) const;
    int RallyShipNum() const;
    bool IsRally() const { return RallyShipNum() > 0; }
    uint32_t TotalRallyShipCount() const;
    void GetRallyShipInfo(int index, uint16_t& shipId, uint32_t& shipCount) const;
    int SupportShipNum() const;
    bool IsSupport() const { return SupportShipNum() > 0; }
    uint32_t TotalSupportShipCount() const;
    void GetSupportShipInfo(int index, uint16_t& shipId, uint32_t& shipCount) const;

    int HeroCounts() const;
    void GetHeroInfo(int index, uint16_t& heroId, uint32_t& heroExp, uint32_t& heroStar) const;
    int GetHeroSkillCounts(int heroIndex) const;
    int GetHeroSkillInfo(int heroIndex, int skillIndex) const;
    int RallyHeroCounts() const;
    void GetRallyHeroInfo(int index, uint16_t& heroId, uint32_t& heroExp, uint32_t& heroStar) const;
    int GetRallyeroSkillCounts(int heroIndex) const;
    int GetRallyHeroSkillInfo(int heroIndex, int skillIndex) const;

    std::string GetDetailContent() const override;
    /// The list shows the row's texts instead of these two.
    std::string GetListTitle() const override { return "GetListTitle"; }
    std::string GetListDescription() const override { return "GetListDescription"; }
    std::string GetDate() const override { return MailDate(); }
    std::string GetDeadline() const override { return KeptFor(); }
    std::string GetPos() const override;

private:
    static uint32_t GetDetectReportMailID(const DetectReport& report);
    EDetectTroopLevel GetDetectTroopLevel() const;
    void AppendShips(int count, void (DetectReport::*read)(int, uint16_t&, uint32_t&) const) const;

    EDetectTroopLevel m_eDetectTroopLevel = EDetectTroopLevel::NONE;
    EDetectTroopLevel m_eDetectRallyLevel = EDetectTroopLevel::NONE;
};
