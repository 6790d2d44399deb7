#pragma once

#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Picture;
class Sprite;
class Table;
}  // namespace ui
class BaseWarBattleReportPlayerList;
class BaseWarBattleReportPlayerMail;
class BattleReportBase;
class ReportBase;

/// What a battle cost both sides, filled by whoever holds the report.
struct StatisticsData {
    /// 1 when the player attacked.
    int State = 0;
    int UserConsume = 0, ObjUserConsume = 0;
    int UserKillType0 = 0, UserKillType1 = 0, UserKillType2 = 0;
    int ObjUserKillType0 = 0, ObjUserKillType1 = 0, ObjUserKillType2 = 0;
};

/// A section of what a battle cost each side and what each destroyed by kind, with a panel that lists the commanders of
/// either side, each with a tap that goes to their place on the map.
class StatisticsBlockScr : public engine::Component {
public:
    void SetUp(std::string_view titelStr, const StatisticsData& statistics,
               Shared<BaseWarBattleReportPlayerMail> report);
    void SetUp(const StatisticsData& statistics, Shared<BattleReportBase> report);
    void openUserPlayersPanel(Ref<Node>);
    void openObjPlayersPanel(Ref<Node>);
    void closePlayersPanel(Ref<Node>);
    void GetBaseReportListCallbackMy(Shared<BaseWarBattleReportPlayerList> Result);
    void GetBaseReportListCallbackObj(Shared<BaseWarBattleReportPlayerList> Result);
    int ShownRows() const;

    Ref<Node> playersPanel;
    Ref<ui::Table> playersTable;
    Ref<Node> playItem;
    Ref<ui::Label> titleText;
    FIELDS(playersPanel, playersTable, playItem, titleText);

private:
    void OnCreated() override;
    void OnStarted() override;
    void Fill(const StatisticsData& statistics, Shared<ReportBase> report);
    void OpenPanel(bool ownSide);
    void AddRow(int vip, int level, std::string_view name, int map, int x, int y);
    void Rows(const Shared<BaseWarBattleReportPlayerList>& list);

    Ref<Node> playersPanelGo;
    int m_State = 0;
    Shared<ReportBase> m_report;
    Ref<Node> m_Titel, m_Container;
    Ref<ui::Sprite> m_UserIcon, m_ObjUserIcon;
    Ref<ui::Label> m_UserLabel, m_ObjUserLabel;
    Ref<Node> m_UserContainer, m_ObjUserContainer;
    Shared<BaseWarBattleReportPlayerList> m_MyResult, m_ObjResult;
};

/// A report's picture, title and place, with a tap on the place that goes there on the map and a button that plays the
/// replay of the report's kind: 0 a battle, 1 a player's account of a battle at a base, 2 and 3 no replay, 4 a
/// plunder battle.
class RePlayBlockScr : public engine::Component {
public:
    void SetUp(int ReportType, Shared<ReportBase> Report, std::string_view str);
    void replayBtnClick(Ref<Node>);
    void EnterGalaxy(Ref<Node>);
    /// Plays fight `index` of a battle report in the ship battle replay, against the backdrop of the level it was
    /// fought at; with no such level, nothing happens.
    static void SetRePlayMonsterBattle(const Shared<BattleReportBase>& Report, int index = 0);

private:
    void OnCreated() override;
    void OnStarted() override;

    Ref<Node> Titel, Texture, RePlayBtn;
    Ref<ui::Label> TitleLabel, PositionLabel;
    int m_ReportType = -1;
    Shared<ReportBase> m_Report;
    Ref<ui::Picture> m_Texture;
};
