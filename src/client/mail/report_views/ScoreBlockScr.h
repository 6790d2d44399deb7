#pragma once

#include <string_view>
#include <vector>

#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
}
class BattleReportBase;
class ReportBase;

/// The figures of a battle's score.
struct ScoreData {
    int total = 0;
    int liveNum = 0;
    int killedNum = 0;
    int DMG = 0;
    int killNumType0 = 0;
    int killNumType1 = 0;
    int killNumType2 = 0;
};

/// A section of a battle's score for the player's side: power destroyed, ships damaged, left and lost, and kills by
/// kind. A battle report's figures come from replaying it in the core's simulator.
class ScoreBlockScr : public engine::Component {
public:
    void SetUp(int reportType, Shared<ReportBase> report);
    void SetUp(std::string_view title, const ScoreData& score);
    /// Counts the attacker's units that the simulator holds: destroyed at 0 hull or less, damaged at half or less.
    static void SetReport(const BattleReportBase& report, const std::vector<int>& atkIds,
                          const std::vector<int>& defIds, ScoreData& score);
    /// Replays a battle report in the simulator; gives the unit ids of both sides, or nothing when the defender of a
    /// battle against a map object is unknown.
    static bool Simulate(const BattleReportBase& report, std::vector<int>& atkIds, std::vector<int>& defIds);

private:
    void OnCreated() override;

    Ref<Node> m_Titel, m_Container, m_Co0, m_Co1, m_Co2, m_Co3, m_Co4;
    Ref<ui::Label> totalText, liveNumText, killedNumText, DMGText, killNumType0Text, killNumType1Text, killNumType2Text;
};

/// A defence battery at one corner of a station.
struct BaseBattery {
    int IconID = 0;
    int LV = 0;
    int State = 0;
};

/// A station's hull, shield and damage per second.
class SpaceStationStatusBlockScr : public engine::Component {
public:
    using Battery = BaseBattery;

    void SetUp(const class BaseWarBattleReportPlayerMail&) {}
    /// The batteries of the four corners are not shown.
    void showSpaceStation(Battery upperLeft, Battery upperRight, Battery lowerLeft, Battery lowerRight, int hp,
                          int shield, int maxHp, int maxShield, std::string_view name, int dps);

    std::vector<Ref<ui::Label>> m_Labels;
    std::vector<Ref<Node>> m_Sprites, m_NoSprites;
    FIELDS(m_Labels, m_Sprites, m_NoSprites);

private:
    void OnCreated() override;
    void ResetCorners();

    Ref<Node> m_Titel, m_Container;
};
