/*
 * Counts down to a march's arrival by comparing it with the server's time afresh on each frame, so
 * that late frames add up to no error.
 */
#include "client/galaxy/overlays/GalaxyUITroopTimeInfo.h"

#include <algorithm>

#include "client/core_bridge/SysPlugin.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

void GalaxyUITroopTimeInfo::SetUp() {
    m_TimeLabel = Child<ui::Label>("Label");
}

void GalaxyUITroopTimeInfo::Show(const MarchObjectData& march) {
    SetActive(true);
    m_FinalTime = static_cast<int>(march.arrive_move_time);
    // Fills the label at once, without waiting for the next frame.
    OnFrame();
}

void GalaxyUITroopTimeInfo::OnFrame() {
    m_RemainTime = std::max(m_FinalTime - static_cast<int>(SysPlugin::GetServerTime()), 0);
    m_TimeLabel->SetText(Format::ConvertToTimeFormat(m_RemainTime));
}

REGISTER_COMPONENT(GalaxyUITroopTimeInfo);
