/*
 * Checks which markers the mini-map shows as the viewed map changes, and how requests for the list
 * of universes are answered. The marker test changes fields of the running GalaxyMain and calls
 * SetMiniMap after each change so that the markers follow. The universe test needs no open map and
 * works through static methods and callbacks.
 */
#include "client/galaxy/GalaxyMain.h"
#include "client/ui_foundation/WindowTest.h"

namespace {

class GalaxyMiniMap : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Tap("Bottom/Galaxy/Btn");
        driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
        driver.Wait(2);
    }

    /// The markers of one kind on the mini-map.
    static int Markers(std::string_view kind) {
        // A mini-map that is not in the world counts as having no markers. Hidden children are
        // skipped, and the kind is matched as the beginning of the name.
        const Ref<Node> map = Node::FindInWorld("MiniMap");
        int count = 0;
        for (const Ref<Node>& child : map ? map->Children() : std::vector<Ref<Node>>{}) {
            if (child->IsActive() && child->Name().starts_with(kind)) ++count;
        }
        return count;
    }
};

TEST_F(GalaxyMiniMap, MarkersShowOnlyWhileTheViewIsOnTheOwnMap) {
    GalaxyMain& galaxy = *GalaxyMain::instance;
    galaxy.RefreshMiniMap(true);
    EXPECT_EQ(Markers("PLAYER"), 1);
    EXPECT_GT(Markers("STAR_CICLE"), 0);

    // A copy of the position is kept so that it can be put back later. The other position differs
    // in the map id alone, so the markers can vanish only because of the map.
    const UserMapInfo own = *galaxy.currViewPos;
    galaxy.currViewPos = UserMapInfo(own.map_id + 1, own.map_x, own.map_y);
    galaxy.SetMiniMap();
    EXPECT_EQ(Markers("PLAYER"), 0);
    EXPECT_EQ(Markers("STAR_CICLE"), 0);

    galaxy.currViewPos = own;
    // Back on the own map, the switch takes away the star circles but leaves the player's marker.
    galaxy.MiniMapShowStarCicle = false;
    galaxy.SetMiniMap();
    EXPECT_EQ(Markers("PLAYER"), 1);
    EXPECT_EQ(Markers("STAR_CICLE"), 0);
}

}  // namespace

namespace {

using UniverseTest = WindowTest;

TEST_F(UniverseTest, EachUniverseRequestIsAnsweredOnceAndAnEmptyListIsNone) {
    EXPECT_FALSE(GalaxyMain::GetUniverseMapInfoList(0));
    // Static storage lets the callbacks reach the list without capturing it, and keeps it valid
    // should an answer arrive after the test. It also survives a repeated run, hence the clearing.
    static std::vector<std::string> answers;
    answers.clear();
    const auto note = [](std::string who) {
        return Action<const std::vector<Maybe<UniverseMapInfo>>&>::Ownerless(
            [who](const std::vector<Maybe<UniverseMapInfo>>& maps) {
                answers.push_back(who + ":" + std::to_string(maps.size()));
            });
    };
    GalaxyMain::LoadUniverseMapInfo(note("first"));
    driver.Wait(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0], "first:0") << "the offline universe has maps";
    GalaxyMain::LoadUniverseMapInfo(note("second"));
    driver.Wait(1);
    // Exactly two entries show that the second request did not call the first callback again.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[1].starts_with("second:"));
}

}  // namespace
