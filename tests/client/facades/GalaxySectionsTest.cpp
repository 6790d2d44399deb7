/*
 * Sends the player's troops into numbered sections of a rival's base and asks the client core
 * where each one stands, then reads the war info of that base. The fixture raises the fleet
 * through the testers' commands, keeps the troop ids and looks at the rival's cell before a test
 * begins. Orders go out through Enter, whose result code decides acceptance, and SectionOf reads
 * the outcome back separately.
 */
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/records/TroopInfo.h"
#include "client/facades/GalaxyTest.h"

namespace {

constexpr int kAttackTroops = 0;
// Sections run from 0 to 2, so 3 is both the answer for a troop that is not at the cell and the
// first number that an order may not name.
constexpr uint8_t kNoSection = 3;

/// Two troops of the player's at home, and the rival's base to spread them over.
class GalaxySections : public GalaxyTest {
protected:
    void SetUp() override {
        GalaxyTest::SetUp();
        Offline("SetBuilding", 101, 5);
        Offline("GiveShips", 1001, 5000);
        Offline("GiveCaptain", 3);
        Offline("GiveCaptain", 4);
        Offline("Troop", 30);
        Offline("Troop", 30);
        for (int index = 0; index < 2; ++index) {
            TroopInfoPlugin troop;
            SysPluginShip::GetTroopByIndex(kAttackTroops, index, troop);
            troops.push_back(troop.troop_id);
        }
        rival = Near(8, 0);
        LookAt(rival);
    }

    static int Enter(UserMapInfo cell, std::vector<uint8_t> ids, std::vector<int> sections) {
        return Answer([&](auto answer) {
            return Galaxy::GamePlayer_MultiEnterPoint(cell.map_id, cell.map_x, cell.map_y, ids, sections, answer);
        });
    }
    uint8_t SectionOf(uint8_t troop, UserMapInfo cell) const {
        return SysPlugin::GetTroopSectionInfo(troop, cell.map_id, cell.map_x, cell.map_y);
    }

    std::vector<uint8_t> troops;
    UserMapInfo rival;
};

TEST_F(GalaxySections, TroopsGoToTheirSectionsAndTheCoreSaysWhereEachFights) {
    const uint8_t first = troops.at(0), second = troops.at(1);
    struct Refusal {
        UserMapInfo cell;
        std::vector<uint8_t> ids;
        std::vector<int> sections;
    };
    // Each row spoils one thing: a section past the last, one below the first, an empty order, a
    // second id that spoils the order for a good first troop, and a cell that is not the rival's
    // base.
    const Refusal refusals[] = {{rival, {first}, {3}},
                                {rival, {first}, {-1}},
                                {rival, {}, {}},
                                {rival, {first, 19}, {0, 1}},
                                {Near(1, -2), {first}, {0}}};
    for (const Refusal& refusal : refusals) {
        EXPECT_NE(Enter(refusal.cell, refusal.ids, refusal.sections), kResultSuccess) << refusal.ids.size();
        EXPECT_EQ(SectionOf(first, rival), kNoSection) << "a refused order sends nobody";
    }

    ASSERT_EQ(Enter(rival, {first, second}, {2, 0}), kResultSuccess);
    EXPECT_EQ(SectionOf(first, rival), 2);
    EXPECT_EQ(SectionOf(second, rival), 0);
    // The answer depends on the cell as well as the troop: one step beside the base, the troop
    // fighting in section 2 counts as absent.
    EXPECT_EQ(SectionOf(first, Near(8, 1)), kNoSection);
    EXPECT_NE(Enter(rival, {first}, {1}), kResultSuccess) << "a troop that is out";
}

TEST_F(GalaxySections, TheWarInfoHasThreeSectionsThatTheDefendersAllHold) {
    static std::vector<int> values;
    Hub().Galaxy->PlayerBaseWarInfoCallback(Action<int64_t, std::span<const int>>::Ownerless(
        [](int64_t, std::span<const int> got) { values.assign(got.begin(), got.end()); }));
    const Maybe<MapPlayerData> base = Galaxy::GetMapPlayerData(rival.map_x, rival.map_y);
    ASSERT_TRUE(base);
    Galaxy::QueryPlayerBaseWarInfo(base->player_id);
    StepUntil([] { return !values.empty(); });
    // Section s keeps its attackers at 6 * s and its defenders at 6 * s + 1, so section 2 is read
    // at 12 and 13.
    ASSERT_EQ(values.size(), 21u);
    EXPECT_GT(values[1], 0);
    EXPECT_EQ(values[7], values[1]);
    EXPECT_EQ(values[13], values[1]);
    EXPECT_EQ(values[0] + values[6] + values[12], 0) << "nobody attacks";
}

}  // namespace
