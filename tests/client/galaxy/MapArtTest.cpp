/*
 * Compares the scenery nodes that stand on the galaxy map with the set worked out anew from the
 * group's JSON. The fixture parses its own copy of that group; InReach gives the IDs that should
 * stand for a view, and Placed those that do. A refresh queues pieces and later frames place them,
 * so a test runs frames before it looks for new ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "client/galaxy/GalaxySceneFixture.h"
#include "client/galaxy/art/GalaxyMapArtObjectCreater.h"
#include "platform/assets/Resources.h"
#include "platform/base/RecordJson.h"

namespace {

using Art = GalaxyMapArtObjectCreater;

/// The map's scenery of ground group 1, as the content has it.
class MapArt : public GalaxyScene {
protected:
    void SetUp() override {
        GalaxyScene::SetUp();
        art = Node::FindInWorld("GalaxyMain/MapArtCreater")->GetComponent<Art>();
        const Ref<engine::TextAsset> text =
            engine::LoadBuiltIn<engine::TextAsset>("MapArtObjectGroup/MapArtObjectGroup_1");
        group = engine::ParseJsonAs<Art::MapArtObjectGroup>(text->Text());
    }

    /// Moves the view far from all scenery and lets everything queued be placed and then taken away.
    void Clear() {
        art->RefreshViewPos(1, 50000, 50000);
        driver.Wait(0.5);
        // Pieces still queued at the first call may be placed during the wait, and this second
        // call takes those away.
        art->RefreshViewPos(1, 50000, 50000);
        // A failed ASSERT leaves just this helper; the calling test runs on.
        ASSERT_TRUE(art->GetArtObjectMap().empty());
    }

    std::set<int> InReach(Vec3 view) const {
        std::set<int> ids;
        for (const Art::MapArtObjectData& data : group.values)
            if (Vec3::Distance(data.ObjectPos, view) <= Art::LIMIT_VIEW_DISTANCE) ids.insert(data.ID);
        return ids;
    }

    std::set<int> Placed() const {
        std::set<int> ids;
        for (const auto& [id, node] : art->GetArtObjectMap())
            if (node && node->IsActiveInHierarchy()) ids.insert(id);
        return ids;
    }

    Ref<Art> art;
    Art::MapArtObjectGroup group;
};

TEST_F(MapArt, TheSceneryRoundTheStartIsPlacedAsTheGroupSays) {
    ASSERT_EQ(art->GroundGroupID(), 1);
    const UserMapInfo view = *galaxy->currViewPos;
    const Vec3 centre = galaxy->CoordToPos(view.map_id, view.map_x, view.map_y);
    const std::set<int> expected = InReach({centre.x, 0, centre.z});
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Placed(), expected);
    // Takes the IDs to run from 1 in list order, so ID 7 is read at index 6.
    const Art::MapArtObjectData& first = group.values.at(static_cast<size_t>(*expected.begin() - 1));
    const Ref<Node> piece = art->GetArtObjectMap().at(first.ID);
    EXPECT_EQ(piece->Position(), first.ObjectPos);
    EXPECT_EQ(piece->LocalScale(), first.ObjectScale);
}

TEST_F(MapArt, PiecesArePlacedTenAtATimeAndOnlyWithinReach) {
    Clear();
    // The entry with the most company.
    Vec3 busiest;
    size_t most = 0;
    for (const Art::MapArtObjectData& data : group.values) {
        const Vec3 view{data.ObjectPos.x, 0, data.ObjectPos.z};
        if (InReach(view).size() > most) most = InReach(view).size(), busiest = view;
    }
    ASSERT_GT(most, static_cast<size_t>(Art::CREATE_SINGLE_COUNT));
    art->RefreshViewPos(1, busiest.x, busiest.z);
    EXPECT_EQ(art->QueuedCount(), most);
    std::set<size_t> counts;
    for (int frame = 0; frame < 6; ++frame) {
        driver.Frames(1);
        counts.insert(Placed().size());
    }
    // The set folds equal counts of the six frames together. With 14 pieces due it holds 0, 10 and
    // 14; more than 20 would add a step at 20 and fail.
    EXPECT_EQ(counts, (std::set<size_t>{0, 10, most}));
    EXPECT_EQ(Placed(), InReach(busiest));

    // Just inside the reach a piece stays; half a unit beyond it goes back to the pool.
    const Art::MapArtObjectData& piece = group.values.at(static_cast<size_t>(*Placed().begin() - 1));
    const float y = piece.ObjectPos.y;
    // Solves distance² = dx² + y² for dx, because the reach is measured in space and the view lies
    // at height 0. For a piece at height 20 and a distance of 299.5, dx is about 298.83.
    const auto aside = [&](float distance) { return piece.ObjectPos.x + std::sqrt(distance * distance - y * y); };
    art->RefreshViewPos(1, aside(299.5f), piece.ObjectPos.z);
    driver.Wait(0.2);
    EXPECT_TRUE(Placed().contains(piece.ID));
    art->RefreshViewPos(1, aside(300.5f), piece.ObjectPos.z);
    // No frame runs in between, so the piece has to be gone when the call returns.
    EXPECT_FALSE(Placed().contains(piece.ID));
}

TEST_F(MapArt, AGroupBelowOneIsRefused) {
    driver.Allow("Refresh failed. groundGroupID = 0");
    const std::set<int> before = Placed();
    // No piece is in reach this far out, so a refresh that was carried out would clear the map and
    // show below.
    art->RefreshViewPos(0, 50000, 50000);
    driver.Wait(0.2);
    EXPECT_EQ(art->GroundGroupID(), 1);
    EXPECT_EQ(Placed(), before);
}

}  // namespace
