/*
 * Checks how a map group's lookup table and its serialised key and value lists stay in step, and
 * how sparse JSON reads.
 */
#include <gmock/gmock.h>

#include "client/tools/map_editor/MapDataRecords.h"
#include "platform/base/RecordJson.h"

using namespace SV_MapEditor;

TEST(MapGroups, ChangesReachTheListsOnlyWhenWrittenBack) {
    MapArtObjectGroup group;
    (*group.Target())[7].ID = 7;
    EXPECT_TRUE(group.values.empty());
    group.SetTarget(group.Target());
    (*group.Target())[9].ID = 9;
    // The copy rebuilds its table from the lists, which hold 7 but not the unwritten 9.
    EXPECT_EQ(MapArtObjectGroup(group).Target()->size(), 1u);
    group.SetTarget({});
    EXPECT_THAT(group.keys, testing::ElementsAre(7));
}

TEST(MapGroups, AFileMayLeaveMembersOut) {
    const auto group =
        engine::ParseJsonAs<MapArtObjectGroup>(R"({"DataID":2,"values":[{"ID":5,"ObjectPos":{"x":1,"y":2,"z":3}}]})");
    EXPECT_EQ(group.DataID, 2);
    EXPECT_EQ(group.values.at(0).ObjectPos, (Vec3{1, 2, 3}));
    EXPECT_EQ(group.values.at(0).ObjectScale, (Vec3{1, 1, 1}));
}
