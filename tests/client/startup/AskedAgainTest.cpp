#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/UIFormatInfoFormatPage.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/fleet/formation/ships/UIFormatInfoShipList.h"
#include "client/fleet/rally/UIRallyInfoMain.h"
#include "client/fleet/reinforce/ReinforceInfo.h"
#include "client/fleet/reinforce/UIReinforceInfoMain.h"
#include "client/fleet/reinforce/UIReinforceInfoReinforcePage.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/base/Log.h"

namespace {

using AskedAgain = WindowTest;

bool Open(int scene) {
    return FlowMgr::instance->GetSceneData(scene)->status == FlowMgr::Status::Complete;
}

/// The `n`th order to gather at a resource point, each at a point of its own.
Shared<FreeGoInfo> Order(int n) {
    Shared<FreeGoInfo> order = MakeShared<FreeGoInfo>();
    order->m_TargetObjectType = ObjectType::RESOURCE_POINT;
    order->m_FreeGoState = FreeGoState::GO_MINING;
    order->m_TargetMapInfo = UserMapInfo(1, 2634 + n, 3015);
    return order;
}

/// Which order the open formation window sends its troop on.
int FormationSetUpFor() {
    const Ref<UIFormatInfoMain> window = UIFormatInfoMain::Instance;
    if (!window || !window->FormatPage() || !window->FormatPage()->ShipList()) return 0;
    const Shared<FreeGoInfo> order = window->FormatPage()->ShipList()->Order();
    return order ? order->m_TargetMapInfo.map_x - 2634 : 0;
}

/// The ask whose opener the rally page told of its close last.
int g_RallyCloseTold = 0;

void AskForRallyPage(int n) {
    FlowMgr::instance->ShowRallyInfoScene(Action<>::Ownerless([n] { g_RallyCloseTold = n; }));
}

/// Which ask's opener the open rally page tells of its close: the one that asked last, which refreshes what it shows.
int RallyPageClosesFor() {
    g_RallyCloseTold = 0;
    const Ref<UIRallyInfoMain> window = UIRallyInfoMain::Instance;
    if (window) window->OnClickCloseBtn();
    return g_RallyCloseTold;
}

/// The `n`th reinforcement asked for, each of a team of its own.
void AskForReinforcement(int n) {
    Shared<ReinforceInfo> reinforcement = MakeShared<ReinforceInfo>();
    reinforcement->m_ReinforceID = n;
    FlowMgr::instance->ShowReinforceInfoScene(reinforcement);
}

/// Which team the open reinforcement page shows.
int ReinforcementShown() {
    const Ref<UIReinforceInfoMain> window = UIReinforceInfoMain::Instance;
    const Ref<UIReinforceInfoReinforcePage> page = window ? window->GetReinforcePage() : nullptr;
    const Shared<ReinforceInfo> shown = page ? page->GetSelectReinforceInfo() : nullptr;
    return shown ? shown->m_ReinforceID : 0;
}

/// A page that a hook opens, and the way to ask for it the `n`th time; the hooks that take a callback say in `shown`
/// which ask their page was set up for, and `setUpFor` tells it of a page that calls back nothing.
struct Row {
    const char* hook;
    int scene;
    std::function<void(int n, int& shown)> ask;
    bool callsBack = false;
    std::function<int()> setUpFor = nullptr;
};

const Row kRows[] = {
    {"formation", Scene::FormatInfo, [](int n, int&) { FlowMgr::instance->ShowFormatInfoScene(Order(n)); }, false,
     FormationSetUpFor},
    {"resourceUse", Scene::UseSpeedUP,
     [](int n, int& shown) {
         FlowMgr::instance->ShowResourceUseWindow(n - 1, Action<>::Ownerless([n, &shown] { shown = n; }));
     },
     true},
    {"shopInfo", Scene::ShopInfo, [](int, int&) { FlowMgr::instance->ShowShopInfoScene(); }},
    {"shopInfoAt", Scene::ShopInfo,
     [](int n, int& shown) {
         FlowMgr::instance->ShowShopInfoScene(4, Action<>::Ownerless([n, &shown] { shown = n; }));
     },
     true},
    {"commandCenter", Scene::CommandCenter, [](int, int&) { FlowMgr::instance->ShowCommandCenterScene(); }},
    {"guildGift", Scene::GuildGift, [](int, int&) { FlowMgr::instance->ShowGuildGiftScene(); }},
    {"heroInfo", Scene::HeroInfo, [](int, int&) { FlowMgr::instance->ShowHeroInfoScene(); }},
    {"rankInfo", Scene::RankInfo, [](int, int&) { FlowMgr::instance->ShowRankInfoScene(); }},
    {"rallyInfo", Scene::RallyInfo, [](int n, int&) { AskForRallyPage(n); }, false, RallyPageClosesFor},
    {"reinforcements", Scene::ReinforceInfo, [](int, int&) { FlowMgr::instance->ShowReinforceInfoScene(); }},
    {"reinforcement", Scene::ReinforceInfo, [](int n, int&) { AskForReinforcement(n); }, false, ReinforcementShown},
};

/// Counts, and keeps from failing the test, the errors of a page asked for while it is open.
struct DroppedAsks {
    int count = 0;
    engine::LogListener listener{[this](engine::LogLevel level, std::string_view line) {
        const bool dropped =
            level == engine::LogLevel::Error && line.find("is asked for while it is open") != line.npos;
        count += dropped;
        return dropped;
    }};
};

// A page that a hook opens may be asked for again while it shows (a second way to it, a late answer) or while it still
// loads (two ways in one moment): neither drops what was asked in silence, and the page ends on top, set up as asked.
TEST_F(AskedAgain, APageThatAHookOpensAskedAgainWhileItShowsOrLoads) {
    for (const Row& row : kRows) {
        for (const bool loading : {false, true}) {
            SCOPED_TRACE(fmt::format("{} asked again while it {}", row.hook, loading ? "loads" : "shows"));
            DroppedAsks dropped;
            int shown = 0;
            row.ask(1, shown);
            if (!loading) driver.WaitFor(row.hook, [&] { return Open(row.scene); });
            row.ask(2, shown);
            driver.WaitFor(row.hook, [&] { return Open(row.scene); });
            driver.Wait(0.5);
            EXPECT_EQ(dropped.count, 0) << "the second ask was dropped";
            EXPECT_EQ(FlowMgr::GetCurrUIIdx(), row.scene) << "the page is not on top";
            if (row.setUpFor) shown = row.setUpFor();
            if (row.callsBack || row.setUpFor) EXPECT_EQ(shown, 2) << "the page was not set up for the second ask";
            FlowMgr::instance->CloseAllUI(true);
            driver.WaitFor("every page to close", [&] { return !FlowMgr::instance->IsLoadingOrLoaded(row.scene); });
            driver.Wait(0.3);
        }
    }
}

// The base's own reinforcements are shown once the core has told them: a reinforcement asked for after them, before
// that answer, stays on the page.
TEST_F(AskedAgain, AReinforcementAskedForAfterTheBasesOwnStaysShownWhenTheirAnswerComes) {
    FlowMgr::instance->ShowReinforceInfoScene();
    driver.WaitFor("the base's reinforcements", [] { return Open(Scene::ReinforceInfo); });
    driver.Wait(0.5);
    FlowMgr::instance->ShowReinforceInfoScene();
    AskForReinforcement(7);
    driver.Wait(0.5);
    EXPECT_EQ(ReinforcementShown(), 7);
}

}  // namespace
