#pragma once

#include <string>

#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/galaxy/overlays/GalaxyStates.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/records/MarchRecords.h"

/// What the parts of a march overlay share: side colours, frames, names and the hidden ship count.
struct TroopOverlayLook {
    static constexpr TextId ID_STR_OTHER_HUNTERNAME = 199000199;

    /// The scene's tag of the march, or one worked out from the owner outside the scene.
    static GalaxyMarchTeamTag TeamTag(const MarchObjectData& march);
    /// Guild mates look like strangers on a hunter map, and pirates always look hostile.
    static Color SideColor(const MarchObjectData& march, bool isInHunterMap);
    static UITroopInfoIconHero::FrameType Frame(const MarchObjectData& march, bool isInHunterMap);
    /// Only the own side sees its count on a hunter map; elsewhere allies see it too.
    static bool IsCountHidden(GalaxyStates::ViewSide side, bool isInHunterMap);
    static bool IsMonster(const MarchObjectData& march);
    /// A monster's row name with its level; a rival hunter's number; else the player's name.
    static std::string Name(const MarchObjectData& march, bool isInHunterMap);
    static TroopType TroopTypeOf(const MarchObjectData& march);
    static int ShipCount(const MarchObjectData& march);
};
