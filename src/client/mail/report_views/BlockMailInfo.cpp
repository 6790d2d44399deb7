/*
 * Writes a fight's time and place into two labels; the inline Release clears them through SetUp.
 */
#include "client/mail/report_views/BlockMailInfo.h"

#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(BlockMailInfo);
REGISTER_COMPONENT(BlockMailBattleLoot);

void BlockMailInfo::SetUp(std::string_view time, std::string_view place) {
    SetTextIfPresent(m_Time, time);
    SetTextIfPresent(m_Map, place);
}
