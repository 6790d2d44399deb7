/*
 * Takes a snapshot of the show flags, texts, colours, guild flag, bookmark, occupant and territory
 * state that bear on a plate, and compares it with the one held in m_RefreshedWith. ShowsCurrent
 * is the way in: it has ReadInputs ask the facades afresh, then compares the two snapshots through
 * Inputs::operator==. ReadInputs leans on NameGuild for the flag and on CellView for the map's
 * view, and none of them changes the plate. The record itself is not compared, so the caller must
 * already know that it is unchanged.
 */
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/territory/GalaxyGuildAreaGridPlane.h"
#include "client/galaxy/territory/GalaxyGuildAreaManager.h"
#include "client/guild/GuildManager.h"
#include "platform/base/SameFields.h"

// What a plate's Refresh reads besides its record, so that the answers to the map's queries, which bring every
// record in range again, lay out again only the plates of which something has changed.

namespace {

using core_api::object_type::ObjectType;

}  // namespace

// Lists the fields by hand, so a field added to Inputs but not here would change without causing a
// new layout.
bool GalaxyUIObjectInfo::Inputs::operator==(const Inputs& other) const {
    // Two absent occupants count as equal, one absent and one present as different; the records
    // are compared only when both exist, which keeps the dereference valid.
    const bool sameOccupant = static_cast<bool>(occupant) == static_cast<bool>(other.occupant) &&
                              (!occupant || engine::SameFields(*occupant, *other.occupant));
    return zoom == other.zoom && name == other.name && icon == other.icon && level == other.level &&
           type == other.type && shownName == other.shownName && nameColor == other.nameColor &&
           iconColor == other.iconColor && flag == other.flag && bookmarkPage == other.bookmarkPage &&
           fire == other.fire && gatherer == other.gatherer && gathererAlly == other.gathererAlly &&
           buildingFlag == other.buildingFlag && sameOccupant && occupantLeadState == other.occupantLeadState &&
           territory == other.territory;
}

// Tries the area grid first and falls back on the guild search data. Guild 0 means no guild, so it
// is never looked up in the fallback.
Maybe<GuildInfo> GalaxyUIObjectInfo::NameGuild(bool nameShown) const {
    if (!nameShown || !m_MapObjectData) return {};
    const uint32_t guildID = GetMapObjectGuildID(m_MapObjectData);
    Maybe<GuildInfo> guild = GalaxyGuildAreaGridPlane::GetGuildInfo(guildID);
    if (!guild && guildID != 0) guild = SysPluginGuild::GetSearchGuildData(static_cast<int>(guildID));
    return guild;
}

// A known view is returned without checking it against the key, so passing the view of another
// cell would give a wrong snapshot.
Ref<GalaxyUnitBeh> GalaxyUIObjectInfo::CellView(int64_t key, const Ref<GalaxyUnitBeh>& known) {
    if (known) return known;
    return GalaxyMain::instance ? GalaxyMain::instance->GetMapObject(key) : nullptr;
}

GalaxyUIObjectInfo::Inputs GalaxyUIObjectInfo::ReadInputs(int zoomLevel, const Ref<GalaxyUnitBeh>& cellView) const {
    Inputs inputs{.zoom = zoomLevel,
                  .name = IsShowName(zoomLevel),
                  .icon = IsShowIcon(zoomLevel),
                  .level = IsShowLevel(zoomLevel),
                  .type = IsShowType(zoomLevel, cellView),
                  .nameColor = GetNameColor(),
                  .iconColor = GetIconColor()};
    // Other names are the record's or the row's.
    if (inputs.name && m_MapObjectData && SysPluginGalaxy::IsGlobalShowObjectType(ObjectType()))
        inputs.shownName = GetShowName(zoomLevel);
    // Needs inputs.name to be settled already, since NameGuild gives no guild for a hidden name.
    if (const Maybe<GuildInfo> guild = NameGuild(inputs.name)) inputs.flag = guild->icon;
    if (const Maybe<BookMarkInfo> mark = GetIndividualBookMarkInfo()) inputs.bookmarkPage = mark->page;
    if (m_MapPlayerData) {
        inputs.fire = SysPluginGalaxy::IsPlayer_Fire(m_MapPlayerData->player_id);
        // A base has no occupant, building or territory inputs; those keep their defaults and so
        // compare equal.
        return inputs;
    }
    if (!m_MapObjectData) return inputs;
    // SetType: who gathers here, and with which fleet; a guild building's state.
    const int64_t key = CurrentCellKey(m_MapObjectData->map_x, m_MapObjectData->map_y);
    // A first answer taken from the occupying march; for a resource point the cell's view
    // overrides it below.
    inputs.gatherer = SysPluginGalaxy::GetMarchDataOwnerID(m_MapObjectData->occupant_id);
    if (m_MapObjectData->occupant_id != 0) {
        inputs.occupant = SysPluginGalaxy::GetMarchObjectData(m_MapObjectData->occupant_id);
        // For a fleet in a rally the state of the rally creator's march counts too; otherwise
        // occupantLeadState stays -1.
        if (inputs.occupant && inputs.occupant->rally_id > 0) {
            if (const Maybe<MarchObjectData> lead = RallyInfoMgr::GetRallyCreatorMarchObjectData(inputs.occupant))
                inputs.occupantLeadState = lead->free_go_state;
        }
    }
    if (const Maybe<GuildBuildingObjInfo> building = GalaxyGuildAreaManager::Instance().FindGuildBuildingObjInfo(key))
        inputs.buildingFlag = building->Flag;
    if (ObjectType() == ObjectType::RESOURCE_POINT) {
        const Ref<GalaxyUnitBeh> view = CellView(key, cellView);
        // A missing view gives -2, which differs from the default of -1.
        inputs.gatherer = view ? view->GetGatheringOwnerID() : -2;
    }
    // Must follow the override above, so that the guild check is made for the final gatherer; zero
    // and negative ids skip it.
    inputs.gathererAlly = inputs.gatherer > 0 && GuildManager::IsSameGuild(inputs.gatherer);
    // RefreshGuildTerritoryObj: a guild star's yield shows only inside a territory.
    inputs.territory = GalaxyGuildAreaGridPlane::CheckIfPosInTerritory(m_MapObjectData->map_x, m_MapObjectData->map_y);
    return inputs;
}

// False for a plate without a stored snapshot or with only a march bound. These cheap tests come
// first, so the facades are not queried in vain.
bool GalaxyUIObjectInfo::ShowsCurrent(int zoomLevel, const Ref<GalaxyUnitBeh>& cellView) const {
    return m_RefreshedWith && (m_MapObjectData || m_MapPlayerData) &&
           *m_RefreshedWith == ReadInputs(zoomLevel, cellView);
}
