/*
 * Gathers the hooks of six owners into one table of name and flag, then checks the table row by
 * row. It needs no fixture, driver or running game, so what it sees is what was set before the
 * test body began. No hook is called: a row passes when its hook holds a target, whatever that
 * target does. The table is written by hand, so a hook added to one of the structs is covered only
 * once it has a row here.
 */
#include <gtest/gtest.h>

#include <utility>

#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/HudCalls.h"
#include "client/startup/login/ReLogin.h"
#include "client/startup/login/StartGame.h"
#include "client/startup/red_points/RedPointManager.h"
#include "client/startup/system/LinkSystem.h"

namespace {

// The start and the flow call the HUD and the features up through hooks that those set from their own folders as the
// library loads. One left unset does nothing at all, so that a window or a step of the start is silently lost.
TEST(StartUpHooks, AreAllSetOnceTheLibraryHasLoaded) {
    // Const references give the rows below short names to read through and keep the test from
    // setting a hook itself.
    const FlowMgr::FeatureHooks& flow = FlowMgr::Hooks();
    const HudCalls& hud = HudCalls::Hooks();
    const StartGame::FeatureHooks& start = StartGame::Hooks();
    const LinkSystem::FeatureHooks& system = LinkSystem::Hooks();
    const RedPointManager::FeatureHooks& dots = RedPointManager::Hooks();
    // The hooks need not share a type, so the double negation reduces each to a plain bool that
    // fits one array. Each flag is taken once, as the array is built; a hook set after that would
    // still count as unset. The name carries its owner because nothing else in the row tells where
    // the hook belongs. The one hook read from ReLogin is fetched in its row, without a reference
    // of its own above.
    const std::pair<const char*, bool> hooks[] = {
        {"FlowMgr galaxyUp", !!flow.galaxyUp},
        {"FlowMgr showGalaxyUI", !!flow.showGalaxyUI},
        {"FlowMgr showGalaxyCamera", !!flow.showGalaxyCamera},
        {"FlowMgr followQuestJump", !!flow.followQuestJump},
        {"FlowMgr openMonsterEvent", !!flow.openMonsterEvent},
        {"FlowMgr clearResourceSearch", !!flow.clearResourceSearch},
        {"FlowMgr showFoundTarget", !!flow.showFoundTarget},
        {"FlowMgr homeUp", !!flow.homeUp},
        {"FlowMgr refreshHome", !!flow.refreshHome},
        {"FlowMgr enterBuildingById", !!flow.enterBuildingById},
        {"FlowMgr enterBuildingByType", !!flow.enterBuildingByType},
        {"FlowMgr enterBuildingAt", !!flow.enterBuildingAt},
        {"FlowMgr buildingUnderUpgrade", !!flow.buildingUnderUpgrade},
        {"FlowMgr speedUpBuilding", !!flow.speedUpBuilding},
        {"FlowMgr noviceCheckInRunning", !!flow.noviceCheckInRunning},
        {"FlowMgr activityStarted", !!flow.activityStarted},
        {"FlowMgr commandCenter", !!flow.commandCenter},
        {"FlowMgr commerce", !!flow.commerce},
        {"FlowMgr formation", !!flow.formation},
        {"FlowMgr formationRallying", !!flow.formationRallying},
        {"FlowMgr formationJoining", !!flow.formationJoining},
        {"FlowMgr formationReinforcing", !!flow.formationReinforcing},
        {"FlowMgr guildGift", !!flow.guildGift},
        {"FlowMgr heroInfo", !!flow.heroInfo},
        {"FlowMgr olderHeroWindow", !!flow.olderHeroWindow},
        {"FlowMgr hunterInfo", !!flow.hunterInfo},
        {"FlowMgr hunterUI", !!flow.hunterUI},
        {"FlowMgr rallyInfo", !!flow.rallyInfo},
        {"FlowMgr rankInfo", !!flow.rankInfo},
        {"FlowMgr reinforcements", !!flow.reinforcements},
        {"FlowMgr reinforcement", !!flow.reinforcement},
        {"FlowMgr resourceUse", !!flow.resourceUse},
        {"FlowMgr actionPoints", !!flow.actionPoints},
        {"FlowMgr shopInfo", !!flow.shopInfo},
        {"FlowMgr shopInfoAt", !!flow.shopInfoAt},
        {"HudCalls hud", !!hud.hud},
        {"HudCalls show", !!hud.show},
        {"HudCalls setOutFor", !!hud.setOutFor},
        {"HudCalls blockTouch", !!hud.blockTouch},
        {"HudCalls refreshPlayerInfo", !!hud.refreshPlayerInfo},
        {"HudCalls sceneLoaded", !!hud.sceneLoaded},
        {"HudCalls allClosed", !!hud.allClosed},
        {"HudCalls lastPageClosed", !!hud.lastPageClosed},
        {"HudCalls initBuffBar", !!hud.initBuffBar},
        {"HudCalls showActivity", !!hud.showActivity},
        {"HudCalls openGalaxy", !!hud.openGalaxy},
        {"HudCalls playTutorialWarning", !!hud.playTutorialWarning},
        {"StartGame playerDataIn", !!start.playerDataIn},
        {"StartGame tutorialToResume", !!start.tutorialToResume},
        {"StartGame askForTutorial", !!start.askForTutorial},
        {"StartGame loadTriggeredTutorial", !!start.loadTriggeredTutorial},
        {"StartGame mainUILoaded", !!start.mainUILoaded},
        {"StartGame firstSceneIn", !!start.firstSceneIn},
        {"LinkSystem backKeyResting", !!system.backKeyResting},
        {"LinkSystem signedIn", !!system.signedIn},
        {"LinkSystem ownDefenceChanged", !!system.ownDefenceChanged},
        {"LinkSystem playerDefenceChanged", !!system.playerDefenceChanged},
        {"LinkSystem liteModeSet", !!system.liteModeSet},
        {"LinkSystem debugSet", !!system.debugSet},
        {"ReLogin signedOut", !!ReLogin::Hooks().signedOut},
        {"RedPointManager followTerritory", !!dots.followTerritory},
        {"RedPointManager territoryNeedsCare", !!dots.territoryNeedsCare},
    };
    // EXPECT lets the loop go on after a failure, so one run lists every unset hook: with
    // guildGift and signedOut both unset it would print "FlowMgr guildGift is not set" and
    // "ReLogin signedOut is not set". The name has to be streamed, since the checked expression
    // reads the same for each row.
    for (const auto& [name, set] : hooks) EXPECT_TRUE(set) << name << " is not set";
}

}  // namespace
