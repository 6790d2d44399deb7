/*
 * Plays the groups of a base fight on nodes and checks their commands, flocking, culling, effects
 * and screen tags. MakeGroup builds a group of ship slots, SetShip fills them, and the AddCommand
 * calls queue attacks, deaths and stage changes. Play then moves the static StateRunTime and the
 * frames forward together, since commands wait for their rounds on that clock. Attacks and deaths
 * meet in two counters on the target: AttackRefCnt for attacks still to finish and AttackTotalCnt
 * for those fired, which a death waits for. The hud tests at the end build no nodes and check what
 * static functions return.
 */
#include <gmock/gmock.h>

#include "client/battle/PlayerBattleMain.h"
#include "client/battle/base_war/CullingGroupSubject.h"
#include "client/battle/base_war/FlockAgent.h"
#include "client/battle/base_war/FlockGroup.h"
#include "client/battle/base_war/PlayerBattlePlayerCtrl.h"
#include "client/battle/base_war/TrapEffectCtrl.h"
#include "client/battle/base_war/UGUIFadeEffect.h"
#include "client/battle/base_war/effects/BuffLineCtrl.h"
#include "client/battle/base_war/hud/UI_PlayerBattle_ReportMgr.h"
#include "client/battle/stellar_war/StellarWarShipCtrl.h"
#include "core_api/records/ShipRecords.h"
#include "harness/Frames.h"
#include "platform/ui/Sprite.h"
#include "support/CoreTest.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using engine::Node;
using Ctrl = PlayerBattlePlayerCtrl;

/// A group of ship slots, each a ship marker with a flock agent, under a marker of its own.
Ref<Ctrl> MakeGroup(const Ref<Node>& parent, int slots, const char* name = "Group") {
    // Built asleep, as a template's copy is, so that its parts are in place when it wakes.
    const Ref<Node> node = Node::Create(name, parent);
    node->SetActive(false);
    Node::Create("Hint", node);
    std::vector<Ref<StellarWarShipCtrl>> ships;
    for (int i = 0; i < slots; ++i) {
        const Ref<Node> ship = Node::Create("Ship" + std::to_string(i), node);
        ships.push_back(ship->AddComponent<StellarWarShipCtrl>());
        ship->AddComponent<FlockAgent>();
    }
    const Ref<Ctrl> group = node->AddComponent<Ctrl>();
    group->m_ShipCtrls = ships;
    const Ref<FlockGroup> flock = node->AddComponent<FlockGroup>();
    flock->m_GroupHint = node->Child("Hint");
    node->SetActive(true);
    return group;
}

std::vector<UnitData> Rows(int count, int shipType) {
    UnitData row;
    row.m_ShipType = shipType;
    return std::vector<UnitData>(static_cast<std::size_t>(count), row);
}

/// The slots that the group filled, in the order it filled them.
std::vector<int> FilledSlots(const Ref<Ctrl>& group, const std::vector<int>& ids) {
    std::vector<int> slots;
    // Goes by id and not by slot, so the result shows the order of filling: ids 100, 101 and 102
    // in slots 3, 2 and 4 give {3, 2, 4}. An id without a slot adds nothing.
    for (const int id : ids) {
        for (int s = 0; s < static_cast<int>(group->m_ShipCtrls.size()); ++s) {
            if (group->m_ShipCtrls[static_cast<std::size_t>(s)]->m_ID == id) slots.push_back(s);
        }
    }
    return slots;
}

class BaseWarGroups : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        root = Node::Create("Battle");
        // The clock is static and outlives the test, so it is set to zero before and after: a
        // leftover time could start a later test's commands too early.
        PlayerBattleMain::StateRunTime = 0;
    }
    void TearDown() override {
        root->DestroyNow();
        PlayerBattleMain::StateRunTime = 0;
    }

    /// Runs the groups' command passes for that many seconds of the troop phase.
    static void Play(double seconds) {
        for (double t = 0; t < seconds; t += Time::kVirtualFrame) {
            // The clock goes first, so the frame that follows already sees the new time. A part of
            // a frame at the end is played as a whole one.
            PlayerBattleMain::StateRunTime += static_cast<float>(Time::kVirtualFrame);
            RunFrames(1);
        }
    }

    Ref<Node> root;
};

TEST_F(BaseWarGroups, ShipsTakeSlotsFromTheFrontTheMiddleOrTheBackByKind) {
    // Row ship types count from 1: kind 0 fills from the first slot, kind 1 from the middle out, the rest from the
    // last.
    struct Case {
        int slots;
        int rows;
        int shipType;
        std::vector<int> filled;
    };
    // Type 2 is kind 1 and starts in the middle, then takes the sides in turn. Seven slots start
    // at 3 and go to 2, then 4; six have two middle slots, start at the lower, 2, and go to 3,
    // then 1. Types 3 and 4 both fill from the back, so eight slots give 7, then 6.
    const Case cases[] = {
        {7, 3, 2, {3, 2, 4}}, {6, 3, 2, {2, 3, 1}}, {8, 3, 1, {0, 1, 2}}, {8, 2, 3, {7, 6}}, {8, 2, 4, {7, 6}},
    };
    for (const auto& [slots, rows, shipType, filled] : cases) {
        SCOPED_TRACE(testing::Message() << slots << " slots, type " << shipType);
        const Ref<Ctrl> group = MakeGroup(root, slots);
        RunFrames(1);
        std::vector<int> ids;
        for (int k = 0; k < rows; ++k) ids.push_back(100 + k);
        group->SetShip(ids, Rows(rows, shipType));
        EXPECT_EQ(FilledSlots(group, ids), filled);
        EXPECT_EQ(group->ShipCnt, rows);
        EXPECT_EQ(static_cast<int>(group->m_TempShips.size()), rows) << "unused slots leave the group";
        group->GetNode()->DestroyNow();
    }
}

TEST_F(BaseWarGroups, MoreShipsThanSlotsStillCountAndEachKindGetsItsSpeed) {
    const Ref<Ctrl> group = MakeGroup(root, 2);
    RunFrames(1);
    group->SetShip({1, 2, 3}, Rows(3, 1));
    EXPECT_EQ(group->ShipCnt, 3);
    EXPECT_EQ(group->m_Agents.size(), 2u);

    // Top speed and acceleration by the kind passed (the row's kind less one), the smaller the faster.
    FlockAgent agent;
    // Each step in kind takes 30 off both numbers: 150 - 30 * kind for the speed and 120 - 30 *
    // kind for the acceleration, which at kind 4 has come down to 0.
    const std::pair<int, std::pair<float, float>> speeds[] = {{-1, {180, 150}}, {0, {150, 120}}, {1, {120, 90}},
                                                              {2, {90, 60}},    {3, {60, 30}},   {4, {30, 0}}};
    for (const auto& [kind, expected] : speeds) {
        agent.SetDefaultSpeedSetting(kind);
        EXPECT_EQ(std::pair(agent.Speed, agent.addspeed), expected) << kind;
    }
}

TEST_F(BaseWarGroups, ACommandWaitsForItsRoundAndItsPredecessorAndAStaticTargetIsInRangeAtOnce) {
    const Ref<Ctrl> attacker = MakeGroup(root, 1, "Attacker");
    const Ref<Ctrl> base = MakeGroup(root, 0, "Base");
    base->IsStatic = true;
    attacker->GetNode()->SetPosition({0, 0, -50'000});
    RunFrames(1);
    attacker->SetShip({1}, Rows(1, 1));
    const Ctrl::CommandPtr first = attacker->AddCommandAttack(2, base, nullptr, 1, 9, 0);
    // Its round 1 comes before the first one's round 2, so by rounds alone it would start first;
    // the predecessor holds it back.
    const Ctrl::CommandPtr second = attacker->AddCommandAttack(1, base, first, 1, 9, 0);
    // The count goes up as the attacks are queued, before either starts, and is back at 0 once
    // both have ended.
    EXPECT_EQ(base->AttackRefCnt, 2);

    // The times of the Play calls add up: the checks fall at 1.9, 2.4, 2.7, 5.2, 6.2 and 11.2
    // seconds. The attack of round 2 has started by 2.4, has not ended at 5.2 and is over at 6.2.
    Play(1.9);
    EXPECT_FALSE(first->IsStarted) << "its round has not come";
    EXPECT_FALSE(second->IsStarted) << "its predecessor has not ended";
    Play(0.5);
    EXPECT_TRUE(first->IsStarted);
    Play(0.3);
    auto* attack = dynamic_cast<Ctrl::CommandAttack*>(first.get());
    EXPECT_EQ(attack->State, 1) << "a static target is in range whatever the distance";
    Play(2.5);
    EXPECT_FALSE(first->IsEnd());
    Play(1);
    EXPECT_TRUE(first->IsEnd()) << "it fires for three seconds";
    EXPECT_EQ(base->AttackTotalCnt, 1);
    Play(5);
    EXPECT_TRUE(second->IsEnd());
    EXPECT_EQ(base->AttackRefCnt, 0);
    EXPECT_TRUE(attacker->IsCommandEmpty());
}

TEST_F(BaseWarGroups, ADeathWaitsForTheAttacksCountedOnItsShipAndAWipedOutTroopShowsNoShipsLeft) {
    const Ref<Ctrl> troop = MakeGroup(root, 3);
    RunFrames(1);
    troop->SetShip({1, 2, 3}, Rows(3, 2));
    // The 1 is the ship's id and the 2 the number of attacks that must have fired on the group, a
    // count set by hand below instead of by real attackers.
    troop->AddCommandDead(0, nullptr, nullptr, 1, 2, nullptr, false);
    Play(1);
    EXPECT_EQ(troop->ShipCnt, 3) << "two attacks on the group must finish firing first";
    troop->AttackTotalCnt = 2;
    Play(0.5);
    EXPECT_EQ(troop->ShipCnt, 2);
    // Two of three ships are 66.67 percent, cut down to 66.
    EXPECT_EQ(troop->m_HP, 66);
    EXPECT_TRUE(troop->m_ShipCtrls[1]->m_Dead || troop->m_ShipCtrls[0]->m_Dead || troop->m_ShipCtrls[2]->m_Dead);

    int64_t heard = 0;
    // The listener outlives this scope unless removed and writes to the local heard, so it has to
    // be taken off before the test returns, as the last line does.
    Ctrl::RegisterOnDead({troop, [&heard](int64_t id, Ref<Ctrl>) { heard = id; }});
    troop->PlayerID = 42;
    // A trigger of 0 waits for no attack. Both deaths are needed to empty the troop, but only the
    // last one carries the flag for its end.
    troop->AddCommandDead(0, nullptr, nullptr, 2, 0, nullptr, false);
    troop->AddCommandDead(0, nullptr, nullptr, 3, 0, nullptr, true);
    Play(1);
    EXPECT_TRUE(troop->m_Dead);
    EXPECT_EQ(troop->m_HP, 0);
    EXPECT_EQ(heard, 42);
    EXPECT_FALSE(troop->GetNode()->IsActive());
    EXPECT_TRUE(troop->IsCommandEmpty());
    Ctrl::RegisterOnDead(nullptr);
}

TEST_F(BaseWarGroups, AnAttackThatCannotCloseInStillFiresAndAWipedOutTroopsAttacksCountAsFired) {
    const Ref<Ctrl> chaser = MakeGroup(root, 1, "Chaser");
    const Ref<Ctrl> target = MakeGroup(root, 1, "Target");
    target->GetNode()->SetPosition({0, 0, 90'000});
    RunFrames(1);
    chaser->SetShip({1}, Rows(1, 1));
    target->SetShip({2}, Rows(1, 1));
    // The chase takes eight seconds and the fire three, so this ends at about 11, inside the 12
    // played. The second attack's round, 50, is still far off then.
    const Ctrl::CommandPtr far = chaser->AddCommandAttack(0, target, nullptr, 1, 2, 0);
    const Ctrl::CommandPtr later = chaser->AddCommandAttack(50, target, nullptr, 1, 2, 0);
    Play(12);
    EXPECT_TRUE(far->IsEnd()) << "after eight seconds of chase it fires from where it is";
    // A wiped out troop can no longer fire its queued attack. It must still count on the target,
    // or a death there that waits for two attacks would wait for good.
    chaser->AddCommandDead(0, nullptr, nullptr, 1, 0, nullptr, true);
    Play(1);
    EXPECT_TRUE(later->IsEnd());
    EXPECT_EQ(target->AttackTotalCnt, 2);
    EXPECT_EQ(target->AttackRefCnt, 0);
}

TEST_F(BaseWarGroups, AStageCommandStaysQueuedOnceItHasSwitched) {
    const Ref<Ctrl> base = MakeGroup(root, 0, "Base");
    RunFrames(1);
    const Ctrl::CommandPtr stage = base->AddCommandState(0, nullptr, nullptr);
    Play(1);
    EXPECT_TRUE(stage->IsEnd());
    // An ended stage command is left in the queue, so an empty queue cannot be taken as the sign
    // that a base has finished.
    EXPECT_EQ(base->Commands().size(), 1u);
    EXPECT_FALSE(base->IsCommandEmpty());
}

TEST_F(BaseWarGroups, FlockingRulesKeepTheirNumbersFinite) {
    const Ref<Ctrl> group = MakeGroup(root, 2);
    RunFrames(1);
    const Ref<FlockAgent> a = group->m_ShipCtrls[0]->GetComponent<FlockAgent>();
    const Ref<FlockAgent> b = group->m_ShipCtrls[1]->GetComponent<FlockAgent>();
    a->GetNode()->SetPosition({0, 0, 0});
    b->GetNode()->SetPosition({1000, 0, 0});
    const Ref<FlockGroup> flock = group->GetComponent<FlockGroup>();
    // A rule with nobody to work on must answer with zero: a division by a count of none would
    // give a NaN, which would spread into the ship's position.
    EXPECT_EQ(a->computeSeparation(*a, flock.Get()), Vec3{}) << "no neighbour within range";
    EXPECT_TRUE(Vec3::Near(a->computeCohesion(*a, flock.Get()), Vec3{1, 0, 0}));
    b->GetNode()->SetPosition({10, 0, 0});
    RunFrames(1);  // a ship keeps clear of the others where they stood as the frame began
    EXPECT_EQ(a->computeCohesion(*a, flock.Get()), Vec3{}) << "every mate within 100";
    EXPECT_TRUE(Vec3::Near(a->computeSeparation(*a, flock.Get()), Vec3{-1, 0, 0}));

    // The wait factor: a ship that leads the slowest by 125 of 50..200 moves at half its speed.
    a->Speed = b->Speed = 100;
    a->curspeed = 100;
    a->IsKeepDistance = false;
    a->WaitAgent = b;
    flock->m_TraceGroup = flock;
    flock->m_Agents = {a};  // no mate pulls it aside
    // The ships have 1125 and 1250 left to go, so this one leads by 125, and (200 - 125) / (200 -
    // 50) = 0.5.
    a->GetNode()->SetPosition({0, 0, 875});
    a->GetNode()->SetRotation(Quat::LookRotation({0, 0, 1}));
    a->TargetPos = {0, 0, 2000};
    b->GetNode()->SetPosition({0, 0, 750});
    b->TargetPos = {0, 0, 2000};
    const float before = a->GetNode()->Position().z;
    a->UpdatePos();
    const float moved = a->GetNode()->Position().z - before;
    EXPECT_NEAR(moved, 100 * 0.5f * Time::Delta(), 0.05f);

    // A static group does not move.
    flock->IsStatic = true;
    const Vec3 at = group->GetNode()->Position();
    flock->MoveTo({500, 0, 500});
    EXPECT_EQ(group->GetNode()->Position(), at);
}

TEST_F(BaseWarGroups, TheCullingServiceLaysOutItsSpheresAndTellsWhatCameIntoView) {
    const Ref<CullingGroupSubject> subject = root->AddComponent<CullingGroupSubject>();
    const Ref<CullingGroupObserver> first = Node::Create("A", root)->AddComponent<CullingGroupObserver>();
    const Ref<CullingGroupObserver> second = Node::Create("B", root)->AddComponent<CullingGroupObserver>();
    subject->RegisterObserver(first);
    subject->RegisterObserver(second);
    subject->Setup();
    EXPECT_EQ(second->m_CullingGroupIndex, 1);
    EXPECT_EQ(subject->Sphere(1).radius, 150);
    const Ref<CullingGroupObserver> late = Node::Create("C", root)->AddComponent<CullingGroupObserver>();
    // Setup has already given out the indices, so this one still has 0, the index that belongs to
    // the first observer.
    subject->RegisterObserver(late);
    late->UpdatePosition({7, 8, 9});
    EXPECT_EQ(subject->Sphere(0).position, (Vec3{7, 8, 9})) << "until the next Setup a late one writes slot 0";

    std::vector<std::pair<bool, int>> heard;
    second->m_NotifyEvent +=
        Action<bool, int>::Ownerless([&heard](bool seen, int band) { heard.emplace_back(seen, band); });
    // An event finds its observer by index. The distance 3 reaches the listener as 0, and index 9,
    // which none of the three observers has, must pass without a notice or a read past the list.
    subject->OnCullingStateChanged({.index = 1, .isVisible = true, .currentDistance = 0});
    subject->OnCullingStateChanged({.index = 1, .isVisible = false, .currentDistance = 3});
    subject->OnCullingStateChanged({.index = 9, .isVisible = true});
    EXPECT_THAT(heard, ElementsAre(std::pair(true, 0), std::pair(false, 0)));
}

TEST_F(BaseWarGroups, TrapMissilesHitAfterTheirDelayUnlessTheirTimeRunsOutFirst) {
    struct Case {
        float hitDelay;
        float duration;
        bool hits;
    };
    // With a delay of 2 and a duration of 1 the missile is gone before it can hit; a delay of 0
    // hits in the first frame. The check after duration + 0.2 seconds lies past the end in each
    // case.
    for (const auto& [hitDelay, duration, hits] : {Case{0, 1, true}, Case{2, 1, false}, Case{0.5f, 1, true}}) {
        const Ref<TrapMissileCtrl> missile = Node::Create("Missile", root)->AddComponent<TrapMissileCtrl>();
        missile->hitDelay = hitDelay;
        missile->duration = duration;
        missile->Init({}, {eTrapType::SHIELD, eTrapType::CRUISER});
        RunFrames(1);
        EXPECT_EQ(missile->HasHit(), hitDelay == 0) << hitDelay;
        RunSeconds(duration + 0.2);
        EXPECT_EQ(missile->HasHit(), hits) << hitDelay;
        EXPECT_FALSE(missile->IsPlaying());
    }
}

TEST_F(BaseWarGroups, ACurveRunsFromEndToEndInThirteenPointsAndTimedEffectsEnd) {
    const Ref<BezierLine> curve = root->AddComponent<BezierLine>();
    EXPECT_TRUE(curve->Points().empty()) << "without its ends";
    curve->startPoint = Node::Create("From", root);
    curve->targetPoint = Node::Create("To", root);
    curve->targetPoint->SetPosition({100, 0, 0});
    curve->centerPointHeight = 40;
    const std::vector<Vec3> points = curve->Points();
    ASSERT_EQ(points.size(), 13u);
    EXPECT_EQ(points.front(), Vec3{});
    EXPECT_TRUE(Vec3::Near(points.back(), {100, 0, 0}, 0.01f));
    // Point 6 of 0 to 12 lies at t = 0.5. With a control point at (50, 40), half of its height
    // plus two ends at 0 gives 20, so the curve rises to half of centerPointHeight.
    EXPECT_TRUE(Vec3::Near(points[6], {50, 20, 0}, 0.01f));
    curve->vertexCount = 0;
    EXPECT_TRUE(curve->Points().empty());

    const Ref<BuffCtrl> mark = Node::Create("Mark", root)->AddComponent<BuffCtrl>();
    mark->duration = 0;
    mark->Init(curve->targetPoint);
    RunFrames(1);
    EXPECT_FALSE(mark->IsPlaying()) << "a zero duration ends in the first frame";
}

TEST_F(BaseWarGroups, AFadeCallsBackAtBlackAndClearsAgainButNotWithoutItsMask) {
    const Ref<UGUIFadeEffect> fade = root->AddComponent<UGUIFadeEffect>();
    int calls = 0;
    fade->Play(Action<>::Ownerless([&calls] { ++calls; }));
    RunSeconds(2);
    EXPECT_EQ(calls, 0) << "without its mask image it never calls back";

    fade->m_MaskImage = Node::Create("Mask", root)->AddComponent<ui::Sprite>();
    // This play and the next give 2 calls in the end, not 3: the callback given while the mask was
    // missing is lost, not kept for later.
    fade->Play(Action<>::Ownerless([&calls] { ++calls; }));
    fade->Play(Action<>::Ownerless([&calls] { ++calls; }));
    RunSeconds(0.4);
    EXPECT_EQ(calls, 0);
    EXPECT_GT(fade->m_MaskImage->GetColor().a, 0.5f);
    RunSeconds(0.2);
    EXPECT_EQ(calls, 2) << "each play calls its own callback";
    RunSeconds(0.6);
    EXPECT_EQ(fade->m_MaskImage->GetColor().a, 0);
    EXPECT_TRUE(fade->m_MaskImage->IsEnabled());
}

TEST(BaseWarHud, ATagWritesItsShareAsItCountsAndTellsTheSidesApart) {
    const std::pair<float, const char*> cases[] = {{100, "100%"}, {66, "66%"}, {0, "0%"}, {12.5f, "12.5%"}};
    for (const auto& [hp, text] : cases) EXPECT_EQ(UI_PlayerBattle_TroopDetail::HPText(hp), text);
    PlayerBattlePlayerCtrl ctrl;
    using enum ePlayerBattleTroopStatus;
    const std::tuple<bool, bool, ePlayerBattleTroopStatus> statuses[] = {
        {true, false, ALLY_NORMAL}, {true, true, ALLY_DEATH}, {false, false, ENEMY_NORMAL}, {false, true, ENEMY_DEATH}};
    for (const auto& [same, dead, status] : statuses) {
        ctrl.IsSameSide = same;
        ctrl.m_Dead = dead;
        EXPECT_EQ(UI_PlayerBattle_ReportMgr::StatusOf(ctrl), status);
    }
}

TEST(BaseWarHud, CrowdedTagsTakeTheNearestFreePlaceOnTheScreen) {
    using Ctrl = UI_PlayerBattle_TroopDetailCtrl;
    // Sizes in a Box are halves, measured from its middle: two tags one above the other need
    // 0.0625 * 2 = 0.125 between their middles.
    const Vec2 tag{0.25f, 0.0625f}, home{0.3f, 0.07f};
    const Ctrl::Box screen{{0, 0, 0}, {1.8f, 1}};
    struct Case {
        const char* what;
        std::vector<Ctrl::Box> fixed, tags;
        std::vector<Vec3> places;
    };
    // The expected places are sums of halves. Below the home bar: 0.07 + 0.0625 = 0.1325. Beside
    // it: 0.3 + 0.25 = 0.55, a move of only 0.05 and so shorter than going down. At the screen's
    // edges: 1 - 0.0625 = 0.9375 and 1.8 - 0.25 = 1.55. In the second case the upper tag keeps its
    // place although it is listed last.
    const Case cases[] = {
        {"apart, they stay", {}, {{{-1, 0, 0}, tag}, {{1, 0, 0}, tag}}, {{-1, 0, 0}, {1, 0, 0}}},
        {"the lower of two steps just below the upper",
         {},
         {{{0.1f, -0.05f, 0}, tag}, {{0, 0, 0}, tag}},
         {{0.1f, -0.125f, 0}, {0, 0, 0}}},
        {"one just under the home bar's middle goes below it",
         {{{0, 0, 0}, home}},
         {{{0.2f, -0.03f, 0}, tag}},
         {{0.2f, -0.1325f, 0}}},
        {"one that meets the home bar's end steps beside it",
         {{{0, 0, 0}, home}},
         {{{0.5f, 0, 0}, tag}},
         {{0.55f, 0, 0}}},
        {"one below the screen comes up onto it", {}, {{{0.5f, -1.3f, 0}, tag}}, {{0.5f, -0.9375f, 0}}},
        {"one past the right edge comes in", {}, {{{2.f, 0.2f, 0}, tag}}, {{1.55f, 0.2f, 0}}},
    };
    for (const Case& c : cases) {
        const std::vector<Vec3> places = Ctrl::Spread(c.fixed, c.tags, screen);
        ASSERT_EQ(places.size(), c.places.size()) << c.what;
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_NEAR(places[i].x, c.places[i].x, 1e-5f) << c.what << " " << i;
            EXPECT_NEAR(places[i].y, c.places[i].y, 1e-5f) << c.what << " " << i;
        }
    }
}

// Six troops closing in on one point under the base, near the bottom of the screen, as in a fight at the base: every
// tag stays on the screen, meets no other, nor the home bar, nor a troop's ships, and stands near its troop.
TEST(BaseWarHud, SixTagsOnOnePointStandApartOnTheScreenNearTheirTroops) {
    using Ctrl = UI_PlayerBattle_TroopDetailCtrl;
    const Vec2 tag{0.25f, 0.0625f};
    const Ctrl::Box screen{{0, 0, 0}, {1.775f, 1}};
    std::vector<Ctrl::Box> fixed{{{0, -0.05f, 0}, {0.3125f, 0.06875f}}}, tags;
    for (int i = 0; i < 6; ++i) {
        // The remainder i % 3 gives the column and the whole division i / 3 the row: troop 4
        // stands at x = 0.05 * 1 - 0.05 = 0 and y = -0.35 - 0.05 * 1 = -0.4.
        const Vec3 troop{0.05f * static_cast<float>(i % 3) - 0.05f, -0.35f - 0.05f * static_cast<float>(i / 3), 0};
        fixed.push_back({troop, {0.16f, 0.07f}});
        // The tags start at most 0.1 apart across and 0.05 down, against a full size of 0.5 by
        // 0.125, so all six overlap at first.
        tags.push_back({{troop.x, troop.y + 0.2f, 0}, tag});
    }
    const std::vector<Vec3> places = Ctrl::Spread(fixed, tags, screen);
    ASSERT_EQ(places.size(), tags.size());
    // Two boxes overlap when their middles are closer than the summed halves on both axes. The
    // 1e-4 lets boxes that just touch count as apart, since Spread may set tags edge to edge.
    const auto meets = [&](const Vec3& at, const Ctrl::Box& other) {
        return std::abs(at.x - other.at.x) < tag.x + other.half.x - 1e-4f &&
               std::abs(at.y - other.at.y) < tag.y + other.half.y - 1e-4f;
    };
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_LE(std::abs(places[i].x), screen.half.x - tag.x + 1e-4f) << i;
        EXPECT_LE(std::abs(places[i].y), screen.half.y - tag.y + 1e-4f) << i;
        for (const Ctrl::Box& other : fixed) EXPECT_FALSE(meets(places[i], other)) << i;
        for (size_t j = i + 1; j < places.size(); ++j)
            EXPECT_FALSE(meets(places[i], {places[j], tag})) << i << " " << j;
        EXPECT_LT(std::hypot(places[i].x - tags[i].at.x, places[i].y - tags[i].at.y), 0.6f) << i;
    }
}

}  // namespace
