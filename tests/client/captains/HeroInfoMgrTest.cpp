/*
 * Checks the captain catalogue that HeroInfoMgr builds from the core's tables and the player's
 * holdings, with no window involved. In most tests an offline command changes the core, and a
 * refresh or a rebuilt list then carries the change into the manager. The manager is a singleton
 * that holds the selected captain as a snapshot, so tests refresh him before they read him, and
 * the fixture clears the manager before every test.
 */
#include "client/captains/HeroInfoEnums.h"
#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "core_api/Session.h"
#include "support/CoreTest.h"

namespace {

using ListType = HeroInfoEnums::HeroListType;
using testing::ElementsAre;

constexpr int kEpic = 6;
constexpr int kEpicMedal = 7300 + kEpic;

/// With a manager that knows nothing of an earlier test in this process.
class Catalogue : public CoreTest {
protected:
    // The reset has to come first. The sign-in within CoreTest::SetUp() fills the catalogue, and
    // resetting afterwards would wipe the list that the tests read.
    void SetUp() override {
        HeroInfoMgr::Instance() = {};
        CoreTest::SetUp();
    }

    // The type is read from the selected captain, so this relies on the refresh making the given
    // captain the selected one.
    ListType RefreshedType(int id) {
        heroes.RefreshHeroDataByHeroID(id);
        return heroes.GetSelectHeroData()->m_HeroListType;
    }

    HeroInfoMgr& heroes = HeroInfoMgr::Instance();
};

TEST_F(Catalogue, SigningInListsEveryCaptainOnce) {
    const auto owned = heroes.GetHeroItemInfoByType(ListType::OPEN);
    ASSERT_FALSE(owned.empty());
    EXPECT_EQ(HeroInfoMgr::GetCaptainTypeCount(), SysPluginCaptain::GetCaptainInstanceCount()) << "locked ones too";
    EXPECT_EQ(owned.front().m_StarCount, 1);
    EXPECT_GE(owned.front().m_HeroLevel, 1);
    EXPECT_EQ(std::ssize(heroes.GetHeroItemInfoByType(ListType::CLOSE)), heroes.GetCloseHeroCount());
    // Open and closed captains together must make up the whole catalogue, so one left out or
    // counted on both sides breaks the sum.
    EXPECT_EQ(heroes.GetOpenHeroCount() + heroes.GetCloseHeroCount(), HeroInfoMgr::GetCaptainTypeCount());
}

TEST_F(Catalogue, MedalsMoveACaptainFromLockedToReadyToOwned) {
    Offline("SetAmount", kEpicMedal, 9);
    Step();
    EXPECT_EQ(RefreshedType(kEpic), ListType::CLOSE);
    Offline("SetAmount", kEpicMedal, 10);
    Step();
    EXPECT_EQ(RefreshedType(kEpic), ListType::OPEN_PREPARE);
    // For a captain not yet owned the two forms differ: by ID he has 0 stars, while the selected
    // form answers 1.
    EXPECT_EQ(heroes.GetHeroStarCountByHeroID(kEpic), 0);
    EXPECT_EQ(heroes.GetHeroStarCountBySelectHero(), 1);
    EXPECT_EQ(heroes.GetHeroItemInfoByType(ListType::OPEN_PREPARE).back().m_DataID, kEpic);

    Offline("GiveCaptain", kEpic);
    heroes.InitAllHeroList();
    // Refreshing 999 leaves the selection as it was, so it still shows the type from before the
    // grant, even though the list has been rebuilt. Selecting the captain again brings in the new
    // data.
    heroes.RefreshHeroDataByHeroID(999);
    EXPECT_EQ(heroes.GetSelectHeroData()->m_HeroListType, ListType::OPEN_PREPARE) << "the selection is a snapshot";
    heroes.SetSelectHeroID(kEpic);
    EXPECT_THAT(heroes.GetSelectHeroData()->m_HeroSkillLvArr, ElementsAre(1, 0, 0, 0, 0, 0));
}

TEST_F(Catalogue, AnIdOutOfRangeEndsTheCatalogue) {
    // Rows are taken in order and 1001 stops the reading. Captain 5 is listed, while 7 is not,
    // although his own ID is in range.
    core_api::GameData_LoadTable("CaptainType", R"(<Rows><Row m_ID="5"/><Row m_ID="1001"/><Row m_ID="7"/></Rows>)");
    heroes.InitAllHeroList();
    EXPECT_TRUE(heroes.GetHeroInfoHeroDataByID(5));
    EXPECT_FALSE(heroes.GetHeroInfoHeroDataByID(7));
    EXPECT_EQ(heroes.GetHeroPowerByHeroID(7), 0);
}

TEST_F(Catalogue, StarExperienceGivesStarsAndProgress) {
    const struct {
        int total, stars, more;
        float ratio;
    } cases[] = {{0, 1, 0, 0}, {499, 1, 499, 0.998f}, {500, 2, 0, 0}, {1250, 2, 750, 0.5f}, {19500, 5, 4500, 0.5f}};
    for (const auto& expected : cases) {
        int stars = 0, more = 0;
        // Starts at -1, so a ratio that is left unset cannot pass for the expected 0.
        float ratio = -1;
        heroes.DetectHeroStarCountAndExpAndRatio(expected.total, stars, more, ratio);
        EXPECT_EQ(std::pair(stars, more), std::pair(expected.stars, expected.more)) << expected.total;
        EXPECT_FLOAT_EQ(ratio, expected.ratio) << expected.total;
    }
}

TEST_F(Catalogue, ExperienceOverflowsOnlyBeyondTheStarsCap) {
    Offline("GiveCaptain", kEpic, 7);
    heroes.RefreshHeroDataByHeroID(kEpic);
    // With one star the cap is level 10, so the room is the total experience of level 10 less that
    // of level 7. Filling it exactly is no overflow; 3 more loses 3.
    const int room =
        SysPluginCaptain::GetCaptainPurpleLV(10)->m_TotalEXP - SysPluginCaptain::GetCaptainPurpleLV(7)->m_TotalEXP;
    int lost = 0;
    EXPECT_EQ(heroes.GetRemainExpToMaxLv(), room);
    EXPECT_FALSE(heroes.CheckHeroAddExpOverflow(room, lost));
    EXPECT_TRUE(heroes.CheckHeroAddExpOverflow(room + 3, lost));
    EXPECT_EQ(lost, 3);
}

TEST_F(Catalogue, ACaptainsPageCountsTheShipsThatTheFormationLetsHimLead) {
    Offline("GiveCaptain", kEpic);
    for (const int centre : {1, 20}) {
        Offline("SetBuilding", 101, centre);
        Step();
        heroes.RefreshHeroDataByHeroID(kEpic);
        int building = 0, captain = 0, total = 0;
        heroes.GetHeroTroopCountByHeroID(kEpic, building, captain, total);
        EXPECT_GE(building, 100 * centre) << "the command centre's own share, listed beside the captain's";
        const int led[] = {kEpic};
        // The total leaves out the building's share, so the two must be added to reach the limit
        // for a fleet led by this captain.
        EXPECT_EQ(building + total, SysPluginBuff::GetTroopShipLimit(led)) << centre;
    }
}

TEST_F(Catalogue, TheQuotedSkillPriceIsWhatTheCoreCharges) {
    Offline("GiveCaptain", kEpic);
    for (int upgrade = 0; upgrade < 4; ++upgrade) {
        heroes.RefreshHeroDataByHeroID(kEpic);
        EXPECT_EQ(heroes.CurSelectHeroTotalSLv(), upgrade);
        EXPECT_FALSE(heroes.CheckIsEnoughMedalBySelectHero());
        const int price = heroes.GetGoalHeroMedalItemCountBySelectHero();
        // Holding exactly the quoted price tests it from both sides: a lower charge would leave
        // medals over, and a higher one could not be paid. The empty stock also makes the next
        // round start without enough medals.
        Offline("SetAmount", kEpicMedal, price);
        Step();
        EXPECT_TRUE(heroes.CheckIsEnoughMedalBySelectHero());
        ASSERT_EQ(
            Answer([=](auto answer) { return SysPluginCaptain::CaptainSkillLvUp(kEpic, kEpicMedal, price, answer); }),
            kResultSuccess);
        Step();
        EXPECT_EQ(heroes.GetCurrHeroMedalItemCountBySelectHero(), 0);
    }
    heroes.RefreshHeroDataByHeroID(kEpic);
    EXPECT_TRUE(heroes.CheckAllHeroSkillIsFullByHeroID(kEpic)) << "one star opens one slot";
}

TEST_F(Catalogue, OnlyTheSelectedFormWaitsForTheAwakening) {
    Offline("GiveCaptain", kEpic);
    heroes.RefreshHeroDataByHeroID(kEpic);
    // 15000 is where the fifth star begins. Five slots are full and the sixth is at 0: the form by
    // ID calls that full, while the selected form still counts the sixth.
    heroes.GetSelectHeroData()->m_CaptainInstance->m_StarExp = 15000;
    heroes.GetSelectHeroData()->m_HeroSkillLvArr = {5, 5, 5, 5, 5, 0};
    EXPECT_TRUE(heroes.CheckAllHeroSkillIsFullByHeroID(kEpic));
    EXPECT_FALSE(heroes.CheckAllHeroSkillIsFullBySelectHero());
    EXPECT_FALSE(heroes.CheckIsWakeupHeroAwakeningSkillByHeroID(kEpic));
}

TEST_F(Catalogue, StarItemsAreListedOnceAndMedalsInReverse) {
    EXPECT_FALSE(heroes.GetStarMedalItemDataListByQuality(4));
    heroes.DetectAllStarMaterialAndMedalItemData();
    const size_t listed = heroes.GetStarMedalItemDataListByQuality(4)->size();
    ASSERT_GT(listed, 0u);
    heroes.DetectAllStarMaterialAndMedalItemData();
    // The -1 is skipped, so three IDs add two entries. They go in reversed, which puts 7301, first
    // in the answer, at the end of the list.
    HeroInfoMgr::OnRespGetStarMedalItemList4(std::array{7301, -1, 7302});
    const auto medals = *heroes.GetStarMedalItemDataListByQuality(4);
    ASSERT_EQ(medals.size(), listed + 2);
    EXPECT_EQ(medals.back().m_ID, 7301);
}

}  // namespace
