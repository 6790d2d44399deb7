/*
 * Drives the firework display end to end: a "Firework" command enters through the core,
 * FireworkManager queues it, and the tests read back what is queued, what runs and what sounds.
 * Map fireworks wait in the 3D queue and start one interval apart while the view is near, whereas
 * screen fireworks need the open store and have a queue of their own. The manager and the audio,
 * window and scene managers are shared by the whole process, so the fixture resets or closes what
 * it touched. Timing matters throughout: a check 0.1 s after a command sees the first firework
 * started and the rest still queued.
 */
#include <gtest/gtest.h>

#include "client/core_bridge/SysPluginPlayer.h"
#include "client/galaxy/FireworkManager.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/hud/MainUIMgr.h"
#include "client/shop/stores/SV_Crest_Store.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/UIManager.h"
#include "driver/Driver.h"
#include "platform/scene/Node.h"

namespace {

constexpr const char* kGold = "20501";
constexpr const char* kNebula = "20502";
/// The designer's seconds between two queued fireworks of a kind.
constexpr double kInterval = 1;

/// On the galaxy map at the nearest zoom, with the own base in the middle of the screen.
class Fireworks : public testing::Test {
protected:
    // The manager member is a reference to the singleton, so assigning an empty value to it resets
    // the shared object itself. The assertion on the zoom level ends a run early when the map
    // opens at another level, because a fatal failure in SetUp skips the test body while TearDown
    // still runs.
    void SetUp() override {
        // The manager outlives a game in this process: this one knows nothing queued or running in an earlier one.
        manager = {};
        driver.Play("until HeliumPlant\n wait 2");
        MainUIMgr::instance->BtnClick_Galaxy(nullptr);
        driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
        driver.Wait(2);
        ASSERT_EQ(GalaxyMain::instance->GetCurrZoomLevel(), 1);
    }
    // The store is null unless the test called OpenStore, so the scene is unloaded only where it
    // was opened. Screen fireworks are cleared in either case, as the manager lives on into the
    // next test.
    void TearDown() override {
        if (store) FlowMgr::instance->UnLoadScene(Scene::ItemStore);
        manager.RecoveryAllUIFirework();
    }

    // Sums uses rather than queue entries, since one entry can stand for several uses. Three uses
    // of one item with the first already running give 2.
    static int QueuedOnMap() {
        int amount = 0;
        for (const FireworkManager::FireworkData& data : FireworkManager::Instance().Queue3D())
            amount += data.m_QueueAmount;
        return amount;
    }
    static size_t OnMap() { return FireworkManager::Instance().Running3D().size(); }
    static size_t OnScreen() { return FireworkManager::Instance().RunningUI().size(); }

    // The store appears some time after the request, so the reference is taken only once the
    // instance exists and is active. Setting it also tells TearDown that there is a scene to
    // unload.
    void OpenStore() {
        FlowMgr::instance->ShowScene<SV_Crest_Store>(
            Scene::ItemStore, Action<Ref<SV_Crest_Store>>::Ownerless(
                                  [](Ref<SV_Crest_Store> opened) { opened->CurStoreKind(SV_Crest_Store::KIND_SHOP); }));
        driver.WaitFor("the store", [] { return SV_Crest_Store::instance && SV_Crest_Store::instance->IsActive(); });
        store = SV_Crest_Store::instance;
    }

    Driver driver;
    FireworkManager& manager = FireworkManager::Instance();
    Ref<SV_Crest_Store> store;
};

// Three uses are followed through time: after 0.1 s one runs and two wait, after 1.1 s two run and
// one waits, and after 2.1 s none waits. The count of 2 in the middle shows that a firework
// outlasts the interval, so starts overlap.
TEST_F(Fireworks, UsesOfOneItemShowOneByOneOverTheBaseAtTheDesignersInterval) {
    // The arguments are the item, the player and the amount. A player of -1 comes out as the
    // user's own id, as the check on PlayerID shows.
    driver.Core("Firework", {kGold, "-1", "3"});
    driver.Wait(0.1);
    ASSERT_EQ(OnMap(), 1u);
    EXPECT_EQ(QueuedOnMap(), 2);
    const Ref<FireworkController> first = manager.Running3D().front();
    EXPECT_EQ(first->ItemID(), 20501);
    EXPECT_EQ(first->PlayerID(), SysPluginPlayer::GetUserID());
    EXPECT_TRUE(AudioManager::Instance().HasExistAudio(AudioTag::FIREWORK_3D));

    driver.Wait(kInterval);
    EXPECT_EQ(QueuedOnMap(), 1);
    EXPECT_EQ(OnMap(), 2u);
    driver.Wait(kInterval);
    EXPECT_EQ(QueuedOnMap(), 0);
    // Each ends after its own duration.
    driver.Wait(4);
    EXPECT_EQ(OnMap(), 0u);
    // The reference held since the start reads as empty once the firework has ended, so holding
    // one does not keep the controller alive.
    EXPECT_FALSE(first);
}

TEST_F(Fireworks, AFarViewKeepsThemQueuedUntilTheMapIsNearAgain) {
    GalaxyMain::instance->SetCamToZoomLevel(2);
    driver.Wait(1.5);
    driver.Core("Firework", {kNebula, "-1", "3"});
    // Two whole intervals pass so that a queue running on regardless of the zoom would have shrunk
    // by now.
    driver.Wait(kInterval * 2);
    EXPECT_EQ(OnMap(), 0u);
    EXPECT_EQ(QueuedOnMap(), 3);

    GalaxyMain::instance->SetCamToZoomLevel(1);
    driver.WaitFor("the first firework", [] { return OnMap() == 1; });
    EXPECT_EQ(QueuedOnMap(), 2);
    // Zooming out again ends the running ones but keeps the rest.
    GalaxyMain::instance->SetCamToZoomLevel(2);
    driver.Wait(1);
    EXPECT_EQ(OnMap(), 0u);
    // Only a lower bound is checked: of the two still waiting, one more may start before the zoom
    // out takes effect.
    EXPECT_GE(QueuedOnMap(), 1);
}

TEST_F(Fireworks, AnOpenWindowSilencesTheMapsFireworksButNotTheirLook) {
    const Ref<Node> window = Node::Create("Window");
    // The window only has to be registered with UIManager. It is removed again at the end because
    // that manager is shared with later tests.
    ASSERT_EQ(UIManager::Instance().AddUI(window, Action<>::Ownerless([] {})), 1);
    driver.Core("Firework", {kGold});
    driver.Wait(0.1);
    EXPECT_EQ(OnMap(), 1u);
    EXPECT_FALSE(AudioManager::Instance().HasExistAudio(AudioTag::FIREWORK_3D));
    UIManager::Instance().RemoveUI(window, false);
}

// Goes through the conditions one at a time: own firework with the store closed, another player's
// with it open, then the user's own with it open. Two uses in the last step leave one running and
// one in UIQueue, so that the final clearing has both a running and a waiting one to remove.
TEST_F(Fireworks, TheScreenShowsOnlyTheUsersOwnWhileTheStoreIsOpen) {
    driver.Core("Firework", {kNebula});
    driver.Wait(0.1);
    EXPECT_EQ(OnScreen(), 0u) << "the store is closed";

    OpenStore();
    driver.Core("Firework", {kNebula, "0"});
    driver.Wait(0.1);
    EXPECT_EQ(OnScreen(), 0u) << "a neighbour's";

    driver.Core("Firework", {kNebula, "-1", "2"});
    driver.Wait(0.1);
    ASSERT_EQ(OnScreen(), 1u);
    EXPECT_TRUE(manager.RunningUI().front()->GetNode()->IsWithin(store->GetNode()));
    EXPECT_TRUE(AudioManager::Instance().HasExistAudio(AudioTag::FIREWORK_2D));
    EXPECT_EQ(manager.UIQueue().size(), 1u);
    driver.Wait(0.5);
    driver.Shot("firework-over-the-store");

    // Closing the store ends them and forgets the rest.
    manager.RecoveryAllUIFirework();
    EXPECT_EQ(OnScreen(), 0u);
    EXPECT_TRUE(manager.UIQueue().empty());
}

TEST_F(Fireworks, AnEffectWithoutASoundShowsQuietly) {
    // The golden screen firework's effect names no sound.
    OpenStore();
    driver.Core("Firework", {kGold});
    driver.Wait(0.1);
    EXPECT_EQ(OnScreen(), 1u);
    EXPECT_FALSE(AudioManager::Instance().HasExistAudio(AudioTag::FIREWORK_2D));
}

TEST_F(Fireworks, AnItemWithoutAFireworkShowsNothing) {
    // Both messages are allowed before the commands that may raise them are sent. The two items
    // fail at different points: 99999 has no item data at all, while the other message is about an
    // effect with the id 0.
    driver.Allow("itemData is null : ID = 99999");
    driver.Allow("NewEffect is null : ID = 0");
    driver.Core("Firework", {"99999"});
    driver.Core("Firework", {"1101"});
    driver.Wait(0.1);
    EXPECT_EQ(OnMap(), 0u);
    EXPECT_EQ(QueuedOnMap(), 0);
}

}  // namespace
