/*
 * Fills in the name and guild flag of the smallest march overlay. SetUp has to run first, since
 * Show writes to the label that it looks up. The flag is made when a guild first needs it and
 * lasts until ClearGuildFlag, which Hide runs as well.
 */
#include "client/galaxy/overlays/GalaxyUITroopSimpleInfo.h"

#include "client/galaxy/overlays/TroopOverlayLook.h"
#include "client/guild/GuildFlag.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

void GalaxyUITroopSimpleInfo::SetUp() {
    m_PlayerNameLabel = Child<ui::Label>("PlayerName");
    m_GuildFlagParent = Child<Node>("GuildFlag");
}

void GalaxyUITroopSimpleInfo::Show(const MarchObjectData& march) {
    SetActive(true);
    m_PlayerNameLabel->SetText(march.player_name.str());
    m_PlayerNameLabel->SetColor(Format::GetMarchTeamTagColor(TroopOverlayLook::TeamTag(march)));
}

void GalaxyUITroopSimpleInfo::ShowGuildFlag(const Maybe<GuildInfo>& guild) {
    if (!guild) return;
    // An existing flag is reused, so another guild only changes its icon.
    if (!m_GuildFlag) m_GuildFlag = GuildFlag::Create(m_GuildFlagParent);
    if (m_GuildFlag) m_GuildFlag->SetGuildIconInfo(guild->icon);
}

void GalaxyUITroopSimpleInfo::ClearGuildFlag() {
    if (m_GuildFlag) GuildFlag::Clear(m_GuildFlag, false);
    m_GuildFlag = nullptr;
}

void GalaxyUITroopSimpleInfo::Hide() {
    ClearGuildFlag();
    SetActive(false);
}

REGISTER_COMPONENT(GalaxyUITroopSimpleInfo);
