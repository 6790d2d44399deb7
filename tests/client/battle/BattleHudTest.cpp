/*
 * Drives the battle's panels on nodes built by hand, without the game's assets or a running
 * battle. A case gives a panel just the widgets it needs, so a field left unset shows how the
 * panel copes without it: it logs a line and goes on. The fixture collects those lines, and the
 * cases compare them in order, so an extra or a missing message fails as well. The locked-ship
 * panel is tested apart, as it reads its colours from its own sprites.
 */
#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

#include "client/battle/hud/BattleUIHPShip.h"
#include "client/battle/hud/BattleUIMain.h"
#include "client/battle/units/UnitBehavior.h"
#include "harness/Frames.h"
#include "platform/base/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Grid.h"

namespace {

using engine::Node;
using testing::ElementsAre;

// The label's node stays under its parent even when the caller drops the result, which is how the
// timeline template gets its captions.
Ref<ui::Label> LabelAt(const Ref<Node>& parent, std::string_view name) {
    return Node::Create(std::string(name), parent)->AddComponent<ui::Label>();
}

/// A battle panel with the few widgets a case needs, and the lines it logs.
class BattleHud : public testing::Test {
protected:
    void SetUp() override {
        root = Node::Create("Main");
        panel = root->AddComponent<BattleUIMain>();
    }
    // Takes the panel and all nodes below it away at once, so that they are not updated in the
    // frames of the next test.
    void TearDown() override { root->DestroyNow(); }

    /// The timeline bar, 1000 units wide and centred, and a group template with an entry of each side.
    void BuildTimeline() {
        panel->m_TimelineProgress = Node::Create("Slider", root)->AddComponent<ui::ProgressBar>();
        // The width of the track sets the scale of the timeline: 1000 units over 100 seconds makes
        // 10 units a second.
        Node::Create("Track", panel->m_TimelineProgress->GetNode())->AddComponent<ui::Widget>()->SetSize({1000, 20});
        const Ref<Node> point = Node::Create("Point_Set", root);
        const Ref<ui::Grid> grid = Node::Create("Grid", point)->AddComponent<ui::Grid>();
        grid->cell = {260, 48};
        for (const std::string_view side : {"Avatar01", "Avatar02"}) {
            const Ref<Node> entry = Node::Create(std::string(side), grid->GetNode());
            const Ref<Node> button = Node::Create("Btn", entry);
            button->AddComponent<ui::Button>();
            // The captions are read back by the path Btn/Active/Label_Name, so this nesting has to
            // stay as it is.
            const Ref<Node> active = Node::Create("Active", button);
            LabelAt(active, "Label_Name");
            LabelAt(active, "Label_Time");
        }
        panel->m_ObjTimeLinePointSet = point;
    }

    // Declared before the listener that writes into it, so it is made first and destroyed last.
    std::vector<std::string> lines;
    engine::LogListener listener{[this](engine::LogLevel, std::string_view line) {
        lines.emplace_back(line);
        return true;
    }};
    Ref<Node> root;
    Ref<BattleUIMain> panel;
};

TEST_F(BattleHud, StartsWithoutTheLonePointAndTheGroupLight) {
    panel->m_ObjTimeLinePointSingle = Node::Create("PointSingle", root);
    panel->m_ObjTimelineGroupLight = Node::Create("GroupLight", root);
    // The panel hides both nodes as it starts, so they must be handed over before its first frame.
    RunFrames(1);
    EXPECT_FALSE(panel->m_ObjTimeLinePointSingle->IsActive());
    EXPECT_FALSE(panel->m_ObjTimelineGroupLight->IsActive());
}

TEST_F(BattleHud, AMissingWidgetIsLoggedAndTheOthersAreStillWritten) {
    panel->m_AtkShipCountL = LabelAt(root, "L");
    panel->m_AtkShipCountS = LabelAt(root, "S");
    // The counts go to the large, medium and small labels in turn. The medium one is unset, so its
    // 2 is logged as missing and the 1 behind it must still arrive.
    panel->SetPlayerShipNum(true, 3, 2, 1);
    EXPECT_EQ(panel->m_AtkShipCountL->Text(), "3");
    EXPECT_EQ(panel->m_AtkShipCountS->Text(), "1");
    EXPECT_THAT(lines, ElementsAre("No Label M comp"));

    lines.clear();
    panel->m_AtkName = LabelAt(root, "Name");
    // No name and an empty name are told apart in the log, yet both leave the label as it was.
    panel->SetPlayerName(true, std::nullopt);
    panel->SetPlayerName(true, std::string());
    panel->SetPlayerName(false, std::string("Vega"));
    panel->SetPlayerHPPercent(true, 0.999f);
    panel->SetCurrSec(5);
    // Seven lines from five calls: one for each of the three names, then two each for the health
    // and the time, which have both a bar and a label to miss.
    EXPECT_THAT(lines, ElementsAre("str is null", "str len == 0 ", "No Label comp", "No Progress comp",
                                   "No LabelHP comp", "Curr Time Label miss", "Curr Progress miss"));
    EXPECT_EQ(panel->m_AtkName->Text(), "");

    panel->m_AtkHPNum = LabelAt(root, "HP");
    panel->SetPlayerName(true, std::string("Orion"));
    panel->SetPlayerHPPercent(true, 0.999f);
    EXPECT_EQ(panel->m_AtkName->Text(), "Orion");
    // The percentage is cut, not rounded: 99.9 shows as 99%, so a fleet that has taken damage does
    // not read as full.
    EXPECT_EQ(panel->m_AtkHPNum->Text(), "99%");
}

TEST_F(BattleHud, ACaptionWithoutALabelShowsNothing) {
    panel->m_ObjFeatureBigMine = Node::Create("FeatureMine", root);
    // The first call finds no Content/Label node at all; the second finds the node but no label
    // component on it, and logs a different line.
    panel->ShowFeatureBig(true, "Overload");
    Node::Create("Label", Node::Create("Content", panel->m_ObjFeatureBigMine));
    // Switched off by hand, so that the last check tells whether the second call switched it on.
    panel->m_ObjFeatureBigMine->SetActive(false);
    panel->ShowFeatureBig(true, "Overload");
    EXPECT_THAT(lines, ElementsAre("No Feature Label Obj", "No Feature Label Component"));
    EXPECT_FALSE(panel->m_ObjFeatureBigMine->IsActive());
}

TEST_F(BattleHud, AGroupSitsMidwayAndItsEntriesJumpTheReplay) {
    BuildTimeline();
    RunFrames(1);
    // The length of the replay has to be known before the points are set, since it turns seconds
    // into places on the bar.
    panel->SetTotalSec(100);
    std::vector<std::tuple<bool, int, int>> jumps;
    panel->SetCallTimeChange(
        {panel.Get(), [&](bool isOur, int unit, int time) { jumps.emplace_back(isOur, unit, time); }});
    // The events at 10 and 40 have their middle at second 25, which is -500 + 25 * 10 = -250.
    panel->SetTimePoint(false, 10, {{"Cannon", 10, false, 7}, {"Ion lance", 40, false, 9}});
    panel->SetTimePoint(false, 90, {{"Flare", 100, false, 3}});
    ASSERT_EQ(panel->TimeLinePoints().size(), 2u);
    // 1000 units for 100 seconds, second 0 at -500.
    EXPECT_FLOAT_EQ(panel->TimeLinePoints()[0]->LocalPosition().x, -250);
    // A lone event in the last second spans the one before it.
    EXPECT_FLOAT_EQ(panel->TimeLinePoints()[1]->LocalPosition().x, 490);
    ASSERT_EQ(panel->TimeLineEntries().size(), 3u);
    // Entries of all groups stand in one list, so index 1 is the second event of the first group;
    // it is named after its second.
    const Ref<Node> entry = panel->TimeLineEntries()[1];
    EXPECT_EQ(entry->Name(), "40");
    EXPECT_EQ(entry->Find<ui::Label>("Btn/Active/Label_Name")->Text(), "Ion lance");
    EXPECT_EQ(entry->Find<ui::Label>("Btn/Active/Label_Time")->Text(), "0:40");
    EXPECT_FALSE(entry->IsActive());  // groups start closed

    // The handler is called directly, since a closed group's entry cannot be tapped. It reports
    // the side, the unit and the second of its own event: false, 9 and 40.
    entry->Find<ui::Button>("Btn")->onClick();
    EXPECT_THAT(jumps, ElementsAre(std::tuple{false, 9, 40}));

    panel->ClearTimeLine();
    EXPECT_TRUE(panel->TimeLinePoints().empty());
    EXPECT_TRUE(panel->TimeLineEntries().empty());
    // The template stands beside the bar, under the root, so this search meets just the copies
    // that were placed on the bar. No frame runs in between: they must be gone at once.
    EXPECT_TRUE(panel->m_TimelineProgress->GetNode()->Find("Point_Set") == nullptr);
}

/// The locked-ship panel's digits, icon and buff icons; its names are left out, as they need the designs.
TEST(BattleHudLock, SlotDigitsAndSideColoursFollowTheUnitShown) {
    const Ref<Node> root = Node::Create("HP_Ship");
    const auto sprite = [&](std::string_view name, Color colour) {
        const Ref<ui::Sprite> made = Node::Create(std::string(name), root)->AddComponent<ui::Sprite>();
        made->SetColor(colour);
        return made;
    };
    const Ref<BattleUIHPShip> panel = root->AddComponent<BattleUIHPShip>();
    // Half transparent on purpose, to show that the panel takes the colour but not the alpha.
    const Color ourDigits{0.2f, 0.4f, 1, 0.5f};
    const Color theirIcon{1, 0.3f, 0.1f, 1};
    panel->lockIdx1Mine = sprite("One", ourDigits);
    panel->lockIdx10Mine = sprite("Ten", ourDigits);
    panel->lockIdxCenterMine = sprite("Center", ourDigits);
    panel->lockIdxHomeMine = sprite("Home", ourDigits);
    panel->lockIconMine = sprite("Icon", Color::White());
    panel->lockIconEnemy = sprite("EnemyIcon", theirIcon);
    panel->lockBuffIcon1Mine = sprite("Buff1", Color::White());
    // Must follow the sprites above, because it reads their colours and keeps them in static
    // fields that SetHP then paints with.
    panel->InitObjs();
    EXPECT_EQ(BattleUIHPShip::colorIdxMine, Color(0.2f, 0.4f, 1, 1)) << "taken from the template, made opaque";

    const Ref<UnitBehavior> ship = Node::Create("Ship")->AddComponent<UnitBehavior>();
    ship->m_IsOur = true;
    // The index counts from 0 and the slot shown from 1, so 8 shows as 9. One digit uses the
    // centre sprite, two digits use the ten and one sprites instead.
    ship->m_Index = 8;
    panel->SetHP(ship, nullptr);
    EXPECT_TRUE(panel->lockIdxCenterMine->GetNode()->IsActive());
    EXPECT_FALSE(panel->lockIdx10Mine->GetNode()->IsActive());
    EXPECT_EQ(panel->lockIdxCenterMine->SpriteName(), "number_ba009") << "slot 9 in one digit";
    EXPECT_FALSE(panel->lockIdxHomeMine->GetNode()->IsActive());

    ship->m_Index = 9;
    ship->m_IsOur = false;
    panel->SetHP(ship, nullptr);
    EXPECT_FALSE(panel->lockIdxCenterMine->GetNode()->IsActive());
    EXPECT_EQ(panel->lockIdx10Mine->SpriteName(), "number_ba001");
    EXPECT_EQ(panel->lockIdx1Mine->SpriteName(), "number_ba010") << "slot 10 in two digits, 0 drawn as 010";
    EXPECT_EQ(panel->lockIconMine->GetColor(), theirIcon) << "an enemy ship in our half takes the enemy's colours";
    // No enemy digit sprite was given, so the expected colour is the static field itself and not a
    // fixed value.
    EXPECT_EQ(panel->lockIdx1Mine->GetColor(), BattleUIHPShip::colorIdxEnemy);
    EXPECT_EQ(panel->lockBuffIcon1Mine->GetColor(), BattleUIHPShip::colorBuffEnemy);
    root->DestroyNow();
    // The ship is not a child of the root and has to be destroyed by itself.
    ship->GetNode()->DestroyNow();
}

}  // namespace
