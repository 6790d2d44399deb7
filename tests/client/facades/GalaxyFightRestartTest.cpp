#include "client/facades/GalaxyTest.h"
#include "core_api/Player.h"
#include "core_api/enums/FreeGoState.h"

#include <numeric>

namespace {

struct Fight {
    const char* name;
    FreeGoState order;
    FreeGoState there;  ///< The march's state while it fights.
    int dx, dy, ships;
    int seconds;  ///< How long it lasts.
};

/// Each second of each fight.
std::vector<std::tuple<Fight, int>> EverySecond(std::initializer_list<Fight> fights) {
    std::vector<std::tuple<Fight, int>> cases;
    for (const Fight& fight : fights) {
        for (int second = 0; second < fight.seconds; ++second) cases.emplace_back(fight, second);
    }
    return cases;
}

// The game may be quit and started again at any moment of a fight. The world's audit, on for every test, holds after
// the restart: the ships that set out are those that came home and those that the battle report counted lost or
// towed to the docks. Each test restarts once, after so many seconds of the fight, each second of it in turn.
class GalaxyFightRestart : public GalaxyTest, public testing::WithParamInterface<std::tuple<Fight, int>> {};

TEST_P(GalaxyFightRestart, ARestartDuringAFightKeepsTheWorldAddingUp) {
    const auto& [fight, second] = GetParam();
    Offline("March", fight.order, fight.dx, fight.dy, fight.ships);
    bool restarted = false;
    for (int seconds = 0, fought = 0; OwnMarch(); ++seconds) {
        ASSERT_LT(seconds, 2000) << "the march never came home";
        if (OwnMarch()->free_go_state == fight.there && fought++ == second) {
            Restart();
            restarted = true;
        }
        Skip(1);
    }
    EXPECT_TRUE(restarted) << "the fight was over before its second " << second;
}

INSTANTIATE_TEST_SUITE_P(, GalaxyFightRestart,
                         testing::ValuesIn(EverySecond(
                             {{"APirate", FreeGoState::GO_BARBARIAN, FreeGoState::IN_BARBARIAN, 2, -3, 150, 3},
                              {"ARivalsBase", FreeGoState::GO_PLAYERHOME, FreeGoState::IN_PLAYERHOME, 8, 0, 200, 4}})),
                         [](const auto& info) {
                             return std::get<0>(info.param).name + std::string("AfterSecond") +
                                    std::to_string(std::get<1>(info.param));
                         });

// A rival's fleet that leaves in the middle of the player's attack ends the fight, which is told at the attacker's next
// round with what the rival had lost until it left: the player's kills count those ships, also when the game was
// quit and started again just after it left.
class GalaxyTargetLeaves : public GalaxyTest, public testing::WithParamInterface<bool> {};

TEST_P(GalaxyTargetLeaves, TheFightItLeftCountsWhatItLost) {
    const bool restart = GetParam();
    Offline("GiveShips", 1001, 1000);
    Offline("GiveShips", 2001, 200);
    Offline("NeighbourLevel", kRival, 10);
    Offline("NeighbourMarch", kRival, FreeGoState::GO_MINING, 3, 1);
    Skip(30);
    Offline("March", FreeGoState::GO_PLAYER, 3, 1, 420);
    AwaitState(FreeGoState::IN_PLAYER);
    Skip(3);
    const MarchObjectData rival = *Galaxy::GetMarchObjectData(OwnMarch()->target_obj_id);
    const int fallen = static_cast<int>(rival.total_ship_num) -
                       std::accumulate(rival.ship_num_array.begin(), rival.ship_num_array.end(), 0);
    ASSERT_GT(fallen, 0) << "the rounds fought cost the rival nothing";
    ASSERT_EQ(core_api::GamePlayer_GetKillCounter(), 0);

    Offline("NeighboursHome");
    if (restart) Restart();
    AwaitState(FreeGoState::IN_HOME);
    EXPECT_EQ(core_api::GamePlayer_GetKillCounter(), fallen);
}

INSTANTIATE_TEST_SUITE_P(, GalaxyTargetLeaves, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithARestart" : "WithoutARestart"; });

}  // namespace
