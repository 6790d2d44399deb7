/*
 * Plays the video and the captains' chat each in its own scene and checks what is on screen at
 * chosen moments. Open loads a scene and returns its component once the load callback has
 * delivered it. The waits in a test add up, so changing one shifts every later check. Both tests
 * finish by tapping the skip button and expecting FlowMgr to hold the scene no longer.
 */
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/tutorial/UI_HeroChat.h"
#include "client/tutorial/UI_VideoPlayer.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace {

class TutorialScenes : public WindowTest {
protected:
    template <class T>
    Ref<T> Open(int scene) {
        Ref<T> found;
        // The callback writes into the local found, so Open must not return before it has run; the
        // wait below holds the frame until then.
        FlowMgr::instance->LoadScene(scene, nullptr, SceneCallback::Ownerless([&found](Ref<engine::Scene> loaded) {
                                         found = loaded->FindComponent<T>();
                                     }));
        driver.WaitFor("the scene", [&] { return static_cast<bool>(found); });
        return found;
    }
};

TEST_F(TutorialScenes, TheOpeningVideoPlaysWithItsSubtitlesAndTheSkipEndsIt) {
    const Ref<UI_VideoPlayer> player = Open<UI_VideoPlayer>(Scene::VideoPlayer);
    int ended = 0;
    player->PlayVideo(UI_VideoPlayer::EVideo::GameStart_CG, Action<>::Ownerless([&ended] { ++ended; }));
    driver.Wait(0.5);
    ASSERT_TRUE(player->bStartPlay) << "the generated clip is prepared and plays";
    const Ref<ui::Label> subtitle = player->GetNode()->Find<ui::Label>("Lbl_Subtitle");
    driver.Wait(1.5);
    EXPECT_EQ(subtitle->Text(), "Six hundred years ago we left the home world behind.");
    // Now 0.5 + 1.5 + 4.5 = 6.5 s after PlayVideo, which leaves only 0.1 s before the gap without
    // subtitles ends at 6600 ms.
    driver.Wait(4.5);
    EXPECT_EQ(subtitle->Text(), "") << "between 5680 ms and 6600 ms no subtitle shows";
    // Still zero here, so the one call counted below comes from the skip and not from the clip
    // running out.
    EXPECT_EQ(ended, 0);
    driver.Tap("Btn_Skip");
    driver.Frames(3);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(FlowMgr::instance->GetScene(Scene::VideoPlayer));
}

TEST_F(TutorialScenes, ACaptainsChatTypesEachLineInAboutTwoSecondsAndTheSkipClosesIt) {
    const Ref<UI_HeroChat> chat = Open<UI_HeroChat>(Scene::HeroChat);
    driver.Wait(1);
    const std::string line = "12345678901234567890123456789012345678901234567890123456789012345678901234567890";
    EXPECT_NE(chat->ShownText(), line) << "still typing";
    driver.Wait(2.5);
    EXPECT_EQ(chat->ShownText(), line);
    // Four seconds on the other captain answers: the new line replaces the old as it is typed.
    driver.Wait(1.5);
    EXPECT_TRUE(chat->ShownText().starts_with("9876")) << chat->ShownText();
    // At 1 + 2.5 + 1.5 = 5 s the second line is only partly typed; 2.5 s later all 102 characters
    // are there.
    EXPECT_LT(chat->ShownText().size(), 102u);
    driver.Wait(2.5);
    EXPECT_EQ(chat->ShownText().size(), 102u);
    driver.Tap("BtnSkip");
    driver.Frames(3);
    EXPECT_FALSE(FlowMgr::instance->GetScene(Scene::HeroChat));
}

}  // namespace
