#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/mail/report_views/BlockInfo.h"

namespace ui {
class Label;
class Sprite;
class Table;
}  // namespace ui
class DetectReport;

/// One captain of a scouted troop, with its stars and skills once the scout is good enough. A neutral building's
/// captain comes from the designer tables instead.
class BlockDetectTroop : public BlockInfo {
public:
    /// A player's captain `index` (0 or 1), of the rally troop when `rally`.
    void SetUp(const DetectReport& report, int index, bool rally);
    /// A neutral building's captain.
    void SetUp(const DetectReport& report, int index);
    void SetUp(const DetectReport& report, int index, bool rally, bool IsNPC);
    void Release() override;

    Ref<ui::Label> m_NoHeroLabel, m_TitleLabel, m_PlayerNameLabel, m_HeroNameLabel;
    Ref<ui::Sprite> m_IconBuilding;
    Ref<Node> m_HeroGo, m_SkillGo, m_StarGO;
    Ref<ui::Table> m_Table;
    FIELDS(m_NoHeroLabel, m_TitleLabel, m_PlayerNameLabel, m_HeroNameLabel, m_IconBuilding, m_HeroGo, m_SkillGo,
           m_StarGO, m_Table);

private:
    void OnFrame() override;
    void Begin(int index);
    void ShowCaptain(int captainId, int experience);
    void ShowSkills(int captainId, const std::array<std::string, 6>& icons, const std::array<int, 6>& levels);
    void OnSkillTap(Ref<Node> icon, int slot);
    void Reposition();

    int m_CaptainId = 0;
    bool m_bShowSkillHint = false;
};

/// The ships that a scout counted in one troop: the own, the supporting or the rally troop.
class BlockDetectTroopDetail : public BlockInfo {
public:
    enum Kind { OWN, SUPPORT, RALLY };

    void SetUp(const DetectReport& report, int kind);
    void AddshipInfo(int shipId, uint32_t count);
    void Release() override;

    Ref<ui::Table> m_Table;
    Ref<ui::Label> m_NoShipLabel;
    Ref<Node> m_ShipInfoGO;
    FIELDS(m_Table, m_NoShipLabel, m_ShipInfoGO);

    int ShownShips() const { return m_shipIconIndex; }

private:
    int m_shipIconIndex = 0;
    std::vector<Ref<class BlockDetectShipInfo>> m_ShipList;
    int m_oriWidgetWidth = 0;
    int m_oriWidgetHeight = 0;
};

/// One design in a scouted ship list: its icon and how many.
class BlockDetectShipInfo : public engine::Component {
public:
    void SetUp(int shipId, uint32_t count, float size);
    void Release();

    Ref<ui::Label> m_ShipCountLabel;
    Ref<Node> m_ShipIconParent;
    FIELDS(m_ShipCountLabel, m_ShipIconParent);

private:
    Ref<Node> m_IconShipGO;
};
