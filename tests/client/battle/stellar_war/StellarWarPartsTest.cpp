#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

#include "client/battle/regional/StellarWarReportBase.h"
#include "client/battle/stellar_war/LevelChangeObserver.h"
#include "client/battle/stellar_war/PoissonDiscSampler.h"
#include "client/battle/stellar_war/StellarWarCameraControl.h"
#include "client/battle/stellar_war/StellarWarForceData.h"
#include "client/battle/stellar_war/StellarWarMain.h"
#include "client/battle/stellar_war/StellarWarPlayerCtrl.h"
#include "client/battle/stellar_war/UIStellarWarCtrl.h"
#include "client/mail/SysPluginMail.h"
#include "harness/Frames.h"
#include "platform/render/Camera.h"
#include "support/CoreTest.h"

namespace {

using engine::Node;
using testing::ElementsAre;

std::vector<int> GroupSizes(const StellarWarForceData& force) {
    std::vector<int> sizes;
    for (const std::vector<WarUnit>& group : force.ShipList) sizes.push_back(static_cast<int>(group.size()));
    return sizes;
}

/// The newest stellar-war report of the mailbox; none when there is none.
Shared<StellarWarReportBase> NewestStellarReport() {
    Shared<StellarWarReportBase> newest;
    for (uint32_t id = 1; id < 400; ++id) {
        if (Shared<StellarWarReportBase> report = SysPluginMail::GetStellarWarReport(id)) newest = report;
    }
    return newest;
}

class StellarWarReports : public CoreTest {};

// A filed report gives each side's ships one entry a ship, which the side cuts into groups of eight in report order,
// and the list shows its round and wave from 1.
TEST_F(StellarWarReports, ASidesShipsFillGroupsOfEightInReportOrder) {
    Offline("StellarWarReport", 2);
    const Shared<StellarWarReportBase> report = NewestStellarReport();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->Round(), 1);
    EXPECT_EQ(report->Wave(), 1);
    EXPECT_EQ(report->GetListTitle(), "Stellar War (R1, W1)");
    EXPECT_EQ(SysPluginMail::GetStellarWarShipInfoCount(true, report->ID()), 16);
    EXPECT_EQ(SysPluginMail::GetStellarWarScoreInfoCount(false, report->ID()), 6);
    uint32_t score = 0;
    EXPECT_FALSE(SysPluginMail::GetStellarWarScoreInfo(true, report->ID(), 0, score).empty());
    EXPECT_EQ(score, 6000u);
    EXPECT_EQ(SysPluginMail::GetStellarWarScoreInfo(true, report->ID(), 6, score), "") << "past the last scorer";

    StellarWarForceData force;
    force.Setup(*report, true);
    EXPECT_THAT(GroupSizes(force), ElementsAre(8, 8));
    EXPECT_EQ(force.TotalCount, 16);
    EXPECT_EQ(force.ShipList[1].back().ID, 16);
    EXPECT_EQ(std::accumulate(force.ShipCount.begin(), force.ShipCount.end(), 0), 16);
    EXPECT_EQ(force.CurrPower, force.TotalPower);
    EXPECT_GT(force.TotalPower, 0);
    for (const std::vector<WarUnit>& group : force.ShipList) {
        for (const WarUnit& unit : group) EXPECT_THAT(unit.ShipType, testing::AllOf(testing::Ge(0), testing::Le(3)));
    }
}

TEST_F(StellarWarReports, AnEmptyReportHasNoGroupsAndAGoneReportReadsAsNothing) {
    Offline("StellarWarReport", 0);
    const Shared<StellarWarReportBase> report = NewestStellarReport();
    ASSERT_TRUE(report);
    StellarWarForceData force;
    force.Setup(*report, false);
    EXPECT_EQ(force.GetGroupCount(), 0);
    EXPECT_TRUE(force.IsDeadCountReachEnd());
    EXPECT_FALSE(SysPluginMail::GetStellarWarReport(report->ID() + 1000)) << "no such mail";
    EXPECT_EQ(SysPluginMail::GetStellarWarShipInfoCount(true, 0), 0);
}

// Test sides: kinds 0 to 2 in proportion, eight a group, then the kind-3 ships one a group.
TEST(StellarWarForces, TestGroupsMixTheKindsAndBringTheBigShipsLast) {
    struct Case {
        std::array<int, 4> counts;
        std::vector<int> sizes;
    };
    for (const Case& c : {Case{{3, 3, 2, 1}, {8, 1}}, Case{{10, 0, 0, 0}, {8, 2}}, Case{{0, 0, 0, 2}, {1, 1}},
                          Case{{0, 0, 0, 0}, {}}}) {
        engine::Random random(7);
        StellarWarForceData force;
        force.ShipCount = c.counts;
        force.Setup(random);
        EXPECT_EQ(GroupSizes(force), c.sizes) << c.counts[0];
        EXPECT_EQ(force.TotalCount, std::accumulate(c.counts.begin(), c.counts.end(), 0));
        EXPECT_EQ(force.TotalPower, force.TotalCount * 100);
    }
    engine::Random random(3);
    StellarWarForceData force;
    force.ShipCount = {3, 3, 2, 1};
    force.Setup(random);
    std::vector<int> kinds;
    for (const WarUnit& unit : force.ShipList.at(0)) kinds.push_back(unit.ShipType);
    EXPECT_THAT(kinds, ElementsAre(0, 0, 0, 1, 1, 1, 2, 2));
    EXPECT_EQ(force.ShipList.at(1).at(0).ShipType, 3);
}

// A list that claims more ships than it gives, or designs of no known kind, still fills its groups in order.
TEST(StellarWarForces, ShipsThatCannotBeReadComeInAsPowerlessFrigates) {
    StellarWarForceData force;
    force.Setup(
        10,
        [](int index, uint16_t& design, uint32_t& power) {
            if (index >= 7) return false;
            design = static_cast<uint16_t>(index);
            power = 50;
            return true;
        },
        [](uint16_t design) { return design == 3 ? 9 : -1; });
    EXPECT_THAT(GroupSizes(force), ElementsAre(8, 2));
    EXPECT_EQ(force.TotalPower, 350);
    EXPECT_THAT(force.ShipCount, ElementsAre(9, 0, 0, 1)) << "kinds past the ends count as the nearest";
    EXPECT_EQ(force.ShipList[1][1].Power, 0);
}

TEST(StellarWarForces, ASideIsDoneWhenEveryDoomedShipIsBookedDead) {
    StellarWarForceData force;
    force.TotalCount = 10;
    force.TotalDeadCount = 3;
    force.ShipCount = {5, 4, 1, 0};
    EXPECT_FALSE(force.IsDeadCountReachEnd());
    force.ShipCount = {4, 2, 1, 0};
    EXPECT_TRUE(force.IsDeadCountReachEnd());
}

TEST(StellarWarSampler, StartsAtTheCentreAndKeepsEveryPairApart) {
    engine::Random random(11);
    PoissonDiscSampler sampler(80, 80, 15, random);
    const std::vector<Vec2> points = sampler.Samples(1000);
    ASSERT_GT(points.size(), 10u);
    EXPECT_EQ(points.front(), Vec2(40, 40));
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE(points[i].x >= 0 && points[i].x < 80 && points[i].y >= 0 && points[i].y < 80);
        for (std::size_t j = i + 1; j < points.size(); ++j) EXPECT_GE((points[i] - points[j]).Length(), 15 - 1e-3f);
    }
    EXPECT_FALSE(sampler.Next()) << "the rectangle is full";
}

// Two frigates 10 apart overlap by 5 of their 15: the first pass pushes the first the whole overlap away, after which
// the second no longer overlaps; then both are centred in the box round them and the origin.
TEST(StellarWarFormation, OverlappingShipsArePushedApartAndTheFormationCentred) {
    const std::vector<Vec3> offsets = StellarWarPlayerCtrl::MakeFormation({{0, 0, 0}, {10, 0, 0}}, {0, 0});
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_NEAR(offsets[1].x - offsets[0].x, 15, 1e-4);
    EXPECT_NEAR(offsets[0].x + offsets[1].x, 0, 1e-4) << "centred";
    EXPECT_FLOAT_EQ(StellarWarPlayerCtrl::RadiusOf(3), 30);
}

TEST(StellarWarHud, NumbersTakeThousandsSeparatorsAndTimesMinutes) {
    struct Case {
        int number;
        const char* text;
    };
    for (const Case& c : {Case{999, "999"}, Case{1000, "1,000"}, Case{1001, "1,001"}, Case{1234567, "1,234,567"},
                          Case{1000000, "1,000,000"}, Case{-5000, "-5000"}}) {
        EXPECT_EQ(UIStellarWarCtrl::ThousandsCommaString(c.number), c.text);
    }
    EXPECT_EQ(UIStellarWarCtrl::TimeText(62), "1:02");
    EXPECT_EQ(UIStellarWarCtrl::TimeText(5), "0:05");
}

// Labels 180 x 50 about their centres, 2 apart when moved: each keeps its anchor when clear of those before it, else
// takes the nearest height above or below them.
TEST(StellarWarHud, LabelsThatWouldCoverOneAnotherMoveUpOrDownByTheLeast) {
    const Rect shape{-90, -25, 180, 50};
    struct Case {
        const char* what;
        std::vector<Vec2> anchors;
        std::vector<float> heights;
    };
    const std::vector<Case> cases = {
        {"apart", {{0, 0}, {200, 0}, {0, 60}}, {0, 0, 60}},
        {"on one point: above, then below", {{0, 0}, {0, 0}, {0, 0}}, {0, 52, -52}},
        {"a little below: further below", {{0, 0}, {0, -10}}, {0, -52}},
        {"half across: above", {{0, 0}, {100, 5}}, {0, 52}},
        {"between two: past both", {{0, 0}, {0, 40}, {0, 45}}, {0, 52, 104}},
    };
    for (const Case& c : cases) {
        const std::vector<Vec2> places = UIStellarWarCtrl::SpreadLabels(c.anchors, shape, 2);
        ASSERT_EQ(places.size(), c.anchors.size()) << c.what;
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_FLOAT_EQ(places[i].x, c.anchors[i].x) << c.what << " " << i;
            EXPECT_FLOAT_EQ(places[i].y, c.heights[i]) << c.what << " " << i;
        }
    }
    // A crowd, as the groups of a front: none covers another.
    std::vector<Vec2> crowd;
    for (int i = 0; i < 24; ++i)
        crowd.push_back({static_cast<float>((i * 37) % 150), static_cast<float>((i * 53) % 90)});
    const std::vector<Vec2> places = UIStellarWarCtrl::SpreadLabels(crowd, shape, 2);
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const Rect a(places[i] + shape.Min(), shape.Size()), b(places[j] + shape.Min(), shape.Size());
            EXPECT_FALSE(a.Overlaps(b)) << i << " and " << j;
        }
    }
}

class StellarWarSeats : public CoreTest {};

// Each side's seats lie on its own side of the centre line, as many as it has groups, nearest the line first.
TEST_F(StellarWarSeats, ASidesSeatsLieOnItsSideNearestTheLineFirst) {
    const Ref<Node> node = Node::Create("War");
    const Ref<StellarWarMain> war = node->AddComponent<StellarWarMain>();
    war->m_PlaceHeight = 1800;
    for (const bool atk : {true, false}) {
        const std::vector<Vec3> seats = war->GetTargetPointList({atk ? -100.0f : 100.0f, 0, -900}, atk, 25);
        ASSERT_EQ(seats.size(), 25u);
        for (std::size_t i = 0; i < seats.size(); ++i) {
            EXPECT_TRUE(atk ? seats[i].x <= -100 : seats[i].x >= 100) << i;
            EXPECT_EQ(seats[i].y, 0);
            if (i > 0) EXPECT_LE(static_cast<int>(std::abs(seats[i - 1].x)), static_cast<int>(std::abs(seats[i].x)));
        }
    }
    EXPECT_TRUE(war->GetTargetPointList({}, true, 0).empty());
    node->DestroyNow();
}

// Kills are spread over 90 s; a side with nothing to shoot at never shoots.
TEST(StellarWarEngagement, KillsAreSpreadOverNinetySeconds) {
    EXPECT_FLOAT_EQ(StellarWarMain::KillInterval(30), 3);
    EXPECT_FLOAT_EQ(StellarWarMain::KillInterval(1), 90);
    EXPECT_TRUE(std::isinf(StellarWarMain::KillInterval(0)));
}

// The attackers' front: 400 times the defenders' dead share, less the offset of 100.
TEST(StellarWarEngagement, TheFrontFollowsTheDefendersDeadShare) {
    EXPECT_FLOAT_EQ(StellarWarMain::FrontOf(2, 10, 100), -20);
    EXPECT_FLOAT_EQ(StellarWarMain::FrontOf(3, 10, 100), 20);
    EXPECT_FLOAT_EQ(StellarWarMain::FrontOf(5, 10, 100), 100);
}

// Ten seats running away from the line; with half the side dead the scan starts at seat 4, so the empty seat 2 stays
// empty, and the empty seat 5 takes the nearest occupied seat farther out within 300.
TEST(StellarWarEngagement, AnEmptySeatIsTakenByTheNearestGroupFartherOut) {
    std::vector<Vec3> points;
    for (int i = 0; i < 10; ++i) points.push_back({100.0f + 50.0f * static_cast<float>(i), 0, 0});
    std::vector<bool> occupied(10, true);
    occupied[2] = occupied[5] = false;
    EXPECT_EQ(StellarWarMain::SeatMove(occupied, points, 0.5f), std::pair(5, 6));
    EXPECT_EQ(StellarWarMain::SeatMove(occupied, points, 0), std::pair(2, 3));
    points[6] = points[7] = points[8] = points[9] = {2000, 0, 0};
    EXPECT_EQ(StellarWarMain::SeatMove(occupied, points, 0.5f), std::pair(-1, -1)) << "none within 300";
}

class StellarWarLevels : public CoreTest {};

// The level is the first band that the camera's height is below; past them all, the last.
TEST_F(StellarWarLevels, TheCamerasHeightGivesItsLevelAndOnlyAChangeIsReported) {
    const Ref<Node> rig = Node::Create("Levels");
    const Ref<StellarWarCameraControl> levels = rig->AddComponent<StellarWarCameraControl>();
    const Ref<engine::Camera> camera = Node::Create("Camera", rig)->AddComponent<engine::Camera>();
    levels->m_TargetCamera = camera;
    std::vector<int> reported;
    levels->m_OnLevelChangeCallback = {levels.Get(), [&](int level) { reported.push_back(level); }};
    struct Case {
        Vec3 at;
        int level;
    };
    for (const Case& c :
         {Case{{0, 1199.9f, 0}, 0}, Case{{0, 1200, 0}, 1}, Case{{0, 3199, 0}, 2}, Case{{0, 5000, 0}, 3}}) {
        camera->GetNode()->SetPosition(c.at);
        EXPECT_EQ(levels->CalculateCurrLevel(), c.level) << c.at.y;
        levels->CheckLevelChange();
    }
    EXPECT_THAT(reported, ElementsAre(1, 2, 3)) << "level 0 at first is no change";
    levels->IsUseRayDistance = true;
    camera->GetNode()->SetPosition({0, 1000, -1000});
    EXPECT_EQ(levels->CalculateCurrLevel(), 1);
    rig->DestroyNow();
}

// A setter without listeners switches its own node, on between its two levels; its level event runs on a change only.
TEST_F(StellarWarLevels, ASetterIsOnBetweenItsLevelsAndTellsEachNewLevelOnce) {
    const Ref<Node> group = Node::Create("Group");
    const Ref<LevelChangeObserver> observer = group->AddComponent<LevelChangeObserver>();
    const Ref<LevelChangeSetter> plain = Node::Create("Rings", group)->AddComponent<LevelChangeSetter>();
    const Ref<LevelChangeSetter> told = Node::Create("Told", group)->AddComponent<LevelChangeSetter>();
    std::vector<int> levels;
    told->m_CallbackLevel += {told.Get(), [&](int level) { levels.push_back(level); }};
    observer->AddSetterSetting(plain, 2, 1);
    observer->AddSetterSetting(told, 3, 0);
    for (const int level : {0, 1, 2, 2, 3}) {
        observer->Notify(level);
        EXPECT_EQ(plain->GetNode()->IsActive(), level == 1 || level == 2) << level;
    }
    EXPECT_THAT(levels, ElementsAre(0, 1, 2, 3));
    group->DestroyNow();
}

}  // namespace
