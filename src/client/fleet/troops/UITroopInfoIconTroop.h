#pragma once

#include "client/fleet/formation/FormatInfoHeroItemInfo.h"
#include "client/fleet/troops/TroopInfoEnums.h"
#include "platform/scene/Component.h"

/// The icon of a troop or of one captain, laid out for its kind.
class UITroopInfoIconTroop : public engine::Component {
public:
    /// Finds its parts and hides the pick mark.
    void SetUp();
    void SetIconTroopType(TroopInfoEnums::IconTroopType type);
    /// Creates the captain's portrait once and fills it.
    void LoadIconHero(const FormatInfoHeroItemInfo& heroItemInfo);
    void RefreshIconHero(const FormatInfoHeroItemInfo& heroItemInfo);
    void ShowPickObj(bool show);
};
