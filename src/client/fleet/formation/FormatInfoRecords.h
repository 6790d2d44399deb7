#pragma once

#include <string>
#include <vector>

#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Maybe.h"

/// One ship instance as the formation window lists it.
struct FormatInfoShipItemInfo {
    int m_ID = 0;      ///< The ship instance, by which troops, orders and presets name ships.
    int m_DataID = 0;  ///< The design.
    int m_CurrNum = 0;
    int m_SelectNum = 0;
    int m_NameID = 0;
    std::string m_IconName;
    int m_Quality = 0;
    int m_ShipType = 0;
    /// What one ship carries under the chosen captains.
    float m_UnitLoad = 0;
};

/// The captains last sent on one kind of order.
struct FormatInfoHeroCache {
    int m_FreeGoState = FreeGoState::GO_HOME;
    int m_ObjectType = 0;
    int m_FirstHeroID = 0;
    int m_SecondHeroID = 0;
};

/// One saved preset. A slot is stored when its first captain is above 0.
struct FormatInfoSaveSlotInfo {
    int m_Index = 0;
    int m_FirstHeroID = 0;
    int m_SecondHeroID = 0;
    int m_ShipClassCount = 0;
    /// Ship instances and their counts; none for a preset without ships.
    Maybe<std::vector<int>> m_ShipIDArr;
    Maybe<std::vector<int>> m_ShipCountArr;
};
