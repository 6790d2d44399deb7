#pragma once

/// The enumerations of the march formation window.
struct FormatInfoEnums {
    enum class FormatInfoPage { FORMAT_PAGE, HUNTER_PAGE };
    enum class FormatPageShowStatus { NULL_, NORMAL, SWITCH_HERO, SAVE };
    enum class ShipListBtnStatus { MAX, CLEAN, MARCH, HUNTER };
    /// The place a captain fills: the only one of a one-captain march, or the first or second of two.
    enum class HeroOrderType { NULL_, ONE_HERO_ZERO, TWO_HERO_FIRST, TWO_HERO_SECOND };
    enum class HeroStarStatus { LIGHT, DARK };
    enum class FormatSaveSlotStatus { NULL_, SAVE, LOAD };
};
