#pragma once

#include <string_view>
#include <vector>

#include "client/mail/report_views/BlockInfo.h"
#include "core_api/records/SimulatorRecords.h"

namespace ui {
class Button;
class Label;
class Sprite;
}  // namespace ui

/// One unit's row of the damage statistics: its name, what is left of its hull, its damage by kind and its kills. A row
/// beyond a side's own units stays empty.
class BlockPvpStatSingle : public engine::Component {
public:
    static constexpr float kFullBar = 200;

    void SetStat(std::string_view Name, const UnitStatistics& Stat, bool IsPartner);
    /// The share of hull left, and a bar of that share of 200 units.
    void SetHP(int Cur, int Max);
    void SetEmpty(bool IsEmpty, bool IsPartner);

    Ref<ui::Button> m_SwitchBtn;
    Ref<ui::Label> m_ShipName, m_Percent;
    Ref<ui::Sprite> m_HPBar, m_CmdBg;
    Ref<ui::Label> m_Wp1, m_Wp2, m_Dot, m_Kill;
    FIELDS(m_SwitchBtn, m_ShipName, m_Percent, m_HPBar, m_CmdBg, m_Wp1, m_Wp2, m_Dot, m_Kill);

private:
    void OnCreated() override { SetEmpty(true, false); }
};

/// The damage statistics of a battle between players: a column for each side and a row for each unit.
class BlockPvpStat : public BlockInfo {
public:
    /// Makes the column anew with `MaxCnt` rows, all empty; `Cnt` does not change them.
    void SetAtkCount(int MaxCnt, int Cnt);
    void SetDefCount(int MaxCnt, int Cnt);
    void SetAtkData(int Idx, std::string_view ShipName, const UnitStatistics& Stat, int CurHP, int MaxHP,
                    bool IsPartner);
    void SetDefData(int Idx, std::string_view ShipName, const UnitStatistics& Stat, int CurHP, int MaxHP,
                    bool IsPartner);

    const std::vector<Ref<BlockPvpStatSingle>>& AtkRows() const { return m_AtkSingleList; }
    const std::vector<Ref<BlockPvpStatSingle>>& DefRows() const { return m_DefSingleList; }

    Ref<Node> m_AtkGrid, m_DefGrid, m_AtkItem, m_DefItem;
    FIELDS(m_AtkGrid, m_DefGrid, m_AtkItem, m_DefItem);

private:
    std::vector<Ref<BlockPvpStatSingle>> m_AtkSingleList, m_DefSingleList;
};

/// Makes a grid's rows anew from its inactive template: the active children go, `count` copies come.
template <class Row>
std::vector<Ref<Row>> RebuildRows(const Ref<Node>& grid, const Ref<Node>& item, int count);
