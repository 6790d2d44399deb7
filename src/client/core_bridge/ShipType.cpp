/*
 * Looks up the name of a ship class by its factory number.
 */
#include "client/core_bridge/ShipType.h"

#include "client/core_bridge/SysPlugin.h"

TextId ShipType::GetShip_Type_Text_ID(int type) {
    // The last two ids are not in sequence: 3 gives 501000020 and 4 gives 501000019.
    constexpr std::array<TextId, 5> kNames{0, 501000017, 501000018, 501000020, 501000019};
    return type > 0 && type < std::ssize(kNames) ? kNames[type] : 0;
}

std::string ShipType::Get_Type_Text_ID(int type) {
    const TextId name = GetShip_Type_Text_ID(type);
    return name != 0 && SysPlugin::instance ? SysPlugin::Sys_GetTextData(name) : "????";
}
