/*
 * Checks the battle's on-screen widgets one at a time: ship bars, power bar and clock, side
 * panels, end banners, troop icons, troop lists and the area panel. Each test or fixture first
 * builds a small node tree with the names a widget looks for, then adds the widget, feeds it
 * values and reads back labels, colours and active states. The tree has to stand before the widget
 * binds to it, and the names in it are part of the contract. Fixtures based on CoreTest are used
 * where the core's clock or texts matter.
 */
#include <gmock/gmock.h>

#include "client/battle/regional/BattleInterface.h"
#include "client/battle/regional/MainBattle.h"
#include "client/battle/regional/hud/BattleEndBanners.h"
#include "client/battle/regional/hud/MainBattleUI.h"
#include "client/battle/regional/hud/MainBattleUIAreaInfo.h"
#include "client/battle/regional/hud/MainBattleUITroopList.h"
#include "client/battle/regional/hud/PlayerBattleWidgets.h"
#include "client/battle/regional/hud/UiShip.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/ui/foundation/text/Format.h"
#include "harness/Frames.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/tweeners/Tweeners.h"
#include "support/CoreTest.h"

namespace {

using engine::Node;

Ref<ui::Label> LabelAt(const Ref<Node>& parent, std::string name) {
    // Hands back the label and not its node. Callers that only need the label to be in the tree
    // drop the result.
    return Node::Create(std::move(name), parent)->AddComponent<ui::Label>();
}

TEST(RegionalShipBar, TheHullBarIsRedForAnEnemyAndBlueForAnyOtherSideAndTheShieldKeepsItsColour) {
    const Ref<Node> root = Node::Create("ShipBar");
    const auto bar = [&](const char* name, Color color) {
        const Ref<ui::ProgressBar> progress = Node::Create(name, root)->AddComponent<ui::ProgressBar>();
        // The fill is a child with its own sprite, and that sprite is returned, because the side's
        // colour goes on the fill.
        progress->bar = Node::Create("Fill", progress->GetNode())->AddComponent<ui::Sprite>();
        progress->bar->SetColor(color);
        return progress->bar;
    };
    // Both bars are made before SetUp. Their first colours, green and cyan, differ from the red
    // and blue expected later, so an untouched hull bar would be noticed.
    const Ref<ui::Widget> hull = bar("HP", Color::Rgb(0x00FF00)), shield = bar("Shield", Color::Rgb(0x00FFFF));
    const Ref<UiShip> ship = root->AddComponent<UiShip>();
    ship->SetUp(nullptr);
    const std::pair<FriendType, Color> cases[] = {{FriendType::Enemy, Color::Bytes(241, 79, 79)},
                                                  {FriendType::Self, Color::Bytes(61, 120, 228)},
                                                  {FriendType::Ally, Color::Bytes(61, 120, 228)}};
    for (const auto& [side, color] : cases) {
        ship->SetHpBarColor(side);
        EXPECT_EQ(hull->GetColor(), color) << static_cast<int>(side);
        // Checked for each side, since recolouring must reach the hull bar alone.
        EXPECT_EQ(shield->GetColor(), Color::Rgb(0x00FFFF));
    }
    root->DestroyNow();
}

/// In a crowded column each bar that would cover more than a fifth of itself of a nearer bar shown is left out, and
/// one left out covers nothing: the next bar down the column shows again.
TEST(RegionalShipBar, ABarThatWouldLieOverANearerOneIsLeftOut) {
    // Bars are 14 high, so for two in the same column a fifth is 2.8 pixels of overlap. At 11.4
    // apart they share 2.6 and both show; at 9.4 they share 4.6, about a third, and the farther
    // one goes.
    const auto bar = [](float x, float y) { return Rect(x, y, 72, 14); };
    struct Case {
        const char* name;
        // The order carries the meaning: a bar is judged against those before it that are shown,
        // so the first is always kept, even when it lies lower on the screen.
        std::vector<Rect> nearestFirst;
        std::vector<bool> shown;
    };
    // In the column of seven-pixel steps, the bar at 7 is half over the one at 0 and goes. The bar
    // at 14 only touches the one at 0, and the one at 7 no longer counts, so it shows. The bar at
    // 21 is then half over that one and goes.
    const Case cases[] = {
        {"apart", {bar(0, 0), bar(100, 0), bar(0, 40)}, {true, true, true}},
        {"a column two pixels apart", {bar(0, 0), bar(0, 2), bar(0, 4), bar(0, 16)}, {true, false, false, true}},
        {"a column every seven pixels", {bar(0, 0), bar(0, 7), bar(0, 14), bar(0, 21)}, {true, false, true, false}},
        {"less than a fifth covered shows", {bar(0, 0), bar(0, 11.4f)}, {true, true}},
        {"a third covered is left out", {bar(0, 0), bar(0, 9.4f)}, {true, false}},
        {"side by side, half over", {bar(0, 0), bar(36, 0), bar(72, 0)}, {true, false, true}},
        {"the farther left out, not the nearer", {bar(0, 3), bar(0, 0)}, {true, false}},
        {"none", {}, {}},
    };
    for (const Case& each : cases) EXPECT_EQ(UiShip::Readable(each.nearestFirst), each.shown) << each.name;
}

/// The power bar with its seven parts.
class RegionalPower : public testing::Test {
protected:
    void SetUp() override {
        root = Node::Create("PowerInfo");
        for (const char* side : {"LeftBar", "RightBar"}) {
            const Ref<Node> bar = Node::Create(side, root);
            bar->AddComponent<ui::ProgressBar>();
            // The dash marks a label nobody has written to, so a test can tell waiting from a
            // written 0.
            LabelAt(bar, "LabelPercent")->SetText("-");
            LabelAt(bar, "LabelValue")->SetText("-");
        }
        power = root->AddComponent<UI_PlayerBattle_PowerInfo>();
        // Called last, when both bars and their labels are in the tree for it to find.
        power->SetUp();
    }
    void TearDown() override { root->DestroyNow(); }
    std::string Text(std::string_view path) const { return root->Child<ui::Label>(path)->Text(); }
    float Fill(std::string_view bar) const { return root->Child<ui::ProgressBar>(bar)->Value(); }

    Ref<Node> root;
    Ref<UI_PlayerBattle_PowerInfo> power;
};

TEST_F(RegionalPower, BarsStayEmptyUntilTheMaximaAreKnown) {
    // No maximum has been given, so the values have nothing to be measured against and the call
    // leaves bars and labels alone.
    power->SetHPBar(500, 500);
    EXPECT_EQ(Fill("LeftBar"), 0);
    EXPECT_EQ(Text("LeftBar/LabelPercent"), "-") << "the labels wait too";
}

TEST_F(RegionalPower, ShowsWholePercentsAndValuesOfEachSide) {
    // Left gets a maximum of 3, right a maximum of 0. Counting the 0 as 1 avoids a division by
    // zero.
    power->UpdateMaxHP(3, 0);
    // Left: 2 of 3 is 66.67 percent, shown as 66. Right: 1234 of 1 would be far above the top and
    // is held at 100, while the value label still shows the full number.
    power->SetHPBar(2, 1234);
    EXPECT_EQ(Text("LeftBar/LabelPercent"), "66") << "cut, not rounded";
    EXPECT_EQ(Text("RightBar/LabelPercent"), "100") << "a maximum of 0 counts as 1";
    EXPECT_EQ(Text("RightBar/LabelValue"), "1,234");
    power->SetHPBar(0, 1);
    EXPECT_EQ(Text("LeftBar/LabelValue"), "0");
    EXPECT_EQ(Fill("LeftBar"), 0);
}

/// The power bar's clock, on the core's clock.
class RegionalClock : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        root = Node::Create("PowerInfo");
        // The tree holds just the clock's label, so SetUp also has to manage without the two bars.
        clock = LabelAt(root, "LabelTime");
        power = root->AddComponent<UI_PlayerBattle_PowerInfo>();
        power->SetUp();
    }
    void TearDown() override { root->DestroyNow(); }

    Ref<Node> root;
    Ref<ui::Label> clock;
    Ref<UI_PlayerBattle_PowerInfo> power;
};

TEST_F(RegionalClock, CountsFromTheBattlesStartAndStandsStillOnceItHasEnded) {
    // The clock shows the time since this moment. Setting it to the server's present time makes
    // the count start at zero.
    BattleInterface::m_BattleTime.Time = SysPlugin::GetServerTime();
    RunSeconds(3);
    // Only the beginning is compared, which leaves the last digit free for the exact frame on
    // which the label was written.
    EXPECT_THAT(std::string(clock->Text()), testing::StartsWith("00:0")) << clock->Text();
    power->StopClock(true);
    // A copy is taken after the stop, so the later comparisons are with fixed text and not with
    // the label's changing one.
    const std::string atTheEnd(clock->Text());
    RunSeconds(5);
    EXPECT_EQ(clock->Text(), atTheEnd) << "the battle is over";
    power->StopClock(false);
    RunSeconds(1);
    EXPECT_NE(clock->Text(), atTheEnd) << "a battle played again";
}

/// A side panel, with the designer texts of the sides.
class RegionalSides : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        root = Node::Create("Side");
        // The inner call makes the parent, so the sprite ends up at PositionIcon/Icon, the path
        // the checks use.
        Node::Create("Icon", Node::Create("PositionIcon", root))->AddComponent<ui::Sprite>();
        LabelAt(root, "Label");
        side = root->AddComponent<UI_PlayerBattle_TroopInfo>();
        side->SetUp();
    }
    void TearDown() override { root->DestroyNow(); }

    Ref<Node> root;
    Ref<UI_PlayerBattle_TroopInfo> side;
};

TEST_F(RegionalSides, NameAndMarkEachSideByWhereTheViewerStands) {
    struct Case {
        // These tell whether the panel's side attacks, whether the viewer fights at all, and
        // whether the side is the viewer's.
        bool attacks, viewerTakesPart, viewers;
        std::string forced;
        std::string icon, text;
    };
    // The icon follows the side's role and whose side it is, even for an onlooker. The text
    // depends on the viewer's part: a fighter reads Our Fleet or Enemy, an onlooker Attackers or
    // Defenders. A monster's name replaces both.
    const Case cases[] = {
        {true, true, true, "", "icon_attack_mine", "Our Fleet"},
        {false, true, false, "Void Leviathan", "icon_monster", "Void Leviathan"},
        {false, true, true, "", "icon_defend_mine", "Our Fleet"},
        {true, true, false, "", "icon_attack_enemy", "Enemy"},
        {true, false, true, "", "icon_attack_mine", "Attackers"},
        {false, false, false, "", "icon_defend_enemy", "Defenders"},
    };
    for (const Case& c : cases) {
        // One panel serves all the cases, so the empty name is passed on too: it has to undo the
        // monster's name from the case before.
        side->SetMonsterName(c.forced);
        side->SetIsAtkSideIcon(c.attacks, c.viewerTakesPart, c.viewers);
        EXPECT_EQ(root->Child<ui::Sprite>("PositionIcon/Icon")->SpriteName(), c.icon) << c.text;
        EXPECT_EQ(root->Child<ui::Label>("Label")->Text(), c.text);
    }
}

TEST_F(RegionalSides, APlunderShowsTheFirstFleetsCaptainsAndHidesTheOtherSlots) {
    const Ref<Node> hud = Node::Create("MainBattleUI");
    const Ref<Node> panel = Node::Create("IconCaptains", Node::Create("LeftTroopInfo", Node::Create("Main", hud)));
    for (int slot = 0; slot < 5; ++slot) {
        const Ref<Node> portrait = Node::Create("Slot" + std::to_string(slot), panel);
        portrait->AddComponent<ui::Sprite>();
        // The mark starts hidden, so finding it active later proves that the list switched it on.
        Node::Create("line", portrait)->SetActive(false);
    }
    const Ref<MainBattleUI> ui = hud->AddComponent<MainBattleUI>();
    ui->InitUi();
    // The encounter part is set up after the general one, and both come before the list is filled.
    ui->InitEncounterUi();
    // The first fleet on the left has two captains and the second has three. Only the first
    // decides, so slots 0 and 1 show and the other three are hidden.
    ui->ReflashEncounterList({{0, 777777}, {5, 6, 7}}, {});
    const std::vector<Ref<Node>>& slots = ui->LeftCaptainSlots();
    ASSERT_EQ(slots.size(), 5u);
    for (std::size_t k = 0; k < slots.size(); ++k) EXPECT_EQ(slots[k]->IsActive(), k < 2) << k;
    EXPECT_TRUE(slots[0]->Child("line")->IsActive()) << "no captain: the empty mark";
    // The slot itself stays active for a captain that cannot be found; just its portrait is
    // switched off.
    EXPECT_FALSE(slots[1]->GetComponent<ui::Sprite>()->IsEnabled()) << "an unknown captain: no portrait";
    hud->DestroyNow();
}

TEST(RegionalBanners, LightTheSideThatWonAndSayWhoAttacked) {
    struct Case {
        bool attackerWon, viewerAttacks;
        // The right side is the viewer's, so it wins when the two flags before it agree: an
        // attacking viewer with a won attack, or a defending one with a lost attack.
        bool rightWin;
        const char* viewerIcon;
        const char* otherIcon;
    };
    // Icons ending in 01 go to the viewer's side and those in 02 to the other. Attack or defence
    // follows who attacked, not who won.
    const Case cases[] = {
        {true, true, true, "VS_iconAttack01", "VS_iconDefense02"},
        {true, false, false, "VS_iconDefense01", "VS_iconAttack02"},
        {false, false, true, "VS_iconDefense01", "VS_iconAttack02"},
    };
    for (const Case& c : cases) {
        const Ref<Node> root = Node::Create("BattleResult");
        const Ref<engine::Animator> animator = root->AddComponent<engine::Animator>();
        const Ref<Node> all = Node::Create("All", Node::Create("Panel", root));
        for (const char* side : {"RightSide", "LeftSide"})
            Node::Create("Icon", Node::Create(side, all))->AddComponent<ui::Sprite>();
        const Ref<MainBattleUIBattleEnd> banner = root->AddComponent<MainBattleUIBattleEnd>();
        banner->SetWinSide(c.attackerWon, c.viewerAttacks, nullptr);
        EXPECT_EQ(animator->Flag("RightWin"), c.rightWin);
        EXPECT_EQ(animator->Flag("LeftWin"), !c.rightWin);
        EXPECT_TRUE(animator->Flag("In"));
        EXPECT_EQ(root->Child<ui::Sprite>("Panel/All/RightSide/Icon")->SpriteName(), c.viewerIcon);
        EXPECT_EQ(root->Child<ui::Sprite>("Panel/All/LeftSide/Icon")->SpriteName(), c.otherIcon);
        banner->OnClickBG();
        // A click right after the result has been set must not start the closing.
        EXPECT_FALSE(banner->IsClosing()) << "not before the banner rests in its end state";
        root->DestroyNow();
    }

    const Ref<Node> root = Node::Create("BattleMonsterResult");
    const Ref<engine::Animator> animator = root->AddComponent<engine::Animator>();
    const Ref<MonsterBattleUIBattleEnd> monster = root->AddComponent<MonsterBattleUIBattleEnd>();
    // The attack failed and the viewer was the attacker, so the defeat flag is raised. This banner
    // is given an animator and no side icons.
    monster->SetWinSide(false, true, nullptr);
    EXPECT_TRUE(animator->Flag("Defeat")) << "the viewer attacked and lost";
    EXPECT_FALSE(animator->Flag("Vitory"));
    root->DestroyNow();
}

TEST(RegionalTroopIcons, OneIconATroopThatCloseUpWhenOneGoes) {
    const Ref<Node> row = Node::Create("TroopIcons");
    const Ref<Node> prefab = Node::Create("TroopIcon");
    // The template is switched off and stands outside the row, so it is not one of the row's
    // icons.
    prefab->SetActive(false);
    Node::Create("Icon", prefab)->AddComponent<ui::Sprite>();
    const Ref<UI_PlayerBattle_TroopIconCtrl> icons = row->AddComponent<UI_PlayerBattle_TroopIconCtrl>();
    icons->troopIconPrefab = prefab;
    icons->SetUp();
    // Four requests for three different troops: the second request for 4 finds the icon made by
    // the first.
    for (const int64_t troop : {4, 5, 4, 6}) icons->GetTroopIcon(troop);
    ASSERT_EQ(icons->Icons().size(), 3u) << "a troop asked for again keeps its icon";
    icons->DeleteTroopIcon(4);
    // Troop 99 has no icon, so deleting it must change nothing; two icons remain either way.
    icons->DeleteTroopIcon(99);
    // Gives the remaining icons time to close the gap before their places are read: the first at 0
    // and the next one offset further.
    RunSeconds(0.5);
    ASSERT_EQ(icons->Icons().size(), 2u);
    EXPECT_FLOAT_EQ(icons->Icons()[0]->GetNode()->LocalPosition().x, 0);
    EXPECT_FLOAT_EQ(icons->Icons()[1]->GetNode()->LocalPosition().x, icons->offset);

    icons->Icons()[0]->SetStatus(ePlayerBattleTroopStatus::NONE);
    EXPECT_FALSE(icons->Icons()[0]->GetNode()->Child("Icon")->IsActive());
    icons->Icons()[1]->SetStatus(ePlayerBattleTroopStatus::ENEMY_DEATH);
    EXPECT_EQ(icons->Icons()[1]->GetNode()->Child<ui::Sprite>("Icon")->GetColor(), Color::Bytes(92, 40, 30));
    row->DestroyNow();
    // The template is not a child of the row, so it has to be destroyed separately.
    prefab->DestroyNow();
}

}  // namespace

namespace {

/// A side's troop list with its parts, one entry template of two captain slots.
class RegionalTroopList : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        root = Node::Create("LeftTroopList");
        Node::Create("BG", root);
        const Ref<Node> anim = Node::Create("Anim", Node::Create("Anchor", root));
        anim->AddComponent<ui::TweenPosition>();
        const Ref<Node> menu = Node::Create("Menu", anim);
        LabelAt(menu, "Label_Title");
        const Ref<Node> orig = Node::Create("orig", menu);
        // The entry named orig is a pattern, not an entry of the list, and is kept hidden.
        orig->SetActive(false);
        Node::Create("IconTroop", orig)->AddComponent<ui::Sprite>();
        LabelAt(orig, "Label_Name");
        const Ref<Node> captains = Node::Create("IconCaptain", orig);
        for (const char* slot : {"C0", "C1"}) {
            const Ref<Node> portrait = Node::Create(slot, captains);
            portrait->AddComponent<ui::Sprite>();
            Node::Create("line", portrait);
        }
        Node::Create("TroopList", menu)->AddComponent<ui::Grid>();
        // No separate set-up call follows: the title is already written once the component has
        // been added.
        list = root->AddComponent<MainBattleUITroopList>();
    }
    void TearDown() override { root->DestroyNow(); }

    Ref<Node> root;
    Ref<MainBattleUITroopList> list;
};

TEST_F(RegionalTroopList, FillsAnEntryForEachFleetThatAllThreeListsNameAndHidesTheRest) {
    EXPECT_EQ(root->Child<ui::Label>("Anchor/Anim/Menu/Label_Title")->Text(), "Troops");
    // Three full entries come first, so that the shorter second call has something to hide.
    list->AddData({FriendType::Self, FriendType::Ally, FriendType::Enemy}, {"One", "Two", "Three"}, {{}, {}, {}});
    // Two sides, three names and three captain lists: the shortest decides, so two entries are
    // filled and Gamma is not shown.
    list->AddData({FriendType::Self, FriendType::Enemy}, {"Alpha", "Beta", "Gamma"}, {{}, {0}, {}});
    const auto& entries = list->Entries();
    // The third entry is hidden but kept, so the count stays at three.
    ASSERT_EQ(entries.size(), 3u);
    std::vector<bool> shown;
    for (const auto& entry : entries) shown.push_back(entry->GetNode()->IsActive());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(entries[1]->GetNode()->Child<ui::Label>("Label_Name")->Text(), "Beta");
    EXPECT_EQ(entries[0]->GetNode()->Child<ui::Sprite>("IconTroop")->GetColor(),
              Format::GetPlayerBattleTroopColor(ePlayerBattleTroopStatus::SELF_NORMALM));
    EXPECT_EQ(entries[1]->GetNode()->Child<ui::Sprite>("IconTroop")->GetColor(),
              Format::GetPlayerBattleTroopColor(ePlayerBattleTroopStatus::ENEMY_NORMAL));
    const std::vector<Ref<Node>>& marks = entries[1]->EmptySlotMarks();
    // The template has two slots and Beta's list holds a single 0. A 0 means no captain and the
    // second slot has no number at all, so both count as empty.
    ASSERT_EQ(marks.size(), entries[1]->CaptainSlots().size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const Ref<Node>& slot = entries[1]->CaptainSlots()[i];
        EXPECT_FALSE(slot->GetComponent<ui::Sprite>()->IsEnabled());
        EXPECT_EQ(marks[i], slot->Child("line"));
        EXPECT_TRUE(marks[i]->IsActive()) << "an empty slot shows its mark";
    }
}

TEST_F(RegionalTroopList, OpensFromItsSidesEdgeAndItsBackgroundClosesIt) {
    // Hidden first, so that ShowPage has to switch the page on itself.
    root->SetActive(false);
    list->ShowPage(true);
    EXPECT_TRUE(root->IsActive());
    const Ref<ui::TweenPosition> tween = root->Child<ui::TweenPosition>("Anchor/Anim");
    // The left page starts at a negative x and ends at a positive one. After ShowPage(false) the
    // start is positive, so the same list can serve either side.
    EXPECT_LT(tween->from.x, 0);
    EXPECT_GT(tween->to.x, 0);
    list->ShowPage(false);
    EXPECT_GT(tween->from.x, 0) << "the right list comes in from the right";
    list->OnClickBGClose();
    // Closing takes some frames: the page moves out first, and sixty frames are allowed before it
    // must be off.
    RunFrames(60);
    EXPECT_FALSE(root->IsActive());
}

}  // namespace

namespace {

TEST_F(RegionalTroopList, TheAreaPanelCountsEachAreasTroopsOfTheFortresssOwnerOnly) {
    const Ref<Node> battleNode = Node::Create("MainBattle");
    const Ref<MainBattle> battle = battleNode->AddComponent<MainBattle>();
    // The panel takes war answers for this player only, so the number is set before the first
    // answer arrives.
    battle->TargetPlayerID = 77;
    const Ref<Node> panel = Node::Create("AreaInfo");
    std::vector<Ref<ui::Label>> ally, enemy;
    const Ref<Node> areas = Node::Create("Area", panel);
    for (const char* side : {"Ally", "Enemy"}) {
        const Ref<Node> group = Node::Create(side, areas);
        // Labels are stored in the order of their areas, so ally[2] and enemy[2] are the two sides
        // of area 2.
        for (const char* area : {"0", "1", "2"})
            (side == std::string("Ally") ? ally : enemy).push_back(LabelAt(Node::Create(area, group), "Label"));
    }
    const Ref<ui::Label> attack = LabelAt(Node::Create("Attack", panel), "Label");
    const Ref<ui::Label> defend = LabelAt(Node::Create("Defend", panel), "Label");
    const Ref<MainBattleUIAreaInfo> info = panel->AddComponent<MainBattleUIAreaInfo>();

    // Three areas of six values each. Within an area, place 4 counts the attackers and place 5 the
    // defenders, so area 2 has its defenders at 2 * 6 + 5 = 17. Five is taken off each: 9 gives 4,
    // 12 gives 7, 5 gives 0, and 3 stops at 0.
    std::vector<int> values(18, 0);
    values[4] = 9;    // area 0: 4 attack
    values[5] = 3;    // and none defend (never below 0)
    values[10] = 5;   // area 1: none attack
    values[17] = 12;  // area 2: 7 defend
    info->OnRespQueryPlayerWarInfo(78, values);
    EXPECT_EQ(attack->Text(), "") << "another player's war";
    // One value short of eighteen: the whole answer is dropped instead of filling the areas it
    // does cover.
    info->OnRespQueryPlayerWarInfo(77, std::span<const int>(values).first(17));
    EXPECT_EQ(attack->Text(), "") << "a short answer";
    // Has to come before the answer, since it decides which column gets the defenders.
    info->SetIsAtkSide(false);
    info->OnRespQueryPlayerWarInfo(77, values);
    // The totals add up the areas: 4 + 0 + 0 attack and 0 + 0 + 7 defend.
    EXPECT_EQ(attack->Text(), "4");
    EXPECT_EQ(defend->Text(), "7");
    EXPECT_EQ(ally[2]->Text(), "7") << "the viewer defends: their side shows the defenders";
    EXPECT_EQ(enemy[0]->Text(), "4");
    // Neither node hangs under the fixture's root, so TearDown would not remove them.
    panel->DestroyNow();
    battleNode->DestroyNow();
}

}  // namespace
