#pragma once

#include <string_view>

#include "client/fleet/troops/queue/UITroopInfoQueueList.h"
#include "platform/scene/Component.h"

class UITroopInfoIconTroop;

/// One row of the march queue: the troop's icon with the sign of its march state, grey once it has no ships.
class UITroopInfoQueueItem : public engine::Component {
public:
    static constexpr std::string_view ICON_TROOP_PATH = "UI/IconHero/IconTroop";

    /// Loads the icon's template.
    void SetUp();
    /// For the three kinds of entry only.
    void GenerateQueueItem(const TroopInfoQueueItemInfo& info);
    /// Takes the player to the troop: into the galaxy from the base, or to it on the map.
    void OnClickIconTroop();
    /// Enters the galaxy at the march's destination and selects it there.
    static void EnterGalaxyToShowMiniTroop(const MarchObjectData& march);
    const Maybe<TroopInfoQueueItemInfo>& GetQueueItemInfo() const { return m_SelectQueueItemInfo; }
    Ref<UITroopInfoIconTroop> GetIconTroop() const { return m_IconTroop; }

private:
    static void DetectTroopInfoQueueInHomeGoToGalaxyShowData(const MarchObjectData& march);
    static void DtetectTroopInfoQueueInGalaxyGoToShowData(const MarchObjectData& march);
    static void ChangeViewToShowMapObjectInfo(const MarchObjectData& march);
    /// The march of the leader of the rally that the march has joined; 0 when it cannot be told.
    static int64_t RallyCreatorMarchID(int rallyID);
    void DetectQueueItemGrayScale();

    Ref<Node> m_IconTroopPrefab;
    Ref<UITroopInfoIconTroop> m_IconTroop;
    Maybe<TroopInfoQueueItemInfo> m_SelectQueueItemInfo;
    bool m_IsShowIconHeroGrayScale = false;
    Ref<Node> m_IconTroopObj;
};
