/*
 * Opens the frigate factory on its show page and fires the four weapon demos at the model on the
 * stage. FireMotion takes the kind of demo: 0 for missiles, 1 for beams, 2 for shells and 3 for
 * fighters. Each kind takes its starting points from one list of the page and keeps the nodes it
 * spawned in another, and the tests compare the two after a few frames or a short wait.
 */
#include <gmock/gmock.h>

#include "client/fleet/factory/Factory_Ship_Material_Mgr.h"
#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "client/fleet/factory/Factory_Ship_New_ShowPage.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/base/ObjectCensus.h"
#include "platform/ui/Label.h"

namespace {

using Page = Factory_Ship_New_Panel_Static::PanelPage;

/// The frigate factory on its show page, with the model of the first design on the stage.
class FactoryShowStage : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        MainUIMgr::instance->BtnClick_Factory_Ship_New(nullptr, 1);
        driver.WaitFor("the model", [] {
            // The manager and its model appear some time after the click, so each link is checked
            // before the next is read.
            const Ref<Factory_Ship_Material_Mgr> models = Factory_Ship_Material_Mgr::_instance;
            return models && models->_Ship_Show && models->_Ship_Show->IsActive();
        });
        driver.Wait(2.5);
        Factory_Ship_New_Panel_Static::_instance->SwitchPage(Page::Panel_ShowPage);
        driver.Wait(1);
        page = Factory_Ship_New_ShowPage::_instance;
        // A fatal failure here keeps the test body from running, so the tests may use page and
        // Currentship unchecked.
        ASSERT_TRUE(page && page->Currentship);
    }

    // A shot hangs two levels under the node named for its side, "L" or "R". A shot that is gone
    // or detached gives false instead of a crash.
    static bool Below(const Ref<Node>& shot, std::string_view side) {
        return shot && shot->Parent() && shot->Parent()->Parent() && shot->Parent()->Parent()->Name() == side;
    }

    Ref<Factory_Ship_New_ShowPage> page;
};

// Showing the design on show again changes only its look, and leaves no material behind each time.
TEST_F(FactoryShowStage, ShowingTheSameDesignAgainLeavesNoMaterialBehind) {
    const Ref<Factory_Ship_Material_Mgr> models = Factory_Ship_Material_Mgr::_instance;
    const int design = std::stoi(models->_Ship_Show->Name());
    const auto materials = [] { return engine::ObjectCensus()["engine::Material"]; };
    // Shown once before the count, so that whatever a first showing creates is already part of the
    // number that five more must not raise.
    models->_SetMesh(design, 0);
    const int before = materials();
    for (int i = 0; i < 5; ++i) models->_SetMesh(design, 0);
    driver.Frames(1);
    EXPECT_EQ(materials(), before);
}

TEST_F(FactoryShowStage, TheFourDemoButtonsWriteTheirWordsAtOneSize) {
    std::vector<float> sizes;
    for (const char* name : {"Fire_01", "Fire_02", "Fire_03", "Fire_04"}) {
        const Ref<Node> button =
            page->GetNode()->Child(std::string("UI_Choose/UnitInfo/Info_1/Ship/SceneObject/") + name);
        ASSERT_TRUE(button) << name;
        const Ref<ui::Label> label = button->FindInChildren<ui::Label>(true);
        ASSERT_TRUE(label);
        EXPECT_FALSE(label->IsCut()) << label->Text();
        sizes.push_back(label->ShownFontSize());
    }
    EXPECT_THAT(sizes, testing::Each(sizes.front()));
}

TEST_F(FactoryShowStage, MissilesLeaveTheLeftRacksOneAfterAnotherAndAPressAgainStartsAfresh) {
    ASSERT_EQ(page->MissilePoslist.size(), 2u);
    page->FireMotion(0);
    driver.Frames(2);
    EXPECT_EQ(page->Missilelist.size(), 1u);
    driver.Wait(0.3);
    ASSERT_EQ(page->Missilelist.size(), 2u);
    for (const Ref<Node>& missile : page->Missilelist) EXPECT_TRUE(Below(missile, "L"));
    const Ref<Node> first = page->Missilelist.front();
    page->FireMotion(0);
    driver.Frames(2);
    // A Ref reads as false once its node is destroyed, so this copy tells that the missile itself
    // went, not just its entry in the list.
    EXPECT_FALSE(first) << "the first salvo is gone at once";
    EXPECT_EQ(page->Missilelist.size(), 1u);
}

TEST_F(FactoryShowStage, ShellsGoLeftFromTheLeftHalfAndRightFromTheRightInTwoVolleys) {
    ASSERT_EQ(page->CannonPoslist.size(), 6u);
    page->FireMotion(2);
    driver.Frames(2);
    EXPECT_TRUE(page->CannonList.empty()) << "the first volley waits its delay";
    driver.Wait(0.35);
    ASSERT_EQ(page->CannonList.size(), 12u);
    for (size_t i = 0; i < page->CannonList.size(); ++i) {
        // Twelve shells are two volleys over the same six points, and the last three of each six
        // are on the right: shell 4 goes right, while shell 7 is point 1 of the second volley and
        // goes left.
        const bool right = i % 6 >= 3;
        EXPECT_EQ(page->CannonList[i]->GetComponent<CannonMove>()->_Direction, right) << i;
        EXPECT_TRUE(Below(page->CannonList[i], right ? "R" : "L")) << i;
    }
    // The shells fly on the stage's layer, where its camera sees them.
    EXPECT_EQ(page->CannonList.front()->Layer(), page->Currentship->Layer());
}

TEST_F(FactoryShowStage, BeamsFireFromEveryBeamPointAndFightersFromTheFirstTwoBays) {
    page->FireMotion(1);
    driver.Frames(4);
    ASSERT_EQ(page->LaserList.size(), page->LaserPoslist.size());
    ASSERT_FALSE(page->LaserList.empty());
    page->FireMotion(3);
    driver.Frames(2);
    EXPECT_EQ(page->planelist.size(), 2u);
    driver.Wait(3);
    // The list may still hold its entries after the flight; what counts is that none of them
    // refers to a living node.
    EXPECT_TRUE(std::ranges::none_of(page->planelist, [](const Ref<Node>& plane) { return !!plane; }))
        << "the fighters are gone after their flight";
}

// A press that comes as the model is replaced finds the old model's bays gone.
TEST_F(FactoryShowStage, FightersLeaveOnlyFromBaysThatAreStillThere) {
    ASSERT_GE(page->airplanePoslist.size(), 2u);
    // Fighters start from the first two bays, so with the first destroyed just one can leave.
    page->airplanePoslist.front()->DestroyNow();
    page->FireMotion(3);
    driver.Frames(2);
    EXPECT_EQ(page->planelist.size(), 1u);
}

}  // namespace
