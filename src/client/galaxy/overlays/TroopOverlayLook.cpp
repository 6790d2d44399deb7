/*
 * Works out how a march looks on its overlays from its record, the local player and the kind of
 * map. Colour and frame both start from the team tag and then allow for the hunter map. Nothing is
 * stored here, but the scene, player and guild are read on each call, so the same march can give
 * another answer later.
 */
#include "client/galaxy/overlays/TroopOverlayLook.h"

#include <numeric>

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/guild/GuildManager.h"

using core_api::object_type::ObjectType;

// The scene's answer wins where there is a scene. Otherwise own marches are picked out first, then
// guild mates, and what is left is split into monsters and strangers.
GalaxyMarchTeamTag TroopOverlayLook::TeamTag(const MarchObjectData& march) {
    if (GalaxyMain::instance) return GalaxyMain::instance->GetGalaxyMarchTeamTag(march);
    if (march.owner_id == PlayerData::id()) return GalaxyMarchTeamTag::SELF;
    if (GuildManager::IsSameGuild(march.owner_id)) return GalaxyMarchTeamTag::GUILD_MEMBER;
    return IsMonster(march) ? GalaxyMarchTeamTag::ENEMY : GalaxyMarchTeamTag::OTHER_PLAYER;
}

Color TroopOverlayLook::SideColor(const MarchObjectData& march, bool isInHunterMap) {
    GalaxyMarchTeamTag tag = TeamTag(march);
    if (tag == GalaxyMarchTeamTag::GUILD_MEMBER && isInHunterMap) tag = GalaxyMarchTeamTag::OTHER_PLAYER;
    // Comes last, so that it overrides both the tag and the hunter-map rule above.
    if (march.obj_type == ObjectType::BARBARIAN) tag = GalaxyMarchTeamTag::ENEMY;
    return Format::GetMarchTeamTagColor(tag);
}

UITroopInfoIconHero::FrameType TroopOverlayLook::Frame(const MarchObjectData& march, bool isInHunterMap) {
    using Frame = UITroopInfoIconHero::FrameType;
    switch (TeamTag(march)) {
        case GalaxyMarchTeamTag::SELF: return Frame::GREEN;
        case GalaxyMarchTeamTag::ENEMY: return Frame::RED;
        case GalaxyMarchTeamTag::GUILD_MEMBER: return isInHunterMap ? Frame::WHITE : Frame::BLUE;
        case GalaxyMarchTeamTag::OTHER_PLAYER: return Frame::WHITE;
    }
    return Frame::WHITE;
}

bool TroopOverlayLook::IsCountHidden(GalaxyStates::ViewSide side, bool isInHunterMap) {
    return isInHunterMap ? side != GalaxyStates::ViewSide::SELF : side == GalaxyStates::ViewSide::OTHER;
}

bool TroopOverlayLook::IsMonster(const MarchObjectData& march) {
    return march.obj_type == ObjectType::BARBARIAN || march.obj_type == ObjectType::USE_MONSTER ||
           march.obj_type == ObjectType::CORE;
}

std::string TroopOverlayLook::Name(const MarchObjectData& march, bool isInHunterMap) {
    if (IsMonster(march)) {
        // A monster's `owner_id` is the number of its object row, not of a player. Without a row
        // the name is empty.
        const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(static_cast<int>(march.owner_id));
        return row ? Format::Fill(Format::GetTextData(row->m_NameID), row->m_LV) : std::string();
    }
    // The number shown is the march's ID, so the rival's player name stays out of the text.
    if (isInHunterMap && march.owner_id != PlayerData::id()) {
        return Format::GetTextData(ID_STR_OTHER_HUNTERNAME) + std::to_string(march.ID);
    }
    return march.player_name.str();
}

TroopType TroopOverlayLook::TroopTypeOf(const MarchObjectData& march) {
    const int type = march.owner_id == PlayerData::id() ? SysPluginShip::GetTroopTypeByTroopID(march.troop_id)
                                                        : SysPluginShip::GetTroopType(march.troop_id);
    return static_cast<TroopType>(type);
}

// Adds up the ships of every entry: {3, 0, 4} gives 7, and an empty array 0.
int TroopOverlayLook::ShipCount(const MarchObjectData& march) {
    return std::accumulate(march.ship_num_array.begin(), march.ship_num_array.end(), 0);
}
