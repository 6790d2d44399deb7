/*
 * Tests the sections that make up a mail report, from resource cards and unit rows to commander
 * cells, station holograms and the debug pages. One fixture clones a single template under the
 * interface root, fills it with made-up numbers and reads back the texts, sizes and active flags.
 * The other goes through the real mail window to an opened report and drives its debug block from
 * there. Changes to a node are mostly followed by one or two driver frames before the result is
 * read, because layout and removal are checked as they stand after a frame. Some checks touch
 * static fields that outlive a test, such as the report flags, which the second fixture saves and
 * puts back.
 */
#include <string>
#include <vector>

#include "client/battle/PlayerBattleMain.h"
#include "client/battle/regional/BattleReportBase.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/mail/MailManager.h"
#include "client/mail/SysPluginMail.h"
#include "client/mail/report_views/BlockBattleTitle.h"
#include "client/mail/report_views/BlockCtrl.h"
#include "client/mail/report_views/BlockDebugPages.h"
#include "client/mail/report_views/BlockMiningResource.h"
#include "client/mail/report_views/BlockPvETest.h"
#include "client/mail/report_views/BlockPvpCmd.h"
#include "client/mail/report_views/BlockPvpStat.h"
#include "client/mail/report_views/PVPBattleDetailScr.h"
#include "client/mail/report_views/ResourcesBlockScr.h"
#include "client/mail/report_views/ScoreBlockScr.h"
#include "client/mail/report_views/SpaceStationRenderTexture.h"
#include "client/mail/report_views/StatisticsBlockScr.h"
#include "client/mail/reports/BaseWarBattleReportReport.h"
#include "client/mail/reports/ReportWarpper.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/MailEnums.h"
#include "driver/Target.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/scene/Layers.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/layout/Grid.h"
#include "support/OfflineCore.h"

namespace {

/// A copy of a template of the report pages in the running game, awake and started.
class Sections : public WindowTest {
protected:
    // Clones the template under the interface root and switches the copy on explicitly, so a
    // template stored inactive works too. The two frames run before the caller gets the node,
    // which lets callers fetch components and measure rectangles at once. A test that must fill
    // the section before its first frame has to clone it by hand instead.
    Ref<Node> Place(std::string_view path) {
        const Ref<Node> made = LoadPart(path)->Clone(UIRoot());
        made->SetActive(true);
        driver.Frames(2);
        return made;
    }

    // Gives an empty reference while there is no flow manager, instead of reading through a null
    // instance.
    static Ref<Node> UIRoot() { return FlowMgr::instance ? FlowMgr::instance->GetNode() : nullptr; }
};

// Every good that a raid or a field brings sits inside its card, where the fourth spilled below the card's edge.
TEST_F(Sections, APlunderCardHoldsAllItsGoodsInsideItsFrame) {
    const Ref<Node> card = Place("UI/Mail/Blocks/MiningResource");
    const Ref<BlockMiningResource> block = card->GetComponent<BlockMiningResource>();
    ASSERT_TRUE(block);
    BlockMiningResource::Amounts goods;
    // Four goods get seven-digit amounts and the fifth a shorter one, so the labels are wide as
    // well as numerous.
    for (uint16_t type = 1; type <= 4; ++type) goods[type] = 1'234'567;
    goods[5] = 12'345;
    block->SetResource(goods, nullptr);
    driver.Frames(2);
    // The frame and the labels are all measured relative to the card, so their rectangles can be
    // compared directly.
    const Rect frame = card->GetComponent<ui::Widget>()->RectIn(card);
    int shown = 0;
    for (const Ref<ui::Label>& label : card->Child("Grid")->FindAllInChildren<ui::Label>()) {
        // Hidden labels are left out of both the bounds check and the count.
        if (!label->GetNode()->IsActiveInHierarchy()) continue;
        ++shown;
        const Rect rect = label->RectIn(card);
        // The far edges are compared with <=, so a label that ends exactly on the card's edge
        // still counts as inside.
        EXPECT_TRUE(frame.Contains(rect.Min()) && rect.XMax() <= frame.XMax() && rect.YMax() <= frame.YMax())
            << label->Text() << " lies outside the card";
    }
    // Without this count the loop above would pass on a grid that shows nothing.
    EXPECT_GE(shown, 4);
}

// A side's name stops short of the "Defeat" badge beside it, where a long name ran into it.
TEST_F(Sections, ASidesNameKeepsClearOfItsDefeatBadge) {
    const Ref<Node> side = Place("UI/Mail/Blocks/BattleSide");
    side->Child("Defeat")->SetActive(true);
    const Ref<ui::Label> name = side->Child<ui::Label>("Lord/Name");
    name->SetText("Commander2001 of the Outer Rim");
    // The rectangles are read after the new text and the badge have been through layout.
    driver.Frames(2);
    const Rect badge = side->Child<ui::Widget>("Defeat")->RectIn(side);
    // At least 4 units must stay free: with the badge starting at 200, a name ending at 196 passes
    // and one ending at 197 fails.
    EXPECT_LE(name->RectIn(side).XMax() + 4, badge.x);
}

// Fills rows of the attacker's table by index and reads the widgets back. The bar's width is the
// hull share of 200 units: 50 of 200 is 25%, hence a width of 50. A maximum of 0 must give "0%"
// and an empty bar, not a division by zero.
TEST_F(Sections, AUnitRowShowsItsHullAsAShareAndABarOfTwoHundred) {
    const Ref<Node> panel = Place("UI/Mail/Debug/PvpDetailPanel");
    const Ref<BlockPvpStat> stat = panel->Find<BlockPvpStat>("Scroll/Content/Stat");
    stat->SetAtkCount(5, 2);
    ASSERT_EQ(stat->AtkRows().size(), 5u);
    const struct {
        int cur, max;
        std::string percent;
        float width;
    } cases[] = {{50, 200, "25%", 50}, {7, 0, "0%", 0}, {200, 200, "100%", 200}};
    UnitStatistics hits;
    hits.DMG_PHY = 12;
    hits.UNIT_DESTROY = 3;
    for (const auto& c : cases) {
        // The same row is filled again for each case, so a later call must fully replace the
        // percentage and width of the earlier one.
        stat->SetAtkData(0, "Frigate", hits, c.cur, c.max, false);
        const Ref<BlockPvpStatSingle>& row = stat->AtkRows().front();
        EXPECT_EQ(row->m_Percent->Text(), c.percent);
        EXPECT_FLOAT_EQ(row->m_HPBar->Width(), c.width);
    }
    // Fills a second row with the last flag set; the colour check on that row's background below
    // depends on it. The texts of row 0 are read after this call, which also shows that filling
    // one row leaves its neighbour alone.
    stat->SetAtkData(1, "Frigate", hits, 1, 2, true);
    EXPECT_EQ(stat->AtkRows().at(0)->m_Wp1->Text(), "12");
    EXPECT_EQ(stat->AtkRows().at(0)->m_Kill->Text(), "3");
    // Rows beyond the filled ones keep the empty look.
    for (int i = 2; i < 5; ++i) {
        const Ref<Node> button = stat->AtkRows().at(i)->m_SwitchBtn->GetNode();
        EXPECT_FALSE(button->Find("Ship")->IsActive()) << i;
        EXPECT_TRUE(button->Find("Cmd/None")->IsActive()) << i;
    }
    EXPECT_EQ(stat->AtkRows().at(1)->m_CmdBg->GetColor(), (Color{0, 0, 1, 1}));
    // Shrinking from five rows to two must drop the surplus rows, not merely blank them.
    stat->SetAtkCount(2, 2);
    driver.Frames(1);
    EXPECT_EQ(stat->AtkRows().size(), 2u);
}

TEST_F(Sections, ACommanderCellTakesItsStateBadgeAndExperienceWithinBounds) {
    const struct {
        int percent, state;
    } states[] = {{50, BlockPvpCmdSingle::IDLE},
                  {100, BlockPvpCmdSingle::IDLE},
                  {49, BlockPvpCmdSingle::BREAK},
                  {-3, BlockPvpCmdSingle::BREAK},
                  {0, BlockPvpCmdSingle::DESTROY}};
    // The boundary lies between 49 and 50: 50 still counts as idle and 49 as broken. The destroyed
    // state belongs to exactly 0, so -3 falls under broken.
    for (const auto& c : states) EXPECT_EQ(BlockPvpCmd::StateOf(c.percent), c.state) << c.percent;

    const Ref<Node> panel = Place("UI/Mail/Debug/PvpDetailPanel");
    const Ref<BlockPvpCmd> commanders = panel->Find<BlockPvpCmd>("Scroll/Content/Cmd");
    commanders->SetCount(1);
    const Ref<BlockPvpCmdSingle> cell = commanders->Cells().front();
    const struct {
        int level;
        std::string badge;
    } badges[] = {{0, "rank_cmd00"}, {7, "rank_cmd04"}, {-3, "rank_cmd01"}, {2, "rank_cmd02"}};
    // Levels outside the badges' range are clamped: 7 takes badge 04 and -3 takes badge 01. Zero
    // is a case of its own with badge 00, so it must not be clamped up to 1.
    for (const auto& c : badges) {
        cell->SetCmdLevel(c.level);
        EXPECT_EQ(cell->m_Level->SpriteName(), c.badge) << c.level;
    }
    // Experience is held between 0 and 999,999 and carries a plus sign even at zero.
    cell->SetExp(1234567);
    EXPECT_EQ(cell->m_Exp->Text(), "+999,999");
    cell->SetExp(-5);
    EXPECT_EQ(cell->m_Exp->Text(), "+0");
    // A path with no portrait behind it hides the picture and shows the empty placeholder, so
    // exactly one of the two is visible.
    cell->SetCmdIconPath("No/Such/Portrait");
    EXPECT_FALSE(cell->m_CmdIcon->IsActive());
    EXPECT_TRUE(cell->m_CmdIconEmpty->IsActive());
    // With both flags set the MVP background wins and the prisoner one stays off.
    cell->SetBgStateExp(true, true);
    EXPECT_TRUE(cell->m_BgStateMVP->IsActive());
    EXPECT_FALSE(cell->m_BgStatePrisoner->IsActive());
}

TEST(TestPanels, SelectionsWrapAndTheBaseWarTestStaysInItsBounds) {
    // The results are remainders that are never negative: 0 - 10 = -10 lies 2 above -12, giving 2,
    // and 1 + 10 = 11 leaves 2 when divided by 3. A count of 0 has no valid index, so the answer
    // is -1.
    EXPECT_EQ(BlockPvETest::Stepped(0, -10, 3), 2);
    EXPECT_EQ(BlockPvETest::Stepped(2, 1, 3), 0);
    EXPECT_EQ(BlockPvETest::Stepped(1, 10, 3), 2);
    EXPECT_EQ(BlockPvETest::Stepped(0, -1, 0), -1);
    // The object's steps write to static fields of PlayerBattleMain, which is where the bounds are
    // read.
    BlockBaseWarTest test;
    for (int i = 0; i < 5; ++i) test.MoveStatePre();
    EXPECT_EQ(PlayerBattleMain::TestBattleState, 100);
    for (int i = 0; i < 5; ++i) test.MoveStateNext();
    EXPECT_EQ(PlayerBattleMain::TestBattleState, 101);
    // The span from 3 to 20 is 17, so thirty calls each way run past the end, and the surplus ones
    // must leave the value at its bound.
    for (int i = 0; i < 30; ++i) test.MoveTeamCntNext();
    EXPECT_EQ(PlayerBattleMain::TestCount, 20);
    for (int i = 0; i < 30; ++i) test.MoveTeamCntPre();
    EXPECT_EQ(PlayerBattleMain::TestCount, 3);
}

TEST_F(Sections, AVipLevelOfTwoDigitsIsSplitAndOneOfOneDigitStandsAlone) {
    const Ref<Node> panel = Place("UI/Mail/Debug/PvpBuffPanel");
    const Ref<PvpBuffCtrl> buffs = panel->GetComponent<PvpBuffCtrl>();
    // The fourth argument is the VIP level. 11 is split over the two digit labels as "1" and "1",
    // and the single-digit label is hidden. The first argument picks the attacker's side or the
    // defender's.
    buffs->SetData(true, "Ada", 12, 11, UserMapInfo(1, 26, 30));
    EXPECT_EQ(buffs->m_AtkVip1->Text(), "1");
    EXPECT_EQ(buffs->m_AtkVip10->Text(), "1");
    EXPECT_FALSE(buffs->m_AtkVipS->IsActive());
    EXPECT_EQ(buffs->m_AtkPos->Text(), "G:1, X:26, Y:30");
    // A level of 3 takes the opposite path: the single label shows "3" and the label for a split
    // digit goes dark.
    buffs->SetData(false, "Borin", 7, 3, UserMapInfo());
    EXPECT_TRUE(buffs->m_DefVipS->IsActive());
    EXPECT_FALSE(buffs->m_DefVip1->IsActive());
    EXPECT_EQ(buffs->m_DefVipS->Text(), "3");
    // A buff entry of {0, 0} stands for having no buffs: it still makes a row, named "NONE" and
    // with an empty number.
    buffs->SetBuff(true, {{0, 0}});
    driver.Frames(1);
    // The row is looked up as the grid's last child, so this relies on new rows being appended at
    // the end.
    const Ref<Node> row = buffs->m_AtkGrid->GetNode()->Children().back();
    EXPECT_EQ(row->Find<ui::Label>("Content/Name/Label")->Text(), "NONE");
    EXPECT_EQ(row->Find<ui::Label>("Content/Number/Label")->Text(), "");
}

TEST_F(Sections, ResourceTotalsShowTheirTypesButHeliumAndADashForNothing) {
    const Ref<Node> made = LoadPart("UI/Mail/Debug/ResourcesSection")->Clone(UIRoot());
    made->SetActive(true);
    // SetUp runs here before the first frame, which is why the part is not made through Place.
    // Type n goes to container n - 1: type 1 is hidden although its amount is 10, so the type
    // decides and not the amount, while type 2 with an amount of 0 stays and shows "--".
    made->GetComponent<ResourcesBlockScr>()->SetUp("Totals", {{1, 10}, {2, 0}, {3, 3000}, {4, 4}, {5, 5}});
    driver.Frames(2);
    EXPECT_FALSE(made->Find("Grid/Container0")->IsActive());
    EXPECT_EQ(made->Find<ui::Label>("Grid/Container1/Label")->Text(), "--");
    EXPECT_EQ(made->Find<ui::Label>("Grid/Container2/Label")->Text(), "3,000");
    EXPECT_TRUE(made->Find("Grid/Container4")->IsActive());
}

TEST_F(Sections, AStationShowsItsHullAsAShare) {
    const Ref<Node> made = Place("UI/Mail/Debug/StationSection");
    // The hull has 1500 of 3000, so its bar stands at 0.5. The shield's numbers are zero, and its
    // bar must read 0 and not the undefined result of 0 / 0.
    made->GetComponent<SpaceStationStatusBlockScr>()->showSpaceStation({}, {}, {}, {}, 1500, 0, 3000, 0, "Base", 12);
    EXPECT_FLOAT_EQ(made->Find<ui::ProgressBar>("Content/Data/Hp/Progress")->Value(), 0.5F);
    EXPECT_EQ(made->Find<ui::Label>("Content/Data/Hp/Number/Label")->Text(), "1,500/3,000");
    EXPECT_FLOAT_EQ(made->Find<ui::ProgressBar>("Content/Data/Shield/Progress")->Value(), 0);
}

TEST_F(Sections, AStationHologramReplacesTheLastAndKeepsItsCamera) {
    const Ref<Node> panel = Place("UI/Mail/Debug/PvpTroopPanel");
    const Ref<SpaceStationRenderTexture> station = panel->Find<SpaceStationRenderTexture>("Station");
    station->setGameObject(5);
    // The second call replaces the first model. After a frame two children are left, the camera
    // and the level 3 model, whose name is built from the number passed.
    station->setGameObject(3);
    driver.Frames(1);
    const std::vector<Ref<Node>> children = station->GetNode()->Children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_TRUE(station->GetNode()->Find("Camera"));
    const Ref<Node> model = station->GetNode()->Find("base_lv3_holo(Clone)");
    ASSERT_TRUE(model);
    const int layer = engine::LayerNamed("RenderTexture");
    EXPECT_EQ(model->Layer(), layer);
    // The model's direct children must be on the layer as well, since a camera chooses what to
    // draw by the layer of each node and not by that of its parent.
    for (const Ref<Node>& part : model->Children()) EXPECT_EQ(part->Layer(), layer) << part->Name();
    // No model exists for 99, so the old one is removed and nothing takes its place; the one
    // remaining child is the camera.
    station->setGameObject(99);
    driver.Frames(1);
    EXPECT_EQ(station->GetNode()->ChildCount(), 1);
}

/// Whether the camera draws the node's origin, or a point that far above it: in its view, in front of it, on a layer
/// it sees.
bool Draws(const engine::Camera& camera, const Ref<Node>& node, float above = 0) {
    // In viewport space x and y run from 0 to 1 across the picture, and z is the distance in front
    // of the camera, so z is compared with the clip planes. The offset is added along the world's
    // y axis and ignores the node's own rotation.
    const Vec3 seen = camera.WorldToViewport(node->Position() + Vec3{0, above, 0});
    return camera.Sees(node->Layer()) && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 &&
           seen.z > camera.nearClip && seen.z < camera.farClip;
}

// A battle report's head gives each commander's picture a material of its own, which goes with the head.
TEST_F(Sections, ABattleTitlesCommanderMaterialsGoWithIt) {
    const Ref<Node> title = Place("UI/Mail/Debug/BattleTitleSection");
    const Ref<engine::Material> atk = title->Find<ui::Picture>("Atk/Cmd")->GetMaterial();
    const Ref<engine::Material> def = title->Find<ui::Picture>("Def/Cmd")->GetMaterial();
    ASSERT_TRUE(atk && def);
    // Two distinct materials mean that changing one commander's picture cannot change the other's.
    EXPECT_NE(atk.Get(), def.Get());
    title->DestroyNow();
    driver.Frames(1);
    // A Ref tests false once its object is destroyed and does not keep it alive, so the references
    // held here show that the materials went with the title.
    EXPECT_FALSE(atk);
    EXPECT_FALSE(def);
}

TEST_F(Sections, TheHologramAndCommandersAreDrawnIntoThePicturesThatShowThem) {
    const Ref<Node> panel = Place("UI/Mail/Debug/PvpTroopPanel");
    // An empty report is enough here: the station then shows its level 5 model, which is looked up
    // by name below.
    panel->GetComponent<PVPBattleDetailScr>()->SetReport(nullptr, {}, {});
    driver.Frames(1);
    const Ref<SpaceStationRenderTexture> station = panel->Find<SpaceStationRenderTexture>("Station");
    const Ref<engine::Camera> camera = station->m_Camera;
    ASSERT_TRUE(camera && camera->target);
    EXPECT_EQ(panel->Find<ui::Picture>("Scroll/Table/Home04/Hologram")->GetTexture(), camera->target);
    // The mask must equal this single layer, so that nothing else in the scene gets into the
    // hologram's picture.
    EXPECT_EQ(camera->layerMask, engine::MaskOf(engine::LayerNamed("RenderTexture")));
    const Ref<Node> model = station->GetNode()->Find("base_lv5_holo(Clone)");
    ASSERT_TRUE(model);
    EXPECT_TRUE(Draws(*camera, model));
    // Under the interface's scale the model would stand inside the camera's near plane.
    EXPECT_FLOAT_EQ(station->GetNode()->WorldScale().y, 1);

    // The troop panel is left open on purpose: its hologram is in the scene at the same time, so
    // the check that the commanders' cameras do not draw it means something.
    const Ref<Node> title = Place("UI/Mail/Debug/BattleTitleSection");
    driver.Frames(1);
    const Ref<CmdRenderTexture> sides[] = {title->Find<CmdRenderTexture>("Cameras/Atk"),
                                           title->Find<CmdRenderTexture>("Cameras/Def")};
    // Both sides get the same commander, so the two figures have identical names and have to be
    // told apart by the camera node they hang under.
    for (const Ref<CmdRenderTexture>& side : sides) side->SetCmdID(0, true, true);
    driver.Frames(1);
    const char* pictures[] = {"Atk/Cmd", "Def/Cmd"};
    for (int side = 0; side < 2; ++side) {
        const Ref<engine::Camera> eye = sides[side]->m_Camera;
        ASSERT_TRUE(eye && eye->target) << pictures[side];
        EXPECT_EQ(title->Find<ui::Picture>(pictures[side])->GetTexture(), eye->target) << pictures[side];
        const Ref<Node> own = sides[side]->GetNode()->Find("Spine_0032(Clone)/Half");
        // 1 - side is the opposite index: 0 gives 1 and 1 gives 0.
        const Ref<Node> other = sides[1 - side]->GetNode()->Find("Spine_0032(Clone)/Half");
        ASSERT_TRUE(own && other) << pictures[side];
        // A half figure is framed at the head, above the model's feet.
        constexpr float kHead = 1.4F;
        EXPECT_TRUE(Draws(*eye, own, kHead)) << pictures[side];
        // Each camera must miss the other side's figure, or both commanders would appear in one
        // picture.
        EXPECT_FALSE(Draws(*eye, other, kHead)) << pictures[side];
        EXPECT_FALSE(Draws(*eye, model)) << pictures[side];
        EXPECT_FLOAT_EQ(sides[side]->GetNode()->WorldScale().y, 1) << pictures[side];
    }
}

/// The debug block of a battle report, switched on as a tester does.
class DebugPages : public WindowTest {
protected:
    // The flags are static and shared by all tests, so they are saved before being filled; saving
    // afterwards would make TearDown restore the changed values.
    void SetUp() override {
        WindowTest::SetUp();
        Offline("NeighbourLife", 0);
        Offline("ClearMail");
        saved = SysPluginMail::bShowReportFlag;
        SysPluginMail::bShowReportFlag.fill(true);
    }
    void TearDown() override { SysPluginMail::bShowReportFlag = saved; }

    // Opens the mail window on a chosen tab, shows its first mail and returns the debug block of
    // that report. The offline answer and the tab index are set before the scene opens, and the
    // detail is requested only once the window exists and its page has loaded. The result is empty
    // if the report has no debug block, so callers assert it first.
    Ref<BlockDebugPages> OpenReport() {
        Offline("WarReport", 2);
        UIMailMainMgr2::Last_Select_Tab_Index = 1;
        MailManager::Instance().OpenMailScene();
        driver.WaitFor("the mail window",
                       [] { return UIMailMainMgr2::instance && UIMailMainMgr2::instance->IsLoadPageFinish(); });
        driver.Wait(0.5);
        UIMailMainMgr2::instance->ShowMailDetail(0);
        driver.Wait(1);
        const Ref<BlockCtrl> body = UIMailMainMgr2::instance->Child<BlockCtrl>("Detail");
        const Ref<Node> debug = body->GetBlock(BlockID::Debug, 0);
        return debug ? debug->GetComponent<BlockDebugPages>() : nullptr;
    }

    // Must have the same length as the flag array it copies, because an array's size is part of
    // its type.
    std::array<bool, 13> saved{};
};

TEST_F(DebugPages, TheDebugBlockOpensEachPageOfSectionsFilledFromTheReport) {
    const Ref<BlockDebugPages> pages = OpenReport();
    ASSERT_TRUE(pages);
    pages->OpenSections();
    driver.Frames(2);
    ASSERT_TRUE(pages->OpenPage());
    const Ref<Node> sections = pages->OpenPage();
    // This is the text of an unset position, so any other value shows that the place was taken
    // from the report.
    EXPECT_NE(sections->Find<ui::Label>("Content/Scroll/Table/RePlay/Titel/PositionLabel")->Text(), "G:1 X:0 Y:0");
    EXPECT_EQ(sections->Find<ui::Label>("Content/Scroll/Table/Fail/Label")->Text(), "Victory");
    const Ref<StatisticsBlockScr> statistics = sections->Find<StatisticsBlockScr>("Content/Scroll/Table/Statistics");
    // The heading over the two sides' resources and the one over their kill counters.
    EXPECT_EQ(statistics->GetNode()->Find<ui::Label>("Container/Label0")->Text(), "Resources Spent");
    EXPECT_EQ(statistics->GetNode()->Find<ui::Label>("Container/Label1")->Text(), "Ships Destroyed");
    statistics->openUserPlayersPanel(nullptr);
    driver.WaitFor("the list of players", [&] { return statistics->ShownRows() > 0; });
    // Opening the list a second time must not add the players again: one row is still expected,
    // not two.
    statistics->openUserPlayersPanel(nullptr);
    driver.WaitFor("the list again", [&] { return statistics->ShownRows() > 0; });
    EXPECT_EQ(statistics->ShownRows(), 1);
    pages->OpenPvp();
    driver.Frames(2);
    EXPECT_TRUE(pages->OpenPage()->Find("Content/Buffs"));
    // Opening another page destroys the previous one, so a reference to an old page turns false
    // and must be fetched anew through OpenPage.
    EXPECT_FALSE(sections);
    pages->OpenTests();
    driver.Frames(2);
    EXPECT_TRUE(pages->OpenPage()->Find<BlockPvETest>("Content/PvE"));
}

// The commanders' panel, open over the statistics card, takes the touches on it: a tap where a side's button lies
// under it lands on the panel, not on the button, which shows the panel again and changes nothing.
TEST_F(DebugPages, TheOpenCommandersPanelTakesTheTouchesOverTheSidesButtons) {
    const Ref<BlockDebugPages> pages = OpenReport();
    ASSERT_TRUE(pages);
    pages->OpenSections();
    driver.Frames(2);
    ASSERT_TRUE(pages->OpenPage());
    const Ref<StatisticsBlockScr> statistics =
        pages->OpenPage()->Find<StatisticsBlockScr>("Content/Scroll/Table/Statistics");
    const Ref<Node> panel = statistics->GetNode()->Find("Players");
    const Ref<Node> own = statistics->GetNode()->Find("Titel/UserBtn");
    ASSERT_TRUE(panel && own);
    // Establishes the starting point: the button's centre can be hit while the panel is shut, so a
    // different hit later is due to the panel.
    ASSERT_EQ(ui::Events::HitAt(ScreenRectOf(own)->Center()), own) << "with the panel shut the button takes the tap";
    statistics->openUserPlayersPanel(nullptr);
    driver.Frames(2);
    for (const char* side : {"Titel/UserBtn", "Titel/ObjUserBtn"}) {
        SCOPED_TRACE(side);
        // The touch may land on a child of the panel, so the loop climbs the parents until it
        // meets the panel or runs out. In the second case hit is empty and the comparison fails.
        Ref<Node> hit = ui::Events::HitAt(ScreenRectOf(statistics->GetNode()->Find(side))->Center());
        while (hit && hit != panel) hit = hit->Parent();
        EXPECT_EQ(hit, panel);
    }
}

// A raid's sections leave the score card out, where it showed its template's zeros: a raid is told by its accounts,
// and only a battle or a star's war has a score.
TEST_F(DebugPages, TheScoreCardShowsOnlyForAReportThatHasAScore) {
    const Ref<BlockDebugPages> pages = OpenReport();
    ASSERT_TRUE(pages);
    pages->OpenSections();
    driver.Frames(2);
    const Ref<Node> score = pages->OpenPage()->Find("Content/Scroll/Table/Score");
    // The card has to be found even while inactive; the next check is about its active flag, not
    // its absence.
    ASSERT_TRUE(score);
    EXPECT_FALSE(score->IsActive());
    // The raid's first account, read as a battle of the map.
    const Shared<BaseWarBattleReportReport> war = ReportWarpper::Currnet->Report.As<BaseWarBattleReportReport>();
    // The cast yields nothing for a report of another type, and the count is checked before the
    // first id is read.
    ASSERT_TRUE(war && war->ReportIdCnt() > 0);
    const Shared<BattleReportBase> battle = SysPluginMail::GetBattleReport(war->GetReportId(0));
    ASSERT_TRUE(battle);
    // The card is set up directly with a type that has a score, which must switch it on. The label
    // then shows the surviving ships of the player's own side: IsAtker tells whether the user
    // attacked, and that answer selects the side to count.
    score->GetComponent<ScoreBlockScr>()->SetUp(static_cast<int>(core_api::ReportType::STELLAR_WAR), battle);
    EXPECT_TRUE(score->IsActive());
    EXPECT_EQ(score->Find<ui::Label>("Container/Container2/NumLabel")->Text(),
              Format::ValueFormat(battle->GetAliveShipCount(battle->IsAtker(SysPluginPlayer::GetUserID()))));
    // The same battle under a transport type hides the card again, so the type decides, and SetUp
    // must switch a visible card off as well as a hidden one on.
    score->GetComponent<ScoreBlockScr>()->SetUp(static_cast<int>(core_api::ReportType::TRANSPORT), battle);
    EXPECT_FALSE(score->IsActive());
}

}  // namespace
