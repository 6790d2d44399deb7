/*
 * Covers the line-up window, the camera's debug buttons and whole battle scenes loaded without a
 * core. The window tests build a bare tree of labels and let the menu component fill it from the
 * skill tables. The scene tests load a battle, step time until the opening reaches the wanted
 * point and then drive it with finger events. They share process-wide state, namely the core
 * instance, the test flag and the ready flag, so each scene test shuts the core down at its end
 * and the fixture clears both flags.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "client/battle/BattleMain.h"
#include "client/battle/PlayerBattleMain.h"
#include "client/battle/camera/CameraControl.h"
#include "client/battle/hud/BattleUIPlayerMenu.h"
#include "client/battle/hud/GameReadyStep.h"
#include "client/battle/replay/BattleCalculate.h"
#include "client/battle/units/UnitBehavior.h"
#include "harness/Frames.h"
#include "harness/TemporaryDataFolder.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Templates.h"
#include "platform/ui/DebugPanel.h"
#include "platform/ui/Element.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "support/CoreTest.h"

namespace {

using engine::Node;

// Walks the path one name at a time, creating the nodes that are missing, and puts a label on the
// last one. Paths with a common beginning thus share their nodes. An empty path would put the
// label on the parent itself.
Ref<ui::Label> LabelAt(const Ref<Node>& parent, std::string_view path, std::string_view text = "") {
    Ref<Node> node = parent;
    std::string_view rest = path;
    while (!rest.empty()) {
        const size_t cut = rest.find('/');
        const std::string name(rest.substr(0, cut));
        const Ref<Node> found = node->Find(name);
        node = found ? found : Node::Create(name, node);
        // Without a further slash the cut is npos: the name above took all that was left, and the
        // rest becomes empty, which ends the loop.
        rest = cut == std::string_view::npos ? "" : rest.substr(cut + 1);
    }
    const Ref<ui::Label> label = node->AddComponent<ui::Label>();
    label->SetText(text);
    return label;
}

/// The line-up window with both panels, each with a main and a support column whose first row stands at y 100, and
/// the names; the skills are the captains' skills of the tables.
class LineUp : public CoreTest {
protected:
    // The tree is finished before the menu component is added to it. The words "None" and "-" mark
    // a row that has not been written, which lets the tests tell an untouched row from a filled
    // one.
    void SetUp() override {
        CoreTest::SetUp();
        root = Node::Create("Player_Menu");
        for (const std::string side : {"Left/Attack", "Left/Support", "Right/Attack", "Right/Support"}) {
            const Ref<ui::Label> name = LabelAt(root, side + "/Grid/Player01/Content/Label_buff", "None");
            LabelAt(name->GetNode()->Parent(), "Label_Lv", "-");
            // Two steps up from the label is Player01, the row itself. Its y of 100 is where the
            // column starts, and further rows are expected 50 lower each.
            name->GetNode()->Parent()->Parent()->SetLocalPosition({0, 100, 0});
        }
        LabelAt(root, "Left/Title_Attack/Label_Name");
        // Hidden at first, so that its showing later can come only from SetSkipOn.
        Node::Create("Skip", root)->SetActive(false);
        menu = root->AddComponent<BattleUIPlayerMenu>();
    }
    void TearDown() override { root->DestroyNow(); }

    // Gives the skill names of one column from its first row down, including rows that an earlier
    // call of PlayAnim made.
    std::vector<std::string> Names(bool mine, bool support) const {
        std::vector<std::string> names;
        for (const auto& row : menu->Rows(mine, support)) names.push_back(row.buff->Text());
        return names;
    }

    Ref<Node> root;
    Ref<BattleUIPlayerMenu> menu;
};

TEST_F(LineUp, StacksARowForEachSkillAndKeepsTheRowsItMade) {
    EXPECT_FALSE(root->Child("Left")->IsActive());
    // The lists are our main, our support, their main and their support skills. Here they cover
    // three known skills, an empty column and a skill that the tables do not have.
    menu->PlayAnim({1011, 1032, 1045}, {}, {999999}, {});
    RunFrames(2);
    const auto& rows = menu->Rows(true, false);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].go->LocalPosition().y, 100);
    EXPECT_EQ(rows[1].go->LocalPosition().y, 50);
    EXPECT_EQ(rows[2].go->LocalPosition().y, 0);
    // The added rows must be siblings of the first, since their local heights are compared
    // directly.
    EXPECT_EQ(rows[1].go->Parent(), rows[0].go->Parent());
    EXPECT_THAT(Names(true, false), testing::ElementsAre("Broadside", "Lance Strike", "Missile Storm"));
    EXPECT_EQ(rows[2].lv->Text(), "5");
    // An unknown skill leaves its row as it was; an empty column shows its first row with the template's words.
    EXPECT_THAT(Names(false, false), testing::ElementsAre("None"));
    EXPECT_TRUE(menu->Rows(true, true).at(0).go->IsActive());
    EXPECT_TRUE(root->Child("Left")->IsActive() && root->Child("Right")->IsActive());

    // Fewer skills the second time: the rows made before are shown again, with their old words.
    menu->PlayAnim({1021}, {}, {}, {});
    RunFrames(2);
    EXPECT_THAT(Names(true, false), testing::ElementsAre("Mining Charges", "Lance Strike", "Missile Storm"));
    for (const auto& row : rows) EXPECT_TRUE(row.go->IsActive());
}

TEST_F(LineUp, WritesTheNamesThatItHasLabelsForAndShowsItsSkip) {
    // The fixture has a title label on the left side only, so the second name has nowhere to go
    // and must be passed over without failing.
    menu->SetPlayerName(std::string("Vega"), std::string("Rook"));
    EXPECT_EQ(root->Child<ui::Label>("Left/Title_Attack/Label_Name")->Text(), "Vega");
    // A missing name clears the label; "Vega" must not stay from the call before.
    menu->SetPlayerName({}, {});
    EXPECT_EQ(root->Child<ui::Label>("Left/Title_Attack/Label_Name")->Text(), "");
    menu->SetSkipOn(true);
    EXPECT_TRUE(root->Child("Skip")->IsActive());
}

TEST(CameraDebugPanel, HasAButtonForEachShotAndTheFreeCamera) {
    // The template is cloned and then destroyed, so that one director is left in the world. It has
    // two shots with a camera each, which should give two numbered buttons before the free and
    // automatic ones.
    const Ref<Node> built = engine::Templates::Build({"director.xml", R"(
        <Node name="BattleCamera" with="CameraControl" m_ShipCameraRoot="ShipCam" m_FreeCameraRoot="FreeCam">
          <Node name="ShipCam"><Node name="ship_pt">
            <Node name="shot_5"><Camera name="Camera"/></Node><Node name="shot_8"><Camera name="Camera"/></Node>
          </Node></Node>
          <Node name="FreeCam" active="false"><Camera name="Camera"/></Node>
        </Node>)"});
    const Ref<Node> director = built->Clone();
    built->Destroy();
    RunFrames(2);
    const Ref<Node> items = ui::DebugPanel::RootNode()->Child("Items");
    std::vector<std::string> words;
    for (const Ref<Node>& item : items->Children()) {
        if (item->IsActive()) words.push_back(item->Child<ui::Label>("Text")->Text());
    }
    EXPECT_THAT(words, testing::ElementsAre("Cam 1", "Cam 2", "Free Camera", "Auto Camera"));

    // ChildAt counts inactive items too, unlike the list of words above. Index 2 is the free
    // camera's button as long as no inactive item comes before it.
    const Vec2 at = items->ChildAt(2)->GetComponent<ui::Element>()->ScreenRect().Center();
    // The press and the release fall in different frames, so that the interface sees a finger that
    // was really down before it lifts.
    engine::InputFeed::FingerDown(0, at);
    RunFrames();
    engine::InputFeed::FingerUp(0, at);
    RunFrames(2);
    EXPECT_TRUE(director->Child("FreeCam")->IsActive());
    EXPECT_FALSE(director->Child("ShipCam")->IsActive());

    // With the option off and the director gone, the panel must disappear as a whole, which keeps
    // it out of later tests.
    director->GetComponent<CameraControl>()->m_ShowTestBtn = false;
    director->DestroyNow();
    RunFrames();
    EXPECT_FALSE(ui::DebugPanel::RootNode());
}

/// A battle scene loaded alone, which brings up the core and the tables itself. Its test battle marks the process
/// as playing one, and its opening as over, which the scenes of later tests must not inherit.
class ReplayOnItsOwn : public testing::Test {
protected:
    void SetUp() override { Forget(); }
    void TearDown() override { Forget(); }

    // Runs before and after each test, so neither an earlier test nor the order of the tests can
    // decide how a scene starts.
    static void Forget() {
        PlayerBattleMain::IsTest = false;
        GameReadyStep::bReadyOK = false;
    }
};

TEST_F(ReplayOnItsOwn, BringsUpTheCoreAndItsTablesAndPlaysTheDefaultLineUp) {
    const TemporaryDataFolder folder;
    // With a core already running, the test could not show that the scene brings up its own.
    ASSERT_FALSE(SysPlugin::instance);
    engine::Scene::Load("Scenes/battle_main", engine::LoadMode::Alone);
    // Waits up to 120 simulated seconds but stops as soon as the opening is over. If the time runs
    // out, the assertion on the same flag below reports it.
    for (int second = 0; second < 120 && !GameReadyStep::bReadyOK; ++second) RunSeconds(1);
    ASSERT_TRUE(SysPlugin::instance);
    ASSERT_TRUE(BattleMain::Instance && BattleMain::Instance->DataLoadEnd);
    EXPECT_EQ(BattleMain::Instance->GetUnits(true).size(), 10u);
    ASSERT_TRUE(GameReadyStep::bReadyOK) << "the opening hands over to the battle";
    const Ref<BattleCalculate> player = BattleMain::Instance->GetComponent<BattleCalculate>();
    // The number of the round is compared with itself three seconds later, so the test does not
    // depend on how long the opening took.
    const int before = player->GetCurRound();
    RunSeconds(3);
    EXPECT_GT(player->GetCurRound(), before);
    // The fixture does not build on CoreTest, so the test itself ends the core that the scene
    // started. Another test here asserts that none is running when it begins.
    SysPlugin::instance->Shutdown();
}

TEST_F(ReplayOnItsOwn, TheBaseWarSceneBringsUpTheCoreAndItsTablesAndPlaysItsTestBattle) {
    const TemporaryDataFolder folder;
    ASSERT_FALSE(SysPlugin::instance);
    engine::Scene::Load("Scenes/battle20180226", engine::LoadMode::Alone);
    RunSeconds(2);
    ASSERT_TRUE(SysPlugin::instance);
    EXPECT_TRUE(PlayerBattleMain::IsTest);
    SysPlugin::instance->Shutdown();
}

TEST_F(ReplayOnItsOwn, EndsTheOpeningInTheLineUpOfOurCaptainsSkillOverCloseUpsUntilATouch) {
    const TemporaryDataFolder folder;
    engine::Scene::Load("Scenes/battle_main", engine::LoadMode::Alone);
    Ref<BattleUIPlayerMenu> menu;
    // Steps of a tenth of a second, for at most 60 seconds, stop soon after the window opens. The
    // menu is looked up anew in each step because it may not exist in the first ones.
    for (int step = 0; step < 600 && !(menu && menu->IsActiveInHierarchy()); ++step) {
        RunSeconds(0.1);
        menu = engine::FindComponentInWorld<BattleUIPlayerMenu>();
    }
    ASSERT_TRUE(menu && menu->IsActiveInHierarchy()) << "the opening ends in the line-up window";
    EXPECT_FALSE(GameReadyStep::bReadyOK);
    const auto& rows = menu->Rows(true, false);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().buff->Text(), "Missile Storm") << "the default line-up's captain's skill";
    const Ref<CameraControl> camera = CameraControl::Instance;
    EXPECT_TRUE(camera->m_CloseUpCameraRoot->IsActive()) << "a close-up of one of our weapon mounts";
    // An index of -1 means that the camera is locked on no ship.
    EXPECT_EQ(camera->GetCurrLockCamera(), (std::pair{false, -1}));

    // The finger stays down for two frames and lifts for two, so that both halves of the touch are
    // handled before the checks.
    engine::InputFeed::FingerDown(0, {568, 320});
    RunFrames(2);
    engine::InputFeed::FingerUp(0, {568, 320});
    RunFrames(2);
    EXPECT_TRUE(GameReadyStep::bReadyOK) << "a touch starts the battle";
    EXPECT_FALSE(menu->IsActiveInHierarchy());
    EXPECT_TRUE(camera->m_FreeCameraRoot->IsActive());
    SysPlugin::instance->Shutdown();
}

// A tap on a ship locks the camera on it; a finger on a ship held while a window comes over it lifts on the window,
// whose release it is, and the camera stays free.
TEST_F(ReplayOnItsOwn, AShipPressedAsAWindowComesOverItIsNotTappedUnderTheWindow) {
    const TemporaryDataFolder folder;
    engine::Scene::Load("Scenes/battle_main", engine::LoadMode::Alone);
    for (int second = 0; second < 120 && !GameReadyStep::bReadyOK; ++second) RunSeconds(1);
    ASSERT_TRUE(GameReadyStep::bReadyOK);
    const Ref<CameraControl> camera = CameraControl::Instance;
    // The middle of a ship's tap box where it shows with nothing of the interface over it.
    const auto shipInSight = []() -> Maybe<Vec2> {
        for (const bool ours : {true, false}) {
            for (const Ref<UnitBehavior>& unit : BattleMain::Instance->GetUnits(ours)) {
                if (!unit->m_ShipBoundingBox || !unit->m_ShipBoundingBox->IsEnabled()) continue;
                const Vec3 seen =
                    CameraControl::CurrentCamera->WorldToScreen(unit->m_ShipBoundingBox->WorldBounds().center);
                const Vec2 point = seen.XY();
                // A point behind the camera can also project into the screen's rectangle, so the
                // depth must be positive. A point under an interface element would send the press
                // to that element and not to the ship.
                if (seen.z > 0 && Rect({}, engine::Screen::Size()).Contains(point) && !ui::Events::HitAt(point))
                    return point;
            }
        }
        return {};
    };
    // The window's turn comes first because it has to leave the camera free, which is what the
    // next turn starts from. A plain tap first would lock the camera and fail the check below. The
    // second turn also proves that the same tap does lock when nothing is in the way.
    for (const bool windowComes : {true, false}) {
        ASSERT_EQ(camera->GetCurrLockCamera().second, -1) << "the free camera";
        const Maybe<Vec2> at = shipInSight();
        ASSERT_TRUE(at) << "a ship in sight";
        engine::InputFeed::FingerDown(0, *at);
        RunFrames(2);
        // The window is made between press and release, so the press belongs to the ship and the
        // release falls on the window.
        const Ref<Node> window = windowComes ? engine::Templates::Build({"window.xml", R"(
            <Root><Panel name="Window" hit="true"/></Root>)"})
                                                   ->Clone()
                                             : nullptr;
        RunFrames(2);
        EXPECT_EQ(!!ui::Events::HitAt(*at), windowComes) << "the window lies over the ship";
        engine::InputFeed::FingerUp(0, *at);
        RunFrames(2);
        EXPECT_EQ(camera->GetCurrLockCamera().second >= 0, !windowComes) << "window: " << windowComes;
        // Removed before the next turn, since the search for a ship in sight passes over points
        // that an interface element covers.
        if (window) window->DestroyNow();
        RunFrames();
    }
    SysPlugin::instance->Shutdown();
}

}  // namespace
