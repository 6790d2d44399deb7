#include "client/guild/GuildManager.h"
#include "client/guild/members/UI_Guild_OthersMainMgr.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui_foundation/WindowTest.h"
#include "harness/ExpectedError.h"
#include "platform/scene/Scene.h"

namespace {

using Flow = WindowTest;

bool Open(int scene) {
    return FlowMgr::instance->GetSceneData(scene)->status == FlowMgr::Status::Complete;
}

// A caller that hands over what is to follow a load must hear of it: an open scene's load does not come again, so
// such a request is an error that fails the suite and random play, where it was dropped without a word.
TEST_F(Flow, ASceneAskedForAgainWithSomethingToFollowIsAnErrorAndARaiseHandsItOver) {
    int called = 0;
    const SceneCallback count = SceneCallback::Ownerless([&called](Ref<engine::Scene>) { ++called; });
    MainUIMgr::instance->BtnClick_VIP();
    driver.WaitFor("the VIP page", [] { return Open(Scene::Vip); });
    MainUIMgr::instance->ShowPVEStagePage(1, 1);
    driver.WaitFor("the stage over it", [] { return Open(Scene::PveStage); });
    ASSERT_EQ(FlowMgr::GetCurrUIIdx(), Scene::PveStage);

    FlowMgr::instance->LoadScene(Scene::Vip);  // nothing was to follow: nothing is lost
    {
        const ExpectedError dropped("is asked for while it is open");
        FlowMgr::instance->LoadScene(Scene::Vip, nullptr, count);
    }
    driver.Wait(0.5);
    EXPECT_EQ(called, 0);

    FlowMgr::instance->LoadOrRaiseScene(Scene::Vip, count);
    EXPECT_EQ(called, 1) << "an open page is handed over at once";
    EXPECT_EQ(FlowMgr::GetCurrUIIdx(), Scene::Vip) << "and comes over the page that stood over it";

    // A scene off the window stack, as the HUD's, is handed over as it stands.
    FlowMgr::instance->LoadScene(Scene::MainUI, nullptr, count);
    EXPECT_EQ(called, 2);

    // A repeat while the first request loads is let go: the first one's callback comes, once.
    FlowMgr::instance->CloseAllUI(true);
    driver.WaitFor("every page to close", [] { return !Open(Scene::Vip) && !Open(Scene::PveStage); });
    FlowMgr::instance->LoadScene(Scene::Vip, nullptr, count);
    FlowMgr::instance->LoadScene(Scene::Vip, nullptr, count);
    driver.WaitFor("the VIP page", [] { return Open(Scene::Vip); });
    driver.Wait(0.2);
    EXPECT_EQ(called, 3);
}

// A page may set depths of its own once it has loaded, as a guild's pages set their lists at a fixed depth: what opens
// after it is drawn above every part of it, where a profile opened from the guild's members lay under their list.
TEST_F(Flow, AWindowOpenedOverAPageIsDrawnAboveThePartsThatThePageSetAtDepthsOfItsOwn) {
    FlowMgr::instance->ShowScene<UI_Guild_OthersMainMgr>(
        Scene::GuildOthers, Action<Ref<UI_Guild_OthersMainMgr>>::Ownerless([](Ref<UI_Guild_OthersMainMgr> pages) {
            pages->SetUp(600);
            pages->ShowMainPage(GuildManager::GetSelfGuildInfo().Or({}));
        }));
    driver.WaitFor("the guild's pages", [] { return Open(Scene::GuildOthers); });
    FlowMgr::instance->LoadScene(Scene::LordInfo);
    driver.WaitFor("the profile over them", [] { return Open(Scene::LordInfo); });
    for (const Ref<Node>& profile : FlowMgr::instance->GetSceneData(Scene::LordInfo)->scene->Roots()) {
        for (const Ref<Node>& page : FlowMgr::instance->GetSceneData(Scene::GuildOthers)->scene->Roots())
            EXPECT_TRUE(LiesOver(profile, page));
    }
}

// A page that refreshes in place under a page opened over it (the shop, when a late answer fills its tabs under the
// mall) lifts all of that page, its hidden tabs too: a tab shown later lay under the shop, kept at its old depth.
TEST_F(Flow, APageRefreshedUnderAnotherKeepsEveryTabOfTheOneOverItAbove) {
    FlowMgr::instance->LoadScene(Scene::ShopInfo);
    driver.WaitFor("the shop", [] { return Open(Scene::ShopInfo); });
    FlowMgr::instance->LoadScene(Scene::Mall);
    driver.WaitFor("the mall over it", [] { return Open(Scene::Mall); });
    for (const Ref<Node>& shop : FlowMgr::instance->GetSceneData(Scene::ShopInfo)->scene->Roots()) {
        for (const Ref<Node>& part : shop->Children()) FlowMgr::RefreshDepthInPlace(part);
        for (const Ref<Node>& mall : FlowMgr::instance->GetSceneData(Scene::Mall)->scene->Roots())
            EXPECT_TRUE(LiesOver(mall, shop));
    }
}

}  // namespace
