/*
 * Fills a grid of cells, one for a ship group, from plain ids and numbers that the caller
 * supplies. SetCount has to come first, since it makes the cells that SetData then addresses by
 * index. SetData looks up the ship's icon and the captain's portrait in the game data and hands
 * them to the cell's own setters, which cope with absent widgets and absent pictures.
 */
#include "client/mail/report_views/BlockPvpCmd.h"

#include <algorithm>

#include "client/core_bridge/SysPluginData.h"
#include "client/mail/report_views/BlockPvpStat.h"
#include "client/ui/widgets/Parts.h"
#include "platform/assets/Resources.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(BlockPvpCmd);
REGISTER_COMPONENT(BlockPvpCmdSingle);

namespace {

constexpr Color kPartner{0, 0, 1, 1};
constexpr Color kOwn = Color::Bytes(0x35, 0x36, 0x34);
constexpr int kMostExp = 999999;

}  // namespace

// Half or more left is IDLE, exactly 0 is DESTROY and the rest is BREAK: 60 gives IDLE, 49 and 1
// give BREAK.
int BlockPvpCmd::StateOf(int shipPercent) {
    if (shipPercent >= 50) return BlockPvpCmdSingle::IDLE;
    if (shipPercent == 0) return BlockPvpCmdSingle::DESTROY;
    return BlockPvpCmdSingle::BREAK;
}

void BlockPvpCmd::SetCount(int Cnt) {
    m_SingleList = RebuildRows<BlockPvpCmdSingle>(m_CmdGrid, m_CmdItem, std::max(Cnt, 0));
}

void BlockPvpCmd::SetData(int Idx, int CmdDataID, int ShipDataID, int ShipPercent, int Exp, bool IsPartner) {
    // An index outside the last SetCount, or a copy that carried no cell component, is ignored.
    if (Idx < 0 || Idx >= engine::Count(m_SingleList) || !m_SingleList.at(Idx)) return;
    const Ref<BlockPvpCmdSingle>& cell = m_SingleList.at(Idx);
    const Maybe<ShipData> ship = SysPluginData::GetShipData(ShipDataID);
    const std::string icon = ship ? std::string(ship->m_IconName) : std::string();
    const Maybe<CaptainData> commander = SysPluginData::GetCaptainData(CmdDataID);
    // The portrait belongs to the captain's type, not to the captain, so it takes two lookups; a
    // miss in either leaves the path empty, and SetCmdIconPath then shows the empty label.
    const Maybe<CaptainTypeData> type =
        commander ? SysPluginData::GetCaptainTypeData(commander->m_CaptainType) : Maybe<CaptainTypeData>();
    const std::string portrait = type ? std::string(type->m_Portrait) : std::string();
    cell->SetShipState(StateOf(ShipPercent), icon, ShipPercent, IsPartner);
    cell->SetCmdIconPath(portrait);
    cell->SetCmdLevel(1);
    cell->SetExp(Exp);
    cell->SetBgStateExp(false, false);
}

void BlockPvpCmdSingle::SetShipState(int ShipStateID, std::string_view ShipIconPath, int Percent, bool IsPartner) {
    ShowIfPresent(m_ShipStateNormal, ShipStateID == IDLE);
    ShowIfPresent(m_ShipStateDamage, ShipStateID == BREAK);
    ShowIfPresent(m_ShipStateCrash, ShipStateID == DESTROY);
    // A name that the sprite's atlas, or any atlas for a sprite that names none, does not hold leaves it as it was.
    if (m_ShipIcon && !ShipIconPath.empty()) {
        const Ref<ui::Atlas> atlas = m_ShipIcon->GetAtlas();
        if (atlas ? static_cast<bool>(atlas->Find(ShipIconPath))
                  : static_cast<bool>(ui::Atlas::FindAnywhere(ShipIconPath))) {
            m_ShipIcon->SetSprite(ShipIconPath);
        }
    }
    if (m_ShipPercent) m_ShipPercent->SetText(std::to_string(Percent));
    if (m_ExpBg) m_ExpBg->SetColor(IsPartner ? kPartner : kOwn);
}

void BlockPvpCmdSingle::SetCmdIconPath(std::string_view IconPath) {
    const Ref<engine::Texture> texture =
        IconPath.empty() ? Ref<engine::Texture>() : engine::LoadBuiltIn<engine::Texture>(IconPath);
    // When no texture loads, the picture still holds its former one, so it is hidden and the empty
    // label stands in for it.
    if (m_CmdIcon) {
        if (texture) m_CmdIcon->SetTexture(texture);
        m_CmdIcon->SetActive(static_cast<bool>(texture));
    }
    ShowIfPresent(m_CmdIconEmpty, !texture);
}

void BlockPvpCmdSingle::SetCmdLevel(int Level) {
    // 7 is cut to 4 and gives rank_cmd04; -3 gives rank_cmd01.
    const int badge = Level < 0 ? 1 : std::min(Level, 4);
    if (m_Level) m_Level->SetSprite(engine::Compose("rank_cmd{0:00}", badge));
}

void BlockPvpCmdSingle::SetExp(int Exp) {
    // 1234567 is cut to 999999 and reads +999,999; a negative gain counts as 0.
    if (m_Exp) m_Exp->SetText(engine::ToText(std::clamp(Exp, 0, kMostExp), "+#,0"));
}

void BlockPvpCmdSingle::SetBgStateExp(bool IsMVP, bool IsPrisoner) {
    ShowIfPresent(m_BgStateNormal, !IsMVP && !IsPrisoner);
    ShowIfPresent(m_BgStateMVP, IsMVP);
    if (!IsMVP) ShowIfPresent(m_BgStatePrisoner, IsPrisoner);
}
