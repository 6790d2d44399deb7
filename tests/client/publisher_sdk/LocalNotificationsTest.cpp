/*
 * Takes the client through one pause and one resume while a building, a research and a ship queue
 * are running, and checks the device's list of reminders after each. The player's switches are set
 * first, then the three queues are started and awaited. Pausing fills the list from the queues
 * whose switch is on, and resuming empties it.
 */
#include <gmock/gmock.h>

#include "client/content/PlayerPrefsManager.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginTech.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/SequenceType.h"
#include "platform/device/Reminders.h"

namespace {

using testing::ElementsAre;
using testing::Field;

constexpr int kFirstDesign = 1001;
constexpr uint32_t kShipsBuilt = 1003;

using Reminders = WindowTest;

TEST_F(Reminders, GoingAwayRemindsOfEachRunningQueueWhoseSwitchIsOnAndComingBackCancelsThem) {
    // The player's switches as the server tells them: all on but the ships'.
    LinkSystem::instance->m_PlayerPrefsMgr->SetPushListFromServer({1, 1, 0, 1, 1});
    ASSERT_FALSE(LinkSystem::instance->m_PlayerPrefsMgr->GetPushList(kShipsBuilt));
    ASSERT_TRUE(SysPluginHome::Home_Upgrade(1, 1, false, nullptr));
    ASSERT_TRUE(SysPluginTech::TechResearch(SysPluginTech::GetTechFirstLvDataByGroup(1)->m_ID, nullptr, false));
    ASSERT_TRUE(SysPluginShip::BuildShip(kFirstDesign, 1, false));
    // All three entries must exist before going on, because the research entry is dereferenced
    // just below.
    driver.WaitFor("the three queues", [] {
        return SysPluginSequence::GetSequenceData(SequenceType::BUILD) &&
               SysPluginSequence::GetSequenceData(SequenceType::TECH) &&
               SysPluginSequence::GetSequenceData(SequenceType::SHIP_BODY_BUILD_FRIGATE);
    });
    // Read right before the pause, so that the scheduled delay can be compared for equality.
    const int64_t researchLeft =
        SysPluginSequence::GetSequenceData(SequenceType::TECH)->time - SysPlugin::GetServerTime();

    SysPlugin::instance->OnApplicationPause(true);
    const std::vector<engine::Reminders::Reminder>& scheduled = engine::Reminders::Scheduled();
    EXPECT_THAT(scheduled, ElementsAre(Field(&engine::Reminders::Reminder::text, "A building is finished"),
                                       Field(&engine::Reminders::Reminder::text, "Research is finished")))
        << "none for the ships, whose switch is off";
    // The matcher above does not stop the test when it fails, so the size is asserted before
    // indexing.
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[1].delaySeconds, researchLeft);
    // Distinct ids keep the two reminders apart.
    EXPECT_NE(scheduled[0].id, scheduled[1].id);

    SysPlugin::instance->OnApplicationPause(false);
    EXPECT_TRUE(engine::Reminders::Scheduled().empty());
}

}  // namespace
