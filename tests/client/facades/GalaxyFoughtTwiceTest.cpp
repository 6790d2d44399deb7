#include "client/facades/GalaxyTest.h"
#include "core_api/enums/FreeGoState.h"

namespace {

struct Stand {
    const char* name;
    FreeGoState order;
    FreeGoState there;
    int dx, dy;
};

// A fleet that stays where it is may be attacked there again and again. Each fight's report counts what was lost in
// that fight alone, and so, with the world's audit on, the ships that set out are those that came home and those that
// the reports counted lost or towed to the docks.
class GalaxyFoughtTwice : public GalaxyTest, public testing::WithParamInterface<Stand> {};

TEST_P(GalaxyFoughtTwice, EachFightIsReportedFromWhereTheLastOneLeftTheFleet) {
    const Stand& stand = GetParam();
    Offline("GiveShips", 1001, 1000);
    Offline("March", stand.order, stand.dx, stand.dy, 200);
    AwaitState(stand.there);
    for (int raid = 0; raid < 2; ++raid) {
        Offline("NeighbourMarch", kRival, FreeGoState::GO_PLAYER, stand.dx, stand.dy, 60);
        Skip(120);
        ASSERT_EQ(OwnMarch()->free_go_state, stand.there) << "after raid " << raid;
    }
    EXPECT_TRUE(Galaxy::FreeGoStatic(OwnMarch()->troop_id, FreeGoState::GO_HOME, 1, 0, 0));
    Step(2);
    AwaitState(FreeGoState::IN_HOME);
}

INSTANTIATE_TEST_SUITE_P(, GalaxyFoughtTwice,
                         testing::Values(Stand{"Camped", FreeGoState::IN_CAMP, FreeGoState::IN_CAMP, 0, 3},
                                         Stand{"Gathering", FreeGoState::GO_MINING, FreeGoState::IN_MINING, 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
