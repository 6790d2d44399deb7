#pragma once

#include "client/core_bridge/Quality.h"

/// The enumerations of the captain screens.
struct HeroInfoEnums {
    enum class HeroInfoPage { NULL_, MAIN, INTRO, SUMMON, STAR_UPGRADE, SKILL_UPGRADE };
    enum class HeroListType {
        NULL_,
        OPEN,          ///< Owned.
        OPEN_PREPARE,  ///< Can be summoned with the medals on hand.
        CLOSE,
    };
    enum class HeroMainDetailsType { SKILL_UPGRADE, SUMMON };
    enum class HeroExcelType { NULL_, TYPE1, TYPE2, TYPE3, TYPE4, TYPE5, TYPE6 };
    enum class HeroPopSpeedupUIType { ADD_EXP };
    enum class HeroStarItemType { NULL_, MEDEL, MATERIAL };
    enum class FormatInfoHeroItemInfoShowType { NORMAL };
    enum class HeroListSortType { Quality, STAR_LEVEL, LEVEL, POWER, RECOMMEND };
    enum class HeroModelAnimType { TYPE1, TYPE2 };
};
