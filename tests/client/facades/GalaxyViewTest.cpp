/*
 * Asks the client core about the map and holds its answers against each other, against the data
 * tables and against what the testers' commands have set up. Most tests send a request, let a few
 * steps pass and then read lists that the core has filled, or values that a callback left in a
 * static. Looking at a place comes before reading its objects and marches, and a request that
 * returns true may still be refused later by a toast or in its answer. The path test at the end
 * needs no running core.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/core_bridge/facades/galaxy/SysPluginTeleport.h"
#include "client/facades/GalaxyTest.h"
#include "platform/assets/Resources.h"
#include "platform/base/Files.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kTeleportItem = 202;

using GalaxyView = GalaxyTest;

TEST_F(GalaxyView, EveryQueryEndsInANoticeWhoseListsBelongToIt) {
    // The callback is a lambda without captures, so what it records has to live in a static.
    static std::vector<std::pair<int, int>> objectsByMap;
    // The count is taken inside the notice, because a later query fills the same lists anew; read
    // after both queries, it would show the second result twice.
    Hub().Galaxy->QueryObjInfoEndCallback(
        [](int map, int, int) { objectsByMap.emplace_back(map, Galaxy::GetMapObjectDataCount()); });
    // A map and a cell that do not exist still end in a notice, which carries map -7 and no
    // objects.
    Galaxy::ReqQueryObjInfo(-7, 1 << 30, -5, 0);
    Galaxy::ReqQueryPlayerPos();
    Step(2);

    ASSERT_THAT(objectsByMap, ElementsAre(testing::Pair(-7, 0), testing::Pair(1, testing::Gt(100))));
    for (int i = 0; i < Galaxy::GetMapObjectDataCount(); ++i) {
        const MapObjectData object = *Galaxy::GetMapObjectDataByIndex(i);
        EXPECT_EQ(Galaxy::GetObjectData(object.id)->m_Type, object.type);
        // Finding the same id by cell also proves that no two listed objects share a cell, since a
        // lookup can return just one of them.
        EXPECT_EQ(Galaxy::GetMapObjectData(object.map_x, object.map_y)->id, object.id);
    }
    // The count itself is one past the last index and gives an empty result.
    EXPECT_FALSE(Galaxy::GetMapObjectDataByIndex(Galaxy::GetMapObjectDataCount()));
    EXPECT_GT(Galaxy::GetMapPlayerDataCount(), 20);
    EXPECT_EQ(Galaxy::GetMapPlayerData(Near(0, 0).map_x, Near(0, 0).map_y)->player_id, kUserId);
    EXPECT_GT(Galaxy::GetMarchObjectDataCount(), 10);
}

/// The power of one ship of a design as it sets out: the combat points of its own modules.
int PowerOfDesign(int design) {
    const Maybe<NewShipData> ship = SysPluginData::GetNewShipData(design);
    int power = 0;
    // A slot without a module row adds nothing, so a design with three empty slots has a power of
    // 0. The design itself must exist, for its row is read unchecked.
    for (const int slot : {ship->m_BaseModuleSlot1, ship->m_BaseModuleSlot2, ship->m_BaseModuleSlot3}) {
        if (const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(slot)) power += module->m_CombatPoint;
    }
    return power;
}

// The card of a pirate, a pirate den or a monster tells its fleet: the ships and power that its level row gives it.
TEST_F(GalaxyView, AFightersCardCountsTheShipsAndPowerOfItsFleet) {
    std::vector<int> rows = {19499, 19500};
    // Each pair holds the id just before level 1 and the number of levels: {19110, 5} adds 19111
    // to 19115. With the two single rows that makes 41.
    for (const auto& [first, levels] : {std::pair{19000, 25}, {19110, 5}, {20400, 9}}) {
        for (int lv = 1; lv <= levels; ++lv) rows.push_back(first + lv);
    }
    for (const int id : rows) {
        const Maybe<ObjectData> row = Galaxy::GetObjectData(id);
        ASSERT_TRUE(row) << id;
        // In an object's variables, place 0 names the level row, place 2 holds the ships and place
        // 3 the power.
        const Maybe<LevelData> level = SysPluginData::GetLevelData(row->m_Variable.at(0));
        ASSERT_TRUE(level) << id;
        int ships = 0, power = 0;
        // Designs and ship counts lie side by side, and a design of 0 ends the list early. Designs
        // {a, b, 0} with counts {10, 5, 0} make 15 ships and a power of 10 times that of a plus 5
        // times that of b.
        for (std::size_t i = 0; i < level->m_NpcDataID.size() && level->m_NpcDataID[i] != 0; ++i) {
            ships += level->m_Troops[i];
            power += level->m_Troops[i] * PowerOfDesign(level->m_NpcDataID[i]);
        }
        EXPECT_GT(ships, 0) << id;
        EXPECT_EQ(row->m_Variable.at(2), ships) << id;
        EXPECT_NEAR(row->m_Variable.at(3), power, 1) << id;
    }
    // The pirates on the map sail with those fleets.
    LookAt(Near(0, 0));
    int pirates = 0;
    for (const Maybe<MarchObjectData>& march : Galaxy::GetMarchObjectDataList()) {
        if (march->obj_type != ObjectType::BARBARIAN) continue;
        ++pirates;
        // A pirate march has no player behind it: its owner id is the id of its object row, which
        // is why it can be narrowed to an int.
        EXPECT_EQ(Galaxy::GetObjectData(static_cast<int>(march->owner_id))->m_Variable.at(2), march->total_ship_num);
    }
    // Without this the loop would pass on a map that shows no pirates.
    EXPECT_GT(pirates, 0);
}

TEST_F(GalaxyView, AnObjectPlacedAmongOthersIsFoundByItsCellWithThemAllAndNoneIsLaidOverIt) {
    LookAt(Near(0, 0));
    ASSERT_GT(Galaxy::GetMapObjectDataCount(), 100);
    const MapObjectData first = *Galaxy::GetMapObjectDataByIndex(0);
    // A free cell a few tiles out, in a sector whose objects were all just looked up by their cells.
    int dx = 2;
    while (Galaxy::GetMapObjectData(Near(dx, 3).map_x, Near(dx, 3).map_y) && dx < 40) ++dx;
    const UserMapInfo free = Near(dx, 3);
    // The search also gives up at 40 tiles, so the cell may still be taken when it ends.
    ASSERT_FALSE(Galaxy::GetMapObjectData(free.map_x, free.map_y));

    Offline("PlaceObject", static_cast<int>(first.id), dx, 3);
    // The testers' aid puts nothing over what stands there now: it says so, and the first keeps its cell.
    int other = 1;
    while (Galaxy::GetMapObjectDataByIndex(other)->id == first.id) ++other;
    // A refused command comes back from Offline as a runtime_error, so reaching the line after it
    // means that the object was placed.
    try {
        Offline("PlaceObject", static_cast<int>(Galaxy::GetMapObjectDataByIndex(other)->id), dx, 3);
        ADD_FAILURE() << "an object was laid over another";
    } catch (const std::runtime_error& refusal) {
        EXPECT_THAT(refusal.what(), testing::HasSubstr("taken"));
    }
    // The lists still show the map from before the move, so it has to be queried again.
    LookAt(Near(0, 0));
    ASSERT_TRUE(Galaxy::GetMapObjectData(free.map_x, free.map_y));
    EXPECT_EQ(Galaxy::GetMapObjectData(free.map_x, free.map_y)->id, first.id);
    // The whole list is checked once more, since moving one object must not break the lookup of
    // the others.
    for (int i = 0; i < Galaxy::GetMapObjectDataCount(); ++i) {
        const MapObjectData object = *Galaxy::GetMapObjectDataByIndex(i);
        ASSERT_TRUE(Galaxy::GetMapObjectData(object.map_x, object.map_y));
        EXPECT_EQ(Galaxy::GetMapObjectData(object.map_x, object.map_y)->id, object.id);
    }
}

// A neighbour has nineteen troops to send, so a crowd of more fleets than a hundred neighbours can field is shared
// among more of them; every fleet sets out and the widest view sees them all.
TEST_F(GalaxyView, ACrowdOfMoreFleetsThanAHundredNeighboursHaveTroopsSetsThemAllOut) {
    // A hundred neighbours with nineteen troops each could send 1,900, so 2,000 fleets need at
    // least 106 neighbours.
    constexpr int kFleets = 2'000;
    Offline("Crowd", 0, kFleets, 12, 10, 4);
    LookAt(Near(0, 0), 3);
    int neighbours = 0;
    for (const Maybe<MarchObjectData>& march : Galaxy::GetMarchObjectDataList())
        neighbours += march->obj_type == ObjectType::TROOP && march->owner_id != kUserId;
    EXPECT_EQ(neighbours, kFleets);
}

TEST_F(GalaxyView, CellKeysAreNegativeAndReversible) {
    // The last cell takes 16-bit limits and negative coordinates, whose signs must survive the
    // packing into one key.
    for (const UserMapInfo cell : {UserMapInfo(1, 0, 0), UserMapInfo(2, 11999, 1), UserMapInfo(32767, -1, -32768)}) {
        const int64_t key = Galaxy::MakeStaticMapObjId(cell.map_id, cell.map_x, cell.map_y);
        EXPECT_LT(key, 0);
        EXPECT_EQ(Galaxy::GetStaticMapObjPos(key), cell);
    }
}

TEST_F(GalaxyView, MapsHaveScaledSizesOffsetsAndATree) {
    // The figures below belong to this table, so it must be loaded before anything is read from
    // the map settings.
    const auto maps = engine::StreamingFolder() / "TestData/json/MapSetting.json";
    DataTableManager::Instance().LoadIntoTable(EnumDataTables::MapSettingData, engine::ReadTextFile(maps));
    SysPluginGalaxy& galaxy = *Hub().Galaxy;
    EXPECT_EQ(galaxy.GetMapSettingData(1)->m_MapSizeX, 12000);
    EXPECT_EQ(galaxy.GetMapSettingData(77)->m_ID, SysPluginHunter::GetHunterSysMapId());
    // The same cell on two maps is not at distance 0: the way between the maps counts.
    EXPECT_EQ(galaxy.GetWorldMapLength(1, {5, 9}, 2, {5, 9}), 13000);
    // The ring is a flat list of x and y, row by row without its centre: eight cells around (5,
    // 9), sixteen numbers.
    EXPECT_THAT(*galaxy.GetSingleRingPoints(2, {5, 9}, 1),
                ElementsAre(4, 8, 5, 8, 6, 8, 4, 9, 6, 9, 4, 10, 5, 10, 6, 10));
    galaxy.InitWorldMapArea();
    EXPECT_EQ(galaxy.GetWorldMapName(1001), "#1 - #2");
    EXPECT_EQ(galaxy.GetMapInfo(0, 2).DataID, 5);
    EXPECT_EQ(galaxy.GetMapAreaList(1001, 2).size(), 4u);
}

TEST_F(GalaxyView, EveryStellarObjectHasAStateThatEnds) {
    const Shared<StellarBuildings> stellars = Hub().Galaxy->GetStellarObjectsOfMap(2);
    ASSERT_GT(stellars->size(), 10u);
    for (const auto& [key, stellar] : *stellars) {
        EXPECT_EQ(Galaxy::GetStellarInfoByKey(key)->DataId, stellar->ObjData->m_ID);
        EXPECT_GT(Galaxy::GetStellarInfoByKey(key)->NextStateStartTime, SysPlugin::GetServerTime());
    }

    static Maybe<MapObjectData> onOtherMap;
    // The player's own map is 1, so this answer about an object of map 2 does not rest on having
    // looked at it.
    Hub().Galaxy->QuerySingleObjInfo(stellars->begin()->first,
                                     [](const Maybe<MapObjectData>& object) { onOtherMap = object; });
    Step(2);
    EXPECT_EQ(onOtherMap->type, ObjectType::STAR_CICLE);
}

TEST_F(GalaxyView, TheUniverseAnswerReachesEachRegistrantOnce) {
    static int toldGalaxy = 0;
    Hub().Galaxy->UniverseMapInfoCallback([](int) { ++toldGalaxy; });
    SysPluginMap::RegisterRespUniverseMapInfo(Calls<int>::Callback());
    // Registering the same callback again must not double the answer: one call is expected below,
    // not two.
    SysPluginMap::RegisterRespUniverseMapInfo(Calls<int>::Callback());
    SysPluginMap::GetUniverseMapInfo();
    Step(2);
    EXPECT_EQ(toldGalaxy, 1);
    EXPECT_THAT(Calls<int>::all, ElementsAre(std::tuple(2)));
    EXPECT_THAT(SysPluginMap::GetMapIdList(1), ElementsAre(1));
}

TEST_F(GalaxyView, SearchAnswersWithWideValues) {
    static std::vector<int64_t> found;
    // CoreCallback takes the function as a template argument, so the lambda has to be a constant
    // without captures, and the plus turns it into a plain function pointer.
    static constexpr auto kKeep = [](int count, const int* values) { found = CopyList<int64_t>(count, values); };
    const auto search = [](int type, int resource, int level) {
        EXPECT_TRUE(Galaxy::SearchObj(type, resource, level, CoreCallback<+kKeep>));
        Step(2);
    };
    search(ObjectType::RESOURCE_POINT, ResourceType::IRON, 1);
    // Place 5 of the answer identifies what was found: a cell key for a resource point, but a
    // march id for a pirate, from which the owner and so the level are read.
    EXPECT_EQ(Galaxy::GetStaticMapObjPos(found.at(5)), Near(-3, 2));
    search(ObjectType::BARBARIAN, 0, 17);
    EXPECT_EQ(Galaxy::GetObjectData(Galaxy::GetMarchDataOwnerID(found.at(5)))->m_LV, 17);
    // A search that finds nothing is still accepted, and tells of it by a negative first value.
    search(ObjectType::RESOURCE_POINT, ResourceType::IRON, 99);
    EXPECT_LT(found.at(0), 0);
}

TEST_F(GalaxyView, BookmarksAreCheckedAndKept) {
    EXPECT_TRUE(Galaxy::AddBookMark(1, 1, 50, 60, "A name that is far too long to keep",
                                    CoreCallback<&Galaxy::OnRespAddBookMark>));
    // The call returns true here too; the refusal arrives only as a toast.
    EXPECT_TRUE(Galaxy::AddBookMark(1, 1, -50, 60, "Off the map", CoreCallback<&Galaxy::OnRespAddBookMark>));
    Step(2);
    EXPECT_THAT(toasts, ElementsAre("Bookmark added.", "There is no open space there."));
    Restart();
    const BookMarkInfo mark = *Galaxy::GetBookMark(1, 50, 60);
    // The name is cut after 20 characters, and the restart before this shows that the mark was
    // saved in that form.
    EXPECT_EQ(mark.desc.str(), "A name that is far t");
    EXPECT_EQ(Answer([&](auto answer) { return Galaxy::DelBookMark(mark.id, answer); }), 0);
    EXPECT_FALSE(Galaxy::GetBookMark(1, 50, 60));
}

TEST_F(GalaxyView, ATeleportIsRefusedWithTroopsOutAndThenAccepted) {
    const UserMapInfo start = Near(0, 0);
    // Near measures from wherever the base stands now, so the goal is fixed before the jump;
    // afterwards the same offsets would mean another cell.
    const UserMapInfo goal = Near(-2, -2);
    const auto teleport = [](UserMapInfo cell) {
        Hub().Teleport->MovePlayer(cell.map_id, cell.map_x, cell.map_y, SysPluginTeleport::FixedPoint);
        Step(4);
    };
    Offline("SetAmount", kTeleportItem, 2);
    Offline("March", FreeGoState::IN_CAMP, 0, 4);
    teleport(goal);
    Offline("RecallMarches");
    AwaitState(FreeGoState::IN_HOME);
    teleport(Near(-21, 0));
    // Two toasts are expected for three refused jumps, so one of the last two is turned down
    // without any.
    teleport(Near(3, 1));
    EXPECT_THAT(toasts, ElementsAre("Your base cannot jump while fleets are out.", "That place is taken."));
    EXPECT_EQ(Near(0, 0), start);

    teleport(goal);
    EXPECT_EQ(Near(0, 0), goal);
    // Of the two items one is left after four attempts, so the refused jumps cost nothing.
    Offline("RequireAmount", kTeleportItem, 1);
}

TEST(GalaxyPaths, DecodingStopsAtTheEndMarkAndAtTheBuffersEnd) {
    const int16_t points[] = {3, 4, -5, 6, 0, 0, 7, 8};
    // The pair 0, 0 ends the path, so (7, 8) is not read although the count of four covers it.
    EXPECT_THAT(SysPluginGalaxy::GetPathPointList(4, points), ElementsAre(Vec2(3, 4), Vec2(-5, 6)));
    // A count beyond the buffer is cut to what is there: three numbers hold one whole point, and
    // the odd one is dropped.
    EXPECT_THAT(SysPluginGalaxy::GetPathPointList(99, std::span(points, 3)), ElementsAre(Vec2(3, 4)));
    EXPECT_THAT(SysPluginGalaxy::GetPathPointList(-1, points), IsEmpty());
}

}  // namespace
