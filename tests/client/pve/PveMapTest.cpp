/*
 * Follows a quest to its cell on the map, to the object standing there, and on to the menu and
 * window that object opens. Map objects are requested and arrive later, so a lookup waits before
 * it reads them. Quests 301 and 312 are adventures, 401 and 410 races, and a race stays locked
 * until its adventure is won and claimed.
 */
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/economy/SyspluginQuest.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/ActionMenuFixture.h"
#include "client/pve/AdventureSteps.h"
#include "client/pve/UI_PVERace.h"
#include "client/pve/UI_PVEStage.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "core_api/enums/GameResult.h"
#include "core_api/enums/ObjectType.h"

namespace {

using Menu = GalaxyUISpacePopUp;

/// The alien outposts on the player's map, and the action menu that opens their stages.
class PveOnTheMap : public ActionMenuFixture {
protected:
    /// The object at the cell of a stage's quest, as the map's view receives it.
    Maybe<MapObjectData> ObjectOfQuest(int quest) {
        int x = 0, y = 0;
        SysPluginPVE::GetObjectPosByQuestDataID(quest, x, y);
        // Both coordinates below 1 mean that the quest has no cell. A cell on the edge, such as 0
        // and 5, is still looked up.
        if (x < 1 && y < 1) return {};
        // This only sends the request; the object can be read once the wait below has let the
        // answer arrive.
        SysPluginGalaxy::ReqQueryObjInfo(home.map_id, x, y, 0);
        driver.Wait(1);
        return SysPluginGalaxy::GetMapObjectData(x, y);
    }

    // T is the window's component that the scene must hold. The scene is unloaded afterwards, so
    // that the menu can be used again and a later check cannot be met by a window left open.
    template <class T>
    void ExpectWindow(int scene) {
        driver.WaitFor("the window", [scene] {
            const Ref<engine::Scene> loaded = FlowMgr::instance->GetScene(scene);
            return loaded && loaded->FindComponent<T>();
        });
        FlowMgr::instance->UnLoadScene(scene);
        driver.Wait(0.5);
    }
};

TEST_F(PveOnTheMap, EachStageHasAnOutpostThatNamesItsZoneAndGroupAndItsRaceASettlementApart) {
    struct Case {
        int quest, type, zone, group;
    };
    const Case cases[] = {
        {301, ObjectType::PVE_POINT, 1, 1},
        {312, ObjectType::PVE_POINT, 3, 12},
        {401, ObjectType::PVE_BASE_POINT, 1, 1},
        {410, ObjectType::PVE_BASE_POINT, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        const Maybe<MapObjectData> object = ObjectOfQuest(c.quest);
        ASSERT_TRUE(object) << "the quest's cell holds its outpost";
        EXPECT_EQ(object->type, c.type);
        const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(static_cast<int>(object->id));
        // The size is checked before the row is read, as at() throws on a shorter one. Entry 0 is
        // the zone and entry 1 the group.
        ASSERT_TRUE(row && row->m_Variable.size() >= 2);
        EXPECT_EQ(row->m_Variable.at(0), c.zone);
        EXPECT_EQ(row->m_Variable.at(1), c.group);
    }
    int ax = 0, ay = 0, rx = 0, ry = 0;
    SysPluginPVE::GetObjectPosByQuestDataID(301, ax, ay);
    SysPluginPVE::GetObjectPosByQuestDataID(401, rx, ry);
    // One differing coordinate is enough, so both may share a row or a column.
    EXPECT_TRUE(ax != rx || ay != ry) << "an adventure and its race stand apart";
}

TEST_F(PveOnTheMap, AnOutpostOpensItsStageAndASettlementItsRaceOnceTheAdventureIsWon) {
    const Maybe<MapObjectData> outpost = ObjectOfQuest(301);
    ASSERT_TRUE(outpost);
    menu->ShowPvePoint(home.map_id, *outpost, "");
    EXPECT_EQ(menu->tempShowPopType, menu->PopUpType_SameServer_PveAdventure);
    menu->OnClickEnterAdventure();
    ExpectWindow<UI_PVEStage>(Scene::PveStage);

    const Maybe<MapObjectData> settlement = ObjectOfQuest(401);
    ASSERT_TRUE(settlement);
    // The earlier menu has led into a window, so it is fetched anew from the HUD before each
    // further use.
    menu = MainUIMgr::instance->Galaxy_SetSpacePopUp(true);
    menu->ShowPvePoint(home.map_id, *settlement, "");
    EXPECT_EQ(menu->tempShowPopType, menu->PopUpType_SameServer_PveRaceLocked) << "before its adventure is claimed";

    ASSERT_NO_FATAL_FAILURE(WinAndClaimTheFirstAdventure(driver));
    menu = MainUIMgr::instance->Galaxy_SetSpacePopUp(true);
    // The settlement is the same data as before the win, so the change from locked to open comes
    // from the claimed quest and not from a fresh map object.
    menu->ShowPvePoint(home.map_id, *settlement, "");
    EXPECT_EQ(menu->tempShowPopType, menu->PopUpType_SameServer_PveRace);
    menu->OnClickEnterRace();
    ExpectWindow<UI_PVERace>(Scene::PveRace);
}

}  // namespace
