#pragma once

#include <string_view>
#include <vector>

#include "client/mail/report_views/BlockInfo.h"

namespace ui {
class Label;
class Picture;
class Sprite;
}  // namespace ui

/// One ship group of a battle between players: its commander's portrait, its ship and state, a rank badge and what
/// experience it gained.
class BlockPvpCmdSingle : public engine::Component {
public:
    enum ShipState { IDLE, BREAK, DESTROY };

    void SetShipState(int ShipStateID, std::string_view ShipIconPath, int Percent, bool IsPartner);
    /// A portrait from the game's own pictures; the empty label shows when there is none.
    void SetCmdIconPath(std::string_view IconPath);
    /// Badges 0 to 4; a negative level shows 1.
    void SetCmdLevel(int Level);
    void SetExp(int Exp);
    void SetBgStateExp(bool IsMVP, bool IsPrisoner);

    Ref<ui::Picture> m_CmdIcon;
    Ref<ui::Label> m_CmdIconEmpty;
    Ref<ui::Sprite> m_ShipIcon;
    Ref<ui::Label> m_ShipPercent;
    Ref<Node> m_ShipStateNormal, m_ShipStateDamage, m_ShipStateCrash;
    Ref<ui::Label> m_Exp;
    Ref<ui::Sprite> m_ExpBg, m_Level;
    Ref<Node> m_BgStateNormal, m_BgStateMVP, m_BgStatePrisoner;
    FIELDS(m_CmdIcon, m_CmdIconEmpty, m_ShipIcon, m_ShipPercent, m_ShipStateNormal, m_ShipStateDamage, m_ShipStateCrash,
           m_Exp, m_ExpBg, m_Level, m_BgStateNormal, m_BgStateMVP, m_BgStatePrisoner);
};

/// The commanders of a battle between players, a cell for each ship group.
class BlockPvpCmd : public BlockInfo {
public:
    void SetCount(int Cnt);
    void SetData(int Idx, int CmdDataID, int ShipDataID, int ShipPercent, int Exp, bool IsPartner);
    /// The state that a group's remaining share shows.
    static int StateOf(int shipPercent);

    const std::vector<Ref<BlockPvpCmdSingle>>& Cells() const { return m_SingleList; }

    Ref<Node> m_CmdGrid, m_CmdItem;
    FIELDS(m_CmdGrid, m_CmdItem);

private:
    std::vector<Ref<BlockPvpCmdSingle>> m_SingleList;
};
