#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxySceneFixture.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "core_api/enums/ObjectType.h"

namespace {

using Section = TutorialFlowMgr::Section;

/// The galaxy map with the opening tutorial at a step.
class GalaxyTutorial : public GalaxyScene {
protected:
    void AtStep(int step) {
        TutorialFlowMgr& flow = TutorialFlowMgr::Instance();
        flow.currTutorialSection = Section::FIRST;
        flow.currID = step;
    }

    void TearDown() override { TutorialFlowMgr::Instance().currTutorialSection = Section::DONE; }

    /// Physics steps of the tutorial overlay, `seconds` long.
    void Steps(float seconds) {
        for (float t = 0; t < seconds; t += Time::kFixedStep) galaxy->Update_TutorialFunction();
    }
};

TEST_F(GalaxyTutorial, OnlyTheScriptedMarchesThatAreDoneWithMayBeRemoved) {
    for (const int64_t id : {1, 2, 3, 77}) EXPECT_TRUE(galaxy->CheckRemoveObj(id)) << "outside the tutorial " << id;
    AtStep(46);
    for (const int64_t id : {1, 2, 3}) EXPECT_FALSE(galaxy->CheckRemoveObj(id)) << "not allowed yet " << id;
}

TEST_F(GalaxyTutorial, BeforeTheBattlesNothingIsStagedAndOnlyPiratesShowAfter) {
    constexpr int kStarCircle = 201;
    EXPECT_TRUE(galaxy->CheckTutorialObjType(kStarCircle)) << "outside the tutorial everything shows";
    AtStep(38);
    for (const int type : {101, 100, kStarCircle}) EXPECT_FALSE(galaxy->CheckTutorialObjType(type)) << type;
    galaxy->CheckCreateTutorialObj();
    EXPECT_FALSE(galaxy->GetMapObjCreater()->HasMarchObject(GalaxyMain::kTutorialPirateID));
    AtStep(39);
    EXPECT_TRUE(galaxy->CheckTutorialObjType(101));
    EXPECT_FALSE(galaxy->CheckTutorialObjType(kStarCircle));
}

TEST_F(GalaxyTutorial, TheHeroFleetMarchesOnEachPirateInTurnAndFightsItFromTheReports) {
    const Ref<GalaxyMapObjectCreater> creator = galaxy->GetMapObjCreater();
    const UserMapInfo base = *SysPluginGalaxy::GetUserMapInfo();
    // The tutorial makes the player's base anew, under the tutorial's name.
    const int64_t baseKey = GalaxyMain::GetMapObjectKey(base.map_id, base.map_x, base.map_y);
    creator->RemoveMapObject(baseKey);
    AtStep(39);
    galaxy->CheckCreateTutorialObj();
    ASSERT_TRUE(creator->GetMapObject(baseKey));
    EXPECT_EQ(creator->GetMapObject(baseKey)->PlayerData()->player_name.str(), "Your Base");
    const Maybe<MarchObjectData> first = galaxy->GetTutorialMOD(GalaxyMain::kTutorialPirateID);
    const Maybe<MarchObjectData> second = galaxy->GetTutorialMOD(GalaxyMain::kTutorialSecondPirateID);
    ASSERT_TRUE(first && second);
    EXPECT_EQ((Vec2{first->pos_x, first->pos_y}), (Vec2{base.map_x + 20.0f, base.map_y + 15.0f}));
    EXPECT_EQ((Vec2{second->pos_x, second->pos_y}), (Vec2{base.map_x + 40.0f, base.map_y + 10.0f}));
    EXPECT_EQ(first->owner_id, 19499);
    EXPECT_EQ(creator->GetMarchObject(GalaxyMain::kTutorialPirateID)->GetNode()->Name(), "TutorialPirate");
    galaxy->CheckCreateTutorialObj();
    const std::vector<int64_t> made = creator->GetMarchObjectIdList();
    for (const int64_t id : {GalaxyMain::kTutorialPirateID, GalaxyMain::kTutorialSecondPirateID})
        EXPECT_EQ(std::ranges::count(made, id), 1) << "made once: " << id;
    galaxy->AttackTutorialPirate(-1);
    galaxy->AttackTutorialPirate(2);

    // The formation window made the troop: half a second later the hero sets out.
    AtStep(46);
    galaxy->m_TutorialWaitingInitObj = true;
    Steps(0.4f);
    EXPECT_FALSE(galaxy->GetTutorialMOD(GalaxyMain::kTutorialHeroID));
    Steps(0.2f);
    const Maybe<MarchObjectData> hero = galaxy->GetTutorialMOD(GalaxyMain::kTutorialHeroID);
    ASSERT_TRUE(hero);
    EXPECT_FALSE(galaxy->m_TutorialWaitingInitObj);
    EXPECT_EQ(hero->to_x, base.map_x + 10.0f);
    EXPECT_EQ(hero->to_y, base.map_y + 7.5f);
    EXPECT_EQ(hero->free_go_state, static_cast<int>(FreeGoState::GO_BARBARIAN));
    EXPECT_EQ(hero->target_owner_id, 19499);
    EXPECT_EQ(hero->total_ship_num, 1000);
    EXPECT_EQ(creator->GetMarchObject(GalaxyMain::kTutorialHeroID)->GetNode()->Name(), "TutorialHero");
    EXPECT_TRUE(galaxy->m_TutorialHeroObj);

    // 2.5 s later it is there and fights, a report a second.
    Steps(2.6f);
    const Maybe<MarchObjectData> arrived = galaxy->GetTutorialMOD(GalaxyMain::kTutorialHeroID);
    EXPECT_EQ(arrived->free_go_state, static_cast<int>(FreeGoState::IN_BARBARIAN));
    EXPECT_EQ((Vec2{arrived->pos_x, arrived->pos_y}), (Vec2{arrived->to_x, arrived->to_y}));
    Steps(3);
    EXPECT_EQ(galaxy->GetTutorialMOD(GalaxyMain::kTutorialHeroID)->target_obj_id, GalaxyMain::kTutorialPirateID);
    EXPECT_EQ(galaxy->GetTutorialMOD(GalaxyMain::kTutorialPirateID)->free_go_state,
              static_cast<int>(FreeGoState::IN_BARBARIAN_ATTACK));
    // While the tutorial runs the march reconciliation leaves the scripted marches alone.
    galaxy->RemoveMarch(GalaxyMain::kTutorialPirateID);
    EXPECT_TRUE(creator->HasMarchObject(GalaxyMain::kTutorialPirateID));
    EXPECT_LT(galaxy->GetTutorialMOD(GalaxyMain::kTutorialHeroID)->ship_num_array.at(0), 1000)
        << "the reports bring the fleets' losses";

    // The eighth report ends the first fight: the pirate goes and the hero camps.
    Steps(7);
    EXPECT_FALSE(creator->HasMarchObject(GalaxyMain::kTutorialPirateID));
    EXPECT_TRUE(creator->HasMarchObject(GalaxyMain::kTutorialSecondPirateID));
    const Maybe<MarchObjectData> camped = galaxy->GetTutorialMOD(GalaxyMain::kTutorialHeroID);
    EXPECT_EQ(camped->free_go_state, static_cast<int>(FreeGoState::IN_CAMP));
    EXPECT_EQ(camped->target_obj_id, 0);

    // At step 49 the hero goes on to 60 % of the way to the second pirate, fights its ten reports and camps again.
    AtStep(49);
    galaxy->SetupTutorialHeroTeam();
    const Maybe<MarchObjectData> onward = galaxy->GetTutorialMOD(GalaxyMain::kTutorialHeroID);
    EXPECT_EQ((Vec2{onward->from_x, onward->from_y}), (Vec2{camped->to_x, camped->to_y}));
    EXPECT_FLOAT_EQ(onward->to_x, camped->to_x + (second->pos_x - camped->to_x) * 0.6f);
    EXPECT_EQ(onward->target_owner_id, 19500);
    Steps(5);
    const Maybe<MarchObjectData> fighting = galaxy->GetTutorialMOD(GalaxyMain::kTutorialSecondPirateID);
    EXPECT_EQ(fighting->free_go_state, static_cast<int>(FreeGoState::IN_BARBARIAN_ATTACK));
    // The second fight's reports name this pirate as the first; the offline ones count its ships in forties.
    EXPECT_NE(fighting->ship_num_array.at(0), second->ship_num_array.at(0));
    EXPECT_EQ(fighting->ship_num_array.at(0) % 40, 0);
    Steps(9);
    EXPECT_FALSE(creator->HasMarchObject(GalaxyMain::kTutorialSecondPirateID));
    EXPECT_EQ(galaxy->GetTutorialMOD(GalaxyMain::kTutorialHeroID)->free_go_state,
              static_cast<int>(FreeGoState::IN_CAMP));
    EXPECT_TRUE(creator->HasMarchObject(GalaxyMain::kTutorialHeroID)) << "the hero stays";
}

TEST_F(GalaxyTutorial, TheHerosMarchMadeAgainLeavesTheViewItHadBeforeWhole) {
    const Ref<GalaxyMapObjectCreater> creator = galaxy->GetMapObjCreater();
    AtStep(39);
    galaxy->CheckCreateTutorialObj();
    // The formation window made the troop, and the hero sets out.
    AtStep(46);
    galaxy->SetupTutorialHeroTeam();
    const Ref<GalaxyMarchController> first = creator->GetMarchObject(GalaxyMain::kTutorialHeroID);
    const Maybe<MarchObjectData> hero = galaxy->GetTutorialMOD(GalaxyMain::kTutorialHeroID);
    ASSERT_TRUE(first && hero);
    // The hero's view goes back to the pool, another march takes it from there, and the step makes the hero again.
    creator->RemoveMarchObject(GalaxyMain::kTutorialHeroID);
    MarchObjectData other = *hero;
    other.ID = 77;
    creator->CreateMarchObject(other, false);
    ASSERT_EQ(creator->GetMarchObject(other.ID), first);
    galaxy->SetupTutorialHeroTeam();
    ASSERT_NE(creator->GetMarchObject(GalaxyMain::kTutorialHeroID), first);
    EXPECT_TRUE(first->GetMarchCenterTarget()) << "the other march's view keeps its centre";
    driver.Wait(0.5);
}

}  // namespace
