/*
 * Numbers the kinds of modules and the tabs that list them, and gives both the same icon table.
 * The two enumerations agree from 1 to 6 and part at the home weapon, which is 21 as a module and
 * 7 as a tab. The table therefore carries the same icon at both places, and a number of either
 * sort can index it directly.
 */
#pragma once

#include <array>

/// The kinds of modules.
struct ModuleType {
    enum class UI_Module_Type {
        BALLISTIC = 1,
        DIRECTIONAL,
        TRACKING,
        SHIPBORNE,
        AIR_DEFENSE,
        CORE,
        // The jump leaves 7 to 20 without a module type; in the icon table 8 to 20 are empty
        // strings, and 7 serves the tab.
        HOME_WEAPON = 21,
        // This is 22, the length of Module_Type_Icon, so a new last type also needs a new row
        // there.
        MODULE_LIST_MAX
    };
    /// The tabs that list them.
    enum class UI_Type {
        BALLISTIC = 1,
        DIRECTIONAL,
        TRACKING,
        SHIPBORNE,
        AIR_DEFENSE,
        CORE,
        // One past the last ship tab, so 7. HOME_WEAPON takes the same value, and MAX is then 8.
        SHIP_MODULE_MAX,
        HOME_WEAPON = SHIP_MODULE_MAX,
        MAX
    };

    /// By either enumeration.
    static constexpr std::array<const char*, 22> Module_Type_Icon{"",
                                                                  "icon_missile",
                                                                  "icon_laser",
                                                                  "icon_shells",
                                                                  "icon_ship",
                                                                  "icon_shield",
                                                                  "icon_nuclear",
                                                                  "icon_900424",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "",
                                                                  "icon_900424"};
};
