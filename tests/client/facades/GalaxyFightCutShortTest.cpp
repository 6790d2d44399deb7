#include "client/facades/GalaxyTest.h"
#include "core_api/Mail.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/MailEnums.h"

namespace {

struct Fight {
    const char* name;
    FreeGoState order;
    FreeGoState there;  ///< The march's state while it fights.
    int dx, dy, ships;
};

struct CutShort {
    const char* name;
    bool station;  ///< Stays where it fights, and is called home later; otherwise it is called home at once.
};

int BattleReports() {
    return core_api::GamePlayer_GetMailCount(static_cast<int>(core_api::MailType::BATTLE_REPORT));
}

// A fleet called home, or told to stay where it is, in the middle of its attack ends the fight unwon, as one whose
// target gets away: a battle report tells what both sides lost until then, and those of the player's ships that can
// be repaired are in the docks. With the world's audit on, the ships that set out are those that came home and those
// that the report counted lost or towed.
class GalaxyFightCutShort : public GalaxyTest, public testing::WithParamInterface<std::tuple<Fight, CutShort>> {};

TEST_P(GalaxyFightCutShort, TheFightEndsWithAReportOfWhatItCost) {
    const auto& [fight, cut] = GetParam();
    Offline("GiveShips", 1001, 1000);
    Offline("March", fight.order, fight.dx, fight.dy, fight.ships);
    AwaitState(fight.there);
    Skip(2);
    const MarchObjectData fighting = *OwnMarch();
    ASSERT_EQ(fighting.free_go_state, fight.there) << "the fight was over too soon to be cut short";
    const int reports = BattleReports();

    EXPECT_TRUE(cut.station
                    ? Galaxy::FreeGoStatic(fighting.troop_id, FreeGoState::IN_CAMP, 1, fighting.pos_x, fighting.pos_y)
                    : Galaxy::FreeGoStatic(fighting.troop_id, FreeGoState::GO_HOME, 1, 0, 0));
    Step(2);
    EXPECT_EQ(BattleReports(), reports + 1);
    if (cut.station) {
        Skip(5);
        EXPECT_EQ(OwnMarch()->free_go_state, FreeGoState::IN_CAMP);
        EXPECT_EQ(BattleReports(), reports + 1) << "a fight that ended once is told once";
        EXPECT_TRUE(Galaxy::FreeGoStatic(fighting.troop_id, FreeGoState::GO_HOME, 1, 0, 0));
        Step(2);
    }
    AwaitState(FreeGoState::IN_HOME);
    EXPECT_EQ(BattleReports(), reports + 1);
}

INSTANTIATE_TEST_SUITE_P(
    , GalaxyFightCutShort,
    testing::Combine(testing::Values(Fight{"APirate", FreeGoState::GO_BARBARIAN, FreeGoState::IN_BARBARIAN, 2, -3, 40},
                                     Fight{"ARivalsBase", FreeGoState::GO_PLAYERHOME, FreeGoState::IN_PLAYERHOME, 8, 0,
                                           200}),
                     testing::Values(CutShort{"CalledHome", false}, CutShort{"Stationed", true})),
    [](const auto& info) { return std::get<0>(info.param).name + std::string(std::get<1>(info.param).name); });

}  // namespace
