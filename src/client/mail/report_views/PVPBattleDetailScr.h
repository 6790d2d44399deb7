#pragma once

#include <string>
#include <vector>

#include "client/mail/report_views/ScoreBlockScr.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace ui {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace ui
class BaseWarBattleReport;
class BattleReportBase;
class BlockPvpCmd;
class BlockPvpStat;
class HorizontalTab;
class SpaceStationRenderTexture;

struct FleetData_heroListData_heroData {
    int Id = 0;
    std::string Name;
    int LV = 0;
    int Grade = 0;
    int State = 0;
};

struct FleetData_shipListData_shipData {
    int ServerID = 0;
    std::string IconName, Name;
    int LV = 0;
    int State = 0;
    /// Shares of the troop's damage by kind, in percent.
    int Power = 0, Laser = 0, Normal = 0;
};

struct FleetData_killNumData {
    std::string IconName, Name;
    int KillNum = 0;
};

struct FleetData_oneData {
    int heroCount = 0;
    std::vector<FleetData_heroListData_heroData> HeroListData;
    int shipCount = 0;
    std::vector<FleetData_shipListData_shipData> ShipListData;
    int killTypeCount = 0;
    std::vector<FleetData_killNumData> killNunData;
    int ConsumeDefense = 0;
};

struct PVPDetailedData {
    int FleetCount = 0;
    std::vector<FleetData_oneData> FleetListData;
    BaseBattery UL, UR, BL, BR;
    int HP = 0, maxHp = 0, Shield = 0, maxShield = 0;
};

/// The troops of a battle between players at a base, a tab each: captains, ships with their share of the damage,
/// kills by design, and the station.
class PVPBattleDetailScr : public engine::Component {
public:
    void SetReport(Shared<BaseWarBattleReport> report, const std::vector<int>& atkIds, const std::vector<int>& defIds);
    void InputPVPDetailedData();
    void showTabList(int Index);
    void showHeroTeam(const FleetData_oneData& troop);
    void showShipTeam(const FleetData_oneData& troop);
    void showKillTeam(const FleetData_oneData& troop);
    void showSpaceStation();
    void setKillContainer(const Ref<Node>& container, const FleetData_killNumData& kill);
    const PVPDetailedData& Data() const { return m_PVPDetailedData; }

    Ref<ui::ScrollView> m_ScrollView;
    Ref<ui::Table> m_table;
    Ref<Node> m_BuildingContainer, m_KillNumContainer, m_ShipContainer, m_HorizontalTab;
    Ref<Node> m_01Team, m_02Team, m_03Team, m_04Home;
    Ref<Node> m_SpaceStation;
    FIELDS(m_ScrollView, m_table, m_BuildingContainer, m_KillNumContainer, m_ShipContainer, m_HorizontalTab, m_01Team,
           m_02Team, m_03Team, m_04Home, m_SpaceStation);

private:
    void OnCreated() override;

    PVPDetailedData m_PVPDetailedData;
    Ref<HorizontalTab> m_TabButtonTable;
    Ref<SpaceStationRenderTexture> m_SpaceStationRenderTexture;
    Shared<BaseWarBattleReport> m_CurReport;
};

/// Both sides of a battle between players: names, levels, VIP levels, places and the bonuses each brought.
class PvpBuffCtrl : public engine::Component {
public:
    static constexpr int EXTRA_HEIGHT = 100;

    void SetReport(Shared<BattleReportBase> report);
    void SetData(bool IsAtk, std::string_view Name, int Lv, int Vip, const UserMapInfo& Map);
    void SetBuff(bool IsAtk, const std::vector<std::pair<int, int>>& buffs);
    void SetBuffData(const Ref<Node>& row, std::pair<int, int> buff);
    static std::string ToString(const UserMapInfo& map);

    Ref<ui::ScrollView> m_ScrollView;
    Ref<ui::Label> m_AtkName, m_DefName, m_AtkPos, m_DefPos, m_AtkLv, m_DefLv, m_AtkVip1, m_AtkVip10, m_AtkVipS,
        m_DefVip1, m_DefVip10, m_DefVipS;
    Ref<ui::Grid> m_AtkGrid, m_DefGrid;
    Ref<Node> m_AtkItem, m_DefItem;
    Ref<ui::Sprite> m_TableFrame;
    FIELDS(m_ScrollView, m_AtkName, m_DefName, m_AtkPos, m_DefPos, m_AtkLv, m_DefLv, m_AtkVip1, m_AtkVip10, m_AtkVipS,
           m_DefVip1, m_DefVip10, m_DefVipS, m_AtkGrid, m_DefGrid, m_AtkItem, m_DefItem, m_TableFrame);
};

/// The commanders of an attack and the damage of every unit of a battle between players.
class PvpDetailCtrl : public engine::Component {
public:
    void SetReport(Shared<BattleReportBase> report, const std::vector<int>& atkIds, const std::vector<int>& defIds);

    Ref<BlockPvpCmd> m_BlockPvpCmd;
    Ref<BlockPvpStat> m_BlockPvpStat;
    FIELDS(m_BlockPvpCmd, m_BlockPvpStat);

private:
    void _SetCmdState(const BattleReportBase& report);
    void _SetDamageState(const BattleReportBase& report, const std::vector<int>& atkIds,
                         const std::vector<int>& defIds);
};

/// Returns the first scroll view below its node to its start whenever the size of the first widget in it changes, and
/// lays the first table below its node out again; the two PvP panels carry one.
class FollowContentSize : public engine::Component {
private:
    void OnStarted() override;
    void OnLateFrame() override;

    Ref<ui::ScrollView> m_ScrollView;
    Ref<Node> m_Content;
    Vec2 m_Size;
};
