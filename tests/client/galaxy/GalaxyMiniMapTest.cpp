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

    const UserMapInfo own = *galaxy.currViewPos;
    galaxy.currViewPos = UserMapInfo(own.map_id + 1, own.map_x, own.map_y);
    galaxy.SetMiniMap();
    EXPECT_EQ(Markers("PLAYER"), 0);
    EXPECT_EQ(Markers("STAR_CICLE"), 0);

    galaxy.currViewPos = own;
    galaxy.MiniMapShowStarCicle = false;
    galaxy.SetMiniMap();
    EXPECT_EQ(Markers("PLAYER"), 1);
    EXPECT_EQ(Markers("STAR_CICLE"), 0);
}

}  // namespace
