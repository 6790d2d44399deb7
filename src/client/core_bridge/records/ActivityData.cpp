/*
 * Looks up an event's name and description from their text ids on each call, keeping no copy.
 */
#include "client/core_bridge/records/ActivityData.h"

#include "client/core_bridge/SysPlugin.h"

std::string ActivityData::ActivityName() const {
    return SysPlugin::Sys_GetTextData(m_NameID);
}

std::string ActivityData::ActivityDescription() const {
    return SysPlugin::Sys_GetTextData(m_DescriptionID);
}
